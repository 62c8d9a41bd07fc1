/*
 * Walks one cup award through to its claim, one step at a time, by looking at which nodes hang on
 * the table layer. Each call of update looks up the award screen, the flying icon and the list
 * afresh, and the current step either returns to wait, taps something, or moves on through the
 * local next helper. That helper restarts two clocks: m_since, which limits how long a step may
 * last, and m_at, which paces the taps. Payments are noticed by comparing the user's gold with
 * m_goldBefore, so that value has to be read before the tap that earns them.
 */
#include "CupsVisit.h"

#include "Screen.h"

#include <string>

#include "features/cups/GameCupAdd.h"
#include "features/cups/GameCupLayer.h"
#include "features/cups/GameCupListLayer.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/EverydayReward.h"
#include "state/UserData.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "utils/GoldFallLayer.h"

namespace {
// Between two taps, as a person would.
constexpr double kPace = 0.8;
// The cup's hand may be a few hands away; each step after it is answered soon.
constexpr double kHandPatience = 240;
// Counted from m_since, which a tap does not restart. Open, Daily and Close may therefore tap
// again and again, but still end after 30 seconds in the step.
constexpr double kPatience = 30;

// Only row 0 is looked at. A missing list, table, cell or child each gives null, so the caller can
// simply wait for another frame.
lm::Node* firstRow(GameCupListLayer* list) {
    lm::TableView* table = list ? list->getTable() : nullptr;
    lm::TableCell* cell = table ? table->cellAtIndex(0) : nullptr;
    return cell ? cell->getChildByTag(1) : nullptr;
}

// Found by type among the layer's direct children, not by tag; null means that no pop-up is up at
// the moment.
EverydayReward* dailyOf(lm::Node* layer) {
    for (lm::Node* child : layer->getChildren())
        if (auto* daily = dynamic_cast<EverydayReward*>(child)) return daily;
    return nullptr;
}
}  // namespace

// Both the success and the give-up path end here. Setting Over makes done() true and turns later
// updates into no-ops.
void CupsVisit::finish(bool complete) {
    m_complete = complete;
    m_step = Step::Over;
    lm::Journal::instance().record("auto", {{"event", "cups over"}, {"complete", complete ? "yes" : "no"}});
}

