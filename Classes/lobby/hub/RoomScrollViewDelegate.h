#pragma once

class RoomScrollView;

// The hub's side of the room carousel: the front room was tapped.
class RoomScrollViewDelegate {
public:
    virtual ~RoomScrollViewDelegate() = default;
    // Type 1 tournament rooms, 2 the poker table, 3 the betting hall.
    virtual void roomScrollViewIn(RoomScrollView* view, int type) = 0;
};
