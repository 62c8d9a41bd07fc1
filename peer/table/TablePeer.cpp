/*
 * Plays the server's side of a card table over framed connections, following a script of hands and
 * letting bots act where the script says nothing. A visit per connection holds its copy of the
 * script, the chips and the state of the hand; Handle routes the client's requests to methods that
 * change this state. Play moves a hand on step by step, sends what changed, and returns once it
 * has asked the client to act; the client's action then enters it again from the same state.
 * Requests may also be handled during a pause of Play: they come as nested, and leave the going on
 * to the outer Play. The peer's mutex guards the visits and hand records, and m_changed wakes the
 * waiting queries.
 */
#include "peer/table/TablePeer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace peer {

namespace {

// The prices of presents 1 to 5 (3009).
const std::array<int32_t, 5> kPresentPrices = {100, 500, 1000, 5000, 10000};

// TurnStart joins these values with | into the mask of offered operations and Apply tests an
// operation with &, so they have to be separate bits. The value 0 is left free: Apply reads it as
// check, call or all-in, whichever fits.
enum : uint8_t {
    FOLD = TableRecords::OP_GIVEUP,
    CALL = TableRecords::OP_FOLLOW,
    RAISE = TableRecords::OP_ADD,
    CHECK = TableRecords::OP_PASS,
    ALLIN = TableRecords::OP_ALLIN,
};
constexpr int kChairs = TableScript::kChairs;
constexpr uint8_t kNoChair = 0xFF;

// Picks the sub-command out of bytes 4 to 7 of a playing frame, so that Send can pass it on with
// the command. Other commands and data shorter than 8 bytes give 0.
int32_t SubOf(uint32_t command, const Bytes& data) {
    if (command != TableRecords::R_PLAYING || data.size() < 8) return 0;
    return RequestFields::Int32(data, 4);
}

// Board cards open after a street: none before the flop, then 3, 4, 5.
int OpenAfter(int street) { return street <= 0 ? 0 : street + 2; }

}  // namespace

// The state of one connection's play. The arrays run by chair, while hand.seats runs in the
// script's order; seatOf links the two. During a hand a chair's chips move from stack into both
// bet and contrib, so stack plus contrib stays the same until the pots are paid.
struct TableVisitState : SideVisit {
    TableScript script;
    // Logins accepted on this connection; the session key switch is offered at the first of them.
    int logins = 0;
    bool silent = false;  // playing up to a late client's entry: nothing is sent
    bool running = false;
    // The client has been asked to act. Play returns while this is set, and OnAction clears it
    // once a full-sized action comes.
    bool waiting = false;
    bool dealPending = false;  // the hand is loaded, its start not sent yet
    bool idle = false;         // no more hands
    // Counts hands within the script. Past the end of script.hands the same index goes to
    // script.more, which makes further hands.
    size_t handIndex = 0;
    // This visit's current hand in m_hands, which other visits add to as well; an index stays
    // right when the list grows, where a pointer might not.
    size_t recordIndex = 0;
    // A copy of the script's hand: the client's identity and a changed card are written into it
    // without touching the script.
    TableScript::Hand hand;
    // Index into hand.seats by chair, -1 where nobody sits. StartHand fills it, so SeatAt has a
    // meaning only after that.
    std::array<int, kChairs> seatOf{};
    // bet is what a chair put in on this street and is cleared by EndStreet; contrib is its total
    // for the hand. Before the first hand stack holds -1, meaning no chips are carried over, which
    // differs from 0, a player who lost everything.
    TablePeer::Chips stack{}, bet{}, contrib{}, startStack{};
    // A bet above the highest clears acted for the other chairs, so they are asked again on the
    // same street.
    std::array<bool, kChairs> inHand{}, folded{}, allin{}, acted{};
    TableRecords::Flags lastOp{};
    // The user the client was last told sits at the chair, 0 for nobody. StartHand compares with
    // it and sends the differences.
    std::array<int32_t, kChairs> announcedUser{};
    std::array<int32_t, kChairs> announcedStatus{};
    int street = 0;
    // The next entry in the street's scripted steps. When the steps run out, free play begins.
    size_t step = 0;
    // NextToAct searches from the chair after this one. It starts as the big blind and becomes the
    // dealer at each new street.
    int lastActor = 0;
    // The highest bet on this street; what a chair has to call is this less its own bet.
    int32_t highest = 0;
    int32_t smallBlind = 0;
    int32_t bigBlind = 0;
    // The operations offered in the latest TurnStart, against which Apply checks the client's
    // answer.
    uint8_t mask = 0;
    // Raises on this street that did not come from the client. BotChoice stops raising after one,
    // which keeps bots from raising each other without end.
    int botRaises = 0;
    int botChats = 0;  // the bots' answers so far
    int64_t gold = 0;  // the client's gold off the table: its stack is not in it
    int32_t gems = 0;
    bool bankruptSent = false;           // 5300 went (once per visit)
    bool bankruptOpen = false;           // waiting for the take or the decline
    int32_t lotteryPlayed = 0;           // hands counted towards the lottery
    int32_t handsEnded = 0;              // hands ended this visit (the cup's count)
    std::array<int32_t, 3> djOwned{};    // the client's units of props 1..3
    std::array<int32_t, 3> djUsed{};     // its uses this hand
    std::array<bool, kChairs> djSeen{};  // chairs it saw through this hand
    // A tournament's course: which one of the visit (0 first), its seats, who went out in
    // which order, the bounties paid, whether it is over and offered a promotion.
    TableScript base;  // the visit's script, from which 4060 plays the tournament again
    int tournament = 0;
    std::array<bool, kChairs> entrant{};
    std::vector<int> outOrder;
    int32_t killGold = 0;
    bool matchOver = false;
    bool promotionOffered = false;

    bool Live(int c) const { return inHand[c] && !folded[c]; }
    bool CanAct(int c) const { return Live(c) && !allin[c]; }
    // Points into hand.seats, so the result must not be kept across a StartHand, which replaces
    // the hand.
    const TableScript::Seat* SeatAt(int c) const { return seatOf[c] >= 0 ? &hand.seats[seatOf[c]] : nullptr; }
    // Stays true after the client folds, so its own cards are still shown to it; Live is the test
    // for being able to win.
    bool ClientPlays() const {
        const int me = script.myChair;
        return me >= 0 && me < kChairs && inHand[me];
    }
};

// Starts with an endless script, so a login can be served before SetScript is called. The handlers
// registered here hold this, and the object must not be destroyed while the frames can still call
// them.
TablePeer::TablePeer(FramePeer& frames) : GameSide(frames) {
    m_script = [](const TableRequests::Request&) { return TableScript::Endless(0); };
    for (uint32_t command : TableRequests::Commands()) {
        m_frames.On(command, [this](PeerConnection& c, const Frame& f) { OnRequest(c, f); });
    }
    // A table login takes the connection from another game's side.
    for (uint32_t login : {3001u, 3002u}) m_frames.Login(login, "table");
    // Visits are keyed by the connection's address, which a later connection may have again.
    // Without the erase a new client would inherit the old hand, chips and session key.
    m_frames.OnConnect([this](PeerConnection& c) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_visits.erase(&c);  // a new client where a gone one was
        VisitOf(c);
    });
}

TablePeer::~TablePeer() { Stop(); }

// An empty function is ignored, so m_script can be called without a test. A running visit keeps
// the script it copied at its login.
void TablePeer::SetScript(Script script) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (script) m_script = std::move(script);
}

void TablePeer::SetScript(const TableScript& script) {
    SetScript([script](const TableRequests::Request&) { return script; });
}

// Returns a function that builds a new script for each login. userOf and the features are copied
// into it, but what userOf itself refers to must outlive the peer's use of it. It runs while a
// login is handled with the mutex held, so userOf must not call this peer's own locking queries.
TablePeer::Script TablePeer::LocalPlay(std::function<bool(int32_t& userId, std::string& name)> userOf,
                                       const LocalFeatures& f) {
    return [userOf, f](const TableRequests::Request& login) {
        // Games 30 to 32 are the login server's tournaments.
        TableScript t;
        if (login.gameId >= 30 && login.gameId <= 32) {
            // Time between hands for the winners and a bounty to show.
            t = TableScript::Tournament(login.gameId, 300, 4000);
            // One entry per tournament in a row, the last entry standing for later ones too: the
            // first tournament offers no promotion, the second and those after it do.
            t.match.promotion = {false, true};
        } else {
            t = f.shopRun ? TableScript::ShopRun(300, 1500, f.bustHand) : TableScript::Endless(0, 300, 1500);
            if (f.props) TableScript::AddProps(t);
            t.cup.afterHand = f.cupAfterHand;
            t.presentBots = f.presents;
            t.chatBots = f.chat;
            if (f.lotteryTarget > 0) t.lottery.target = f.lotteryTarget;
            if (f.invite) LocalInvitations(t, login);
        }
        // A false result from userOf, an id of 0 or less, or an empty name leaves the script's own
        // value in place.
        int32_t id = 0;
        std::string name;
        if (userOf && userOf(id, name)) {
            if (id > 0) t.myUserId = id;
            if (!name.empty()) t.myName = name;
        }
        return t;
    };
}

