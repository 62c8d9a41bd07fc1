#pragma once

#include "lm/Sprite.h"

// The tournament's start banner: shown a second, faded out, then gone.
class MatchStartTip : public lm::Sprite {
public:
    static MatchStartTip* create();
    bool init() override;
    // A second's wait, a fade in 0.6 s, then dismiss.
    void disappear();
    void dismiss();
    const char* typeName() const override { return "MatchStartTip"; }
};
