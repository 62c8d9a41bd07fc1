/*
 * Takes the player from the lobby through the tournament room to a table and back again, one step
 * per phase. The update method hands each call to the current step's method; the lobby, the table
 * and the way back come first, as the other steps need the room on screen. At the table all work
 * goes to the AutoPlayer built in join, and its result decides whether the way back is walked at
 * all. m_at holds the start of the current wait and m_lastTap spaces the taps.
 */
#include "MatchVisit.h"

#include <vector>

#include "MatchEndVisit.h"
#include "MatchRulesVisit.h"
#include "Screen.h"
#include "features/match/MatchRoomLayer.h"
#include "features/match/MatchRoomRank.h"
#include "features/match/MatchRoomUserInfo.h"
#include "features/match/MatchRoomView.h"
#include "lm/Journal.h"
#include "lm/Menu.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/hub/RoomScrollView.h"
#include "state/UserData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"

namespace {
// A pop-up is built after its opening; an answer that does not come ends the visit short.
constexpr double kOpened = 0.45;
// Used as it is for a screen that has to appear, and three times over, so 30, for a step that
// hangs while the room is there.
constexpr double kAnswer = 10.0;

// Ties the menu item to tap to the child that the tap should bring up.
struct RoomPopup {
    int item;  // in the room's top menu
    int tag;   // the room's child
    const char* name;
};
// The order here is the order of the visit: m_popup is the index into this table.
const RoomPopup kPopups[] = {{MatchRoomLayer::kItemRank, MatchRoomLayer::kTagRank, "leaderboard"},
                             {MatchRoomLayer::kItemProfile, MatchRoomLayer::kTagUserInfo, "profile"},
                             {MatchRoomLayer::kItemHelp, MatchRoomLayer::kTagHelp, "rules"}};
constexpr int kPopupCount = sizeof kPopups / sizeof kPopups[0];

void note(const char* event, std::initializer_list<lm::Journal::Field> more = {}) {
    std::vector<lm::Journal::Field> fields = {{"event", event}};
    fields.insert(fields.end(), more.begin(), more.end());
    lm::Journal::instance().record("match", fields);
}

// A missing parent gives an empty text, so callers can pass a panel that may be null.
std::string textOf(const lm::Node* parent, int tag) {
    return parent ? lm::TestKit::textOf(parent->getChildByTag(tag)) : "";
}

// Picks the tiles out of the room's children by type, in child order; tile relies on that order
// for its first and last match. The pointers belong to the room and are collected afresh for each
// use.
std::vector<MatchRoomView*> tiles(MatchRoomLayer* room) {
    std::vector<MatchRoomView*> out;
    for (lm::Node* c : room->getChildren())
        if (auto* t = dynamic_cast<MatchRoomView*>(c)) out.push_back(t);
    return out;
}

const char* yesNo(bool b) { return b ? "yes" : "no"; }

// What a pop-up shows, for the log.
void notePopup(MatchRoomLayer* room, const RoomPopup& p) {
    // The node's type decides what is logged. The casts pass null through, so a node that is
    // absent or of another type ends in the last branch, with the name alone.
    lm::Node* node = room->getChildByTag(p.tag);
    if (auto* rank = dynamic_cast<MatchRoomRank*>(node)) {
        lm::Node* panel = rank->getPanel();
        note("popup", {{"popup", p.name},
                       {"rows", rank->getCurRankPlayer()},
                       {"number", rank->getMyAwardTime()},
                       {"place", rank->getMyRank()},
                       {"plus", yesNo(panel && lm::TestKit::isShown(panel->getChildByTag(MatchRoomRank::kTagPlus)))},
                       {"tip", rank->getRankTip()}});
    } else if (auto* card = dynamic_cast<MatchRoomUserInfo*>(node)) {
        lm::Node* panel = card->getPanel();
        std::string cups;
        // The cups have three tags in a row. A missing one is logged as "-" so the others keep
        // their place: with just the middle cup there, the text is a dash, its frame name and a
        // dash.
        for (int i = 0; i < 3; ++i) {
            const lm::Node* cup = panel ? panel->getChildByTag(MatchRoomUserInfo::kTagFirstCup + i) : nullptr;
            cups += (i ? " " : "") + (cup ? lm::TestKit::frameNameOf(cup) : std::string("-"));
        }
        note("popup", {{"popup", p.name}, {"win rate", textOf(panel, MatchRoomUserInfo::kTagWinRate)}, {"cups", cups}});
    } else {
        note("popup", {{"popup", p.name}});
    }
}
}  // namespace

