/*
 * Builds and animates the frame shown over one winner's seat, as tagged children placed around the
 * seat's position. setWinPlayer comes first: it empties the node and stores the view, the size
 * flag and the two cards that the later calls for the amount and the card highlighting read.
 * Position, name, cards and amount are reached through the parent CGamePlayEnd, and a missing
 * parent gives a default position, an empty name, blank cards and a win of 0. The lights and stars
 * run on timed actions that call back into this node.
 */
#include "table/components/CGamePlayEndWinPlayer.h"

#include "lm/Actions.h"
#include "lm/BitmapLabel.h"
#include "lm/FrameAnimate.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "table/cards/CGamePoker.h"
#include "table/components/CGamePlayEnd.h"
#include "table/components/GameAmountSprite.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/AnimatePacker.h"
#include "utils/MyGuiUtils.h"

namespace {

// Resting height of both hole cards; a lifted card sits 10 higher, at 2.
constexpr float kCardY = -8;
// Looked up among a card's children and not among this node's, so it may overlap the tags of the
// frame.
constexpr int kTagDim = 6;
constexpr int kLightActionTag = 150;

// Gives null when either the parent or its layer is missing, so callers have one pointer to test.
CGamePlayerManage* seatsOf(CGamePlayEnd* end) {
    DravoGameLayer* l = end ? end->getParentLayer() : nullptr;
    return l ? l->getGamePlayerManage() : nullptr;
}

}  // namespace

// The parent has to be given here or set before setWinPlayer, which reads everything about the
// seat through it.
CGamePlayEndWinPlayer* CGamePlayEndWinPlayer::create(CGamePlayEnd* parent) {
    auto* w = new CGamePlayEndWinPlayer();
    w->m_parentLogic = parent;
    w->autorelease();
    return w;
}