// Adds seven friends, users 2001 (Mia) to 2007 (Sven), and wraps the script's hand generator so
// that chair 5 is free or taken by the followed friend. Hands listed in t.hands do not pass
// through the wrapper.
void TablePeer::LocalInvitations(TableScript& t, const TableRequests::Request& login) {
    static const char* const kFriends[] = {"Mia", "Noah", "Olga", "Pete", "Quin", "Rosa", "Sven"};
    for (int32_t i = 0; i < 7; ++i) t.friends.push_back({2001 + i, kFriends[i], static_cast<uint8_t>(i % 2), i + 1});
    // A stranger's invitation first (the client shows nothing), then the client's.
    t.inviteBack = {4242, 0};
    // The last chair stays empty, where the client invites from; a follower of a friend
    // finds that friend there.
    int32_t followed = 0;
    // A login by 3002 that names a listed friend fills both followed and name. With another
    // command or an unknown id followed stays 0, and the chair is emptied.
    std::string name;
    for (const TableRecords::Friend& f : t.friends)
        if (login.command == 3002 && f.userId == login.followId) followed = f.userId, name = f.name;
    // The old generator is copied out first, since t.more is about to be replaced by a function
    // that calls it.
    auto more = t.more;
    t.more = [more, followed, name](size_t index, const std::array<int32_t, kChairs>& stacks, TableScript::Hand& h) {
        if (!more || !more(index, stacks, h)) return false;
        // The erase makes the iterator invalid, so the loop has to end right after the chair is
        // found. A followed friend takes over the seat's chips and cards; just the id and the name
        // change.
        for (auto it = h.seats.begin(); it != h.seats.end(); ++it) {
            if (it->chair != 5) continue;
            if (followed == 0) {
                h.seats.erase(it);
            } else {
                it->userId = followed;
                it->name = name;
            }
            break;
        }
        return true;
    };
}

// Any code but 0 makes later logins fail with it; 0 lets them in again.
void TablePeer::SetLoginFailure(int32_t code) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginFailure = code;
}

// The next heartbeat request is answered with this many empty frames of the command before its own
// answer. The count is used up in doing so, so the burst happens once per call.
void TablePeer::SetHeartBurst(uint32_t command, size_t count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_burstCommand = command;
    m_burstCount = count;
}

std::vector<TablePeer::HandRecord> TablePeer::Hands() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hands;
}

// Hands broken off by a leave or a change of table stay in the list but do not count here.
size_t TablePeer::HandsFinished() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(
        std::count_if(m_hands.begin(), m_hands.end(), [](const HandRecord& h) { return h.finished; }));
}

bool TablePeer::WaitingForClient() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& kv : m_visits)
        if (kv.second->waiting) return true;
    return false;
}

// Returns at once when some visit is already waiting for its client, and false when the time runs
// out. The condition is tested under the mutex, so a turn that starts just before the wait is not
// missed.
bool TablePeer::WaitClientTurn(int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const auto& kv : m_visits)
            if (kv.second->waiting) return true;
        return false;
    });
}

// The count covers the peer's whole run, not the time since the call: with three hands already
// finished, a wait for 3 returns at once and a wait for 4 needs one more.
bool TablePeer::WaitHandsFinished(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return static_cast<size_t>(std::count_if(m_hands.begin(), m_hands.end(),
                                                 [](const HandRecord& h) { return h.finished; })) >= count;
    });
}

// While the visit is silent the frame is dropped and reported as sent, so the play runs the same
// way with or without a client watching.
bool TablePeer::Send(Visit& v, uint32_t command, const Bytes& data) {
    if (v.silent) return true;
    return SendKept(v, command, data, SubOf(command, data));
}

// Deals with one request; the lock is passed down because Play needs it for its pauses. nested
// means that a Play for this visit is already on the stack: handlers then change the state and
// return, and that Play picks the change up.
void TablePeer::Handle(std::unique_lock<std::mutex>& lock, Visit& v, const Frame& frame, bool nested) {
    const bool login = frame.command == 3001 || frame.command == 3002;
    if (nested && login) {  // a new visit waits until the running play returns
        // Put aside before it is checked or kept: a login resets the whole visit, which the Play
        // below still works on.
        v.pending.push_back(frame);
        return;
    }
    // The request is kept and its waiters are woken even when it is malformed; each case below
    // decides whether a bad one is still acted on.
    TableRequests::Request request = TableRequests::Check(frame.type, frame.command, frame.data, v.sessionKey);
    Keep(request);
    if (!request.ok()) Problem("request " + std::to_string(frame.command) + ": " + request.problem);
    m_changed.notify_all();
    // This comes before the test of v.left, otherwise a login after a leave would be reported as a
    // late request.
    if (v.left && login) v.left = false;  // a new visit on the same connection
    if (v.left) {
        Problem("request " + std::to_string(frame.command) + " after the leave request");
        return;
    }
    switch (frame.command) {
        case 3001:
        case 3002:
            // A login needs the right length and a session key, not a clean check: another problem
            // is reported above and the login is still answered. Both login commands share one
            // length.
            if (frame.data.size() == TableRequests::LengthOf(3001) && !request.sessionKey.empty()) {
                OnLogin(*v.connection, v, request);
                Play(lock, v);
            }
            break;
        case 100:
            for (; m_burstCount > 0; --m_burstCount) Send(v, m_burstCommand, {});
            Send(v, TableRecords::R_HEART, {});
            break;
        case 106:
            Send(v, TableRecords::R_ROOM_ONLINE, TableRecords::RoomOnline({{101, 12}, {102, 5}, {201, 20}, {30, 8}}));
            break;
        case 4060:
            if (request.ok()) OnChangeDesk(lock, v, nested);
            break;
        case 107:
            if (request.ok()) OnChangeRoom(lock, v, request, nested);
            break;
        case 4010:
            // Kept above; only an offered promotion may be taken.
            if (request.ok() && !(v.matchOver && v.promotionOffered))
                Problem("request 4010 without a promotion offered");
            break;
        case 4003:
            // Passed on even when the check failed, as OnAction looks at the turn and the length
            // itself. A nested call leaves the playing to the paused Play, since a second loop
            // inside it would run the same hand.
            OnAction(v, request);  // during a pause it is not the client's turn: reported
            if (!nested) Play(lock, v);
            break;
        case 4040:
            if (request.ok()) OnQuickBuy(v, request.flag);
            break;
        case 5301:
            if (request.ok()) OnReceiveBankrupt(v, request.flag == 1);
            break;
        case 4012:
            if (request.ok()) OnProp(v, request);
            break;
        case 4070:
            if (request.ok()) OnPresent(v, request);
            break;
        case 5201:
            if (request.ok()) OnLotteryDraw(v);
            break;
        case 5350:
            // Start and end are sent even without friends, so an empty list still comes to a
            // close.
            if (!request.ok()) break;
            Send(v, TableRecords::R_INVITE_LIST_START, {});
            if (!v.script.friends.empty())
                Send(v, TableRecords::R_INVITE_LIST, TableRecords::InviteFriends(v.script.friends));
            Send(v, TableRecords::R_INVITE_LIST_END, {});
            break;
        case 5400:
            if (request.ok()) OnInvite(v, request.ints.empty() ? 0 : request.ints[0]);
            break;
        case 4009:
        case 4020:
        case 4021:
            if (request.ok()) OnChat(v, request);
            break;
        case 4007:
            // Setting left ends the Play loop, also one now in a pause. The unfinished hand is
            // marked aborted with the chips the chairs had put in, and later requests other than a
            // login are reported.
            v.left = true;
            if (v.running && v.recordIndex < m_hands.size()) {
                m_hands[v.recordIndex].aborted = true;
                m_hands[v.recordIndex].contributed = v.contrib;  // left in the pot
            }
            v.running = false;
            v.waiting = false;
            m_changed.notify_all();
            break;
        default:
            break;
    }
}

