/*
 * Plays a run of rounds in the hall: enters from the lobby, places bets chosen by the round
 * number, logs what the desk shows, and leaves through the back key and its dialog. The update
 * method hands each frame to the method of the current stage, and atHall does most of the work
 * there. Two records outlive a single frame: m_bet, open until it is known how the bet was sent,
 * and m_settling, open until the desk has come to rest after a settlement. When a round's entry is
 * written, the gold on the desk's label is compared with the peer's account if m_account supplies
 * one, and a difference keeps the run from being complete.
 */
#include "HallAutoPlayer.h"

#include "Screen.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/EventController.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipXZRect.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/components/WrcDeskPoker.h"
#include "hall/components/WrcGameWin.h"
#include "hall/components/WrcPlayMenu.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcGameProgress.h"
#include "hall/wire/WrcRoundData.h"
#include "lm/AtlasLabel.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"
#include "lm/Node.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"

namespace {

// The round's steps whose result the desk shows (the reveal has run its course by step 6).
constexpr int kStepPlayer = 6;
constexpr int kStepBanker = 7;
constexpr int kStepWinner = 8;
constexpr int kStepBanner = 11;

// The card a desk picture shows, read from its pictures: "Qs", "Ah"; "??" for a back; "" for
// none. A face whose pictures are missing falls back on the byte the desk holds.
std::string cardShown(const lm::Node* card, int byte) {
    if (!card) return "";
    const std::string face = lm::TestKit::frameNameOf(card);
    if (face == WrcDeskPoker::kBackFrame) return "??";
    static const char kRanks[] = "?A23456789TJQK";
    int rank = 0;
    char suit = 0;
    for (const lm::Node* c : card->getChildren()) {
        // Rank and suit sit in separate child pictures, so each child may supply one of them and
        // the order of the children does not matter.
        const std::string f = lm::TestKit::frameNameOf(c);
        int r = 0;
        if (std::sscanf(f.c_str(), "BRed%d.png", &r) == 1 || std::sscanf(f.c_str(), "BBlack%d.png", &r) == 1) rank = r;
        if (f == "fkIcon1.png") suit = 'd';
        if (f == "mhIcon1.png") suit = 'c';
        if (f == "heartIcon1.png") suit = 'h';
        if (f == "htIcon1.png") suit = 's';
    }
    // If either half is missing, both are taken from the byte: the low four bits are the rank and
    // the next two pick the suit. 0x2C gives rank 12 and suit 2, so "Qh". A byte of 0 is not used.
    if ((rank < 1 || rank > 13 || !suit) && byte > 0) {
        rank = byte & 0x0F;
        suit = "dchs"[(byte >> 4) & 3];
    }
    if (rank < 1 || rank > 13 || !suit) return "?";
    return std::string(1, kRanks[rank]) + suit;
}

// The end is exclusive: 4 to 9 covers places 4 to 8. The names are joined by one space.
std::string cards(const WrcDeskPoker* poker, int from, int to) {
    std::string out;
    for (int i = from; i < to; ++i) {
        if (!out.empty()) out += ' ';
        out += cardShown(poker->getDeskCard(i), poker->getDeskPokerData(i));
    }
    return out;
}

// The lit cards (their upright copies shown), in place order.
std::string lit(const WrcDeskPoker* poker) {
    // The copy only tells whether the place is lit; the name is read from the desk card at the
    // same place.
    std::string out;
    for (int i = 0; i < WrcDeskPoker::kCards; ++i) {
        const lm::Node* copy = poker->getCopyCard(i);
        if (!copy || !copy->isVisible()) continue;
        if (!out.empty()) out += ' ';
        out += cardShown(poker->getDeskCard(i), poker->getDeskPokerData(i));
    }
    return out;
}

// The hand type the label shows ("wrc_px_3.png": 3), 0 for none.
long long typeShown(const WrcDeskPoker* poker, int tag) {
    int type = 0;
    const std::string f = lm::TestKit::frameNameOf(poker->getChildByTag(tag));
    return std::sscanf(f.c_str(), "wrc_px_%d.png", &type) == 1 ? type : 0;
}

bool tap(lm::Node* item) { return Screen::tapShown(item); }

// The desk's gold as its label shows it ("12,345"), empty without a desk.
std::string goldShown(WrcGameLayer* layer) { return Screen::hallDesk(layer, WrcDeskInfo::kTagGold); }

// The amount a label shows, its separators left out; false when it shows none.
bool amountOf(const std::string& label, int64_t& out) {
    // "12,345" becomes 12345. Anything but digits and commas fails, and out is then left as it
    // was. The cap of 18 digits keeps stoll within 64 bits, whose largest value has 19.
    std::string digits;
    for (char c : label)
        if (c != ',') digits += c;
    if (digits.empty() || digits.size() > 18) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    out = std::stoll(digits);
    return true;
}

// Handles both label classes; a null node or one of another type gives an empty string.
std::string textOf(const lm::Node* n) {
    if (auto* l = dynamic_cast<const lm::Label*>(n)) return l->getString();
    if (auto* a = dynamic_cast<const lm::AtlasLabel*>(n)) return a->getString();
    return "";
}

}  // namespace

