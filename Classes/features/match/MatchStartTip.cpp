/*
 * Shows a start banner a little above the screen's centre; it stays until disappear() waits, fades
 * it and takes it out of its parent.
 */
#include "features/match/MatchStartTip.h"

#include "lm/Actions.h"
#include "lm/Stage.h"

MatchStartTip* MatchStartTip::create() {
    MatchStartTip* tip = new MatchStartTip();
    if (!tip->init()) {
        tip->release();
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool MatchStartTip::init() {
    setName("MatchStartTip");
    setSpriteFrame("game_match_start.png");  // without its art the banner is an empty place
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    setPosition(visible.width / 2, visible.height / 2 + 45);
    return true;
}

// Removal comes 1.6 seconds after the call: 1.0 of waiting, then 0.6 of fading.
void MatchStartTip::disappear() {
    startAction(
        lm::act::sequence({lm::act::delay(1.0f), lm::act::fadeTo(0.6f, 0), lm::act::call([this] { dismiss(); })}));
}

void MatchStartTip::dismiss() { removeFromParentAndCleanup(true); }