void CGamePlayEndWinPlayer::setWinPlayer(int view, bool big) {
    m_view = view;
    m_big = big;
    // Drops what an earlier call built, so the tags below stay unique. The pointers in m_cards are
    // stale from here until the card loop fills them again.
    removeAllChildren();
    CGamePlayerManage* seats = seatsOf(m_parentLogic);
    setPosition(seats ? seats->getPlayerPos(view) : lm::Vec2());
    lm::Sprite* frame =
        MyGuiUtils::spriteOr(big ? "game_play_jiesuan_kuang2.png" : "game_play_jiesuan_kuang1.png", lm::Size(110, 140));
    frame->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    addChild(frame, 2, kTagFrame);
    const lm::Size fs = frame->getContentSize();
    CGamePlayer* p = seats ? seats->getPlayerByViewId(view) : nullptr;
    lm::Label* name = lm::Label::create(p ? p->getPlayerName() : std::string(), "Arial", 16);
    name->setPosition(0, fs.height / 2 - 14);
    addChild(name, 3, kTagName);
    if (big) {
        // 24 lights along the four sides: 7 on top, 5 on the right, 7 below, 5 on the left.
        for (int i = 0; i < kLights; ++i) {
            lm::Vec2 at;
            const float l = -fs.width / 2, r = fs.width / 2, b = -fs.height / 2, t = fs.height / 2;
            // For a 110 by 140 frame the edges lie at 55 and 70 either side of the centre. Light 0
            // is at (-55, 70), light 6 at (55, 70), light 7 at about (55, 46.7), light 12 at (55,
            // -70) and light 19 at about (-55, -46.7). The corners belong to the top and bottom
            // rows, so no corner gets two lights.
            if (i < 7)
                at = lm::Vec2(l + fs.width * i / 6.f, t);
            else if (i < 12)
                at = lm::Vec2(r, t - fs.height * (i - 6) / 6.f);
            else if (i < 19)
                at = lm::Vec2(r - fs.width * (i - 12) / 6.f, b);
            else
                at = lm::Vec2(l, b + fs.height * (i - 18) / 6.f);
            lm::Sprite* light = MyGuiUtils::spriteOr("game_play_jiesuan_kuang2_light.png", lm::Size(8, 8));
            light->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
            light->setPosition(at);
            // Even lights start lit, the pattern bigWinLightFlash gives for a false m_lightPhase.
            light->setVisible(i % 2 == 0);
            addChild(light, 2, kTagLight + i);
        }
        // Runs on this node and not on each light, so one callback every 0.3 seconds switches all
        // 24 together.
        lm::Action* flash =
            lm::act::forever(lm::act::sequence({lm::act::delay(0.3f), lm::act::call([this] { bigWinLightFlash(); })}));
        flash->setTag(kLightActionTag);
        startAction(flash);
        lm::Sprite* glow = MyGuiUtils::spriteOr("game_play_jiesuan_guang.png", fs);
        glow->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        // The pulse begins with a 0.2 second wait, so the glow has to start transparent. One cycle
        // takes 1.2 seconds.
        glow->setOpacity(0);
        addChild(glow, 5, kTagGlow);
        glow->startAction(
            lm::act::forever(lm::act::sequence({lm::act::delay(0.2f), lm::act::fadeIn(0.5f), lm::act::fadeOut(0.5f)})));
    }
    // The record is indexed by chair while the frame knows its view, hence the conversion. A chair
    // outside 0..8 leaves both cards at 0.
    const int chair = DravoGameLogic::getInstance()->getSeatViews().getChairIdByViewId(view);
    // One branch is a temporary, so the whole expression yields a temporary copy, and the const
    // reference keeps it alive to the end of the function.
    const MSG_GameEnd& rec = m_parentLogic ? m_parentLogic->getEndRecord() : MSG_GameEnd();
    for (int i = 0; i < 2; ++i) {
        m_cardData[i] = chair >= 0 && chair < 9 ? rec.holeCards[chair][i] : 0;
        lm::Sprite* c = CGamePoker::getMidPoker(m_cardData[i]);
        if (!c) c = MyGuiUtils::spriteOr(CGamePoker::kFaceFrame, lm::Size(53, 70));
        c->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        c->setPosition(i == 0 ? -16.f : 16.f, kCardY);
        // Gives tags 24 and 25, clear of the other tags of this node, which run from 2 to 12 and
        // from 100 to 123.
        addChild(c, 4, kTagCard + 20 + i);
        m_cards[i] = c;
    }
    // Measured from the frame's lower left corner; half the size is subtracted below to get
    // offsets from the centre. In a 110 by 140 frame (85, 108) becomes (30, 38).
    const lm::Vec2 stars[3] = {lm::Vec2(85, 108), lm::Vec2(-5, 50), lm::Vec2(0, 100)};
    const float delays[3] = {0.1f, 0.4f, 0.6f};
    for (int i = 0; i < 3; ++i) {
        lm::Sprite* star = lm::Sprite::create();
        star->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        star->setPosition(stars[i].x - fs.width / 2, stars[i].y - fs.height / 2);
        addChild(star, 6);
        std::vector<lm::Action*> steps = {lm::act::delay(delays[i])};
        // The removal step is added either way, so a star without its animation still goes away
        // after its delay.
        if (lm::FrameAnimate* a = AnimatePacker::getInstance()->getAnimate("game_play_star")) steps.push_back(a);
        steps.push_back(lm::act::callN([this](lm::Node* n) { winStarClear(n); }));
        star->startAction(lm::act::sequence(steps));
    }
}

// A light shows when its evenness differs from the phase: once the phase is true, light 0 goes
// dark and light 1 lights up. A small frame has no lights, and the lookups then find nothing.
void CGamePlayEndWinPlayer::bigWinLightFlash() {
    m_lightPhase = !m_lightPhase;
    for (int i = 0; i < kLights; ++i)
        if (lm::Node* l = getChildByTag(kTagLight + i)) l->setVisible((i % 2 == 0) != m_lightPhase);
}

void CGamePlayEndWinPlayer::winStarClear(lm::Node* star) {
    if (star) star->removeFromParent();
}