// Runs one stage per frame; a stage set here takes effect on the next call.
void HallAutoPlayer::update(double elapsed) {
    // A friend's invitation accepted in the hall: its table came in the hall's place.
    const DravoGameLogic* table = DravoGameLogic::peekInstance();
    // Lobby is left out because the hall has not been entered yet, and Done so that finish does
    // not run twice. The run still counts as complete only if enough rounds were settled by then.
    if (m_stage != Stage::Lobby && m_stage != Stage::Done && table && table->getParentLayer()) {
        lm::Journal::instance().record("auto", {{"event", "hall left for a table"}, {"rounds", m_settled}});
        finish(true);
        return;
    }
    switch (m_stage) {
        case Stage::Lobby:
            atLobby(elapsed);
            break;
        case Stage::Hall:
            atHall(elapsed);
            break;
        case Stage::Asking:
            asking(elapsed);
            break;
        // The ten seconds run from m_leftAt, which asking renews when it sees the layer exiting.
        // If the layer was already gone, the time at which atHall decided to leave still applies.
        case Stage::Leaving:
            if (Screen::lobby())
                finish(true);
            else if (elapsed - m_leftAt > 10.0)
                finish(false);
            break;
        case Stage::Done:
            break;
    }
}

// The lobby has to show for a full second without a break; a frame without it starts the wait
// again.
void HallAutoPlayer::atLobby(double elapsed) {
    if (!Screen::lobby()) {
        m_lobbySince = -1;
        return;
    }
    if (m_lobbySince < 0) m_lobbySince = elapsed;
    if (elapsed - m_lobbySince < 1.0) return;  // let the lobby settle first
    lm::Journal::instance().record("auto", {{"event", "enter hall"}});
    EventController::getInstance()->enterWrc();
    m_stage = Stage::Hall;
}

// The order matters here: a settlement is taken in before the round change, the starting gold is
// read before the bet, and the visits are updated before the run may leave.
void HallAutoPlayer::atHall(double elapsed) {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer || !logic->getLoginFinished()) return;
    const int round = logic->getRoundNumber();
    // A round settled (its 404): its entry waits for the desk, or for the next round.
    if (logic->getRoundsSettled() > m_settledSeen) {
        m_settledSeen = logic->getRoundsSettled();
        // Only one settling entry is held at a time, so one still open is written out as cut
        // before it is overwritten.
        if (m_settling.open) endOfRound(elapsed, true);
        // Uses the round seen on the frame before, because the settlement and the next round's
        // number can show up in the same frame. If round 8 settles when the number already reads
        // 9, m_seenRound is still 8 and m_startShown is still round 8's gold. Zero means no round
        // was seen yet.
        m_settling = {m_seenRound != 0 ? m_seenRound : round, m_startShown, true};
        m_idleSince = -1;
    }
    if (round != m_seenRound) {
        if (m_settling.open) endOfRound(elapsed, true);  // the next round came before the desk was still
        // The number has already moved on, so noteBet finds a different round and writes "none"
        // for a bet still open here.
        if (m_bet.open) noteBet();
        m_seenRound = round;
        // Read before the bet below, so that the entry's "before" is the gold without this round's
        // stake taken off.
        m_startShown = goldShown(layer);
    }
    // The round is marked as handled even if a visit takes the turn, so there is one decision per
    // round and no late bet on top of the visit's.
    if (round != m_betRound && logic->isCanXZ()) {
        m_betRound = round;
        Visit* visit = m_inHall.current();
        const bool taken = visit && visit->takesTurn(round, elapsed);
        if (!taken) bet(round);
    }
    // Closes a bet left to the clock, once the session reports it as over or betting has ended.
    if (m_bet.open && (logic->getMyXZOver() || !logic->isCanXZ())) noteBet();
    // This call also drives the visits, so it must stay above the early returns and run on every
    // frame, not just after the last round.
    const bool errandOver = visitsOver(elapsed);
    endOfRound(elapsed, false);
    WrcGameProgress* progress = layer->getWrcGameProgress();
    const int step = progress ? progress->getCurrentProcess() : 0;
    // A step is logged on the frame it changes. Comparing the round as well lets the same step
    // number be logged again in the next round.
    if (step != 0 && (step != m_lastStep || round != m_lastStepRound)) logDesk(layer, round, step);
    m_lastStep = step;
    m_lastStepRound = round;
    m_settled = logic->getRoundsSettled();
    // Both conditions are needed: with the rounds played but a visit still busy, the run stays and
    // goes on betting.
    if (m_settled < m_rounds || !errandOver) return;
    // The last round is watched to its banner, unless the next round cuts it short.
    if (m_lastRound == 0) m_lastRound = round;
    // Set once, and only after the wanted rounds are in, so an earlier round's banner does not
    // count.
    if (m_bannerAt < 0 && step == kStepBanner) m_bannerAt = elapsed;
    const bool watched = m_bannerAt >= 0 && elapsed - m_bannerAt > 1.0 && !m_settling.open;
    // A changed round number leaves at once, since the awaited banner belonged to the last round
    // and may not have been reached.
    if (!watched && round == m_lastRound) return;
    lm::Journal::instance().record("auto", {{"event", "leave"}, {"rounds", m_settled}});
    m_stage = Stage::Asking;
    // Minus one lets the first back key go out without the half-second wait; m_leftAt starts the
    // ten-second limit for asking.
    m_askedAt = -1;
    m_leftAt = elapsed;
}

