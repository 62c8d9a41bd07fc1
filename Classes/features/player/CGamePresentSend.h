#pragma once

#include <cstdint>

#include "lm/Node.h"

class DravoGameLayer;

// Presents and friend requests flying from seat to seat (message 4071 at every player of
// the table), with each present's arrival animation.
class CGamePresentSend : public lm::Node {
public:
    static constexpr int kTag = 35;
    static constexpr int kZOrder = 23;
    static constexpr int kPresents = 5;
    static constexpr int kFriendTag0 = 50;  // + the sender's view
    static constexpr float kFlight = 0.8f;

    static CGamePresentSend* create();
    bool init() override;
    const char* typeName() const override { return "CGamePresentSend"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    // True after a present from the player card, false after one from the chooser.
    virtual bool getMyQuickSend() const { return m_myQuickSend; }
    virtual void setMyQuickSend(bool on) { m_myQuickSend = on; }

    // Kind 1 is a friend request; otherwise presents 1 to 5 fly, others show nothing.
    void sendPresentStart(int fromView, int toView, int present, uint8_t kind);
    void addFriendStart(int fromView, int toView);
    void addFriendEnd(lm::Node* node);
    void presentArrive(lm::Node* node);
    void nodeClear(lm::Node* node);
    void addFriendSound();
    // Every running animation (desk clear).
    void clear();

    // The tag of a present in flight from a view.
    static int flightTag(int present, int fromView) { return present + kPresents * fromView; }

private:
    CGamePresentSend() = default;
    lm::Vec2 seatPos(int view) const;
    void arriveBeer(lm::Node* node, const lm::Vec2& at);
    void arriveBag(lm::Node* node, const lm::Vec2& at);
    void arriveYacht(lm::Node* node, const lm::Vec2& at);

    DravoGameLayer* m_parentLayer = nullptr;
    bool m_myQuickSend = false;
};
