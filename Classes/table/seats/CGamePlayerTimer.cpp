/*
 * Runs the turn countdown for one chair at a time, as a ring that shrinks over the seat while its
 * colour goes from green to red. For other players a blinking point follows when the time is up;
 * for the local player reminder sounds come first. The waits run as actions on this node and the
 * shrinking on the ring, so hide has to stop both, and start calls it before anything else.
 */
#include "table/seats/CGamePlayerTimer.h"

#include "core/Audio.h"
#include "lm/Actions.h"
#include "lm/ProgressShape.h"
#include "lm/ProgressTween.h"
#include "lm/Sprite.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/MyGuiUtils.h"

namespace {
const int kRingActionTag = 1;
}

CGamePlayerTimer* CGamePlayerTimer::create() {
    auto* t = new CGamePlayerTimer();
    if (!t->init()) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool CGamePlayerTimer::init() {
    lm::Sprite* picture = MyGuiUtils::spriteOr("game_player_timerProgress.png", lm::Size(0, 0));
    m_ring = picture ? lm::ProgressShape::create(picture) : nullptr;
    if (!m_ring) return false;
    m_ring->setType(lm::ProgressShape::Type::Radial);
    m_ring->setReverseDirection(true);
    m_ring->setMidpoint(lm::Vec2(0.5f, 0.5f));
    m_ring->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    m_ring->setVisible(false);
    addChild(m_ring, 0, kTagRing);
    m_point = MyGuiUtils::spriteOr("game_player_timeoutPoint.png", lm::Size(0, 0));
    if (!m_point) return false;
    m_point->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    // The top middle of the ring, in the ring's own coordinates. As its child the point moves with
    // the ring and disappears with it.
    m_point->setPosition(m_ring->getContentSize().width / 2, m_ring->getContentSize().height);
    m_point->setVisible(false);
    m_ring->addChild(m_point, 0, kTagPoint);
    return true;
}

void CGamePlayerTimer::start(int chair) {
    // Otherwise a wait left from the previous turn could fire during this one.
    hide();
    m_chairId = chair;
    m_remindNum = 0;
    m_remindsPlayed = 0;
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    const int view = logic->getViewIdByChairId(chair);
    // A chair without a seat on screen gets no ring.
    if (view < 0 || !m_parentLogic) return;
    m_ring->setColor(lm::Color3(250, 0, 0));
    m_ring->setPosition(m_parentLogic->getPlayerPos(view));
    m_ring->setVisible(true);
    const bool own = logic->isMeOnDesk() && logic->isMeInGame() && chair == logic->getMyChairID();
    const float ringTime = own ? kOwnRingTime : kTurnTime;
    if (own) {
        m_remindNum = kReminders;
        startAction(lm::act::sequence({lm::act::delay(kFirstRemind), lm::act::call([this] { timeRemind(); })}));
    } else {
        startAction(lm::act::sequence({lm::act::delay(kTurnTime), lm::act::call([this] { timeOut(); })}));
    }
    // Runs beside the shrinking with its own length: 9.5 seconds for the local player, 10 for
    // others. The first step turns the starting red to green almost at once.
    lm::Action* tint = lm::act::sequence({
        lm::act::tintTo(0.1f, 50, 200, 55),
        lm::act::tintTo(2.4f, 160, 248, 65),
        lm::act::tintTo(2.5f, 250, 250, 50),
        lm::act::tintTo(2.5f, 250, 180, 50),
        lm::act::tintTo(own ? 2.0f : 2.5f, 250, 0, 0),
    });
    lm::Action* run = lm::act::spawn({lm::act::progressFromTo(ringTime, 100, 0), tint});
    run->setTag(kRingActionTag);
    m_ring->startAction(run);
}

void CGamePlayerTimer::hide() {
    stopAllActions();
    m_ring->stopAllActions();
    m_point->stopAllActions();
    m_point->setVisible(false);
    m_ring->setVisible(false);
}

// Hides the ring while seats change places, but its countdown runs on. A second call during the
// wait does nothing, and the pending step still finds the newest view.
void CGamePlayerTimer::changeViewIdStart() {
    if (!m_ring->isVisible()) return;
    m_ring->setVisible(false);
    startAction(lm::act::sequence({lm::act::delay(kMoveDelay), lm::act::call([this] { changeViewIdEnd(); })}));
}

void CGamePlayerTimer::changeViewIdEnd() {
    const int view = DravoGameLogic::getInstance()->getViewIdByChairId(m_chairId);
    // With no place on screen the ring stays hidden.
    if (view < 0 || !m_parentLogic) return;
    m_ring->setPosition(m_parentLogic->getPlayerPos(view));
    m_ring->setVisible(true);
}

void CGamePlayerTimer::timeOut() {
    m_point->stopAllActions();
    m_point->setVisible(true);
    // Ten blinks in ten seconds, one per second.
    m_point->startAction(lm::act::blink(10.0f, 10));
}

// Plays one sound per second and then hands over to timeOut. A count of 3 would give sounds at 0,
// 1 and 2 seconds and the blinking at 3.
void CGamePlayerTimer::timeRemind() {
    if (m_remindNum < 1) {
        timeOut();
        return;
    }
    --m_remindNum;
    ++m_remindsPlayed;
    Audio::getInstance()->playEffect("game_time_remind.ogg");
    startAction(lm::act::sequence({lm::act::delay(1.0f), lm::act::call([this] { timeRemind(); })}));
}
