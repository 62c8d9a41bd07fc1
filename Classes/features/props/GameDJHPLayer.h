#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Sprite;
class Touch;
}  // namespace lm
class DravoGameLayer;
class GameDJData;
class GameDJInfo;

// The change-card pop-up (the table's tag 80): my two hole cards large, the
// board, the counts and the cost of this use; a card pressed and released on
// itself asks the server to change it. The cards fly in from the seat first;
// until they land (0.3 s) the pop-up has no size, so any release closes it.
class GameDJHPLayer : public lm::Layer {
public:
    static constexpr int kTag = 80;
    static constexpr int kWidth = 484;
    static constexpr int kHeight = 388;
    static constexpr float kAppear = 0.3f;
    static constexpr int kTagShadow = 8;
    static constexpr int kTagCloseMenu = 6;

    static GameDJHPLayer* create(DravoGameLayer* parent);
    ~GameDJHPLayer() override;
    bool init() override;

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    // Forgets tag 80 on the table's stack and leaves.
    void close();
    // The use of the card (0 or 1): refused when used up, else the cost rule; closes.
    void changeCard(int index);
    void changeCard_0() { changeCard(0); }
    void changeCard_1() { changeCard(1); }
    void cardPressShadow(int index, bool show);
    bool isTouchInside(const lm::Touch& touch) const;

    // In the parent's coordinates; empty until the pop-up is shown.
    const lm::Rect& getCardRect(int index) const { return m_cardRect[index == 1 ? 1 : 0]; }
    bool isCardPressed(int index) const { return m_pressed[index == 1 ? 1 : 0]; }
    bool isDisplayed() const { return m_displayed; }
    const char* typeName() const override { return "GameDJHPLayer"; }

protected:
    GameDJHPLayer() = default;

private:
    void myPokerAppear();
    void layerDisplay();
    void initBg();
    void initChangeCardInfo();
    void initPoker();
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);

    DravoGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
    lm::Sprite* m_cards[2] = {};
    GameDJData* m_data = nullptr;
    GameDJInfo* m_info = nullptr;  // retained while open
    lm::Sprite* m_shadow = nullptr;
    lm::Rect m_cardRect[2];
    bool m_pressed[2] = {false, false};
    bool m_displayed = false;
};