// Resets the visit for a new login and sends the opening frames: the login's success, the
// configurations, the seats of the first hand, then the login's end and the desk. The caller runs
// Play afterwards, which deals the hand.
void TablePeer::OnLogin(PeerConnection& connection, Visit& v, const TableRequests::Request& login) {
    if (m_loginFailure != 0) {
        // Goes straight out on the connection instead of through Send, so the record of it is kept
        // by hand.
        connection.SendFrame(0, TableRecords::R_LOGIN_FAILED, TableRecords::Code(m_loginFailure));
        Keep(Sent{TableRecords::R_LOGIN_FAILED, 0, TableRecords::Code(m_loginFailure), v.underSession});
        m_changed.notify_all();
        return;
    }
    // True for the connection's first accepted login. Later ones send a key switch of 0 and leave
    // the connection's key alone.
    const bool first = v.logins++ == 0;
    v.sessionKey = login.sessionKey;
    v.script = m_script(login);
    // Kept apart because the visit changes its own script, such as the room after a change of
    // room; a repeated tournament starts again from this copy.
    v.base = v.script;
    v.tournament = 0;
    // Reads the script and the tournament's number, so both must be set before the call.
    BeginMatch(v);
    v.gold = v.script.myGold;
    v.gems = v.script.myGems;
    v.bankruptSent = false;
    v.bankruptOpen = false;
    v.lotteryPlayed = 0;
    v.handsEnded = 0;
    v.handIndex = 0;
    v.running = false;
    v.waiting = false;
    v.idle = false;
    v.silent = false;
    // The client knows nothing of the table yet: with nobody announced, StartHand sends an entry
    // for each taken chair.
    v.announcedUser.fill(0);
    v.announcedStatus.fill(-1);
    v.stack.fill(-1);
    const TableScript& t = v.script;

    Send(v, TableRecords::R_LOGIN_SUCCESS,
         TableRecords::MyGameInfo(t.myUserId, t.myName, 0, t.seatCount, v.gems, v.gold));
    Send(v, TableRecords::R_ROOM_CONFIG, TableRecords::RoomOtherConfig());
    Send(v, TableRecords::R_PROCESS_CONFIG, TableRecords::ProcessConfig(t.funStatuses));
    Send(v, TableRecords::R_GIFT_CONFIG, TableRecords::GiftConfig(kPresentPrices));
    SendPropCatalogue(v);
    const bool haveHand = StartHand(v);  // loads and seats the first hand; dealt below
    const uint8_t keySwitch = first ? t.keySwitch : 0;
    Send(v, TableRecords::R_LOGIN_FINISHED, TableRecords::LoginFinished(t.roomGameId, t.handCount, keySwitch));
    // From the very next frame both directions use the session key.
    if (keySwitch != 0) {
        connection.SetKey(v.sessionKey);
        v.underSession = true;
    }
    // A joinStreet of 0 or more lets the client in during a running hand. The free desk is then
    // left out, because SendSnapshot sends the desk in full at the entry, or EndHand does if the
    // hand ends first.
    if (haveHand && v.hand.joinStreet >= 0) {
        v.silent = true;  // played on quietly up to the entry, then shown whole (sub 21)
    } else {
        Send(v, TableRecords::R_DESK_INFO, TableRecords::DeskInfo(false));
        Send(v, TableRecords::R_PLAYING, TableRecords::SceneFree());
    }
    v.running = haveHand;
    v.idle = !haveHand;
}

// Loads the hand at handIndex, seats it, tells the client about changed seats and posts the
// blinds; the start frame is left to Play through dealPending. False means that no hand is left or
// that fewer than two can play. In the first case the visit is untouched, in the second it is
// already reseated but has no record.
bool TablePeer::StartHand(Visit& v) {
    TableScript::Hand hand;
    if (v.handIndex < v.script.hands.size()) {
        hand = v.script.hands[v.handIndex];
    } else {
        Chips stacks{};
        // The generator sees 0 for a chair without carried chips, so it does not have to know the
        // -1 mark.
        for (int c = 0; c < kChairs; ++c) stacks[c] = v.stack[c] < 0 ? 0 : v.stack[c];
        if (!v.script.more || !v.script.more(v.handIndex, stacks, hand)) return false;
    }
    // Taken before the stacks are cleared below; the seats and the client's gold are both worked
    // out from it.
    const Chips carried = v.stack;
    v.hand = hand;
    v.seatOf.fill(-1);
    v.stack.fill(0);
    v.bet.fill(0);
    v.contrib.fill(0);
    v.inHand.fill(false);
    v.folded.fill(false);
    v.allin.fill(false);
    v.acted.fill(false);
    v.lastOp.fill(0);
    v.street = 0;
    v.step = 0;
    v.highest = 0;
    v.botRaises = 0;
    v.waiting = false;
    v.dealPending = true;
    v.djUsed.fill(0);
    v.djSeen.fill(false);
    v.smallBlind = hand.smallBlind;
    v.bigBlind = hand.bigBlind;
    for (size_t i = 0; i < v.hand.seats.size(); ++i) {
        const TableScript::Seat& s = v.hand.seats[i];
        // The first seat to name a chair keeps it. A bad seat is reported and left out, and the
        // hand goes on with the others.
        if (s.chair < 0 || s.chair >= v.script.seatCount || s.chair >= kChairs || v.seatOf[s.chair] >= 0) {
            Problem("script: seat at chair " + std::to_string(s.chair) + " outside the table or taken twice");
            continue;
        }
        if (s.chair == v.script.myChair) {  // the client's seat carries the client's identity
            v.hand.seats[i].userId = v.script.myUserId;
            v.hand.seats[i].name = v.script.myName;
        }
        v.seatOf[s.chair] = static_cast<int>(i);
        // The script's stack comes first, then the chips carried over, then 5000. A seat that
        // gives -1 with nothing carried gets 5000; one that lost everything carries 0 and sits the
        // hand out, as the next line wants chips.
        v.stack[s.chair] = s.stack >= 0 ? s.stack : (carried[s.chair] >= 0 ? carried[s.chair] : 5000);
        v.inHand[s.chair] = s.playing && v.stack[s.chair] > 0;
    }
    // The client's seat may bring all its gold to the table.
    const int me = v.script.myChair;
    if (v.script.bringAllGold && v.handIndex >= v.script.bringAllGoldFrom && me >= 0 && me < kChairs &&
        v.seatOf[me] >= 0) {
        // Replaces the stack chosen above by the carried chips plus the gold: 1200 carried and
        // 3000 in gold give a stack of 4200. The sum is made in 64 bits and cut to what a 32-bit
        // stack can hold; what is cut off stays in the gold.
        const int64_t kept = carried[me] > 0 ? carried[me] : 0;
        const int64_t all = std::min<int64_t>(kept + (v.gold > 0 ? v.gold : 0), INT32_MAX);
        v.stack[me] = static_cast<int32_t>(all);
        // Worked out again, because a seat that had no chips may have some now.
        v.inHand[me] = v.hand.seats[static_cast<size_t>(v.seatOf[me])].playing && v.stack[me] > 0;
    }
    v.startStack = v.stack;
    // Chips the client's seat brings to (or takes from) the table come out of
    // (or go back to) its gold, so the gold and the stack together stay whole.
    int64_t brought = 0;
    // Only the difference to the carried chips moves: a first stack of 5000 takes 5000 from the
    // gold, while going from 800 to 500 gives 300 back. If the client has no seat in this hand its
    // stack is 0 and the carried chips return to the gold.
    if (me >= 0 && me < kChairs) brought = static_cast<int64_t>(v.stack[me]) - (carried[me] > 0 ? carried[me] : 0);
    v.gold -= brought;

    // Who sits where, as the client must know it before the hand.
    for (int c = 0; c < kChairs; ++c) {
        const TableScript::Seat* s = v.SeatAt(c);
        const int32_t status = v.inHand[c] ? TableRecords::STATUS_PLAY : TableRecords::STATUS_SIT;
        if (!s) {
            if (v.announcedUser[c] != 0)
                Send(v, TableRecords::R_USER_STATUS, TableRecords::UserStatus(v.announcedUser[c], c, 0));
            v.announcedUser[c] = 0;
            v.announcedStatus[c] = -1;
            continue;
        }
        // Another user in the chair: the old one is taken away first, then the new one enters with
        // his status. The same user gets a frame only when his status changed.
        if (v.announcedUser[c] != s->userId) {
            if (v.announcedUser[c] != 0)
                Send(v, TableRecords::R_USER_STATUS, TableRecords::UserStatus(v.announcedUser[c], c, 0));
            Send(v, TableRecords::R_USER_ENTER,
                 TableRecords::UserBaseInfo(s->userId, s->name, s->gender, s->faceId, c, status));
        } else if (v.announcedStatus[c] != status) {
            Send(v, TableRecords::R_USER_STATUS, TableRecords::UserStatus(s->userId, c, status));
        }
        v.announcedUser[c] = s->userId;
        v.announcedStatus[c] = status;
    }
    if (brought != 0) Send(v, TableRecords::R_USER_GOLD, TableRecords::UserGold(v.script.myUserId, v.gems, v.gold));

    // The blinds: after the dealer, the dealer himself heads-up.
    std::vector<int> order;
    // Going once round from the chair after the dealer puts the dealer last. With the dealer at 2
    // and chairs 0, 2 and 4 playing, the order is 4, 0, 2, so 4 posts the small blind and 0 the
    // big one.
    for (int i = 1; i <= kChairs; ++i) {
        const int c = (hand.dealer + i) % kChairs;
        if (v.inHand[c]) order.push_back(c);
    }
    if (order.size() < 2) {
        Problem("script: hand " + std::to_string(v.handIndex) + " has fewer than two players");
        return false;
    }
    // With two players at 1 and 3 and the dealer at 3, chair 3 posts the small blind and 1 the big
    // one. When the dealer's chair is not playing, the order alone decides.
    const int sb = order.size() == 2 && v.inHand[hand.dealer] ? hand.dealer : order[0];
    const int bb = order.size() == 2 && v.inHand[hand.dealer] ? order[0] : order[1];
    // A chair that cannot cover its blind puts in what it has and is all-in: a blind of 100 from a
    // stack of 60 makes a bet of 60.
    auto post = [&v](int c, int32_t blind) {
        const int32_t add = std::min(blind, v.stack[c]);
        v.stack[c] -= add;
        v.bet[c] += add;
        v.contrib[c] += add;
        if (v.stack[c] == 0) v.allin[c] = true;
    };
    post(sb, hand.smallBlind);
    post(bb, hand.bigBlind);
    // Taken from the real bets, not the blinds' sizes: a big blind cut to 30 by a short stack
    // leaves a small blind of 50 as the highest.
    v.highest = std::max(v.bet[sb], v.bet[bb]);
    // The chair after the big blind opens. Posting does not count as having acted, so the big
    // blind still gets its turn when the others just call.
    v.lastActor = bb;

    HandRecord record;
    record.index = v.handIndex;
    record.board = hand.board;
    m_hands.push_back(record);
    v.recordIndex = m_hands.size() - 1;
    return true;
}