// The number of hands is kept until join gives it to the player at the table.
MatchVisit::MatchVisit(int hands) : m_hands(hands) {}

// The time limits and the pauses after opening count from m_at, so each change of step has to come
// through here.
void MatchVisit::go(Step step, double elapsed) {
    m_step = step;
    m_at = elapsed;
}

void MatchVisit::update(double elapsed) {
    if (m_done) return;
    if (m_step == Step::Lobby) {
        atLobby(elapsed);
        return;
    }
    // Neither limit below applies at the table; its player alone says when it is over. m_table is
    // set, because join builds it before entering this step. If the table's part falls short, the
    // visit ends there, without the way back.
    if (m_step == Step::Table) {
        m_table->update(elapsed);
        if (!m_table->done()) return;
        if (!m_table->complete()) {
            finish(false);
            return;
        }
        go(Step::Back, elapsed);
        return;
    }
    if (m_step == Step::Back) {
        back(elapsed);
        return;
    }
    auto* room = Screen::matchRoom();
    // A room that is not up yet is normal just after the lobby's tap. Entered at 8, the step waits
    // for it until 18.
    if (!room) {
        if (elapsed - m_at > kAnswer) finish(false);
        return;
    }
    // popup restarts m_at as it goes, so there the limit applies to each wait and not to all the
    // pop-ups together.
    if (elapsed - m_at > 3 * kAnswer) {
        note("given up", {{"step", static_cast<int>(m_step)}});
        finish(false);
        return;
    }
    switch (m_step) {
        case Step::Room:
            inRoom(room, elapsed);
            return;
        case Step::Popup:
            popup(room, elapsed);
            return;
        case Step::Short:
            shortTile(room, elapsed);
            return;
        case Step::Dialog:
            dialog(room, elapsed);
            return;
        case Step::Shop:
            shop(room, elapsed);
            return;
        case Step::Join:
            join(room, elapsed);
            return;
        default:
            return;
    }
}

// m_since holds when the lobby was first seen without a break, and is reset when it goes away, so
// the wait for the carousel starts anew with each appearance.
void MatchVisit::atLobby(double elapsed) {
    auto* hub = Screen::lobby();
    if (!hub) {
        m_since = -1;
        return;
    }
    if (m_since < 0) m_since = elapsed;
    if (elapsed - m_since < 1.5 || elapsed - m_lastTap < 0.5) return;  // let the carousel come in
    auto* rooms = dynamic_cast<RoomScrollView*>(hub->getChildByTag(LobbyLayer::kTagCarousel));
    lm::Node* card = rooms ? rooms->getRoom(RoomScrollView::kTournament) : nullptr;
    if (!card) return;
    m_lastTap = elapsed;
    // Read before the tap, which may move the carousel. A card that is not in front is tapped to
    // turn it there; the step then stays, and a later call, at least 0.5 on, taps again to enter.
    const bool front = rooms->getFrontType() == RoomScrollView::kTournament;
    lm::Journal::instance().record(
        "auto", {{"event", front ? "room" : "turn carousel"}, {"type", RoomScrollView::kTournament}});
    lm::TestKit::tapNode(card);
    if (front) go(Step::Room, elapsed);
}