void CGamePlayEndWinPlayer::winGoldDisplay() {
    // Takes off the amount of an earlier call, so two of them never overlap.
    winGoldClear();
    const int32_t win = m_parentLogic ? m_parentLogic->getFirstWin(m_view) : 0;
    lm::Node* gold = lm::Node::create();
    lm::Sprite* plus = MyGuiUtils::spriteOr("game_play_jiesuan_nb_01.png", lm::Size(14, 14));
    plus->setAnchorPoint(lm::Vec2(0, 0.5f));
    plus->setPosition(0, 10);
    gold->addChild(plus);
    lm::BitmapLabel* num = lm::BitmapLabel::create(std::to_string(win), "fonts/game_number_jiesuan.fnt");
    num->setAnchorPoint(lm::Vec2(0, 0.5f));
    num->setPosition(plus->getContentSize().width, 10);
    gold->addChild(num);
    // As wide as the plus sign and the digits together, so the centre anchor keeps the whole
    // amount centred whatever its length.
    gold->setContentSize(lm::Size(plus->getContentSize().width + num->getContentSize().width, 20));
    gold->setAnchorPoint(lm::Vec2(0.5f, 0));
    gold->setPosition(0, 0);
    gold->setOpacity(0);
    // The fade runs on the holder; this passes it on to the plus sign and the digits.
    gold->setCascadeOpacityEnabled(true);
    addChild(gold, 10, kTagGold);
    gold->startAction(lm::act::spawn({lm::act::fadeIn(0.6f), lm::act::moveTo(0.6f, lm::Vec2(0, m_big ? 62.f : 56.f))}));
}

void CGamePlayEndWinPlayer::winGoldClear() { removeChildByTag(kTagGold); }

// Uses the same mask tag as handWinComDisplay, which can therefore take the dimming off again.
void CGamePlayEndWinPlayer::handCardHide() {
    for (lm::Sprite* c : m_cards) CGamePoker::getDimMask(c, kTagDim, 10);
}

void CGamePlayEndWinPlayer::handWinComDisplay(const uint8_t* best5) {
    for (int i = 0; i < 2; ++i) {
        lm::Sprite* c = m_cards[i];
        if (!c) continue;
        bool member = false;
        // A null best5 ends the loop at once and both cards are dimmed. A card value of 0 is never
        // a member, even if best5 holds zeros.
        for (int j = 0; best5 && j < 5; ++j) member = member || (m_cardData[i] != 0 && best5[j] == m_cardData[i]);
        if (member) {
            c->removeChildByTag(kTagDim);
            // Set as a fixed height and not added to the present one, so repeated calls do not
            // lift the card further.
            c->setPositionY(kCardY + 10);
        } else {
            CGamePoker::getDimMask(c, kTagDim, 10);
        }
    }
}

void CGamePlayEndWinPlayer::catchGoldStar() {
    removeChildByTag(kTagGoldStar);
    lm::Sprite* s = MyGuiUtils::spriteOr("game_gold_star.png", lm::Size(60, 60));
    s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    addChild(s, 7, kTagGoldStar);
}

void CGamePlayEndWinPlayer::setProcessStatus(int status) {
    // Goes before the name test, so a status with an empty animation name just clears the old one.
    removeChildByTag(kTagStatus);
    const std::string name = CGamePlayerManage::processAnimation(status);
    if (name.empty()) return;
    // The first picture stays as a still image when the animation cannot be found.
    lm::Sprite* s = MyGuiUtils::spriteOr(name + "_01.png", lm::Size(0, 0));
    s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    addChild(s, 8, kTagStatus);
    if (lm::FrameAnimate* a = AnimatePacker::getInstance()->getAnimate(name)) s->startAction(lm::act::forever(a));
}

lm::Node* CGamePlayEndWinPlayer::getHandChipNumTxt(int32_t amount) {
    return GameAmountSprite::create(amount, GameAmountSprite::kPlayerGold);
}
