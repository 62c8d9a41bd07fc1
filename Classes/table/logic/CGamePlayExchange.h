#pragma once

#include <cstdint>

#include "lm/Layer.h"

namespace lm {
class Label;
class MenuItem;
}  // namespace lm
class CGameControlSlider;
class CGamePlayExchangeData;
class DravoGameLayer;

// The buy-in dialog: a slider over the room's chip range (capped by the
// user's gold), the amount, the automatic top-up switch, and confirm and
// close buttons. Confirm sends request 4085 with the switch and the amount.
class CGamePlayExchange : public lm::Layer {
public:
    static constexpr int kTag = 110;
    static constexpr int kZOrder = 118;
    enum { kTagFrame = 1, kTagAmount = 2, kTagSlider = 3, kTagMenu = 4, kTagConfirm = 5, kTagClose = 6, kTagAuto = 7 };

    static CGamePlayExchange* create(DravoGameLayer* layer, CGamePlayExchangeData* data);
    bool initWithData(DravoGameLayer* layer, CGamePlayExchangeData* data);

    // Sets the chosen amount (clamped) and shows it.
    void setAmount(int64_t amount);
    int32_t getAmount() const;
    void toggleAutoTopUp();
    // Sends 4085 and closes; false (nothing sent, still open) when the request
    // could not be built or the user's gold does not reach the room's minimum.
    bool confirm();
    void dismiss();
    // The user's gold changed: the ceiling moves.
    void refreshGold();
    CGameControlSlider* getSlider() const { return m_slider; }
    const char* typeName() const override { return "CGamePlayExchange"; }

protected:
    CGamePlayExchange() = default;

private:
    void sliderChanged();
    void showAmount();

    DravoGameLayer* m_layer = nullptr;
    CGamePlayExchangeData* m_data = nullptr;
    CGameControlSlider* m_slider = nullptr;
    lm::Label* m_amount = nullptr;
    lm::Label* m_auto = nullptr;
};