// Waits until the room is built, logs it and its tiles once, and sets popup's state back to the
// first pop-up.
void MatchVisit::inRoom(MatchRoomLayer* room, double elapsed) {
    if (elapsed - m_at < kOpened) return;
    note("room", {{"gold", textOf(room, MatchRoomLayer::kTagGold)},
                  {"gems", textOf(room, MatchRoomLayer::kTagGem)},
                  {"wins", textOf(room, MatchRoomLayer::kTagWinCount)},
                  {"place", textOf(room, MatchRoomLayer::kTagPlace)},
                  {"plus", yesNo(lm::TestKit::isShown(room->getChildByTag(MatchRoomLayer::kTagPlus)))},
                  {"tiles", static_cast<int>(tiles(room).size())}});
    for (MatchRoomView* t : tiles(room))
        note("tile", {{"game", t->getGameID()},
                      {"apply", t->getJoinGold()},
                      {"enter", static_cast<long long>(t->getEnterGold())},
                      {"reward", t->getRewardGold()}});
    m_popup = 0;
    m_opened = false;
    m_shown = false;
    go(Step::Popup, elapsed);
}

// Takes one pop-up through three phases over several calls: tap its item, wait until it shows and
// tap it away, wait until it is gone. m_opened and m_shown tell the phase, and both must be false
// again before the next pop-up starts.
void MatchVisit::popup(MatchRoomLayer* room, double elapsed) {
    const RoomPopup& p = kPopups[m_popup];
    lm::Node* open = room->getChildByTag(p.tag);
    if (!m_opened) {
        if (elapsed - m_lastTap < 0.6) return;
        lm::Node* item = lm::TestKit::findByTagPath(room, {MatchRoomLayer::kTagMenu, p.item});
        if (!item) return;
        m_lastTap = elapsed;
        m_opened = true;
        // Restarted so that the pause before reading the pop-up counts from this tap and not from
        // the end of the one before.
        m_at = elapsed;
        lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", p.name}});
        lm::TestKit::tapNode(item);
        return;
    }
    if (!m_shown) {
        if (!open || elapsed - m_at < kOpened) return;
        notePopup(room, p);
        m_shown = true;
        m_lastTap = elapsed;
        lm::TestKit::tap(lm::Vec2(4, 4));  // outside the panel
        return;
    }
    // The child with the pop-up's tag being gone is the sign that it closed; the entry then shows
    // the room's stack and strip as they are afterwards.
    if (open) return;
    note("popup closed", {{"popup", p.name},
                          {"stack", static_cast<int>(room->getRoomLayerStack().size())},
                          {"wins", textOf(room, MatchRoomLayer::kTagWinCount)},
                          {"place", textOf(room, MatchRoomLayer::kTagPlace)},
                          {"plus", yesNo(lm::TestKit::isShown(room->getChildByTag(MatchRoomLayer::kTagPlus)))}});
    m_opened = false;
    m_shown = false;
    // The index is raised first and then compared: after the third pop-up it turns from 2 to 3,
    // equals the count and leaves this step, so the table is not read beyond its end.
    if (++m_popup >= kPopupCount)
        go(Step::Short, elapsed);
    else
        m_at = elapsed;
}

// With 500 gold and fees of 100, 400 and 900 in child order, the short search returns the 900 tile
// at once, while the other runs through all and keeps the last match, 400. Gold equal to the fee
// covers it. Null when no tile fits.
MatchRoomView* MatchVisit::tile(MatchRoomLayer* room, bool shortOfGold) const {
    const int64_t gold = UserData::getInstance()->getGold();
    MatchRoomView* found = nullptr;
    for (MatchRoomView* t : tiles(room)) {
        if (shortOfGold && gold < t->getEnterGold()) return t;
        if (!shortOfGold && gold >= t->getEnterGold()) found = t;
    }
    return found;
}

void MatchVisit::shortTile(MatchRoomLayer* room, double elapsed) {
    if (elapsed - m_lastTap < 0.6) return;
    MatchRoomView* t = tile(room, true);
    // Gold that covers every tile, or a room without tiles, leaves nothing to refuse; the dialog
    // and the shop are then passed over, and the visit can still be complete.
    if (!t) {
        note("no tile beyond the gold");
        go(Step::Join, elapsed);
        return;
    }
    m_lastTap = elapsed;
    lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", "tile"}, {"game", t->getGameID()}});
    lm::TestKit::tapNode(t);
    go(Step::Dialog, elapsed);
}

