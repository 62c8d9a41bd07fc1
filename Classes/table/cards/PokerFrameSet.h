#pragma once

#include <string>

// The sprite frames one card is drawn from: the base frame (a back or the
// blank face) and, for a known card, the three frames laid on the face.
struct PokerFrameSet {
    std::string base;
    std::string rank;  // empty: no frames on the face
    std::string suit;
    std::string picture;  // empty: no picture
    std::string overlay;  // laid over the whole card (dimming); empty: none
    float scale = 1.0f;
    bool faceDown = false;

    bool hasFace() const { return !rank.empty(); }
};