// Runs the visit until the client must act, the script ends, the client leaves or the peer stops.
// Each pass does one thing and then tests the state afresh, since a request handled in a pause may
// have ended the hand or loaded another. The lock must be held on entry.
void TablePeer::Play(std::unique_lock<std::mutex>& lock, Visit& v) {
    // Sent after the blinds are posted, so the bets and stacks in it already include them and the
    // pot is their sum. The client's cards stay zero when it is not in the hand.
    auto deal = [&]() {
        TableRecords::Flags inHand{};
        for (int c = 0; c < kChairs; ++c) inHand[c] = v.inHand[c] ? 1 : 0;
        std::array<uint8_t, 2> mine{};
        if (v.ClientPlays()) mine = v.SeatAt(v.script.myChair)->cards;
        int32_t pot = 0;
        for (int c = 0; c < kChairs; ++c) pot += v.bet[c];
        Send(v, TableRecords::R_PLAYING,
             TableRecords::GameStart(v.hand.dealer, v.lastOp, mine, v.bet, v.stack, inHand, pot, v.bigBlind,
                                     v.smallBlind));
    };
    while (!m_bStop && !v.left) {
        if (!v.running) {
            if (v.idle) break;
            ++v.handIndex;
            Pause(lock, v, v.script.handPauseMs);
            if (m_bStop || v.left) break;
            if (v.running) continue;  // a change of table meanwhile has loaded its hand
            if (!StartHand(v)) {
                v.idle = true;
                break;
            }
            v.running = true;
            continue;
        }
        // The hand was loaded earlier, at a login, a change of table or the end of the pause; its
        // start goes out here, the first time the loop sees it.
        if (v.dealPending) {
            v.dealPending = false;
            deal();
            BotChangesCard(v);
            continue;
        }
        if (v.waiting) break;
        // Tested before the step at joinStep runs, so the client enters just ahead of it. joinStep
        // may equal the number of steps, which is an entry when free play begins.
        if (v.silent && v.street == v.hand.joinStreet && v.step == v.hand.joinStep) {
            // Cleared first, otherwise Send would drop the snapshot.
            v.silent = false;
            SendSnapshot(v);
            continue;
        }
        if (LiveCount(v) <= 1) {
            std::vector<int32_t> amounts;  // the bets go in first
            for (const auto& p : Pots(v, false)) amounts.push_back(p.first);
            Send(v, TableRecords::R_PLAYING, TableRecords::TurnEnd(amounts));
            EndHand(v);
            continue;
        }
        const auto& steps = v.hand.streets[static_cast<size_t>(v.street)];
        if (v.step < steps.size()) {
            // Copied and counted before it runs: the pause in RunStep may let a request load
            // another hand, which replaces the steps and sets v.step to 0.
            const TableScript::Step step = steps[v.step++];
            RunStep(lock, v, step);
            continue;
        }
        const int next = NextToAct(v);
        // Nobody left to act closes the street. When the players are all-in this repeats, and the
        // remaining streets are opened one after another up to the showdown.
        if (next < 0) {
            EndStreet(v);
            continue;
        }
        // While the visit is silent the client's chair is played like a bot's, as nobody is there
        // to answer yet.
        if (next == v.script.myChair && !v.silent) {
            TurnStart(v, next);
            v.waiting = true;
            m_changed.notify_all();
            break;
        }
        TurnStart(v, next);
        const uint8_t op = BotChoice(v, next);
        // Apply takes the chips added, not the new total. With a highest bet of 300, an own bet of
        // 100 and a big blind of 100, a raise adds 200 + 200 = 400 and makes the bet 500.
        Apply(v, next, op, op == RAISE ? v.highest - v.bet[next] + 2 * v.bigBlind : 0, false);
        Pause(lock, v, v.script.actionPauseMs);
    }
    m_changed.notify_all();
}

// Carries out one scripted step. A step that does not fit the state is reported and dropped; since
// it is already counted, the hand goes on with the next one.
void TablePeer::RunStep(std::unique_lock<std::mutex>& lock, Visit& v, const TableScript::Step& step) {
    const int c = step.chair;
    if (c < 0 || c >= kChairs) {
        Problem("script: step for chair " + std::to_string(c));
        return;
    }
    switch (step.kind) {
        case TableScript::Step::BOT:
            if (!v.CanAct(c) || c == v.script.myChair) {
                Problem("script: chair " + std::to_string(c) + " cannot act as a bot here");
                return;
            }
            TurnStart(v, c);
            Apply(v, c, step.op, step.amount, false);
            Pause(lock, v, v.script.actionPauseMs);
            return;
        case TableScript::Step::CLIENT:
            // A client step needs a client that can answer: its own chair, still able to act, and
            // already let in.
            if (c != v.script.myChair || !v.CanAct(c) || v.silent) {
                Problem("script: the client cannot act at chair " + std::to_string(c) + " here");
                return;
            }
            TurnStart(v, c);
            v.waiting = true;
            m_changed.notify_all();
            return;
        case TableScript::Step::LEAVE: {
            const TableScript::Seat* s = v.SeatAt(c);
            if (!s) {
                Problem("script: nobody to leave at chair " + std::to_string(c));
                return;
            }
            // Someone still in the hand folds first, so that the pots no longer count him as able
            // to win. His seat entry stays until the next hand.
            if (v.Live(c)) Apply(v, c, FOLD, 0, false);
            Send(v, TableRecords::R_USER_STATUS, TableRecords::UserStatus(s->userId, c, TableRecords::STATUS_LEFT));
            // Marked as gone, so the next StartHand does not send a second leave and announces
            // whoever sits there as new.
            v.announcedUser[c] = 0;
            v.announcedStatus[c] = -1;
            return;
        }
    }
}

// Offers the operations the chair can afford. With nothing to call it may check; with more chips
// than the call it may call or raise; otherwise it can fold or go all-in. A highest bet of 400, an
// own bet of 100 and a stack of 300 leave just those last two, as the call takes the whole stack.
void TablePeer::TurnStart(Visit& v, int c) {
    const int32_t toCall = v.highest - v.bet[c];
    const int32_t stack = v.stack[c];
    uint8_t mask;
    if (toCall <= 0)
        mask = static_cast<uint8_t>(CHECK | FOLD | (stack > 0 ? RAISE | ALLIN : 0));
    else if (stack > toCall)
        mask = FOLD | CALL | RAISE | ALLIN;
    else
        mask = FOLD | ALLIN;
    v.mask = mask;
    Send(v, TableRecords::R_PLAYING,
         TableRecords::UserStartOP(v.street + 1, c, mask, stack, toCall > 0 ? toCall : 0, v.highest));
}

// Chooses without chance: hand, chair and street give a figure from 0 to 9, so the same script
// plays the same way again. Hand 0, chair 3, street 0 gives 21 % 10 = 1, a raise if one is
// allowed; hand 1, chair 2 gives 45 % 10 = 5, a check or a call. Without lively bots it returns 0
// and Apply decides.
uint8_t TablePeer::BotChoice(Visit& v, int c) {
    const int32_t toCall = v.highest - v.bet[c];
    if (!v.script.livelyBots) return 0;
    const size_t pattern = (v.handIndex * 31 + static_cast<size_t>(c) * 7 + static_cast<size_t>(v.street) * 3) % 10;
    const bool canRaise = v.botRaises < 1 && v.stack[c] > toCall + 2 * v.bigBlind;
    if (toCall <= 0) return pattern < 2 && canRaise ? RAISE : CHECK;
    if (pattern == 0) return FOLD;
    if (pattern == 1 && canRaise) return RAISE;
    return v.stack[c] > toCall ? CALL : ALLIN;
}

