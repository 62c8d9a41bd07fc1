#pragma once

#include <string>
#include <utility>
#include <vector>

#include "HallFixture.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipStackCollect.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcChipXZRect.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/components/WrcDeskPoker.h"
#include "hall/components/WrcGameTip.h"
#include "hall/components/WrcGameWin.h"
#include "hall/components/WrcPlayMenu.h"
#include "hall/logic/WrcGameProgress.h"
#include "hall/wire/WrcRoundData.h"
#include "hall/wire/WrcRoundResult.h"
#include "lm/FrameCache.h"
#include "support/TestAssets.h"

// The hall fixture with the card frames loaded (the hall's own sheets come
// with the layer), and helpers to watch the round's steps on the manual clock.
class HallSceneFixture : public HallFixture {
protected:
    void SetUp() override {
        lm::FrameCache::instance().removeAllFrames();
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("game_poker.plist"));
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("game_play_1.plist"));
        HallFixture::SetUp();
    }

    WrcGameProgress* progress() const { return m_layer->getWrcGameProgress(); }
    WrcDeskPoker* poker() const { return m_layer->getWrcDeskPoker(); }
    WrcDeskInfo* desk() const { return m_layer->getWrcDeskInfo(); }

    // A step and the time it started, counted from the watch's start.
    struct StepStart {
        int step;
        double at;
    };
    // Lets `seconds` pass frame by frame, noting every change of the
    // running step (0 = idle).
    std::vector<StepStart> watch(double seconds, double from = 0) {
        std::vector<StepStart> seen;
        int last = progress()->getCurrentProcess();
        const double frame = 1.0 / 60;
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            lm::TestKit::frame();
            const int now = progress()->getCurrentProcess();
            if (now != last) seen.push_back({now, from + t + frame});
            last = now;
        }
        return seen;
    }

    // A start or end record as the layout gives it: cards in the order
    // public 1..5, banker 1, 2, player 1, 2.
    static WrcRoundData roundData(uint8_t kind, const std::array<uint8_t, 9>& cards) {
        WrcRoundData r;
        r.kind = kind;
        for (int i = 0; i < 5; ++i) r.publicCards[i] = cards[i];
        r.bankerCards[0] = cards[5];
        r.bankerCards[1] = cards[6];
        r.playerCards[0] = cards[7];
        r.playerCards[1] = cards[8];
        return r;
    }
};