// Presses back until a dialog appears, then taps its confirm button, until the layer is exiting or
// gone. Giving up after ten seconds ends the run as not having reached the lobby.
void HallAutoPlayer::asking(double elapsed) {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) {
        m_stage = Stage::Leaving;
        return;
    }
    if (layer->isExiting()) {
        m_stage = Stage::Leaving;
        m_leftAt = elapsed;
        return;
    }
    if (elapsed - m_leftAt > 10.0) {
        finish(false);
        return;
    }
    // At most one press or tap per half second, which gives the dialog time to appear or close
    // before the next one.
    if (m_askedAt >= 0 && elapsed - m_askedAt < 0.5) return;
    GameDialog* dialog = layer->getDialog();
    if (!dialog) {
        // The back key: it closes what is open first, then asks.
        m_askedAt = elapsed;
        lm::Journal::instance().record("auto", {{"event", "back key"}});
        lm::TestKit::pressBack();
        return;
    }
    // A dialog without a confirm button is left alone; it is looked at again each frame until the
    // ten seconds are up.
    if (lm::MenuItem* confirm = dialog->getButton(GameDialog::kTagConfirm)) {
        m_askedAt = elapsed;
        lm::Journal::instance().record("auto", {{"event", "confirm leave"}, {"text", dialog->getText()}});
        lm::TestKit::tapNode(confirm);
    }
}

// Places 0 and 1 are the player's cards, 2 and 3 the banker's, 4 to 8 the public ones. Steps not
// handled in the switch return before anything is recorded.
void HallAutoPlayer::logDesk(WrcGameLayer* layer, int round, int step) {
    WrcDeskPoker* poker = layer->getWrcDeskPoker();
    if (!poker) return;
    std::vector<lm::Journal::Field> fields{{"round", round}, {"step", step}};
    switch (step) {
        case kStepPlayer:
            fields.push_back({"public", cards(poker, 4, 9)});
            fields.push_back({"player", cards(poker, 0, 2)});
            fields.push_back({"type", typeShown(poker, WrcDeskPoker::kTagPlayerType)});
            fields.push_back({"best", lit(poker)});
            break;
        case kStepBanker:
            fields.push_back({"banker", cards(poker, 2, 4)});
            fields.push_back({"type", typeShown(poker, WrcDeskPoker::kTagBankerType)});
            fields.push_back({"best", lit(poker)});
            break;
        case kStepWinner: {
            const lm::Node* mark = poker->getChildByTag(WrcDeskPoker::kTagWinner);
            std::string winner = "none";
            if (mark) {
                // Any frame other than wrc_hz1.png counts as a tie. Otherwise the side is told by
                // position alone: on a display 800 wide, a mark at x 200 lies left of 400 and
                // means the player.
                const bool tie = lm::TestKit::frameNameOf(mark) != "wrc_hz1.png";
                const float middle = lm::Stage::instance().getDisplaySize().width / 2;
                winner = tie ? "tie" : (mark->getPositionX() < middle ? "player" : "banker");
            }
            fields.push_back({"winner", winner});
            fields.push_back({"lit", lit(poker)});
            break;
        }
        case kStepBanner: {
            WrcGameWin* win = layer->getWrcGameWin();
            const lm::Node* name = win ? win->getChildByTag(WrcGameWin::kTagName) : nullptr;
            const lm::Node* amount = win ? win->getChildByTag(WrcGameWin::kTagAmount) : nullptr;
            fields.push_back({"biggest winner", name ? textOf(name) : std::string("none")});
            if (amount && !amount->getChildren().empty())
                fields.push_back({"win", textOf(amount->getChildren().back())});
            break;
        }
        default:
            return;
    }
    lm::Journal::instance().record("desk", fields);
}