// Carries out one operation for a chair and sends its result. What does not fit is reported in
// most cases and turned into the nearest thing that does, so the hand can go on. amount counts for
// a raise alone and means the chips added by it.
void TablePeer::Apply(Visit& v, int c, uint8_t op, int32_t amount, bool fromClient) {
    const int32_t toCall = v.highest - v.bet[c];
    const std::string who = (fromClient ? "client" : "script") + std::string(": chair ") + std::to_string(c);
    if (op == 0) op = toCall <= 0 ? CHECK : (v.stack[c] > toCall ? CALL : ALLIN);
    // An operation that was not offered becomes a check where that is free and a fold where there
    // is something to call.
    if (fromClient && (op & v.mask) == 0) {
        Problem(who + " sent op " + std::to_string(op) + " outside the offered mask " + std::to_string(v.mask));
        op = toCall <= 0 ? CHECK : FOLD;
    }
    int32_t added = 0;
    switch (op) {
        case FOLD:
            v.folded[c] = true;
            break;
        case CHECK:
            if (toCall > 0) {
                Problem(who + " checks facing a bet; taken as a call");
                op = CALL;
                added = std::min(toCall, v.stack[c]);
            }
            break;
        case CALL:
            if (toCall <= 0)
                op = CHECK;
            else
                added = std::min(toCall, v.stack[c]);
            break;
        case RAISE:
            // The order of these tests matters. With 200 to call, a big blind of 100 and a stack
            // of 1000: 1000 or more is an all-in, 150 becomes a call of 200, and 250 is reported
            // as too small but still added as it is. Testing the stack first keeps a short all-in
            // from being reported as a bad raise.
            if (amount >= v.stack[c]) {
                op = ALLIN;
                added = v.stack[c];
            } else if (amount <= toCall) {
                Problem(who + " raises by " + std::to_string(amount) + ", not above the call; taken as a call");
                op = toCall <= 0 ? CHECK : CALL;
                added = std::min(std::max(toCall, 0), v.stack[c]);
            } else {
                if (amount < toCall + v.bigBlind) Problem(who + " raises below the least raise");
                added = amount;
            }
            break;
        case ALLIN:
            added = v.stack[c];
            break;
        default:
            Problem(who + " op " + std::to_string(op) + " is no operation; taken as a fold");
            op = FOLD;
            v.folded[c] = true;
            break;
    }
    v.stack[c] -= added;
    v.bet[c] += added;
    v.contrib[c] += added;
    // Also marks a call that takes the last chips, whatever operation was named; CanAct then
    // passes the chair over.
    if (v.stack[c] == 0 && !v.folded[c]) v.allin[c] = true;
    // A higher bet, also one from a short all-in, opens the street again: the other chairs have to
    // answer it.
    if (v.bet[c] > v.highest) {
        v.highest = v.bet[c];
        for (int o = 0; o < kChairs; ++o)
            if (o != c) v.acted[o] = false;
        if (!fromClient) ++v.botRaises;
    }
    v.acted[c] = true;
    v.lastOp[c] = op;
    v.lastActor = c;
    Send(v, TableRecords::R_PLAYING, TableRecords::UserOPResult(c, op, v.bet[c], v.stack[c], added));
}

// Applies the client's answer to the turn it was offered; the caller runs Play afterwards.
void TablePeer::OnAction(Visit& v, const TableRequests::Request& request) {
    if (!v.waiting) {
        Problem("client: action while it is not the client's turn");
        return;
    }
    // The turn stays open after an action of the wrong length, so the client can still send a
    // proper one.
    if (request.data.size() != TableRequests::LengthOf(4003)) return;  // already reported
    const int me = v.script.myChair;
    // A wrong chair is reported, but the action counts for the client's own chair all the same.
    if (request.chair != me) Problem("client: action for chair " + std::to_string(request.chair) + ", not its own");
    v.waiting = false;
    Apply(v, me, request.op, request.amount, true);
}

int TablePeer::LiveCount(const Visit& v) const {
    int n = 0;
    for (int c = 0; c < kChairs; ++c) n += v.Live(c) ? 1 : 0;
    return n;
}

// Finds the chair whose turn it is; -1 means that the street is over. It goes round from the chair
// after the last actor and takes the first one that has not acted or whose bet is below the
// highest.
int TablePeer::NextToAct(const Visit& v) const {
    int canAct = 0;
    int only = -1;
    for (int c = 0; c < kChairs; ++c) {
        if (v.CanAct(c)) {
            ++canAct;
            only = c;
        }
    }
    if (canAct == 0) return -1;
    // One player with chips against players all-in at 500: with 500 in himself there is nothing to
    // decide, with 200 he must still call or fold.
    if (canAct == 1 && v.bet[only] >= v.highest) return -1;  // nobody left to bet against
    for (int i = 1; i <= kChairs; ++i) {
        const int c = (v.lastActor + i) % kChairs;
        if (v.CanAct(c) && (!v.acted[c] || v.bet[c] < v.highest)) return c;
    }
    return -1;
}

// Splits the chips into pots, the main pot first, each with the chairs that can win it. Say A is
// all-in with 100, B and C put in 300 each and D folded after 50: the layer up to 100 makes 350
// for A, B and C, the layer up to 300 makes 400 for B and C. collectedOnly leaves out the bets of
// the running street.
std::vector<std::pair<int32_t, std::vector<int>>> TablePeer::Pots(const Visit& v, bool collectedOnly) const {
    Chips put{};
    for (int c = 0; c < kChairs; ++c) put[c] = v.contrib[c] - (collectedOnly ? v.bet[c] : 0);
    std::vector<int32_t> levels;
    int32_t top = 0;
    for (int c = 0; c < kChairs; ++c) {
        if (!v.Live(c)) continue;
        // Just the all-in amounts of live chairs and the highest live amount cut the layers;
        // folded chips fill pots but make none of their own.
        if (v.allin[c] && put[c] > 0) levels.push_back(put[c]);
        top = std::max(top, put[c]);
    }
    levels.push_back(top);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<std::pair<int32_t, std::vector<int>>> pots;
    int32_t prev = 0;
    for (int32_t level : levels) {
        if (level <= prev) continue;
        int32_t amount = 0;
        std::vector<int> eligible;
        for (int c = 0; c < kChairs; ++c) {
            // What a chair put in between the two levels: 50 counts fully in the layer 0 to 100
            // and as 0 in the layer 100 to 300.
            amount += std::min(put[c], level) - std::min(put[c], prev);
            // A bet nobody could match ends as a pot with one chair in it, and so goes back to
            // that chair.
            if (v.Live(c) && put[c] >= level) eligible.push_back(c);
        }
        if (amount > 0) pots.push_back({amount, eligible});
        prev = level;
    }
    int32_t over = 0;  // what folded seats put in above every live seat
    for (int c = 0; c < kChairs; ++c) over += std::max(put[c] - prev, 0);
    if (over > 0) {
        if (pots.empty()) pots.push_back({0, {}});
        pots.back().first += over;
    }
    return pots;
}

// Closes the betting: sends the pots, clears the street's bets and opens the next board cards, or
// ends the hand after the fourth street. The pots are built from contrib, which already holds the
// bets, so clearing those loses no chips.
void TablePeer::EndStreet(Visit& v) {
    std::vector<int32_t> amounts;
    for (const auto& p : Pots(v, false)) amounts.push_back(p.first);
    Send(v, TableRecords::R_PLAYING, TableRecords::TurnEnd(amounts));
    v.bet.fill(0);
    v.acted.fill(false);
    v.highest = 0;
    v.botRaises = 0;
    // The first chair after the dealer that can act opens the new street.
    v.lastActor = v.hand.dealer;
    ++v.street;
    v.step = 0;
    if (v.street >= 4) {
        EndHand(v);
        return;
    }
    Send(v, TableRecords::R_PLAYING, TableRecords::NewTurn(v.street + 1, OpenAfter(v.street), v.hand.board));
}

