/*
 * Waits for the invitation banner over the hall, logs it once and taps its accept button after a
 * short pause. The banner is looked up again each frame, so no pointer to it is kept. The wait
 * ends with the tap or when the patience runs out.
 */
#include "HallInviteVisit.h"

#include "Screen.h"

#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/popups/WrcInviteMeTip.h"
#include "lm/Journal.h"
#include "lm/TestKit.h"

namespace {
// The banner is read a moment before the tap, as a person would.
constexpr double kPace = 0.8;
// The rounds up to the invitation come well within it.
constexpr double kPatience = 300;
}  // namespace

void HallInviteVisit::update(double elapsed) {
    if (m_over) return;
    if (m_started < 0) m_started = elapsed;
    lm::Journal& journal = lm::Journal::instance();
    // Counted from the first update, not from the banner, so a banner that never comes cannot hold
    // up the tour.
    if (elapsed - m_started > kPatience) {
        journal.record("auto", {{"event", "hall invite over"}, {"complete", "no"}});
        m_over = true;
        return;
    }
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    auto* tip = layer ? dynamic_cast<WrcInviteMeTip*>(layer->getChildByTag(WrcGameLayer::kTagInviteMeTip)) : nullptr;
    if (!tip || tip->isHandled()) return;
    if (m_shownAt < 0) {
        m_shownAt = elapsed;
        const GameInviteMeData& record = tip->getRecord();
        journal.record("auto", {{"event", "hall invited"},
                                {"round", logic->getRoundNumber()},
                                {"inviter", record.inviterId},
                                {"name", record.inviterName},
                                {"game", record.gameId},
                                {"for me", record.invitedId == logic->getMyGameInfo().userId ? "yes" : "no"}});
    }
    if (elapsed - m_shownAt < kPace) return;
    if (!lm::TestKit::tapNode(Screen::menuItem(tip, InviteMeBanner::kTagAccept))) return;
    // Read back from the banner after the tap: a tap that the banner did not handle ends the visit
    // incomplete.
    m_accepted = tip->isHandled();
    journal.record("auto", {{"event", "hall invite accepted"}, {"handled", m_accepted ? "yes" : "no"}});
    m_over = true;
}
