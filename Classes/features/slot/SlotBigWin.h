#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Touch;
}

// The big-win overlay: turning rays, a plate with the amount won and a few sparkles
// over a dimmed screen; a tap anywhere closes it. The slot machine shows it for the
// jackpot, the lobby's wheel for a big prize. The caller places it over the visible
// screen, adds it and calls dispBigWin.
class SlotBigWin : public lm::Layer {
public:
    enum { kTagDimmer = 10, kTagRays = 12, kTagPlate = 13, kTagLight = 14 };
    enum { kTagPlateLabel = 1, kTagPlateAmount = 2 };

    static SlotBigWin* create();
    bool init() override;
    void dispBigWin(int64_t amount);
    void dismiss();
    const char* typeName() const override { return "SlotBigWin"; }

protected:
    SlotBigWin() = default;
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchMoved(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    void onTouchCancelled(const lm::Touch& touch);

private:
    void dispLight();

    lm::Size m_winSize;
};
