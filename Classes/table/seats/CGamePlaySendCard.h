#pragma once

#include "lm/Node.h"

class DravoGameLayer;

// The deal: card backs fly from the screen centre to the seats in the hand,
// one at a time, starting at the dealer's view, two rounds.
class CGamePlaySendCard : public lm::Node {
public:
    static constexpr int kTag = 25;
    static constexpr int kZOrder = 12;
    // A flying card is tagged 10 + 2 view + card.
    static constexpr int kTagFlyBase = 10;
    static constexpr float kFlyTime = 0.5f;

    static CGamePlaySendCard* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    virtual float getSendCardTimeSpace() const { return m_sendCardTimeSpace; }
    virtual void setSendCardTimeSpace(float t) { m_sendCardTimeSpace = t; }

    void sendPlayerCardStart(int view);
    void sendCardToPlayer(int view);
    void sendNextCard(lm::Node* card);
    void sendCardArrive(lm::Node* card);
    void clear();

    // Seconds between two cards for the players in the hand.
    static float gapForPlayers(int players);
    const char* typeName() const override { return "CGamePlaySendCard"; }

protected:
    CGamePlaySendCard() = default;

private:
    DravoGameLayer* m_parentLayer = nullptr;
    float m_sendCardTimeSpace = 0.3f;
    // A deal runs from sendPlayerCardStart to its last landing card or clear.
    bool m_dealing = false;
    // No further card will be sent; the landing of the last one in the air
    // ends the deal.
    bool m_lastSent = false;
    unsigned m_stepToken = 0;  // the deal step
    void finishDeal();
};
