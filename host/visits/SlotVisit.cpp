/*
 * Plays the slot machine as a chain of steps, with update() doing at most one step per call and
 * m_step naming the one due. The first spin runs through Result, Change, Collect and Ended; the
 * second goes from Result2 straight to Close, which leaves its round uncollected. A step that
 * breaks out of the switch stamps m_at and so starts the pause before the next; one that returns
 * early leaves m_at alone and is tried again on the next call. Whatever stalls is ended by the
 * time limit, which finishes the visit as not complete.
 */
#include "SlotVisit.h"

#include "features/slot/DravoSlot.h"
#include "features/slot/DravoSlotData.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "net/MsgControl.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"

namespace {
// Between two taps, as a person would.
constexpr double kPace = 0.8;
// A step whose answer does not come in this time ends the visit short.
constexpr double kPatience = 20;
}  // namespace

// A null slot, or a button that is hidden or disabled, gives false without a tap. Steps that need
// the button return on false and try again, so a machine that goes away midway just runs the visit
// into its time limit.
bool SlotVisit::tap(DravoSlot* slot, int button) {
    lm::MenuItem* item = slot ? slot->getButton(static_cast<DravoSlot::Button>(button)) : nullptr;
    if (!item || !item->isVisible() || !item->isEnabled()) return false;
    return lm::TestKit::tapNode(item);
}

// The slot must not be null: both callers have already found the stop button on it. Without the
// table's slot data nothing is logged, yet the caller still moves on. The change cost is logged as
// 0 when no change is offered.
void SlotVisit::noteResult(DravoSlot* slot, const char* event) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    const DravoSlotData* data = layer ? layer->getSlotData() : nullptr;
    if (!data) return;
    lm::Journal::instance().record(
        "auto", {{"event", event},
                 {"cards", std::to_string(slot->getCurCard(0)) + "," + std::to_string(slot->getCurCard(1))},
                 {"type", data->getRollType()},
                 {"wager", slot->getWager()},
                 {"change cost", slot->isChangeOffered() ? slot->getChangeCost() : 0},
                 {"gold", static_cast<long long>(logic->getMyGameInfo().gold)},
                 {"pool", slot->getShownPool()}});
}

void SlotVisit::finish(bool complete) {
    m_complete = complete;
    m_step = Step::Over;
    lm::Journal::instance().record("auto", {{"event", "slot over"}, {"complete", complete ? "yes" : "no"}});
}

void SlotVisit::update(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer || m_step == Step::Over) return;
    // The clock starts at the first update that finds a table layer; -1 marks it as not started.
    if (m_started < 0) m_started = elapsed;
    if (elapsed - m_at < kPace) return;
    // The limit covers the whole visit and is not restarted by a step: 20 * 4 = 80 seconds from
    // m_started.
    if (elapsed - m_started > kPatience * 4) {
        finish(false);
        return;
    }
    auto* slot = dynamic_cast<DravoSlot*>(layer->getSlotLayer());
    lm::Journal& journal = lm::Journal::instance();
    switch (m_step) {
        case Step::Open: {
            if (slot) {
                journal.record("auto",
                               {{"event", "slot open"}, {"wager", slot->getWager()}, {"pool", slot->getShownPool()}});
                m_step = Step::Wagers;
                break;
            }
            CGameDeskMenu* desk = layer->getGameDeskMenu();
            lm::Node* button =
                desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kSlot}) : nullptr;
            // A tap with a dialog up is held back until the dialog is gone. After a tap the step
            // stays Open, so a later pass either finds the machine or taps the button again, 0.8 s
            // apart at the least.
            if (!button || layer->getDialog()) return;
            journal.record("auto", {{"event", "slot"}});
            lm::TestKit::tapNode(button);
            break;
        }
        case Step::Wagers:
            // Both taps come in one pass and their results are ignored, so a wager button that
            // cannot be tapped does not hold up the spin.
            tap(slot, DravoSlot::kWagerDown);
            tap(slot, DravoSlot::kWagerUp);
            journal.record("auto", {{"event", "slot wager"}, {"wager", slot ? slot->getWager() : 0}});
            m_step = Step::Spin;
            break;
        case Step::Spin:
        case Step::Spin2:
            // The jackpot's overlay closes at a tap anywhere.
            if (lm::Node* win = slot ? slot->getChildByTag(DravoSlot::kTagBigWin) : nullptr) {
                // The step stays as it is, so the spin itself is tried after another pause.
                journal.record("auto", {{"event", "slot jackpot closed"}});
                lm::TestKit::tapNode(win);
                break;
            }
            if (!tap(slot, DravoSlot::kStart)) return;
            journal.record("auto", {{"event", "slot spin"}});
            m_step = m_step == Step::Spin ? Step::Result : Step::Result2;
            break;
        case Step::Result:
        case Step::Result2: {
            lm::MenuItem* stop = slot ? slot->getButton(DravoSlot::kStop) : nullptr;
            // The stop button, shown and enabled, is the sign that the result can be read and
            // logged.
            if (!stop || !stop->isVisible() || !stop->isEnabled()) return;
            noteResult(slot, "slot result");
            m_step = m_step == Step::Result ? Step::Change : Step::Close;
            break;
        }
        case Step::Change:
            if (!tap(slot, DravoSlot::kChangeRight)) {
                // Returning here leaves m_at untouched, so Collect follows on the next call
                // without another pause.
                m_step = Step::Collect;  // no change offered
                return;
            }
            journal.record("auto", {{"event", "slot change"}, {"reel", 1}});
            m_step = Step::Changed;
            break;
        case Step::Changed: {
            lm::MenuItem* stop = slot ? slot->getButton(DravoSlot::kStop) : nullptr;
            if (!stop || !stop->isEnabled()) return;
            noteResult(slot, "slot result");
            m_step = Step::Collect;
            break;
        }
        case Step::Collect:
            if (!tap(slot, DravoSlot::kStop)) return;
            journal.record("auto", {{"event", "slot collect"}});
            m_step = Step::Ended;
            break;
        case Step::Ended: {
            if (!slot || slot->isRoundOpen()) return;
            // The collect's pushes (a jackpot, the new pool) are handed out one a tick after the
            // reply: the end is noted once they are all in.
            if (MsgControl* control = MsgControl::peekInstance(); control && control->queuedJson() > 0) return;
            const DravoSlotData* data = layer->getSlotData();
            journal.record("auto", {{"event", "slot end"},
                                    {"win", data ? data->getWinGold() : 0},
                                    {"gold", static_cast<long long>(logic->getMyGameInfo().gold)},
                                    {"pool", slot->getShownPool()}});
            m_step = Step::Spin2;
            break;
        }
        case Step::Close:
            if (!slot) return;
            journal.record("auto", {{"event", "slot close"}, {"round open", slot->isRoundOpen() ? "yes" : "no"}});
            lm::TestKit::tapNode(slot->getCloseButton());
            // The layer is asked afresh, as the slot pointer was taken before the tap. The visit
            // counts as complete only if the machine is already gone when the tap returns.
            finish(layer->getSlotLayer() == nullptr);
            break;
        case Step::Over:
            break;
    }
    m_at = elapsed;
}