// The confirm button is looked up before the back key is pressed, so a dialog without one leaves
// the step waiting with nothing pressed. The entry after the key shows whether the dialog is still
// there, and the tap on confirm leads to the shop step.
void MatchVisit::dialog(MatchRoomLayer* room, double elapsed) {
    GameDialog* d = room->getDialog();
    if (!d || elapsed - m_at < kOpened) return;
    lm::MenuItem* confirm = d->getButton(GameDialog::kTagConfirm);
    if (!confirm) return;
    note("dialog", {{"buttons", d->getButtonCount()}});
    // The back key does not close this dialog.
    lm::TestKit::pressBack();
    note("dialog after back", {{"shown", yesNo(room->getDialog() != nullptr)}});
    m_lastTap = elapsed;
    lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", "dialog confirm"}});
    lm::TestKit::tapNode(confirm);
    go(Step::Shop, elapsed);
}

// m_shortSeen splits the step in two: until it is set, the shop has to come up and stand for a
// moment; afterwards it has to go away. The back key is thus pressed once, and both halves share
// one time limit, since m_at stays as it was.
void MatchVisit::shop(MatchRoomLayer* room, double elapsed) {
    lm::Node* s = room->getChildByTag(MatchRoomLayer::kTagShop);
    if (!m_shortSeen) {
        if (!s || elapsed - m_at < 1.0) return;
        m_shortSeen = true;
        note("shop", {{"dialog", yesNo(room->getDialog() != nullptr)},
                      {"stack", static_cast<int>(room->getRoomLayerStack().size())}});
        lm::Journal::instance().record("auto", {{"event", "back key"}});
        lm::TestKit::pressBack();
        return;
    }
    if (s) return;
    note("shop closed", {{"stack", static_cast<int>(room->getRoomLayerStack().size())}});
    go(Step::Join, elapsed);
}

void MatchVisit::join(MatchRoomLayer* room, double elapsed) {
    if (elapsed - m_at < 0.6) return;
    MatchRoomView* t = tile(room, false);
    // Without a tile to pay for there is no table, so the visit ends incomplete.
    if (!t) {
        note("no tile the gold covers");
        finish(false);
        return;
    }
    // Logged before the tap, because the tile cannot be asked afterwards.
    note("join", {{"game", t->getGameID()},
                  {"enter", static_cast<long long>(t->getEnterGold())},
                  {"gold", static_cast<long long>(UserData::getInstance()->getGold())}});
    std::vector<std::unique_ptr<Visit>> atTable;
    atTable.push_back(std::make_unique<MatchRulesVisit>());
    atTable.push_back(std::make_unique<MatchEndVisit>());
    // Built before the tap that leads to the table, so it is ready for the first update of the
    // Table step. The two visits are moved into it, and atTable is not used again.
    m_table = std::make_unique<AutoPlayer>(m_hands, std::move(atTable), true);
    lm::TestKit::tapNode(t);  // the room and the tile are gone after this
    go(Step::Table, elapsed);
}

// Repeats the tap on the room's back item, with more than 1.0 between two taps, until the lobby
// shows, which is what makes the visit complete.
void MatchVisit::back(double elapsed) {
    if (Screen::lobby()) {
        note("lobby");
        finish(true);
        return;
    }
    auto* room = Screen::matchRoom();
    if (room && m_since >= 0 && elapsed - m_lastTap > 1.0) {
        lm::Node* item = lm::TestKit::findByTagPath(room, {MatchRoomLayer::kTagMenu, MatchRoomLayer::kItemBack});
        if (item) {
            // True before this step's first tap alone, so the entry is written once: with the step
            // entered at 300 and the last tap at 40 it is logged, and after a tap at 301 it no
            // longer is.
            if (m_lastTap < m_at) note("back in room", {{"tiles", static_cast<int>(tiles(room).size())}});
            m_lastTap = elapsed;
            lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", "room back"}});
            lm::TestKit::tapNode(item);
        }
    }
    // Counts from the start of the step; the taps do not extend it.
    if (elapsed - m_at > kAnswer) finish(false);
}

void MatchVisit::finish(bool complete) {
    m_step = Step::Done;
    m_done = true;
    m_complete = complete;
}
