/*
 * Walks a running tournament table through a chain of steps, one call of update at a time. Each
 * call first checks the step's time limit, then, unless the table is being left, lets watch count
 * banners and bounties, and last runs the code of the current step. Steps change through go, which
 * restarts the step clock and forgets when the last pop-up was first seen. The taps share
 * m_lastTap, so a pause lies between them even across steps. The result is set in finish, which
 * ends the visit.
 */
#include "MatchEndVisit.h"

#include "Screen.h"
#include "features/match/MatchEndLayer.h"
#include "features/match/MatchGameKill.h"
#include "features/match/MatchRankLayer.h"
#include "lm/Journal.h"
#include "lm/TestKit.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"

namespace {
// These tags are looked up among the direct children of the table layer.
constexpr int kTagBanner = 50;
constexpr int kTagBounty = 41;
constexpr int kTagRank = 130;
// Serves twice: how long a pop-up must have been up, and how long the last tap must lie back,
// before the next tap.
constexpr double kOpened = 0.6;
// Three hands a tournament, with the server's pauses between them (real time, while a fast
// run's clock goes on many times faster).
constexpr double kGiveUp = 600.0;

// Puts the event in front of the other fields, so each entry made here starts with it.
void note(const char* event, std::initializer_list<lm::Journal::Field> more = {}) {
    std::vector<lm::Journal::Field> fields = {{"event", event}};
    fields.insert(fields.end(), more.begin(), more.end());
    lm::Journal::instance().record("match", fields);
}

// Null both when the table has no child with that tag and when the child is of another type, as
// the cast passes null through.
MatchEndLayer* endOf(DravoGameLayer& layer) {
    return dynamic_cast<MatchEndLayer*>(layer.getChildByTag(MatchEndLayer::kTableTag));
}
}  // namespace

// Clearing m_shownAt matters: rankOpen and endShown read a negative value as "not seen yet".
// Without it the second end would count from the time the first one was seen and be tapped without
// its pause.
void MatchEndVisit::go(Step step, double elapsed) {
    m_step = step;
    m_at = elapsed;
    m_shownAt = -1;
}

// A null why means there is nothing to explain and logs no entry. Once m_done is set, update
// returns at its top, so the first result stands.
void MatchEndVisit::finish(bool complete, const char* why) {
    if (why) note("match end short", {{"reason", why}});
    m_step = Step::Done;
    m_done = true;
    m_complete = complete;
}

void MatchEndVisit::update(double elapsed) {
    if (m_done) return;
    // The first call starts the clock of the first step, whatever the time is by then.
    if (m_at < 0) m_at = elapsed;
    // The limit holds for one step, not for the whole visit, because go restarts m_at: a step
    // entered at 50 is given up once elapsed passes 650.
    if (elapsed - m_at > kGiveUp) {
        note("given up", {{"step", static_cast<int>(m_step)}});
        finish(false, "a step did not come");
        return;
    }
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    // Stands before the test of the layer, since the table may be gone by the time the room shows;
    // after that test the visit could miss the room and run into its time limit. A road walked to
    // the end without a bounty still counts as incomplete.
    if (m_step == Step::Leave) {
        if (Screen::matchRoom()) {
            note("left for the room", {{"banners", m_banners}, {"bounty", m_bountySeen ? "yes" : "no"}});
            finish(m_bountySeen, m_bountySeen ? nullptr : "no bounty");
        }
        return;
    }
    if (!layer) return;
    // Runs before the step's own code, so a banner that appears in this call is already counted
    // when the Again step compares.
    watch(*layer);
    switch (m_step) {
        case Step::Rank:
            rank(*layer, elapsed);
            return;
        case Step::RankOpen:
            rankOpen(*layer, elapsed);
            return;
        case Step::FirstEnd:
            if (!endShown(*layer, elapsed, false)) return;
            // endShown has just returned true, so the end exists here and endOf needs no check.
            if (endOf(*layer)->getJJMatch()) {
                finish(false, "a promotion at the first end");
                return;
            }
            // Remembered before the tap, so the next table's banner is the one that raises the
            // count: with 1 counted here, the Again step waits for 2.
            m_bannersAtAgain = m_banners;
            if (tapEndButton(*layer, MatchEndLayer::kItemRight, "play again", elapsed)) go(Step::Again, elapsed);
            return;
        case Step::Again:
            // The new table of the same tournament: its own banner.
            if (m_banners > m_bannersAtAgain) {
                note("new table", {{"end", endOf(*layer) ? "shown" : "none"}});
                go(Step::SecondEnd, elapsed);
            }
            return;
        case Step::SecondEnd:
            if (!endShown(*layer, elapsed, true)) return;
            if (!endOf(*layer)->getJJMatch()) {
                finish(false, "no promotion at the second end");
                return;
            }
            if (tapEndButton(*layer, MatchEndLayer::kItemRight, "promotion", elapsed)) go(Step::Promotion, elapsed);
            return;
        case Step::Promotion:
            // The promotion leaves the end open; then the table is left by its leave button.
            if (elapsed - m_lastTap < kOpened) return;
            note("after promotion", {{"end", endOf(*layer) ? "shown" : "none"}});
            if (tapEndButton(*layer, MatchEndLayer::kItemLeave, "leave", elapsed)) go(Step::Leave, elapsed);
            return;
        default:
            return;
    }
}

