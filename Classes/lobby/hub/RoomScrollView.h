#pragma once

#include <vector>

#include "lm/Layer.h"

class RoomScrollViewDelegate;

// The lobby's room carousel: the three room types as cards, one in front. A tap on the
// front card enters that room through the delegate; a tap on a side card, or a swipe,
// brings the next card to the front.
class RoomScrollView : public lm::Layer {
public:
    static constexpr int kTournament = 1;
    static constexpr int kPoker = 2;
    static constexpr int kHall = 3;
    // Swipes shorter than this are taps.
    static constexpr float kSwipe = 40.f;

    static RoomScrollView* create();
    bool init() override;
    const char* typeName() const override { return "RoomScrollView"; }

    void setDelegate(RoomScrollViewDelegate* delegate) { m_delegate = delegate; }
    RoomScrollViewDelegate* getDelegate() const { return m_delegate; }

    // The card of a room type (its tag is the type), null for other types.
    lm::Node* getRoom(int type) const;
    int getFrontType() const { return m_order[m_front]; }
    // Brings that room type to the front; other types do nothing.
    void setFront(int type);
    // Steps the cards by one (positive: the right-hand card comes to the front).
    void scrollBy(int steps);

private:
    RoomScrollView() = default;
    void layout();
    int typeAt(const lm::Vec2& world) const;

    RoomScrollViewDelegate* m_delegate = nullptr;
    // Left to right as they sit; the middle one is in front at start.
    std::vector<int> m_order = {kTournament, kPoker, kHall};
    size_t m_front = 1;
    lm::Vec2 m_touchStart;
};