// The round number alone decides the plan, so a run can be repeated and compared. Needs a live
// session and layer, which atHall has checked before calling.
void HallAutoPlayer::bet(int round) {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic->getParentLayer();
    WrcChipSelect* select = layer->getWrcChipSlelect();
    WrcChipXZRect* areas = layer->getWrcChipXZRect();
    WrcPlayMenu* menu = layer->getWrcPlayMenu();
    // Returns before m_bet is filled, so a round without these parts gets no bet entry.
    if (!select || !areas || !menu) return;
    // What each tap placed, as the session holds it: "area:chips", the areas in tap order.
    std::string taps;
    // Tested first, so round 12 sits out although it is also a multiple of 3. In round 3 the
    // re-bet is tried, and if its button cannot be tapped the round falls through to ordinary
    // chips.
    if (round % 4 == 0) {
        taps = "none";
    } else if (round % 3 == 0 && tap(menu->getReBetButton())) {
        taps = "re-bet";
    } else {
        if (round % 4 == 2) tryTheLimit(round);
        // The smallest chip, and the next one up every other round; one to three areas.
        const int chip = round % 2;
        // Checked after tryTheLimit, which may have left the largest chip selected.
        if (select->getCurSlelectChipIndx() != chip) tap(select->getChipItem(chip));
        const int count = 1 + round % 3;
        for (int k = 0; k < count; ++k) {
            // Round 5 uses chip 1 and three areas: 5, then 7 % 7 = 0, then 9 % 7 = 2. Steps of two
            // over at most three taps never hit the same area twice.
            const int area = (round + 2 * k) % 7;
            const std::vector<lm::MenuItem*> items = areas->getAreaItems(area);
            const int32_t before = logic->getMyXZGoldTmp(area);
            if (items.empty() || !tap(items[0])) continue;
            // The difference shows what the session accepted, not what the chip is worth; a tap
            // that placed nothing is noted as 0.
            const int64_t placed = static_cast<int64_t>(logic->getMyXZGoldTmp(area)) - before;
            taps += (taps.empty() ? "" : ",") + std::to_string(area) + ":" + std::to_string(placed);
        }
        if (taps.empty()) taps = "none";
    }
    // The total is stored now, before any confirmation. The last two values are byButton, still
    // false, and open.
    m_bet = {round, taps, logic->getMyXZGoldTmpTotal(), false, true};
    // Every other round the button confirms, else the clock; the entry says how the 420 went.
    if (round % 2 == 1 && taps != "none") {
        tap(menu->getConfirmButton());
        m_bet.byButton = logic->getMyXZOver();
    }
    if (m_bet.byButton) noteBet();
}

// Closes the record first, so each bet gives a single entry. "clock" requires the session to
// report the bet as over while the round number is still the bet's own.
void HallAutoPlayer::noteBet() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    m_bet.open = false;
    // The 420 went with what was placed: by the button's tap, else by the clock; or not at all.
    const bool sent = logic && logic->getMyXZOver() && logic->getRoundNumber() == m_bet.round;
    const char* how = m_bet.byButton ? "button" : (sent ? "clock" : "none");
    lm::Journal::instance().record(
        "auto",
        {{"event", "bet"}, {"round", m_bet.round}, {"taps", m_bet.taps}, {"placed", m_bet.placed}, {"confirm", how}});
}