// Counts a banner when it appears, not while it stays: one that is up for forty calls adds 1, and
// it must be gone for a call before the next can count.
void MatchEndVisit::watch(DravoGameLayer& layer) {
    const bool banner = layer.getChildByTag(kTagBanner) != nullptr;
    if (banner && !m_bannerOn) {
        ++m_banners;
        note("banner", {{"count", m_banners}});
    }
    m_bannerOn = banner;
    lm::Node* kill = layer.getChildByTag(kTagBounty);
    lm::Node* figure = kill ? kill->getChildByTag(MatchGameKill::kTagFigure) : nullptr;
    // The node's address tells one bounty from the next and is compared, never followed, so it may
    // outlive the node. A bounty whose figure is not there yet is left for a later call.
    if (figure && kill != m_bountyNode) {
        m_bountyNode = kill;
        m_bountySeen = true;
        note("bounty", {{"figure", lm::TestKit::textOf(figure)}});
    }
}

// The first child of the desk's sort menu is the button. Until it exists, is shown and the last
// tap is old enough, the step stays and looks again at the next update.
void MatchEndVisit::rank(DravoGameLayer& layer, double elapsed) {
    CGameDeskMenu* desk = layer.getGameDeskMenu();
    lm::Node* menu = desk ? desk->getChildByTag(CGameDeskMenu::kTagMatchSort) : nullptr;
    lm::Node* button = menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
    if (!button || !lm::TestKit::isShown(button) || elapsed - m_lastTap < kOpened) return;
    m_lastTap = elapsed;
    lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", "rank"}});
    lm::TestKit::tapNode(button);
    go(Step::RankOpen, elapsed);
}

// Works in two phases told apart by m_shownAt: while negative it waits for the list, logs it and
// taps it away; afterwards it waits for the list to be gone.
void MatchEndVisit::rankOpen(DravoGameLayer& layer, double elapsed) {
    auto* list = dynamic_cast<MatchRankLayer*>(layer.getChildByTag(kTagRank));
    if (m_shownAt < 0) {
        if (!list || elapsed - m_at < kOpened) return;
        m_shownAt = elapsed;
        note("ranking", {{"rows", list->getCurRankPlayer()}, {"kill gold", list->getKillGold()}});
        lm::TestKit::tap(lm::Vec2(4, 4));  // outside the panel
        return;
    }
    if (list) return;
    note("ranking closed", {{"stack", static_cast<int>(layer.getLayerStack().size())}});
    go(Step::FirstEnd, elapsed);
}

// Returns true once the end has been up for kOpened and the last tap is as old. An end first seen
// at 100.0 gives false at 100.5 and true at 100.7, if no tap came in between. The entry is written
// just before that, so the caller should act on the result in the same call.
bool MatchEndVisit::endShown(DravoGameLayer& layer, double elapsed, bool second) {
    MatchEndLayer* end = endOf(layer);
    if (!end) return false;
    if (m_shownAt < 0) m_shownAt = elapsed;
    if (elapsed - m_shownAt < kOpened) return false;
    if (elapsed - m_lastTap < kOpened) return false;
    note("end", {{"end", second ? 2 : 1},
                 {"place", end->getMatchSort()},
                 {"reward", end->getCurReward()},
                 {"promotion", end->getJJMatch() ? end->getJJMatchName() : std::string("none")}});
    return true;
}

// On false nothing was tapped and m_lastTap is unchanged, so the caller stays in its step and
// tries again at the next update. The name goes to the journal alone; the button is found by its
// item tag.
bool MatchEndVisit::tapEndButton(DravoGameLayer& layer, int item, const char* name, double elapsed) {
    MatchEndLayer* end = endOf(layer);
    lm::Node* button = end ? lm::TestKit::findByTagPath(end->getPanel(), {MatchEndLayer::kTagMenu, item}) : nullptr;
    if (!button) return false;
    m_lastTap = elapsed;
    lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", name}});
    lm::TestKit::tapNode(button);
    return true;
}
