/*
 * Runs a small state machine, advanced by at most one step per update call, that uses the table's
 * props through taps on the screen. From Idle, idle() picks the next unused prop whose button
 * shows and moves to that prop's open step, which waits for the pop-up and taps inside it; the
 * matching wait step watches the game's state for the result. waitFor() then leads back to Idle,
 * where a turn is played when no prop can be opened. The steps share m_at, the time the current
 * step began, and the three result flags, which stay set once true and so survive new hands.
 */
#include "PropsVisit.h"

#include <string>

#include "features/props/GameDJData.h"
#include "features/props/GameDJHPLayer.h"
#include "features/props/GameDJTSMode.h"
#include "features/props/GameDJZBLayer.h"
#include "lm/Journal.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/TableConst.h"

namespace {
// A pop-up is built after its 0.3 s opening.
constexpr double kOpened = 0.45;
// A use whose result does not come is given up for this hand.
constexpr double kAnswer = 5.0;
// All three are expected within a few hands.
constexpr double kGiveUp = 240.0;

void note(const char* event, std::initializer_list<lm::Journal::Field> more = {}) {
    std::vector<lm::Journal::Field> fields = {{"event", event}};
    fields.insert(fields.end(), more.begin(), more.end());
    lm::Journal::instance().record("auto", fields);
}

lm::Vec2 centreOf(const lm::Rect& r) { return lm::Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2); }

bool shown(const lm::Node* n) { return n && lm::TestKit::isShown(n); }

// The frames of the node's children under these tags, for the log.
std::string frames(const lm::Node* parent, int firstTag, int count) {
    // Missing children are skipped, so with frames a and c under the first and third tag and
    // nothing under the second the result is "a c". A null parent gives an empty string.
    std::string out;
    for (int i = 0; i < count; ++i) {
        const lm::Node* c = parent ? parent->getChildByTag(firstTag + i) : nullptr;
        if (!c) continue;
        if (!out.empty()) out += " ";
        out += lm::TestKit::frameNameOf(c);
    }
    return out;
}
}  // namespace

void PropsVisit::update(double elapsed) {
    // The limit runs from the first update, whether or not a table is up yet, so the visit also
    // ends when no table ever comes.
    if (m_start < 0) m_start = elapsed;
    if (!done() && elapsed - m_start > kGiveUp) {
        m_gaveUp = true;
        note("props given up");
        return;
    }
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer || done()) return;
    GameDJData* dj = logic->getGameDJData();
    switch (m_step) {
        case Step::Idle:
            idle(elapsed);
            return;
        case Step::ChangeOpen: {
            // The pop-up is looked up afresh on each update, as it may be gone by now; then the
            // visit falls back to Idle, and with m_changed still false the prop can be opened
            // again.
            auto* hp = dynamic_cast<GameDJHPLayer*>(layer->getChildByTag(GameDJHPLayer::kTag));
            if (!hp) {
                m_step = Step::Idle;
                return;
            }
            if (elapsed - m_at < kOpened) return;
            // Read before the tap, since ChangeWait recognises the change by comparing the first
            // card with this value.
            m_cardBefore = logic->getHand().myCards[0];
            note("prop card", {{"card", 0}});
            lm::TestKit::tap(centreOf(hp->getCardRect(0)));
            m_step = Step::ChangeWait;
            m_at = elapsed;
            return;
        }
        case Step::ChangeWait: {
            const uint8_t now = logic->getHand().myCards[0];
            if (now != m_cardBefore) {
                m_changed = true;
                note("prop changed", {{"before", m_cardBefore}, {"card", now}});
            }
            waitFor(m_changed, elapsed);
            return;
        }
        case Step::SeeOpen: {
            auto* mode = dynamic_cast<GameDJTSMode*>(layer->getChildByTag(GameDJTSMode::kTag));
            if (!mode) {
                m_step = Step::Idle;
                return;
            }
            if (elapsed - m_at < kOpened) return;
            int view = -1;
            // The search starts at view 1 and stops at the first selectable seat, so view ends as
            // 1 or more, or stays -1 when no seat can be picked.
            for (int v = 1; v < GameDJTSMode::kViews && view < 0; ++v)
                if (mode->isSelectable(v)) view = v;
            // The chair is kept rather than the view because SeeWait asks about the result by
            // chair. Without a seat the target is -1, the tap goes to the corner point (5, 5)
            // instead, and the visit returns to Idle with nothing to wait for.
            m_target = view > 0 ? logic->getChairIdByUserId(logic->getUserIdByViewId(view)) : -1;
            note("prop seat", {{"chair", m_target}});
            lm::TestKit::tap(view > 0 ? centreOf(mode->getSeatRect(view)) : lm::Vec2(5, 5));
            m_step = view > 0 ? Step::SeeWait : Step::Idle;
            m_at = elapsed;
            return;
        }
        case Step::SeeWait: {
            // The use counts as arrived once the chair can no longer be picked for this prop.
            // SeeOpen only comes here with a view it found.
            if (m_target >= 0 && !dj->isChairIdCanTS(m_target)) {
                m_seen = true;
                CGamePlayerManage* seats = layer->getGamePlayerManage();
                CGamePlayerHandCard* cards = seats ? seats->getHandCardByChairId(m_target) : nullptr;
                note("prop seen", {{"chair", m_target}, {"cards", frames(cards, CGamePlayerHandCard::kTagCard, 2)}});
            }
            waitFor(m_seen, elapsed);
            return;
        }
        case Step::ForetellOpen: {
            auto* zb = dynamic_cast<GameDJZBLayer*>(layer->getChildByTag(GameDJZBLayer::kTag));
            if (!zb) {
                m_step = Step::Idle;
                return;
            }
            if (elapsed - m_at < kOpened) return;
            lm::Node* use = lm::TestKit::findByTagPath(zb, {GameDJZBLayer::kTagMenu, GameDJZBLayer::kTagUse});
            note("prop use button");
            // The step moves on even when no button was found; the wait then runs out after
            // kAnswer and idle() may try again.
            if (use) lm::TestKit::tapNode(use);
            m_step = Step::ForetellWait;
            m_at = elapsed;
            return;
        }
        case Step::ForetellWait: {
            if (dj->getDJUserdTime(DJ_DIVINATION) > 0) {
                m_foretold = true;
                note("prop board", {{"cards", frames(layer->getGameDeskPoker(), CGameDeskPoker::kTagZBPoker, 3)}});
            }
            waitFor(m_foretold, elapsed);
            return;
        }
    }
}

