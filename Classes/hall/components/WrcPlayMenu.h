#pragma once

#include "lm/Node.h"

class WrcGameLayer;
namespace lm {
class Menu;
class MenuItem;
}  // namespace lm

// The clear, confirm and re-bet buttons; confirm and re-bet share a place
// and one of them shows. Enabled while betting is open. Child tag 30.
class WrcPlayMenu : public lm::Node {
public:
    enum { kTagMenu = 1, kTagClear = 2, kTagConfirm = 3, kTagReBet = 4 };

    static WrcPlayMenu* create();
    bool init() override;
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

    // Betting opens: the re-bet button when the last confirmed bets sum
    // above 0, then all three enabled.
    void XZStart();
    void XZStop();
    void checkReBetMode();
    void setRebetMode(bool on);
    void menuXZClear();
    void menuXZConfirm();
    // Checked against the whole gold, not the area limits.
    void menuXZReBet();

    lm::MenuItem* getClearButton() const { return m_clear; }
    lm::MenuItem* getConfirmButton() const { return m_confirm; }
    lm::MenuItem* getReBetButton() const { return m_reBet; }
    const char* typeName() const override { return "WrcPlayMenu"; }

protected:
    WrcPlayMenu() = default;

private:
    void setEnabled(bool on);

    WrcGameLayer* m_parentLayer = nullptr;
    lm::MenuItem* m_clear = nullptr;
    lm::MenuItem* m_confirm = nullptr;
    lm::MenuItem* m_reBet = nullptr;
};