// Pays the pots and closes the hand: first the winners, then a tournament's losers and ranking,
// then gold, relief, cup and lottery, and last the record. v.stack keeps the chips before the
// payout until the end, while end.left holds the result.
void TablePeer::EndHand(Visit& v) {
    const auto pots = Pots(v, false);
    const bool showdown = LiveCount(v) > 1;
    TableRecords::End end;
    end.kind = showdown ? 2 : 1;  // 2: shown down, as the showdown display reads it
    std::array<int32_t, kChairs> strength{};
    for (int c = 0; c < kChairs; ++c) {
        const TableScript::Seat* s = v.SeatAt(c);
        if (!s || !v.Live(c)) continue;
        int32_t value = s->strength;
        uint8_t type = s->handType;
        std::array<uint8_t, 5> best = s->best;
        // A hand type of 0 in the script has the hand evaluated from the cards as they are now, so
        // a card changed by a prop counts. Otherwise the script's own strength decides.
        if (type == 0) TableScript::Evaluate(s->cards, v.hand.board, value, type, best);
        strength[c] = value;
        // Cards go into the frame at a showdown alone; a hand won by folds shows none.
        if (showdown) {
            end.handType[c] = type;
            end.cards[c] = s->cards;
            end.best[c] = best;
        }
    }
    for (const auto& pot : pots) {
        std::vector<int> winners;
        // Starts below 0, so that a strength of 0 can win too.
        int32_t top = -1;
        for (int c : pot.second) {
            if (strength[c] > top) {
                top = strength[c];
                winners.clear();
            }
            if (strength[c] == top) winners.push_back(c);
        }
        if (winners.empty()) {  // nobody may take it (cannot happen): back to the live seats
            for (int c = 0; c < kChairs; ++c)
                if (v.Live(c)) winners.push_back(c);
        }
        // Whole chips only: 350 among three winners gives 116 each, and the 2 left over go to the
        // first of them, the lowest chair.
        const int32_t share = pot.first / static_cast<int32_t>(winners.size());
        for (int c : winners) end.win[c] += share;
        end.win[winners.front()] += pot.first - share * static_cast<int32_t>(winners.size());
        end.pots.push_back(pot.first);
        end.winners.push_back(winners);
    }
    for (int c = 0; c < kChairs; ++c) end.left[c] = v.stack[c] + end.win[c];
    // A tournament's player left without chips is out: the bounty goes to who won the first
    // pot he was in.
    std::vector<int> out;
    if (v.script.match.on) {
        for (int c = 0; c < kChairs; ++c) {
            if (!v.inHand[c] || end.left[c] > 0) continue;
            out.push_back(c);
            // Looks for the first pot the beaten player could have won. A shared pot pays the
            // whole bounty to its first winner.
            for (size_t p = 0; p < pots.size(); ++p) {
                const auto& in = pots[p].second;
                if (std::find(in.begin(), in.end(), c) == in.end()) continue;
                const int winner = end.winners[p].empty() ? c : end.winners[p].front();
                if (winner != c) {
                    end.bounty[winner] += v.script.match.bounty;
                    v.killGold += v.script.match.bounty;
                }
                break;
            }
        }
    }
    Send(v, TableRecords::R_PLAYING, TableRecords::GameEnd(end));
    for (int c : out) {
        const TableScript::Seat* s = v.SeatAt(c);
        Send(v, TableRecords::R_USER_STATUS, TableRecords::UserStatus(s->userId, c, TableRecords::STATUS_LOOK_ON));
        // Forgotten here so that the next StartHand does not announce his leaving once more.
        v.announcedUser[c] = 0;
        v.announcedStatus[c] = -1;
        v.outOrder.push_back(c);
    }
    if (v.script.match.on) SendRanking(v, end.left);

    const int me = v.script.myChair;
    if (me >= 0 && me < kChairs && v.SeatAt(me)) {
        // The chips won or lost stay on the table: the gold off it is as it was.
        Send(v, TableRecords::R_USER_GOLD, TableRecords::UserGold(v.script.myUserId, v.gems, v.gold));
        // Out of chips and gold: the relief is offered once.
        const TableScript::Bankrupt& b = v.script.bankrupt;
        // Needs both an empty stack and no gold off the table. bankruptSent holds until the next
        // login, so a second ruin in the same visit brings no new offer.
        if (b.offered && !v.bankruptSent && end.left[me] <= 0 && v.gold <= 0) {
            v.bankruptSent = true;
            v.bankruptOpen = true;
            Send(v, TableRecords::R_BANKRUPT,
                 TableRecords::Bankrupt(v.script.myUserId, b.presentGold, b.notices, b.seconds, b.chargeLevel));
        }
    }
    ++v.handsEnded;
    const TableScript::Cup& cup = v.script.cup;
    // Tested for equality, so the cup comes once per visit, after exactly that hand.
    if (cup.afterHand > 0 && v.handsEnded == cup.afterHand)
        Send(v, TableRecords::R_CUP,
             TableRecords::Cup(cup.userId != 0 ? cup.userId : v.script.myUserId, cup.cupId, cup.level, cup.gold));
    const TableScript::Lottery& lottery = v.script.lottery;
    if (lottery.target > 0) {
        // Stops at the target, so the prize stays ready through later hands until OnLotteryDraw
        // sets the count back to 0.
        v.lotteryPlayed = std::min(v.lotteryPlayed + 1, lottery.target);
        const uint8_t ready = v.lotteryPlayed == lottery.target ? 1 : 0;
        Send(v, TableRecords::R_LOTTERY,
             TableRecords::Lottery(lottery.vipLevel, ready, v.lotteryPlayed, lottery.target));
    }
    HandRecord& record = m_hands[v.recordIndex];
    record.finished = true;
    record.endKind = end.kind;
    record.pots = end.pots;
    record.winners = end.winners;
    record.contributed = v.contrib;
    record.win = end.win;
    record.stacks = end.left;
    // A hand that went through the last street has v.street at 4, which is held to 3 to give five
    // open cards; one won on street 1 gives three.
    record.open = OpenAfter(std::min(v.street, 3));
    v.stack = end.left;
    v.running = false;
    v.waiting = false;
    // The whole hand ran unseen. The client now gets the free desk its login left out, so it can
    // see the next hand start.
    if (v.silent) {
        Problem("script: the hand ended before the client's entry");
        v.silent = false;
        Send(v, TableRecords::R_DESK_INFO, TableRecords::DeskInfo(false));
        Send(v, TableRecords::R_PLAYING, TableRecords::SceneFree());
    }
    m_changed.notify_all();
}

// Sells gold for gems. A failure set in the script goes before the test of the gems, and too few
// gems fail with 1. The gold goes to the amount off the table, not to the stack in play.
void TablePeer::OnQuickBuy(Visit& v, uint8_t index) {
    const uint8_t failure = v.script.quickBuyFailure;
    const int32_t price = TableRecords::QuickBuyGems(index);
    if (failure != 0 || v.gems < price) {
        Send(v, TableRecords::R_QUICK_BUY_FAIL, TableRecords::QuickBuyFail(failure != 0 ? failure : 1));
        return;
    }
    const int32_t gold = TableRecords::QuickBuyGold(index);
    v.gems -= price;
    v.gold += gold;
    // The new amounts first, so that the success shows them.
    Send(v, TableRecords::R_USER_GOLD, TableRecords::UserGold(v.script.myUserId, v.gems, v.gold));
    Send(v, TableRecords::R_QUICK_BUY_SUC, TableRecords::QuickBuySuc(gold));
}

// With flag 0 this is a present that is paid from the gold off the table, with flag 1 a friend
// request that costs nothing. A wrong sender is reported but the message still goes out as it was
// written. request.ints must hold three values, which the caller's check has to ensure.
void TablePeer::OnPresent(Visit& v, const TableRequests::Request& request) {
    const int32_t sender = request.ints[0], target = request.ints[1], present = request.ints[2];
    // The message carries the sender as the client wrote it; a wrong one is the client's fault.
    if (sender != v.script.myUserId)
        Problem("request 4070: sender " + std::to_string(sender) + " is not the session's user " +
                std::to_string(v.script.myUserId));
    if (request.flag == 1 && present != 0)
        Problem("request 4070: a friend request with present " + std::to_string(present));
    if (request.flag == 0) {
        if (present < 1 || present > 5) {
            Problem("request 4070: present " + std::to_string(present) + " outside 1 to 5");
            return;
        }
        const int32_t price = kPresentPrices[static_cast<size_t>(present - 1)];
        // The gold has to be more than the price: exactly 500 does not pay for the present that
        // costs 500.
        if (v.gold <= price) {
            Problem("request 4070: present " + std::to_string(present) + " without the gold for it");
            return;
        }
        v.gold -= price;
        Send(v, TableRecords::R_USER_GOLD, TableRecords::UserGold(v.script.myUserId, v.gems, v.gold));
    }
    Send(v, TableRecords::R_PRESENT, TableRecords::UserPresent(request.flag, sender, target, present));
    // The bot answers in kind: a rose for a present, a friend request for one.
    if (v.script.presentBots && target != v.script.myUserId)
        Send(v, TableRecords::R_PRESENT,
             TableRecords::UserPresent(request.flag, target, sender, request.flag == 1 ? 0 : 1));
}

void TablePeer::OnLotteryDraw(Visit& v) {
    const TableScript::Lottery& lottery = v.script.lottery;
    if (lottery.target <= 0 || v.lotteryPlayed < lottery.target) {
        Problem("request 5201 before the lottery's target was reached");
        return;
    }
    v.lotteryPlayed = 0;
    Send(v, TableRecords::R_LOTTERY_PRIZES, TableRecords::LotteryPrizes(lottery.gold, lottery.gems));
}

// Answers an invitation with the scripted result, then sends invitations back in that friend's
// name. Somebody outside the friend list is reported and gets no answer.
void TablePeer::OnInvite(Visit& v, int32_t friendId) {
    bool known = false;
    for (const TableRecords::Friend& f : v.script.friends) known = known || f.userId == friendId;
    if (!known) {
        Problem("request 5400 for user " + std::to_string(friendId) + ", not in the friend list");
        return;
    }
    Send(v, TableRecords::R_INVITE_RESULT,
         TableRecords::InviteResult(friendId, v.script.inviteTimeout, v.script.inviteResult));
    const TableScript& t = v.script;
    std::string name;
    for (const TableRecords::Friend& f : t.friends)
        if (f.userId == friendId) name = f.name;
    // An entry of 0 stands for the client's own user: {4242, 0} sends two invitations, one
    // addressed to 4242 and one to the client.
    for (int32_t invited : t.inviteBack)
        Send(v, TableRecords::R_INVITE_ME,
             TableRecords::InviteMe(t.roomGameId, friendId, invited == 0 ? t.myUserId : invited, name, "",
                                    t.inviteBackSeconds));
}

