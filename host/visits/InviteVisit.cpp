/*
 * Runs the invitation from the empty seat to a finished hand at the friend's table. Each update
 * acts on the current step with what the table shows at that moment, and logs what it did. Leaving
 * and Hand are handled before the paced switch: the first has to work while no table exists, the
 * second must watch every frame. The patience counts from the first update over all steps
 * together, and running out of it ends the visit incomplete.
 */
#include "InviteVisit.h"

#include "Screen.h"

#include "features/invite/GameInviteFriendData.h"
#include "features/invite/GameInviteFriendLayer.h"
#include "features/invite/GameInviteMeTip.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/MSG_SendFriendList.h"

namespace {
// Between two steps, as a person would.
constexpr double kPace = 0.8;
// The invitation, the way to the friend's table and its hand come well within it.
constexpr double kPatience = 240;
// The accept's leave and follow take 1.1 s.
constexpr double kFollowSeconds = 1.5;

lm::Node* button(lm::Node* root, int tag) { return Screen::menuItem(root, tag); }

// The banner is found by its type among the layer's children; null while none is up.
GameInviteMeTip* bannerOf(DravoGameLayer* layer) {
    for (lm::Node* child : layer->getChildren())
        if (auto* tip = dynamic_cast<GameInviteMeTip*>(child)) return tip;
    return nullptr;
}
}  // namespace

void InviteVisit::finish(bool complete) {
    m_complete = complete;
    m_step = Step::Over;
    lm::Journal::instance().record("auto", {{"event", "invite over"}, {"complete", complete ? "yes" : "no"}});
}

void InviteVisit::update(double elapsed) {
    if (m_step == Step::Over) return;
    if (m_started < 0) m_started = elapsed;
    if (elapsed - m_started > kPatience) {
        finish(false);
        return;
    }
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    lm::Journal& journal = lm::Journal::instance();
    // Comes before the layer test, because the old table may already be gone while the time runs.
    if (m_step == Step::Leaving) {
        // The table goes (4007, the connection closed) and the friend's comes (3002) in its
        // place; the friend seated there tells the two apart.
        if (elapsed - m_at < kFollowSeconds) return;
        journal.record("auto", {{"event", "invite left the table"}});
        m_step = Step::Following;
        m_at = elapsed;
        return;
    }
    if (!layer) return;
    if (m_step == Step::Hand) {
        // A hand dealt to me at the friend's table, to its end.
        const DravoGameLogic::HandState& hand = logic->getHand();
        // Remembers the hand only while it runs with the player in it. Arriving during hand 7 as a
        // watcher leaves m_dealtIn at 0, so the end of 7 is passed over; dealt into hand 8, the
        // visit ends when 8 does.
        if (!hand.ended && logic->isMeInGame()) m_dealtIn = hand.handNumber;
        if (!m_friendSeated && logic->getViewIdByUserId(m_inviter) >= 0) {
            m_friendSeated = true;
            journal.record("auto", {{"event", "invite friend seated"}, {"friend", m_inviter}});
        }
        if (hand.ended && m_dealtIn != 0 && hand.handNumber == m_dealtIn) {
            journal.record("auto", {{"event", "invite hand"}, {"hand", hand.handNumber}});
            // The hand alone is not enough: the inviter must have been seen at the table at some
            // point, which shows it is the friend's.
            finish(m_friendSeated);
        }
        return;
    }
    if (elapsed - m_at < kPace) return;
    switch (m_step) {
        case Step::Seat: {
            // The pop-up takes the touches, so it must not open over the player's own turn or over
            // a dialog.
            if (logic->isMyTurn() || layer->getDialog()) return;
            CGamePlayerManage* seats = layer->getGamePlayerManage();
            lm::MenuItem* invite = seats ? seats->getInviteItem() : nullptr;
            if (!lm::TestKit::isShown(invite)) return;
            journal.record("auto", {{"event", "invite seat"}});
            lm::TestKit::tapNode(invite);
            // If the tap brought no pop-up the step stays, and the seat is tapped again after
            // another pause.
            if (layer->getInviteFriendLayer()) m_step = Step::Friends;
            break;
        }
        case Step::Friends: {
            GameInviteFriendLayer* popup = layer->getInviteFriendLayer();
            // The pop-up closed before anything was sent: back to the seat to open it once more.
            if (!popup) {
                m_step = Step::Seat;
                break;
            }
            // An empty list is waited for like one still loading; only the patience ends that.
            if (popup->getIsWaiting() || popup->shownFriends() == 0) return;
            const GameInviteFriendData* friends = logic->getGameInviteFriendData();
            const MSG_SendFriendList* first = friends->getFriendInfo(0);
            if (!first || !lm::TestKit::tapNode(button(popup, GameInviteFriendLayer::kTagFirstFriend))) return;
            m_friend = first->userId;
            journal.record("auto", {{"event", "invite list"},
                                    {"friends", popup->shownFriends()},
                                    {"first", first->name},
                                    {"selected", popup->getSelectFriendIndx()}});
            // Sent after the entry above, which logs the selection the first tap made.
            lm::TestKit::tapNode(button(popup, GameInviteFriendLayer::kTagSend));
            journal.record("auto", {{"event", "invite"}, {"friend", m_friend}});
            m_step = Step::Sent;
            break;
        }
        case Step::Sent:
            if (GameInviteFriendLayer* popup = layer->getInviteFriendLayer())
                lm::TestKit::tapNode(button(popup, GameInviteFriendLayer::kTagClose));
            m_step = Step::Banner;
            break;
        case Step::Banner: {
            GameInviteMeTip* tip = bannerOf(layer);
            // A banner already answered is left alone, so only a fresh one is accepted.
            if (!tip || tip->isHandled()) return;
            const GameInviteMeData& record = tip->getRecord();
            m_inviter = record.inviterId;
            journal.record("auto", {{"event", "invited"},
                                    {"inviter", record.inviterId},
                                    {"name", record.inviterName},
                                    {"game", record.gameId},
                                    {"for me", record.invitedId == logic->getMyUserId() ? "yes" : "no"}});
            if (!lm::TestKit::tapNode(button(tip, InviteMeBanner::kTagAccept))) return;
            journal.record("auto", {{"event", "invite accepted"}, {"handled", tip->isHandled() ? "yes" : "no"}});
            m_step = Step::Leaving;
            break;
        }
        case Step::Following:
            // The new table counts once the player is on its desk; the layer alone may be up
            // earlier.
            if (!logic->isMeOnDesk()) return;
            journal.record("auto", {{"event", "invite followed"}});
            m_step = Step::Hand;
            break;
        case Step::Leaving:
        case Step::Hand:
        case Step::Over:
            break;
    }
    // Reached by break only. A return above leaves the time as it is, so a step that is merely
    // waiting looks again in the next frame instead of after a full pause.
    m_at = elapsed;
}