void CupsVisit::update(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    // Without a table layer nothing advances and the first step's clock does not start. Time spent
    // without the layer later on still counts against the step under way.
    if (!layer || m_step == Step::Over) return;
    if (m_since < 0) m_since = elapsed;
    // A step entered at 100 gives up on the first frame past 130, while Award would hold until
    // past 340. The journal gets the step as its position in the enum, so Open is 3.
    if (elapsed - m_since > (m_step == Step::Award ? kHandPatience : kPatience)) {
        lm::Journal::instance().record("auto", {{"event", "cups gave up"}, {"step", static_cast<int>(m_step)}});
        finish(false);
        return;
    }
    lm::Journal& journal = lm::Journal::instance();
    auto* award = dynamic_cast<GameCupLayer*>(layer->getChildByTag(GameCupLayer::kTag));
    lm::Node* icon = layer->getChildByTag(GameCupAdd::kTag);
    auto* list = dynamic_cast<GameCupListLayer*>(layer->getChildByTag(GameCupListLayer::kTag));
    // Resetting m_at as well means that a step which checks kPace waits 0.8 seconds before its
    // first tap, not only between taps.
    auto next = [&](Step step) {
        m_step = step;
        m_since = elapsed;
        m_at = elapsed;
    };
    switch (m_step) {
        case Step::Award: {
            // Logged (and pictured) once the gold line shows, a second in.
            lm::Node* gold = award ? award->getChildByTag(GameCupLayer::kTagGold) : nullptr;
            if (!gold || !gold->isVisible()) return;
            int stars = 0;
            // A star counts when a child with its tag exists, whether or not that child is
            // visible.
            for (int i = 0; i < GameCupLayer::kMaxStars; ++i)
                stars += award->getChildByTag(GameCupLayer::kTagStar0 + i) != nullptr;
            journal.record("auto", {{"event", "cup award"},
                                    {"cup", award->getCupID()},
                                    {"level", award->getCupLevel()},
                                    {"stars", stars},
                                    {"gold", award->getCupGold()}});
            next(Step::Icon);
            break;
        }
        case Step::Icon:
            // The icon has to be seen once before its absence means anything. Without this step,
            // IconGone would take the time before the icon appears for its landing.
            if (!icon) return;
            journal.record("auto", {{"event", "cup icon"}, {"screen", award ? "open" : "closed"}});
            next(Step::IconGone);
            break;
        case Step::IconGone:
            if (icon) return;
            journal.record("auto", {{"event", "cup icon landed"}});
            next(Step::Open);
            break;
        case Step::Open: {
            // The list being there is the proof that the tap worked. Until then the button is
            // tapped again every 0.8 seconds, as long as no dialog is open.
            if (list) {
                next(Step::Listed);
                break;
            }
            if (elapsed - m_at < kPace || layer->getDialog()) return;
            CGameDeskMenu* desk = layer->getGameDeskMenu();
            lm::Node* button =
                desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kCup}) : nullptr;
            if (!button || !lm::TestKit::isShown(button)) return;
            journal.record("auto", {{"event", "cup list"}});
            lm::TestKit::tapNode(button);
            m_at = elapsed;
            break;
        }
        case Step::Listed: {
            lm::Node* row = firstRow(list);
            // From this step on takesTurn answers true, so the table's turns are held back during
            // this wait too.
            if (!list || !row || elapsed - m_at < kPace) return;
            // The same tag is used on two levels, so the path names it twice: first the child of
            // the row, then the item inside it.
            auto* claim = dynamic_cast<lm::MenuItem*>(
                lm::TestKit::findByTagPath(row, {GameCupListLayer::kTagClaim, GameCupListLayer::kTagClaim}));
            journal.record("auto", {{"event", "cup rows"},
                                    {"rows", list->getTable()->getNumberOfCells()},
                                    {"claim", claim ? "yes" : "no"}});
            // A first row without a claim item ends the visit as incomplete, since there would be
            // no payment to wait for.
            if (!claim) {
                finish(false);
                return;
            }
            // Read before the tap: if the payment came in first, Claimed would compare the new
            // gold with itself and run out of patience.
            m_goldBefore = UserData::getInstance()->getGold();
            lm::TestKit::tapNode(claim);
            journal.record("auto", {{"event", "cup claim"}});
            next(Step::Claimed);
            break;
        }
        case Step::Claimed:
            // Any change of the gold counts as the payment, up or down; the amount is not compared
            // with the cup's.
            if (UserData::getInstance()->getGold() == m_goldBefore) return;
            journal.record("auto", {{"event", "cup claimed"},
                                    {"gold", static_cast<long long>(UserData::getInstance()->getGold())},
                                    {"gems", UserData::getInstance()->getGem()}});
            next(m_daily ? Step::Daily : Step::Close);
            break;
        case Step::Daily: {
            // Claimed once the tap took the pop-up away; the cup's gold rain takes taps while it falls.
            EverydayReward* daily = dailyOf(layer);
            lm::Node* panel = daily ? daily->getChildByTag(EverydayReward::kTagPanel) : nullptr;
            // A missing pop-up means claimed only after a tap. Before that it means the lobby has
            // not pushed it yet, and the step keeps waiting.
            if (!daily && m_dailyTapped) {
                next(Step::DailyClaimed);
                break;
            }
            // No pop-up also gives a null panel, so daily is set for everything below this line.
            if (!panel || elapsed - m_at < kPace || GoldFallLayer::getInstance()->isShown()) return;
            if (!m_dailyTapped) {
                int ticks = 0;
                // The comparison adds 1 for each child with the tick's tag and 0 for the others.
                for (lm::Node* c : panel->getChildren()) ticks += c->getTag() == EverydayReward::kTagTick;
                journal.record("auto", {{"event", "daily reward"}, {"ticks", ticks}});
                // Kept from before the first successful tap. Reading it again on a repeated tap
                // could pick up gold already paid and leave DailyClaimed waiting for a change that
                // has happened.
                m_goldBefore = UserData::getInstance()->getGold();
            }
            // The tap stands on the left of the "or" so that it runs on every pass. With the flag
            // first, a tap that did not close the pop-up would never be repeated.
            m_dailyTapped = Screen::tapShown(Screen::menuItem(daily, EverydayReward::kClaimTag)) || m_dailyTapped;
            m_at = elapsed;
            break;
        }
        case Step::DailyClaimed:
            if (UserData::getInstance()->getGold() == m_goldBefore) return;
            journal.record("auto", {{"event", "daily claimed"},
                                    {"gold", static_cast<long long>(UserData::getInstance()->getGold())}});
            next(Step::Close);
            break;
        case Step::Close: {
            // The list disappearing is the one way to a complete visit; until then the close item
            // is tapped again at the usual pace.
            if (!list) {
                journal.record("auto", {{"event", "cup list closed"}});
                finish(true);
                return;
            }
            // The gold rain covers the screen while it falls.
            if (elapsed - m_at < kPace || GoldFallLayer::getInstance()->isShown()) return;
            lm::Node* close =
                lm::TestKit::findByTagPath(list, {GameCupListLayer::kTagClose, GameCupListLayer::kTagClose});
            if (close) lm::TestKit::tapNode(close);
            m_at = elapsed;
            break;
        }
        case Step::Over:
            break;
    }
}