// Either answer closes the offer, so a second one is reported. Declining sends nothing; taking
// adds the present to the gold off the table.
void TablePeer::OnReceiveBankrupt(Visit& v, bool take) {
    if (!v.bankruptOpen) {
        Problem("request 5301 without a relief offered, or after its answer");
        return;
    }
    v.bankruptOpen = false;
    if (!take) return;
    const int32_t present = v.script.bankrupt.presentGold;
    v.gold += present;
    Send(v, TableRecords::R_GOLD_PRESENT, TableRecords::GoldPresent(1, v.script.myUserId, v.gold, present));
    Send(v, TableRecords::R_USER_GOLD, TableRecords::UserGold(v.script.myUserId, v.gems, v.gold));
}

// Sends the catalogue between a start and an end frame and then the units owned. Owned entries
// outside 1 to 3 are listed to the client but have no place in djOwned, where prop 2 sits at index
// 1.
void TablePeer::SendPropCatalogue(Visit& v) {
    const TableScript::Props& p = v.script.props;
    Send(v, TableRecords::R_DJ_CONFIG_START, {});
    for (const TableScript::Prop& prop : p.catalogue)
        Send(v, TableRecords::R_DJ_CONFIG_DATA,
             TableRecords::DJConfig(prop.id, prop.enabled, prop.bc, prop.price, prop.cards));
    Send(v, TableRecords::R_DJ_CONFIG_END, {});
    v.djOwned.fill(0);
    for (const auto& kv : p.owned)
        if (kv.first >= 1 && kv.first <= 3) v.djOwned[static_cast<size_t>(kv.first - 1)] = kv.second;
    Send(v, TableRecords::R_DJ_LIST, TableRecords::DJList(p.owned));
}

// Just shows the client that a bot used prop 1; the bot's cards do not change.
void TablePeer::BotChangesCard(Visit& v) {
    const int c = v.script.props.botChangeChair;
    if (c < 0 || c >= kChairs || c == v.script.myChair || !v.Live(c)) return;
    Send(v, TableRecords::R_DJ_RESULT, TableRecords::DJResult(v.SeatAt(c)->userId, 1, 0));
}

// An empty problem refuses the use without reporting a fault, for uses that merely came too late.
bool TablePeer::RefuseProp(Visit& v, const std::string& problem) {
    if (!problem.empty()) Problem("client: " + problem);
    Send(v, TableRecords::R_DJ_FAIL, TableRecords::DJFail(1));
    return false;
}

// Checks a prop's use in full before units or gems are taken, so a refusal costs nothing. It then
// charges, reports the units left and carries out the effect: 1 changes an own card, 2 shows a
// card of another player, 3 shows board cards still to come.
void TablePeer::OnProp(Visit& v, const TableRequests::Request& request) {
    const TableScript::Props& props = v.script.props;
    if (props.refusal != 0) {
        Send(v, TableRecords::R_DJ_FAIL, TableRecords::DJFail(props.refusal));
        return;
    }
    const int me = v.script.myChair;
    // A use that raced the hand's end or the client's fold: refused, no fault.
    if (!v.running || v.silent || !v.ClientPlays() || !v.Live(me)) {
        RefuseProp(v, "");
        return;
    }
    const int32_t type = request.ints[0];
    const size_t k = static_cast<size_t>(type - 1);
    const TableScript::Prop* prop = nullptr;
    for (const TableScript::Prop& p : props.catalogue)
        if (p.id == type) prop = &p;
    if (!prop || prop->enabled != 1) {
        RefuseProp(v, "prop " + std::to_string(type) + " used but not offered");
        return;
    }
    // One use per entry that is not 0 among the first three, and the entry is also that use's cost
    // in units: {1, 2, 0} allows two uses in a hand, the first for 1 unit and the second for 2.
    int32_t allowance = 0;
    for (size_t i = 0; i < prop->cards.size() && i < 3; ++i) allowance += prop->cards[i] != 0 ? 1 : 0;
    if (v.djUsed[k] >= allowance) {
        RefuseProp(v, "prop " + std::to_string(type) + " used past its allowance");
        return;
    }
    int target = -1;
    // The target must be another live player, and each can be looked through once per hand.
    if (type == 2) {
        for (int c = 0; c < kChairs; ++c)
            if (v.SeatAt(c) && v.SeatAt(c)->userId == request.ints[1]) target = c;
        if (target < 0 || target == me || !v.Live(target) || v.djSeen[static_cast<size_t>(target)]) {
            RefuseProp(v, "see-through of user " + std::to_string(request.ints[1]) + ", not a target");
            return;
        }
    }
    const int open = OpenAfter(v.street);
    // At least the flop must be open and at least one board card still hidden, or there would be
    // nothing to foretell.
    if (type == 3 && (open < 3 || open > 4)) {
        RefuseProp(v, "divination with " + std::to_string(open) + " board cards open");
        return;
    }
    // The units: owned first, then gems at the price.
    const int64_t need = prop->cards[static_cast<size_t>(v.djUsed[k])];
    int64_t owned = v.djOwned[k];
    if (owned < need) {
        // price is the number of units one gem buys, taken as 1 when it is not positive so that
        // the division holds. With 5 needed, 2 owned and a price of 2, 2 gems are taken, 6 units
        // are there and 1 is left.
        const int64_t price = prop->price > 0 ? prop->price : 1;
        const int64_t gems = (need - owned + price - 1) / price;
        if (gems > v.gems) {
            RefuseProp(v, "prop " + std::to_string(type) + " used without the units or the gems");
            return;
        }
        v.gems -= static_cast<int32_t>(gems);
        owned += gems * price;
        Send(v, TableRecords::R_USER_GOLD, TableRecords::UserGold(v.script.myUserId, v.gems, v.gold));
    }
    v.djOwned[k] = static_cast<int32_t>(owned - need);
    ++v.djUsed[k];
    Send(v, TableRecords::R_DJ_RESULT, TableRecords::DJResult(v.script.myUserId, type, v.djOwned[k]));

    // For props 1 and 2 this picks one of a seat's two cards, so it must be 0 or 1.
    const uint8_t index = static_cast<uint8_t>(request.ints[2]);
    std::array<uint8_t, 3> cards{};
    if (type == 1) {
        // A card nobody holds and the board does not show; the showdown uses it.
        std::array<bool, 64> taken{};
        // The cards of folded seats count as taken as well. The search then goes by suit and rank
        // and takes the first free card, so the result can be repeated.
        for (int c = 0; c < kChairs; ++c)
            if (const TableScript::Seat* s = v.SeatAt(c))
                for (uint8_t card : s->cards) taken[card & 63] = true;
        for (uint8_t card : v.hand.board) taken[card & 63] = true;
        for (int suit = 0; suit < 4 && cards[0] == 0; ++suit)
            for (int rank = 1; rank <= 13 && cards[0] == 0; ++rank)
                if (!taken[TableScript::Card(suit, rank) & 63]) cards[0] = TableScript::Card(suit, rank);
        // Written into the visit's hand, where EndHand reads the cards again for the showdown.
        v.hand.seats[static_cast<size_t>(v.seatOf[me])].cards[index] = cards[0];
        Send(v, TableRecords::R_PLAYING, TableRecords::UseDJAction(1, static_cast<uint8_t>(me), 0, index, cards));
    } else if (type == 2) {
        v.djSeen[static_cast<size_t>(target)] = true;
        cards[0] = v.SeatAt(target)->cards[index];
        Send(v, TableRecords::R_PLAYING,
             TableRecords::UseDJAction(2, static_cast<uint8_t>(me), static_cast<uint8_t>(target), index, cards));
    } else {
        // With three cards open this shows the fourth and the fifth, with four open just the
        // fifth.
        for (int i = open; i < 5 && i - open < 3; ++i) cards[static_cast<size_t>(i - open)] = v.hand.board[i];
        Send(v, TableRecords::R_PLAYING,
             TableRecords::UseDJAction(3, static_cast<uint8_t>(me), 0, static_cast<uint8_t>(open), cards));
    }
}

