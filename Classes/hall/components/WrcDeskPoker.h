#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"

class WrcGameLayer;
struct WrcRoundData;
namespace lm {
class Sprite;
}

// The nine cards of a hall round: the player's two on the left (index 0,
// 1), the banker's two on the right (2, 3), five public cards in the middle
// (4..8). Deals them from a deck that slides in, reveals the public cards at
// the round's end, lights each side's best five with its hand type and marks
// the winner. The hand types, best fives and winner come from the round's
// end record: the hall does not evaluate hands. Child tag 10.
class WrcDeskPoker : public lm::Node {
public:
    static constexpr int kCards = 9;
    enum {
        kTagPlayer = 10,
        kTagBanker = 20,
        kTagPublic = 30,
        kTagDeck = 40,
        kTagFlying = 50,
        kTagPlayerType = 70,
        kTagBankerType = 75,
        kTagPlayerCopy = 80,
        kTagBankerCopy = 86,
        kTagPublicCopy = 90,
        kTagWinner = 100,
        kTagShadow = 200,
    };
    static constexpr const char* kFaceFrame = "wrc_pk.png";
    static constexpr const char* kBackFrame = "wrc_pk_a.png";
    static constexpr const char* kShadowFrame = "wrc_pk_b.png";
    static constexpr const char* kDeckFrame = "wrc_bg3.png";

    static WrcDeskPoker* create();
    bool init() override;
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

    void clear();
    // Round step 1: the start record's cards, dealt.
    void gameStart();
    void gameStart(const WrcRoundData& start);
    // A late join: the start (or end) record's nine cards at once.
    void gameStartIng();
    void gameEndIng();
    void showAtOnce(const WrcRoundData& r);
    // Round step 5: the end record's result, the public cards revealed.
    void gameEnd();
    void gameEnd(const WrcRoundData& end);
    void displayPlayerMaxCom();
    void displayBankerMaxCom();
    void displayWinnerCom();
    void displayMaxCom(int side);
    void setWinComOff();

    int getDeskPokerData(int index) const;
    lm::Vec2 getDeskPokerPoint(int index) const;
    float getDeskPokerSkewY(int index) const;
    void displayDeskPoker(int index);
    // The desk tag of a card index (10 + i, 20 + i, 30 + i), -1 outside.
    static int deskTag(int index);
    static int copyTag(int index);
    lm::Node* getDeskCard(int index) const { return getChildByTag(deskTag(index)); }
    lm::Node* getCopyCard(int index) const { return getChildByTag(copyTag(index)); }
    int getOpenCount() const { return m_openCount; }
    int getDealIndex() const { return m_dealIndex; }
    int getWinner() const { return m_winner; }

    // The desk card: the hall's face with the table's frame choice; 0 is the
    // back, a byte that is no card the bare face.
    static lm::Sprite* getSkewPoker(int card);
    // The upright copy: the table's large card.
    static lm::Sprite* getNormalPoker(int card);
    static constexpr float kRankX = 8, kRankY = 55;
    static constexpr float kSuitX = 10, kSuitY = 38;
    static constexpr float kPictureX = 60, kPictureY = 5;
    const char* typeName() const override { return "WrcDeskPoker"; }

protected:
    WrcDeskPoker() = default;

private:
    lm::Sprite* getDeskPoker(int index, int card) const;
    void readCards(const WrcRoundData& r);
    void sendPokerStart();
    void sendNextPoker();
    void sendPokerEnd();
    void pokerArrived(int index);
    void openPublicCardNext();
    void openPublicCard();
    void setWinComPoker(int index, bool highlighted);
    void displayTypeLabel(int type, const lm::Vec2& pos, int tag);
    void displayWinType();

    WrcGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
    lm::Vec2 m_centre;
    lm::Vec2 m_place[kCards];
    uint8_t m_cards[kCards] = {};
    uint8_t m_playerType = 0;
    uint8_t m_playerBest[5] = {};
    uint8_t m_bankerType = 0;
    uint8_t m_bankerBest[5] = {};
    uint8_t m_winner = 0;
    int m_dealIndex = 0;
    int m_toDeal = kCards;
    int m_openCount = 0;
};