// Ends a wait step on success or timeout. A tap at 100.0 is waited for up to and including 105.0;
// after that Idle comes back with the prop's flag still false, so the prop stays open for another
// try.
void PropsVisit::waitFor(bool arrived, double elapsed) {
    if (arrived || elapsed - m_at > kAnswer) m_step = Step::Idle;
}

// Does one thing per call, in a fixed order: change card, see-through, divination, then the turn.
// It relies on update() having checked that the logic and its layer exist. The 0.6 s since the
// last tap keep two taps from falling on neighbouring frames.
void PropsVisit::idle(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic->getParentLayer();
    if (elapsed - m_lastTap < 0.6) return;
    CGamePlayMenu* menu = layer->getGamePlayMenu();
    CGameDeskPoker* board = layer->getGameDeskPoker();
    GameDJData* dj = logic->getGameDJData();
    // Restarts both clocks: m_lastTap holds back the next tap from Idle, and m_at lets the open
    // step count the pop-up's opening time.
    auto open = [&](lm::Node* button, const char* prop, Step next) {
        m_lastTap = elapsed;
        m_at = elapsed;
        note("prop", {{"prop", prop}});
        lm::TestKit::tapNode(button);
        m_step = next;
    };
    if (!m_changed && menu && shown(menu->getDJHPButton()) && !dj->isDJUsedTimeOut(DJ_CHANGE_CARD)) {
        open(menu->getDJHPButton(), "change card", Step::ChangeOpen);
        return;
    }
    lm::MenuItem* ts = menu ? menu->getDJTSButton() : nullptr;
    if (!m_seen && shown(ts) && ts->isEnabled() && dj->isHaveTSPlayer()) {
        open(ts, "see-through", Step::SeeOpen);
        return;
    }
    if (!m_foretold && board && shown(board->getZBButton())) {
        open(board->getZBButton(), "divination", Step::ForetellOpen);
        return;
    }
    playTurn(elapsed);
}

// Taps the middle button only on the player's own turn, with the menu showing and the button
// enabled. The step stays Idle, so props are looked at again before the next turn.
bool PropsVisit::playTurn(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    CGamePlayMenu* menu = logic->getParentLayer()->getGamePlayMenu();
    if (!logic->isMyTurn() || !menu || !lm::TestKit::isShown(menu->getOperateMenu())) return false;
    lm::MenuItem* button = menu->getOperateButton(1);  // check or call, to see the flop
    if (!button || !button->isEnabled()) return false;
    m_lastTap = elapsed;
    note("tap", {{"hand", logic->getHand().handNumber}, {"button", "middle"}});
    lm::TestKit::tapNode(button);
    return true;
}