// Sends the client's own message back to it under its user id. If the script wants it, the first
// other user at the table answers, going through four fixed answers in turn.
void TablePeer::OnChat(Visit& v, const TableRequests::Request& request) {
    const TableScript& t = v.script;
    if (request.command == 4009)
        Send(v, TableRecords::R_USER_CHAT, TableRecords::UserChat(t.myUserId, t.myChair, request.ints[0]));
    else if (request.command == 4020)
        Send(v, TableRecords::R_INPUT_CHAT, TableRecords::InputChat(t.myUserId, request.text));
    else
        Send(v, TableRecords::R_VOICE_CHAT, TableRecords::VoiceChat(t.myUserId, request.text));
    if (!t.chatBots) return;
    const TableScript::Seat* bot = nullptr;
    int chair = -1;
    for (int c = 0; c < kChairs && !bot; ++c)
        if (v.SeatAt(c) && v.SeatAt(c)->userId != t.myUserId) bot = v.SeatAt(c), chair = c;
    if (!bot) return;
    switch (v.botChats++ % 4) {
        case 0:
            Send(v, TableRecords::R_USER_CHAT, TableRecords::UserChat(bot->userId, chair, 53));
            Send(v, TableRecords::R_GAME_TASK, TableRecords::GameTask(t.myUserId, 2, "win 3 hands"));
            break;
        case 1:
            Send(v, TableRecords::R_INPUT_CHAT, TableRecords::InputChat(bot->userId, "nice hand"));
            break;
        case 2:
            Send(v, TableRecords::R_USER_CHAT, TableRecords::UserChat(bot->userId, chair, 5));
            break;
        default:
            Send(v, TableRecords::R_VOICE_CHAT, TableRecords::VoiceChat(bot->userId, "20261231200000"));
            break;
    }
}

// Shows a client that enters late the whole hand as it stands. The caller must have cleared
// silent, or the frames are dropped.
void TablePeer::SendSnapshot(Visit& v) {
    Send(v, TableRecords::R_DESK_INFO, TableRecords::DeskInfo(true));
    TableRecords::Flags inHand{};
    // Folded chairs count as out here, while the start of a hand marks everyone dealt in.
    for (int c = 0; c < kChairs; ++c) inHand[c] = v.Live(c) ? 1 : 0;
    std::vector<int32_t> pots;
    // The running street's bets travel on their own in the frame, so they are left out of the
    // pots: a chair with 300 in, 100 of it on this street, counts 200 here.
    for (const auto& p : Pots(v, true)) pots.push_back(p.first);
    int acting = kNoChair;
    const auto& steps = v.hand.streets[static_cast<size_t>(v.street)];
    // A scripted action names the acting chair. At a leave step or past the last step it is
    // whoever NextToAct finds, and no chair if there is none.
    if (v.step < steps.size() && steps[v.step].kind != TableScript::Step::LEAVE)
        acting = steps[v.step].chair;
    else if (NextToAct(v) >= 0)
        acting = NextToAct(v);
    std::vector<uint8_t> board;
    for (int i = 0; i < OpenAfter(v.street) && i < 5; ++i) board.push_back(v.hand.board[i]);
    std::array<uint8_t, 2> mine{};
    if (v.ClientPlays()) mine = v.SeatAt(v.script.myChair)->cards;
    Send(v, TableRecords::R_PLAYING,
         TableRecords::SceneGame(v.smallBlind, v.bigBlind, inHand, v.bet, v.stack, pots, v.hand.dealer, mine, acting,
                                 board, v.lastOp));
}

// Clears the tournament's course and looks up whether this one ends with a promotion. The last
// entry serves for later tournaments: {false, true} gives false for number 0 and true for 1 and
// above.
void TablePeer::BeginMatch(Visit& v) {
    v.entrant.fill(false);
    v.outOrder.clear();
    v.killGold = 0;
    v.matchOver = false;
    const std::vector<bool>& offers = v.script.match.promotion;
    v.promotionOffered = !offers.empty() && offers[std::min(static_cast<size_t>(v.tournament), offers.size() - 1)];
}

// Ranks everybody who has sat in this tournament. With 900 chips at chair 1, 600 at chair 4, and
// chair 2 out before chair 0, the order is 1, 4, 0, 2. Entrants are collected over the hands
// because a beaten player may have no seat in later ones.
void TablePeer::SendRanking(Visit& v, const Chips& left) {
    const TableScript::Match& m = v.script.match;
    for (int c = 0; c < kChairs; ++c)
        if (v.SeatAt(c)) v.entrant[c] = true;
    // The players still in by their chips (ties by chair), then those out, the last out first.
    std::vector<int> order;
    for (int c = 0; c < kChairs; ++c)
        if (v.entrant[c] && left[c] > 0) order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return left[a] > left[b]; });
    order.insert(order.end(), v.outOrder.rbegin(), v.outOrder.rend());
    TableRecords::Ranking r;
    for (size_t i = 0; i < order.size(); ++i) {
        const int c = order[i];
        r.rank[c] = static_cast<uint8_t>(i + 1);
        r.figure[c] = left[c];
        // Places past the end of the reward list get 0.
        r.reward[c] = i < m.rewards.size() ? m.rewards[i] : 0;
    }
    r.killGold = v.killGold;
    // Over after its last hand, or once the client or all but one are out.
    const int me = v.script.myChair;
    const bool clientOut = me >= 0 && me < kChairs && v.entrant[me] && left[me] <= 0;
    const size_t stillIn = order.size() - v.outOrder.size();
    const bool last = v.handIndex + 1 >= m.hands || clientOut || stillIn < 2;
    if (last) {
        // From here on OnChangeDesk accepts a new tournament, and a promotion may be taken if it
        // was offered.
        v.matchOver = true;
        r.over = 1;
        if (v.promotionOffered) {
            r.promotion = 1;
            r.promotionReward = m.promotionReward;
            r.promotionName = m.promotionName;
        }
    }
    Send(v, TableRecords::R_PLAYING, TableRecords::MatchSort(r));
}

// Breaks off the hand in play, if there is one, and gets the visit ready for new seats. Chips
// already put in are written to the record and not returned to the stacks. A finished hand's
// record is left as it is.
void TablePeer::AbortHand(Visit& v) {
    if (v.running && v.recordIndex < m_hands.size() && !m_hands[v.recordIndex].finished) {
        m_hands[v.recordIndex].aborted = true;
        m_hands[v.recordIndex].contributed = v.contrib;
    }
    v.running = false;
    v.waiting = false;
    v.dealPending = false;
    // The client cleared its desk: every seat is announced again.
    v.announcedUser.fill(0);
    v.announcedStatus.fill(-1);
}

// Loads the next hand, announces its seats and shows a free desk. When nested, the paused Play
// finds running set and deals the hand; otherwise Play has to be entered here.
void TablePeer::Reseat(std::unique_lock<std::mutex>& lock, Visit& v, bool nested, bool changeDesk) {
    const bool have = StartHand(v);  // the new table's seats
    if (changeDesk) Send(v, TableRecords::R_CHANGE_DESK_FINISH, {});
    Send(v, TableRecords::R_DESK_INFO, TableRecords::DeskInfo(false));
    Send(v, TableRecords::R_PLAYING, TableRecords::SceneFree());
    // Both flags are set, so a visit that had run out of hands comes back to life when the new
    // table has one.
    v.running = have;
    v.idle = !have;
    m_changed.notify_all();
    if (!nested) Play(lock, v);
}

// Moves the client to another table. In a tournament this is refused until it is over, and then
// starts the same one again; elsewhere the script goes on with its next hand.
void TablePeer::OnChangeDesk(std::unique_lock<std::mutex>& lock, Visit& v, bool nested) {
    if (v.script.match.on && !v.matchOver) {
        Problem("request 4060 in a running tournament");
        Send(v, TableRecords::R_CHANGE_DESK_FAILED, {});
        return;
    }
    AbortHand(v);
    Send(v, TableRecords::R_CHANGE_DESK_SUCCESS, {});
    if (v.script.match.on) {  // the same tournament again, from its first hand
        ++v.tournament;
        // The script is restored before BeginMatch reads it. The stacks go back to -1, so the new
        // tournament starts from the script's chips instead of the old ones.
        v.script = v.base;
        v.stack.fill(-1);
        v.handIndex = 0;
        BeginMatch(v);
    } else {
        ++v.handIndex;
    }
    Reseat(lock, v, nested, true);
}

void TablePeer::OnChangeRoom(std::unique_lock<std::mutex>& lock, Visit& v, const TableRequests::Request& request,
                             bool nested) {
    const int32_t target = request.ints.size() > 0 ? request.ints[0] : 0;
    const int32_t seats = request.ints.size() > 1 ? request.ints[1] : 0;
    // The target must be a different, positive room with the same number of seats, and a
    // tournament cannot be left this way. A refusal answers with code 3 and leaves the hand
    // running.
    if (v.script.match.on || target <= 0 || target == v.script.roomGameId || seats != v.script.seatCount) {
        Problem("request 107 to room " + std::to_string(target) + " with " + std::to_string(seats) +
                " seats from room " + std::to_string(v.script.roomGameId));
        Send(v, TableRecords::R_CHANGE_ROOM, TableRecords::Code(3));
        return;
    }
    AbortHand(v);
    Send(v, TableRecords::R_CHANGE_ROOM, TableRecords::Code(0));
    // Stored in the visit's script, so a repeated request for the same room is refused and later
    // invitations name the new room.
    v.script.roomGameId = target;
    // A key switch of 0 leaves the connection on the key it already uses.
    Send(v, TableRecords::R_LOGIN_FINISHED, TableRecords::LoginFinished(target, v.script.handCount, 0));
    ++v.handIndex;
    Reseat(lock, v, nested, false);
}

}  // namespace peer
