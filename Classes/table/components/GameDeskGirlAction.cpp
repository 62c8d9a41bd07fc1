/*
 * Animates a figure made of separate sprites, stacked at one point and found again by tag.
 * startAction runs an endless loop that picks a gesture, plays it through girlAction and waits a
 * random time. A gesture is a set of part animations with staggered delays, started by play, and
 * the kiss also sends a heart across the table through flyHeart.
 */
#include "table/components/GameDeskGirlAction.h"

#include "lm/Actions.h"
#include "lm/FrameAnimate.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "table/logic/DravoGameLayer.h"
#include "utils/AnimatePacker.h"
#include "utils/GameRandom.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Vec2 kMiddle(0.5f, 0.5f);
}  // namespace

GameDeskGirlAction* GameDeskGirlAction::create() {
    auto* l = new GameDeskGirlAction();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool GameDeskGirlAction::init() {
    if (!lm::Layer::init()) return false;
    setName("GameDeskGirlAction");
    m_screen = lm::Stage::instance().getDisplaySize();
    const lm::Vec2 at(m_screen.width / 2 + 15, m_screen.height / 2 + 161);
    const struct {
        int tag;
        const char* frame;
    } parts[] = {{kTagBody, "Girl_Body.png"}, {kTagArm, "Girl_Arm_Left_01.png"}, {kTagHands, "Girl_Hands_Left_01.png"},
                 {kTagHair, "Girl_Hair.png"}, {kTagEyes, "game_girl_null.png"},  {kTagMouth, "game_girl_null.png"}};
    for (const auto& p : parts) MyGuiUtils::addSpriteOr(this, p.frame, at, kMiddle, 0, p.tag, lm::Size(0, 0));
    return true;
}

// Call once: it schedules itself again, and a further call would add a second loop beside the
// first. The qualified name below is needed because this method hides the one in lm::Node.
void GameDeskGirlAction::startAction() {
    girlAction(1 + GameRandom::getRand(3));
    m_lastInterval = kIdleBase + GameRandom::getRand(kIdleSpread);
    lm::Node::startAction(lm::act::sequence(
        {lm::act::delay(static_cast<float>(m_lastInterval)), lm::act::call([this] { startAction(); })}));
}

// A missing part or animation is skipped silently, so the rest of the gesture still plays. Delays
// count from the girlAction call, as each part runs its own action.
void GameDeskGirlAction::play(int partTag, const char* animation, float delay) {
    lm::Node* part = getChildByTag(partTag);
    lm::FrameAnimate* a = AnimatePacker::getInstance()->getAnimate(animation);
    if (!part || !a) return;
    part->startAction(delay > 0 ? lm::act::sequence({lm::act::delay(delay), a}) : a);
}

void GameDeskGirlAction::girlAction(int type) {
    switch (type) {
        case 1:
            play(kTagEyes, "gamegirleyes", 0);
            break;
        case 2:
            play(kTagHands, "gamegirlhandbeat", 0);
            play(kTagEyes, "gamegirleyes", 0.3f);
            break;
        case 3:
            play(kTagHands, "gamegirlhandkiss", 0);
            play(kTagEyes, "gamegirleyes", 0.1f);
            play(kTagMouth, "gamegirlmouth", 0.2f);
            play(kTagArm, "gamegirlarm", 0.2f);
            flyHeart();
            break;
        case 4:
            play(kTagMouth, "gamegirlmouth", 0);
            break;
        case 5:
            play(kTagHands, "gamegirlhandqingli", 0);
            play(kTagEyes, "gamegirleyes", 0.7f);
            play(kTagMouth, "gamegirlmouth", 0.3f);
            break;
        default:
            break;
    }
}

void GameDeskGirlAction::flyHeart() {
    lm::Node* table = m_parentLayer ? static_cast<lm::Node*>(m_parentLayer) : getParent();
    if (!table) return;
    lm::Node* heart = table->getChildByTag(kTagHeart);
    if (!heart) {
        heart = MyGuiUtils::spriteOr("Girl_Heart.png", lm::Size(30, 30));
        heart->setAnchorPoint(kMiddle);
        table->addChild(heart, kZHeart, kTagHeart);
    }
    // A heart still in flight is reused, and its old sequence must stop first or its last step
    // would remove the node during the new flight.
    heart->stopAllActions();
    heart->setPosition(m_screen.width / 2 - 2, m_screen.height / 2 + 181);
    heart->setScale(0.3f);
    heart->setOpacity(0);
    const lm::Vec2 centre(m_screen.width / 2, m_screen.height / 2);
    // The first delay of 0.2 lets the heart appear as the mouth and arm animations of the kiss
    // begin. It reaches full size after 0.5 of the 1.2 spent moving, then fades and is removed.
    heart->startAction(
        lm::act::sequence({lm::act::delay(0.2f), lm::act::fadeIn(0.1f),
                           lm::act::spawn({lm::act::moveTo(1.2f, centre), lm::act::scaleTo(0.5f, 1)}),
                           lm::act::fadeOut(0.1f), lm::act::callN([this](lm::Node* n) { nodeClear(n); })}));
}

void GameDeskGirlAction::nodeClear(lm::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}
