#pragma once

#include <cstdint>
#include <string>

#include "lm/Node.h"

namespace lm {
class Sprite;
}
class CGamePlayEnd;

// The winner frame over one showdown winner's seat: name, frame (with lights
// and glow for a big hand), the two hole cards, stars and the win amount.
class CGamePlayEndWinPlayer : public lm::Node {
public:
    static constexpr int kLights = 24;
    enum {
        kTagFrame = 2,
        kTagName = 3,
        kTagCard = 4,
        kTagGlow = 5,
        kTagGold = 10,
        kTagGoldStar = 11,
        kTagStatus = 12,
        kTagLight = 100
    };
    static CGamePlayEndWinPlayer* create(CGamePlayEnd* parent);

    virtual CGamePlayEnd* getParentLogic() const { return m_parentLogic; }
    virtual void setParentLogic(CGamePlayEnd* logic) { m_parentLogic = logic; }

    void setWinPlayer(int view, bool big);
    void bigWinLightFlash();
    void winStarClear(lm::Node* star);
    void winGoldDisplay();
    void winGoldClear();
    void handCardHide();
    // Lifts the hole cards among the five given and dims the others.
    void handWinComDisplay(const uint8_t* best5);
    void catchGoldStar();
    void setProcessStatus(int status);
    static lm::Node* getHandChipNumTxt(int32_t amount);

    int getViewId() const { return m_view; }
    bool isBig() const { return m_big; }
    lm::Sprite* getHandCard(int i) const { return i >= 0 && i < 2 ? m_cards[i] : nullptr; }
    const char* typeName() const override { return "CGamePlayEndWinPlayer"; }

protected:
    CGamePlayEndWinPlayer() = default;

private:
    CGamePlayEnd* m_parentLogic = nullptr;
    int m_view = -1;
    bool m_big = false;
    bool m_lightPhase = false;
    lm::Sprite* m_cards[2] = {};
    uint8_t m_cardData[2] = {};
};
