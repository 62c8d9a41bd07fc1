#pragma once

#include <string>

#include "lm/FrameCache.h"
#include "lm/Geometry.h"
#include "lm/ImageFrame.h"

// The card frames the table fixtures draw with: backs, the face, rank digits
// and suit pictures, at the sizes the tests' positions are worked out from.
struct CardFrames {
    static void add(const std::string& name, float w, float h) {
        lm::FrameCache::instance().addFrame(name, lm::ImageFrame::create("cards.png", lm::Rect(0, 0, w, h)));
    }
    static void addAll() {
        add("porkerback1.png", 66, 88);
        add("porkerback2.png", 28, 37);
        add("porkerbg1.png", 66, 88);
        for (int r = 1; r <= 13; ++r) {
            add("BRed" + std::to_string(r) + ".png", 12, 16);
            add("BBlack" + std::to_string(r) + ".png", 12, 16);
        }
        for (const char* p : {"fkIcon", "mhIcon", "heartIcon", "htIcon"})
            for (int i : {1, 2, 5, 6, 7}) add(std::string(p) + std::to_string(i) + ".png", 10, 10);
    }
};
