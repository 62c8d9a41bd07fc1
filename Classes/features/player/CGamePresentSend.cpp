/*
 * Animates a present or a friend request from one seat to another and then plays what happens on
 * landing. sendPresentStart() launches a sprite whose tag encodes both present and sender; when
 * the flight ends, presentArrive() decodes that tag and picks the landing animation. Friend
 * requests take their own path through addFriendStart() and addFriendEnd(). Sprites are direct
 * children of this node, and each sequence ends by removing its own sprite through nodeClear().
 */
#include "features/player/CGamePresentSend.h"

#include <string>

#include "core/Audio.h"
#include "core/ResourceLoader.h"
#include "lm/Actions.h"
#include "lm/FrameAnimate.h"
#include "lm/Sprite.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/AnimatePacker.h"
#include "utils/MyGuiUtils.h"
#include "utils/TableText.h"

namespace {

struct Present {
    const char* flying;
    const char* animation;  // in "game_present.xml"; null: drawn here
    const char* sound;
};
// Indexed by present - 1. The order must match the cases of presentArrive(), which switches on the
// same index.
const Present kPresentArt[CGamePresentSend::kPresents] = {
    {"gift_rose_01.png", "game_present_flower", "game_gift_0.ogg"},
    {"gift_bomb_01.png", "game_present_bomb", "game_gift_1.ogg"},
    {"gift_beer_1.png", "game_present_beerflower", "game_gift_2.ogg"},
    {"gift_bag_01.png", nullptr, "game_gift_3.ogg"},
    {"gift_yacht_01.png", "game_present_yacht", "game_gift_4.ogg"},
};
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Size kPresentSize(60, 60);

// The named animation, or an empty pause when the file or the animation is missing.
lm::Action* animate(const char* name) {
    if (name)
        if (lm::FrameAnimate* a = AnimatePacker::getInstance()->getAnimate(name)) return a;
    // A zero delay keeps the surrounding sequence valid, so the steps after it, above all the
    // removal of the sprite, still run.
    return lm::act::delay(0);
}

}  // namespace

