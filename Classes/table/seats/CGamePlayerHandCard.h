#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"

namespace lm {
class Sprite;
}
class CGamePlayerManage;

// The two hole cards of one seat: arrival, the flip of the local player's
// cards, the fold, the label and dimming of the local best five, the
// showdown reveal and the prop card changes. Display only.
class CGamePlayerHandCard : public lm::Node {
public:
    // Children: card i tag 10 + i (z 5 + i), its flip or showdown back
    // 20 + i, the hand-type label holder 50; a card's dim overlay is its
    // child 30.
    static constexpr int kTagCard = 10;
    static constexpr int kTagBack = 20;
    static constexpr int kTagDim = 30;
    static constexpr int kTagLabel = 50;
    static constexpr int kCards = 2;
    static constexpr int kBest = 5;

    static CGamePlayerHandCard* create();
    bool init() override { return true; }

    virtual CGamePlayerManage* getParentLogic() const { return m_parentLogic; }
    virtual void setParentLogic(CGamePlayerManage* logic) { m_parentLogic = logic; }
    virtual int getPlayerViewID() const { return m_playerViewID; }
    virtual void setPlayerViewID(int view) { m_playerViewID = view; }
    virtual int getCardNum() const { return m_cardNum; }
    virtual void setCardNum(int n) { m_cardNum = n < 0 ? 0 : (n > kCards ? kCards : n); }

    void changeViewID(int view);
    using lm::Node::getPosition;
    // Position of card i (0 or 1); (0, 0) otherwise.
    lm::Vec2 getPosition(int i) const;

    void setCardData(const uint8_t* two);
    uint8_t getCardData(int i) const { return validIndex(i) ? m_cardData[i] : 0; }
    void setMaxCardCom(const uint8_t* five);
    uint8_t getMaxCardCom(int i) const { return (i >= 0 && i < kBest) ? m_maxCardCom[i] : 0; }
    const uint8_t* getMaxCardCom() const { return m_maxCardCom; }
    void setGameEndCardType(uint8_t type) { m_gameEndCardType = type; }
    uint8_t getGameEndCardType() const { return m_gameEndCardType; }
    bool isGiveUp() const { return m_giveUp; }

    void addCard(int i);
    void addAllCard(uint8_t a, uint8_t b);
    void sendCardArrive(int i);
    void sendCardFlip(int i);
    void sendCardOpen(int i);
    void checkCardType();
    void hideDisplay();
    void displayMaxCom();
    void giveUp();
    void giveUpEnd();
    void displayStart();
    void displayMove_1();
    void displayMove_2();
    void fanPaiEnd();
    void changeCard(int i, uint8_t card);
    void setTSCard(int i, uint8_t card);
    void clear();

    // Last view of the left side for a seat count: 2, 3 or 4.
    static int lastLeftView(int seatCount);
    const char* typeName() const override { return "CGamePlayerHandCard"; }

protected:
    CGamePlayerHandCard() = default;

private:
    static bool validIndex(int i) { return i >= 0 && i < kCards; }
    static float cardRotation(int i) { return i == 0 ? -5.0f : 8.0f; }
    void computePositions();
    // Puts a card node at card i's place, tag and z (replacing what was there).
    void placeCard(int i, lm::Sprite* card);
    void setDim(lm::Node* card, bool on);

    CGamePlayerManage* m_parentLogic = nullptr;
    int m_playerViewID = -1;
    int m_cardNum = 0;
    lm::Vec2 m_seatPos;
    lm::Vec2 m_cardPos[kCards];
    uint8_t m_cardData[kCards] = {};
    uint8_t m_maxCardCom[kBest] = {};
    uint8_t m_gameEndCardType = 0;
    bool m_giveUp = false;
};
