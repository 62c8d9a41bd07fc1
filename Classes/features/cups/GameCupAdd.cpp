/*
 * Starts one cup picture a little above the screen's middle and sends it at once on a timed flight
 * that ends with its own removal, so whoever adds it need not take it down.
 */
#include "features/cups/GameCupAdd.h"

#include "features/cups/GameCupLayer.h"
#include "lm/Actions.h"
#include "lm/Stage.h"

namespace {
// The design size of the cup, for a sheet without its pictures.
const lm::Size kCupSize(160, 160);
}  // namespace

GameCupAdd* GameCupAdd::create(int cupId) {
    auto* s = new GameCupAdd();
    if (!s->init(cupId)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool GameCupAdd::init(int cupId) {
    setName(typeName());
    m_visibleSize = lm::Stage::instance().getDisplaySize();
    if (!setSpriteFrame(GameCupLayer::cupFrame("game_cup_cup_%02d.png", cupId, "game_cup_cup_b_on.png")))
        setContentSize(kCupSize);
    setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2 + 75);
    movetoMenuCup();
    return true;
}

// Measured from the top right corner: on a 1280 by 720 screen this is (1169, 682).
lm::Vec2 GameCupAdd::target() const { return lm::Vec2(m_visibleSize.width - 111, m_visibleSize.height - 38); }

void GameCupAdd::movetoMenuCup() {
    // Move and shrink run together for 0.6 s, the fade follows for 0.4 s, and only then is the
    // sprite removed.
    startAction(lm::act::sequence({lm::act::spawn({lm::act::easeIn(lm::act::moveTo(kFlySeconds, target()), 0.6f),
                                                   lm::act::scaleTo(kFlySeconds, kEndScale)}),
                                   lm::act::fadeTo(kFadeSeconds, kEndOpacity), lm::act::call([this] { clear(); })}));
}

void GameCupAdd::clear() { removeFromParentAndCleanup(true); }