CGamePresentSend* CGamePresentSend::create() {
    auto* n = new CGamePresentSend();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool CGamePresentSend::init() {
    if (!lm::Node::init()) return false;
    setName("CGamePresentSend");
    return true;
}

// Falls back to the origin while there is no parent layer or seat manager.
lm::Vec2 CGamePresentSend::seatPos(int view) const {
    CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
    return seats ? seats->getPlayerPos(view) : lm::Vec2();
}

void CGamePresentSend::sendPresentStart(int fromView, int toView, int present, uint8_t kind) {
    if (kind == 1) {
        addFriendStart(fromView, toView);
        return;
    }
    if (present < 1 || present > kPresents) return;
    // Present 3 from view 2 gets tag 3 + 5 * 2 = 13. Views must stay below 9, since present 5 from
    // view 9 would give 50, the first friend tag.
    const int tag = flightTag(present, fromView);
    // The sprite keeps its tag until its landing ends, so a repeat of the same present from the
    // same view replaces the earlier one, whether flying or landed.
    removeChildByTag(tag, true);
    lm::Sprite* s = MyGuiUtils::spriteOr(kPresentArt[present - 1].flying, kPresentSize);
    s->setAnchorPoint(kMiddle);
    s->setPosition(seatPos(fromView));
    addChild(s, 1, tag);
    s->startAction(lm::act::sequence({lm::act::easeIn(lm::act::moveTo(kFlight, seatPos(toView)), 0.8f),
                                      lm::act::callN([this](lm::Node* n) { presentArrive(n); })}));
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    // The price toast is only for the local player's own quick present: the flag is set, the
    // sender is view 0 and the player sits at the table.
    if (m_myQuickSend && fromView == 0 && logic->isMeOnDesk() && m_parentLayer) {
        const int32_t price = logic->getGameGiftConfig().prices[present - 1];
        m_parentLayer->displayToast(
            TableText::fillNumbers(ResourceLoader::getInstance()->getStringByKey("game_give_ok_tip"), {price}), 20);
    }
}

void CGamePresentSend::presentArrive(lm::Node* node) {
    if (!node) return;
    // Reverses flightTag() whatever the sender: tag 13 gives (13 - 1) % 5 = 2, the beer.
    const int kindIndex = (node->getTag() - 1) % kPresents;
    const lm::Vec2 at = node->getPosition();
    Audio::getInstance()->playEffect(kPresentArt[kindIndex].sound);
    auto clearIt = [this](lm::Node* n) { nodeClear(n); };
    switch (kindIndex) {
        // Rose and bomb differ only in their table entry, so they share one sequence on the sprite
        // that flew.
        case 0:
        case 1:
            node->startAction(lm::act::sequence(
                {lm::act::delay(0.1f), animate(kPresentArt[kindIndex].animation), lm::act::callN(clearIt)}));
            break;
        case 2:
            arriveBeer(node, at);
            break;
        case 3:
            arriveBag(node, at);
            break;
        default:
            arriveYacht(node, at);
            break;
    }
}

void CGamePresentSend::arriveBeer(lm::Node* node, const lm::Vec2& at) {
    // Two glasses tip towards each other and back, then the flowers.
    lm::Sprite* other = MyGuiUtils::spriteOr("gift_beer_2.png", kPresentSize);
    other->setAnchorPoint(kMiddle);
    other->setPosition(at.x + 30, at.y);
    // Helper sprites carry tag -1, so a repeated present removes only the sprite that flew and
    // these play out by themselves.
    addChild(other, 1, -1);
    node->setPositionX(at.x - 30);
    auto clink = [](float degrees) {
        return lm::act::sequence(
            {lm::act::rotateTo(0.1f, degrees), lm::act::delay(0.3f), lm::act::rotateTo(0.1f, 0), lm::act::delay(1.2f)});
    };
    // The second glass leans by -30 degrees and the one that flew by 30, over the same timing, so
    // both disappear together after 1.7 seconds.
    other->startAction(lm::act::sequence({clink(-30), lm::act::callN([this](lm::Node* n) { nodeClear(n); })}));
    // The flowers wait on the node from the start, so nothing holds a sprite outside the tree.
    constexpr float kClink = 0.1f + 0.3f + 0.1f + 1.2f;
    lm::Sprite* flowers = MyGuiUtils::spriteOr("gift_beer_3.png", kPresentSize);
    flowers->setAnchorPoint(kMiddle);
    flowers->setPosition(at);
    flowers->setOpacity(0);
    addChild(flowers, 2, -1);
    // Invisible for 0.1 + 0.3 + 0.1 + 1.2 = 1.7 seconds, then fades in just as the glasses go.
    // kClink has to follow any change to the timings in clink.
    flowers->startAction(lm::act::sequence(
        {lm::act::delay(kClink), lm::act::fadeIn(0.1f), animate("game_present_beerflower"), lm::act::delay(0.2f),
         lm::act::fadeOut(0.1f), lm::act::callN([this](lm::Node* f) { nodeClear(f); })}));
    node->startAction(lm::act::sequence({clink(30), lm::act::callN([this](lm::Node* n) { nodeClear(n); })}));
}

void CGamePresentSend::arriveBag(lm::Node* node, const lm::Vec2& at) {
    if (auto* bag = dynamic_cast<lm::Sprite*>(node)) bag->setSpriteFrame("gift_bag_02.png");
    for (int i = 0; i < 4; ++i) {
        lm::Sprite* coin = MyGuiUtils::spriteOr("gift_bag_03.png", lm::Size(20, 20));
        coin->setAnchorPoint(kMiddle);
        // Four coins 20 apart, at -30, -10, 10 and 30 from the bag's centre.
        coin->setPosition(at.x - 30 + 20 * i, at.y + 30);
        coin->setScale(0.1f);
        coin->setOpacity(0);
        addChild(coin, 2, -1);
        // Coins pop one after another, starting at 0.3, 0.5, 0.7 and 0.9 seconds, each growing and
        // shrinking within 0.2.
        coin->startAction(lm::act::sequence({lm::act::delay(0.3f + 0.2f * i),
                                             lm::act::spawn({lm::act::fadeIn(0.1f), lm::act::scaleTo(0.1f, 1)}),
                                             lm::act::spawn({lm::act::fadeOut(0.1f), lm::act::scaleTo(0.1f, 0.1f)}),
                                             lm::act::callN([this](lm::Node* n) { nodeClear(n); })}));
    }
    // The last coin ends at 0.9 + 0.2 = 1.1 seconds; the open bag stays 2 seconds longer and goes
    // at 3.1.
    node->startAction(lm::act::sequence(
        {lm::act::delay(0.9f + 0.2f), lm::act::delay(2.0f), lm::act::callN([this](lm::Node* n) { nodeClear(n); })}));
}

void CGamePresentSend::arriveYacht(lm::Node* node, const lm::Vec2& at) {
    lm::Sprite* sail = MyGuiUtils::spriteOr("gift_yacht_02.png", kPresentSize);
    sail->setAnchorPoint(kMiddle);
    sail->setPosition(at);
    sail->setOpacity(0);
    addChild(sail, 2, -1);
    // Runs beside the hull's sequence, not inside it: the sail is gone after 0.1 + 1.5 + 0.1 = 1.7
    // seconds, however long the hull's animation takes.
    sail->startAction(lm::act::sequence({lm::act::fadeIn(0.1f), lm::act::delay(1.5f), lm::act::fadeOut(0.1f),
                                         lm::act::callN([this](lm::Node* n) { nodeClear(n); })}));
    node->startAction(lm::act::sequence(
        {animate("game_present_yacht"), lm::act::delay(1.5f), lm::act::callN([this](lm::Node* n) { nodeClear(n); })}));
}

void CGamePresentSend::addFriendStart(int fromView, int toView) {
    // One friend request per sender view: a new one replaces the one still showing.
    const int tag = kFriendTag0 + fromView;
    removeChildByTag(tag, true);
    lm::Sprite* s = MyGuiUtils::spriteOr("friend_added.png", kPresentSize);
    s->setAnchorPoint(kMiddle);
    s->setPosition(seatPos(fromView));
    addChild(s, 1, tag);
    const lm::Vec2 down(0, -15), up(0, 15);
    // After landing the sprite bobs twice, and the moves cancel out, so it ends where it landed.
    // The whole run takes 0.8 + 0.3 + 4 * 0.3 = 2.3 seconds.
    s->startAction(
        lm::act::sequence({lm::act::easeIn(lm::act::moveTo(kFlight, seatPos(toView)), 0.8f), lm::act::delay(0.3f),
                           lm::act::moveBy(0.3f, down), lm::act::moveBy(0.3f, up), lm::act::moveBy(0.3f, down),
                           lm::act::moveBy(0.3f, up), lm::act::callN([this](lm::Node* n) { addFriendEnd(n); })}));
}

void CGamePresentSend::addFriendEnd(lm::Node* node) {
    if (!node) return;
    // The bare kFriendTag0 means sender view 0, so only the local player's own request brings up
    // the toast, and only once the animation is over.
    if (node->getTag() == kFriendTag0 && DravoGameLogic::getInstance()->isMeOnDesk() && m_parentLayer)
        m_parentLayer->displayToast(ResourceLoader::getInstance()->getStringByKey("friend_add_succ"), 20);
    nodeClear(node);
}

void CGamePresentSend::nodeClear(lm::Node* node) {
    // The parent check leaves alone a node that has already been taken off or belongs elsewhere.
    if (node && node->getParent() == this) node->removeFromParentAndCleanup(true);
}

// Separate from addFriendStart(), which plays no sound; it uses the same effect as the bag
// present.
void CGamePresentSend::addFriendSound() { Audio::getInstance()->playEffect("game_gift_3.ogg"); }

void CGamePresentSend::clear() { removeAllChildrenWithCleanup(true); }