void HallAutoPlayer::tryTheLimit(int round) {
    // The largest chip on an area whose limit is below it, when the gold would allow it: the
    // limit's toast, and nothing placed.
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic->getParentLayer();
    const WrcGameConfig& config = logic->getGameConfig();
    const int chip = kWrcChipCount - 1;
    const int32_t value = config.chips[chip];
    // Checks the gold first: with too little of it, a refusal would say nothing about the area's
    // limit. A chip value of zero or less is skipped.
    if (value <= 0 || logic->getMyCanUseGold() < value) return;
    for (int area = 0; area < kWrcAreaCount; ++area) {
        // Looks for the first area whose limit is below the chip: 10000 against 5000 is tried,
        // 10000 against 10000 is not. Compared as unsigned, so a limit of -1 reads as 4294967295
        // and is passed over.
        if (static_cast<uint32_t>(value) <= static_cast<uint32_t>(config.maxBet[area])) continue;
        const std::vector<lm::MenuItem*> items = layer->getWrcChipXZRect()->getAreaItems(area);
        // The chip has to be selected before the area is tapped; a failure at either point ends
        // the attempt with no entry.
        if (items.empty() || !tap(layer->getWrcChipSlelect()->getChipItem(chip)) || !tap(items[0])) return;
        lm::Journal::instance().record("auto", {{"event", "limit"},
                                                {"round", round},
                                                {"area", area},
                                                {"chip", value},
                                                {"placed", logic->getMyXZGoldTmp(area)}});
        return;
    }
}

// Called on every frame from atHall, which has checked the session and the layer. With cut set it
// writes the entry at once, otherwise it waits for the desk to rest.
void HallAutoPlayer::endOfRound(double elapsed, bool cut) {
    if (!m_settling.open) return;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic->getParentLayer();
    WrcGameProgress* progress = layer->getWrcGameProgress();
    // The round is over for the desk once its steps have run, the won gold is collected and
    // counted up; or when the next round comes first.
    if (!cut) {
        // Any movement, or won gold not yet collected, restarts the one-second wait, so the label
        // is not read while it is still counting up.
        if (!progress || !progress->isIdle() || logic->getMyWinGoldTmp() != 0) {
            m_idleSince = -1;
            return;
        }
        if (m_idleSince < 0) m_idleSince = elapsed;
        if (elapsed - m_idleSince < 1.0) return;
    }
    m_settling.open = false;
    const std::string shown = goldShown(layer);
    std::vector<lm::Journal::Field> fields{
        {"event", "round"}, {"round", m_settling.round}, {"before", m_settling.before}, {"after", shown}};
    if (cut) fields.push_back({"cut", "next round"});
    int64_t account = 0;
    // The check is optional: without m_account, or when it returns false for this user, the entry
    // carries no peer field and no comparison is made.
    const bool peer = m_account && m_account(logic->getMyGameInfo().userId, account);
    if (peer) fields.push_back({"peer", account});
    lm::Journal::instance().record("auto", fields);
    int64_t value = 0;
    // An unreadable label counts as a problem just like a wrong one. "12,345" against 12345
    // passes; against 12300 it is recorded. Entries that were cut short are compared too.
    if (peer && (!amountOf(shown, value) || value != account)) {
        ++m_problems;
        lm::Journal::instance().record("auto", {{"event", "problem"},
                                                {"round", m_settling.round},
                                                {"text", "the desk's gold is not the peer's account"},
                                                {"desk", shown},
                                                {"peer", account}});
    }
}

// Moves the visits on by one frame before asking whether they are done, so calling it is not a
// plain query.
bool HallAutoPlayer::visitsOver(double elapsed) {
    m_inHall.update(elapsed);
    return m_inHall.done();
}

// Every ending comes through here, and done() is set in each case.
void HallAutoPlayer::finish(bool lobby) {
    if (lobby)
        lm::Journal::instance().record("auto", {{"event", "done"}, {"rounds", m_settled}});
    else
        lm::Journal::instance().record("auto", {{"event", "done"}, {"rounds", m_settled}, {"lobby", "not reached"}});
    m_stage = Stage::Done;
    m_done = true;
    // Reaching the lobby is not enough: with 10 rounds wanted, 9 settled, a single gold mismatch
    // or an incomplete visit each makes the run incomplete.
    m_complete = lobby && m_settled >= m_rounds && m_problems == 0 && m_inHall.complete();
}
