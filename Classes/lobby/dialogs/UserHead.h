#pragma once

#include "lm/Geometry.h"

namespace lm {
class Node;
}  // namespace lm

// The user's own head in a dialog row: the head frame (tagged) with the user's head inside.
class UserHead {
public:
    // Replaces the row's child of the tag; returns the frame. The head is headSize wide, or as
    // wide as the frame when 0.
    static lm::Node* add(lm::Node* row, const lm::Vec2& pos, const lm::Vec2& anchor, int tag, float headSize = 0);
};
