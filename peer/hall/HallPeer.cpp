/*
 * Plays the hall server's side for each connected client: a login starts a loop of betting rounds,
 * and the client's other requests are answered while that loop pauses. Requests enter through
 * Handle with m_mutex held, are checked and kept, and then go to the method for their command. The
 * visit holds what belongs to one connection, while accounts, the bank and the round records are
 * shared by the visits. A bet moves gold from the account to the bank, and the settlement in Play
 * pays winnings back out of it. Chat lines and red packets go to every logged-in client.
 */
#include "peer/hall/HallPeer.h"

#include <algorithm>
#include <chrono>

namespace peer {

namespace {

constexpr int kAreas = HallRecords::kAreas;
constexpr int64_t kInt32Max = 2147483647;

// Clamps to plus or minus 2147483647. Leaving out the lowest int32 means a clamped value can be
// negated without overflow.
int32_t Cap32(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, -kInt32Max), kInt32Max));
}

}  // namespace

// The state of one connection's visit. It is read and changed under m_mutex, but any Pause in Play
// lets a nested request change it, so a value copied before a Pause may be stale after it.
struct HallVisitState : SideVisit {
    HallScript script;
    bool loggedIn = false;
    bool betting = false;
    bool playing = false;
    size_t round = 0;
    // The number of this round's record, counted over all visits; round above counts this visit's
    // own rounds from 0.
    size_t recordIndex = 0;
    int32_t gems = 0;
    bool betThisRound = false;
    HallRecords::Areas totals{};  // the bots'
    HallRecords::Areas myBets{};
    std::vector<uint8_t> winners;
    bool reliefOpen = false;  // 350 went, the take or the decline has not come
};

HallPeer::HallPeer(FramePeer& frames) : GameSide(frames) {
    // Lines are relayed to every hall client: a client that has gone is forgotten first.
    m_frames.OnClose([this](PeerConnection& c) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_visits.find(&c);
        if (it == m_visits.end()) return;
        it->second->left = true;
        // A play still running keeps the state alive through the shared_ptr held in OnRequest. Its
        // left flag, set just before, is what ends that play.
        m_visits.erase(it);
    });
    m_script = [](const HallRequests::Request&) { return HallScript::Rounds(0); };
    m_frames.Login(300, "hall");
    for (uint32_t command : HallRequests::Commands())
        m_frames.On("hall", command, [this](PeerConnection& c, const Frame& f) { OnRequest(c, f); });
}

HallPeer::~HallPeer() { Stop(); }

void HallPeer::SetScript(Script script) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty function is ignored, so OnLogin can call m_script without testing it.
    if (script) m_script = std::move(script);
}

void HallPeer::SetScript(const HallScript& script) {
    SetScript([script](const HallRequests::Request&) { return script; });
}

// Handle calls the function with m_mutex held, so it must not call this class's locking methods:
// the mutex is not recursive.
void HallPeer::SetIssuedKey(std::function<std::string()> issued) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_issued = std::move(issued);
}

void HallPeer::SetAnswerHeart(bool answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerHeart = answer;
}

// Ties the login side to the hall: the key and user id are read from the login's session reply,
// then used to check the hall login and to fill its script. Times are divided by timeScale, so a
// scale of 10 turns the 1000 ms push interval into 100 ms.
void HallPeer::ServeSignedIn(LoginPeer& login, double timeScale, bool relief, bool shortResult, bool invite) {
    // Written as a negation so that NaN, which fails every comparison, also becomes 1.
    if (!(timeScale >= 1.0)) timeScale = 1.0;
    const int bettingMs = static_cast<int>(kLocalBettingMs / timeScale);
    const int resultMs = static_cast<int>((shortResult ? HallScript::kShortResultMs : kLocalResultMs) / timeScale);
    struct Issued {
        std::mutex mutex;
        std::string key;
        int32_t userId = 1;
    };
    // Shared ownership, because the lambdas below are stored and run after this method has
    // returned. The struct has its own mutex since the login and hall callbacks may run on
    // different threads.
    auto issued = std::make_shared<Issued>();
    login.SetScript([issued](const LoginPeer::Request& request) {
        std::vector<LoginPeer::Reply> replies = LoginPeer::DefaultReplies(request);
        for (const LoginPeer::Reply& r : replies) {
            // 37 is 4 bytes of user id plus 33 of key text, so the reads below stay inside the
            // reply.
            if (r.command != 1105 || r.data.size() < 37) continue;
            // The session reply: user id at 0, the key text at 4.
            size_t n = 0;
            while (n < 33 && r.data[4 + n] != 0) ++n;
            std::lock_guard<std::mutex> lock(issued->mutex);
            issued->key.assign(reinterpret_cast<const char*>(r.data.data() + 4), n);
            issued->userId = RequestFields::Int32(r.data, 0);
        }
        return replies;
    });
    // Runs with m_mutex held and then takes the inner mutex. Code holding the inner one must not
    // lock m_mutex, or the two could deadlock.
    SetIssuedKey([issued] {
        std::lock_guard<std::mutex> lock(issued->mutex);
        return issued->key;
    });
    const int pushMs = static_cast<int>(1000 / timeScale);
    SetScript([issued, bettingMs, resultMs, pushMs, relief, invite](const HallRequests::Request&) {
        HallScript s = HallScript::Endless(bettingMs, resultMs);
        s.pushSpace = 1;
        s.pushMs = pushMs;
        s.bankrupt.offered = relief;
        s.bankrupt.afterRound = kLocalReliefRound;
        s.bankrupt.seconds = 5;
        s.botLines = HallScript::BotChat();  // the hall's other users talk
        // A stranger's invitation (the client shows nothing), then the client's, after the first round.
        s.invite.offered = invite;
        // The 0 stands for the signed-in user; OfferInvite puts the real id in its place.
        s.invite.invited = {4242, 0};
        std::lock_guard<std::mutex> lock(issued->mutex);
        s.myUserId = issued->userId;
        return s;
    });
}

// Finds a record by its overall number, although old ones have been dropped from the front. With
// 600 rounds started and 512 kept, first is 88: index 88 is slot 0, and 87 gives null. Call it
// under the lock and do not keep the pointer across a Pause, since the record may be dropped
// meanwhile.
HallPeer::RoundRecord* HallPeer::RoundRecordAt(size_t index) {
    const size_t first = m_roundsStarted - m_rounds.size();
    if (index < first || index >= m_roundsStarted) return nullptr;
    return &m_rounds[index - first];
}

std::vector<HallPeer::RoundRecord> HallPeer::Rounds() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<RoundRecord>(m_rounds.begin(), m_rounds.end());
}

size_t HallPeer::RoundsFinished() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_roundsFinished;
}

bool HallPeer::WaitRounds(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_roundsFinished >= count; });
}

int64_t HallPeer::Gold(int32_t userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_accounts.find(userId);
    return it == m_accounts.end() ? 0 : it->second;
}

// Unlike Gold, this tells an unknown user from one whose balance is 0; gold is left untouched when
// the user is unknown.
bool HallPeer::FindGold(int32_t userId, int64_t& gold) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_accounts.find(userId);
    if (it == m_accounts.end()) return false;
    gold = it->second;
    return true;
}

int64_t HallPeer::Bank() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bank;
}

int64_t HallPeer::Issued() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_issuedGold;
}

// The first use opens the account with the script's gold and counts that as issued. A later visit
// by the same user id carries on with the old balance, and its script's gold is not applied. The
// reference stays valid while other accounts are added, as std::map does not move its elements.
int64_t& HallPeer::Account(Visit& v) {
    auto it = m_accounts.find(v.script.myUserId);
    if (it == m_accounts.end()) {
        it = m_accounts.emplace(v.script.myUserId, v.script.gold).first;
        m_issuedGold += v.script.gold;
    }
    return it->second;
}

HallPeer::Areas HallPeer::AllTotals(const Visit& v) const {
    Areas all{};
    // Added in 64 bits first, because two int32 amounts can exceed the range before the cap is
    // applied.
    for (int a = 0; a < kAreas; ++a) all[a] = Cap32(static_cast<int64_t>(v.totals[a]) + v.myBets[a]);
    return all;
}

bool HallPeer::Send(Visit& v, uint32_t command, const Bytes& data) { return SendKept(v, command, data); }

// Called with the lock held, either from OnRequest or, with nested true, from a Pause inside Play.
// A nested login is put aside because handling it here could start a second play inside the first.
void HallPeer::Handle(std::unique_lock<std::mutex>& lock, Visit& v, const Frame& frame, bool nested) {
    if (nested && frame.command == 300) {  // a new visit waits until the running play returns
        v.pending.push_back(frame);
        return;
    }
    // A login is checked against the issued key if a source for it is set; other requests are
    // checked against the key the login carried, which is empty until a login is accepted.
    std::string key = v.sessionKey;
    if (frame.command == 300 && m_issued) key = m_issued();
    HallRequests::Request request = HallRequests::Check(frame.type, frame.command, frame.data, key);
    // Kept before any verdict, so malformed and late requests also count for WaitRequests.
    Keep(request);
    if (!request.ok()) Problem("request " + std::to_string(frame.command) + ": " + request.problem);
    m_changed.notify_all();
    if (v.left) {
        Problem("request " + std::to_string(frame.command) + " after the leave request");
        return;
    }
    switch (frame.command) {
        case 300:
            // Play returns when the visit's rounds are over, so this call can last the whole
            // visit; requests that come meanwhile arrive as nested calls from Pause.
            if (OnLogin(v, request)) Play(lock, v);
            break;
        case 100:
            if (m_answerHeart) Send(v, HallRecords::R_HEART, {});
            break;
        case 420:
            OnBet(v, request);
            break;
        case 340:
            if (request.ok()) OnQuickBuy(v, request.flag);
            break;
        case 351:
            if (request.ok()) OnReceiveBankrupt(v, request.flag == 1);
            break;
        case 322:
        case 323:
        case 324:
        case 360:
        case 361:
        case 370:
        case 410:
            if (request.ok()) OnLounge(v, request);
            break;
        case 321:
            // The server ends the visit as it does for any closing: the
            // client that asked to leave ignores the error.
            Send(v, HallRecords::R_CONNECT_ERROR, HallRecords::Code(2));
            // Set after the send, because SendKept sends nothing once left is true. The flag also
            // makes the running Play stop when its Pause returns.
            v.left = true;
            v.betting = false;
            m_changed.notify_all();
            v.connection->Close();
            break;
        default:
            break;  // checked and kept
    }
}

// Sends the login sequence and returns true if the play may start. The script can break the
// sequence off at several points, and the order of the sends is the order the client receives them
// in.
bool HallPeer::OnLogin(Visit& v, const HallRequests::Request& login) {
    if (v.loggedIn) {
        Problem("a second hall login on one connection");
        return false;
    }
    if (!login.ok()) {
        // Refused as a server refuses an unknown session.
        Send(v, HallRecords::R_LOGIN_FAILED, HallRecords::Code(103));
        return false;
    }
    v.loggedIn = true;
    v.script = m_script(login);
    v.sessionKey = login.sessionKey;
    v.gems = v.script.gems;
    if (v.script.closeAfterLogin) {
        v.connection->Close();
        return false;
    }
    if (v.script.loginFailCode != 0) {
        Send(v, HallRecords::R_LOGIN_FAILED, HallRecords::Code(v.script.loginFailCode));
        return false;
    }
    Send(v, HallRecords::R_LOGIN_SUCCESS, HallRecords::MyGameInfo(v.script.myUserId, v.gems, Account(v)));
    if (v.script.shortReplies > 0) {
        for (int i = 0; i < v.script.shortReplies; ++i) Send(v, HallRecords::R_GOLD_GEM, Bytes(4, 0));
        return false;
    }
    if (v.script.otherGameKind != 0) {
        // The user is known, and plays elsewhere: the visit goes no further.
        Send(v, HallRecords::R_USER_IN_OTHER_GAME,
             HallRecords::OtherGame(v.script.otherGameKind, v.script.otherGameId));
        return false;
    }
    Send(v, HallRecords::R_LOGIN_CONFIG, HallRecords::LoginConfig(1, 10000, v.script.hongBaoGold));
    Send(v, HallRecords::R_GAME_CONFIG,
         HallRecords::GameConfig(v.script.chips, v.script.kinds, v.script.ratios, v.script.limits));
    if (v.script.joinInResult) {
        // The round the user walks into is being settled: its end comes before the login ends.
        const HallScript::Round& r = v.script.resultRound;
        Send(v, HallRecords::R_GAME_DATA,
             HallRecords::RoundEnd(15, 15, 2, r.cards, r.totals, HallScript::Judge(r.cards)));
    }
    Send(v, HallRecords::R_LOGIN_FINISHED, HallRecords::LoginFinished(v.script.keySwitch ? 1 : 0));
    if (v.script.keySwitch) {
        // The client switches at the frame right after 305: so does the server.
        v.connection->SetKey(v.sessionKey);
        v.underSession = true;
    }
    if (v.script.connectErrorCode != 0) {
        Send(v, HallRecords::R_CONNECT_ERROR, HallRecords::Code(v.script.connectErrorCode));
        return false;
    }
    return true;
}

// Every check comes before the first change, so a refused bet leaves gold, bank and visit as they
// were. It gets no reply; apart from a malformed one, which Handle has already reported, it is
// noted here as a problem.
void HallPeer::OnBet(Visit& v, const HallRequests::Request& bet) {
    if (!bet.ok()) return;  // the layout check named it (a negative bet, no bet)
    if (!v.betting) {
        Problem("bet request while betting is closed");
        return;
    }
    if (v.betThisRound) {
        Problem("a second bet request in one round");
        return;
    }
    // 64 bits, since the sum over the areas can exceed what an int32 holds.
    int64_t sum = 0;
    for (int a = 0; a < kAreas; ++a) {
        // The limit as the client compares it: unsigned, so -1 is no limit.
        if (static_cast<uint32_t>(bet.ints[a]) > static_cast<uint32_t>(v.script.limits[a])) {
            Problem("bet request above the limit of area " + std::to_string(a));
            return;
        }
        sum += bet.ints[a];
    }
    int64_t& gold = Account(v);
    if (sum > gold) {
        Problem("bet request above the user's gold");
        return;
    }
    // Set once the checks have passed, so a refused bet does not use up the round's single bet.
    v.betThisRound = true;
    for (int a = 0; a < kAreas; ++a) v.myBets[a] = bet.ints[a];
    gold -= sum;
    m_bank += sum;
    // Null if the record has already been dropped from the kept ones; the bet counts all the same.
    if (RoundRecord* record = RoundRecordAt(v.recordIndex)) record->myBets = v.myBets;
    Send(v, HallRecords::R_XZ_RESULT, HallRecords::XZResult(AllTotals(v), v.myBets, gold));
}

void HallPeer::OnQuickBuy(Visit& v, uint8_t index) {
    const uint8_t failure = v.script.quickBuyFailure;
    // Index 0 to 5 selects the size of the purchase: index 2 costs 30 gems and brings 30000 gold.
    const int32_t price = 10 * (index + 1);  // as 304 gives them
    if (failure != 0 || index > 5 || v.gems < price) {
        Send(v, HallRecords::R_QUICK_BUY_FAIL, HallRecords::QuickBuyFail(failure != 0 ? failure : 1));
        return;
    }
    const int32_t bought = 10000 * (index + 1);
    int64_t& gold = Account(v);
    v.gems -= price;
    gold += bought;
    // The new amounts first, so that the success shows them.
    Send(v, HallRecords::R_GOLD_GEM, HallRecords::GoldGem(v.gems, gold));
    Send(v, HallRecords::R_QUICK_BUY_SUC, HallRecords::QuickBuySuc(bought));
}

// round is the visit's number of the round just settled, counted from 0, so afterRound 0 means
// after the first. As the number goes up with each round, the offer is made at most once in a
// visit.
void HallPeer::OfferRelief(Visit& v, size_t round) {
    const HallScript::Bankrupt& b = v.script.bankrupt;
    if (!b.offered || round != b.afterRound) return;
    v.reliefOpen = true;
    Send(v, HallRecords::R_BANKRUPT,
         HallRecords::Bankrupt(v.script.myUserId, b.presentGold, b.notices, b.seconds, b.chargeLevel));
}

void HallPeer::OfferInvite(Visit& v, size_t round) {
    const HallScript::Invite& i = v.script.invite;
    if (!i.offered || round != i.afterRound) return;
    // One frame goes out per entry, so a list of {4242, 0} sends two: one naming 4242 and one
    // naming the visit's own user.
    for (int32_t invited : i.invited)
        Send(v, HallRecords::R_INVITE_ME,
             HallRecords::InviteMe(i.gameId, i.inviterId, invited == 0 ? v.script.myUserId : invited, i.inviterName, "",
                                   i.seconds));
}

void HallPeer::OnReceiveBankrupt(Visit& v, bool take) {
    if (!v.reliefOpen) {
        Problem("request 351 without a relief offered, or after its answer");
        return;
    }
    // Closed by a decline as well as a take, so a second 351 is reported and cannot pay the
    // present twice.
    v.reliefOpen = false;
    if (!take) return;
    const int32_t present = v.script.bankrupt.presentGold;
    int64_t& gold = Account(v);
    gold += present;
    Send(v, HallRecords::R_BANKRUPT_PRESENT, HallRecords::BankruptPresent(1, v.script.myUserId, present));
    Send(v, HallRecords::R_GOLD_GEM, HallRecords::GoldGem(v.gems, gold));
}

// Runs the visit's rounds one after another: open betting, place the bots' shares, close, settle,
// then wait out the result time. The lock is held throughout except while Pause waits for a frame.
// During a Pause the client may bet, buy or leave, which is why m_bStop and left are tested again
// before the play goes on.
void HallPeer::Play(std::unique_lock<std::mutex>& lock, Visit& v) {
    Pause(lock, v, v.script.startMs);
    if (v.script.joinInResult) Pause(lock, v, v.script.resultMs);
    HallScript::Round round;
    while (!m_bStop && !v.left && v.script.RoundAt(v.round, round)) {
        v.myBets = Areas{};
        v.betThisRound = false;
        // Takes the next number across all visits; rounds of several clients may interleave in
        // m_rounds.
        v.recordIndex = m_roundsStarted++;
        RoundRecord record;
        record.index = v.round;
        record.goldBefore = Account(v);
        m_rounds.push_back(record);
        if (m_rounds.size() > kKept) m_rounds.pop_front();
        // The bots bet in shares, one share each push interval; a user who
        // joins late finds the first share placed.
        const int pushes = v.script.pushMs > 0 ? std::max(1, v.script.bettingMs / v.script.pushMs) : 1;
        // With a length of 15, a clock of 11 leaves a difference of 4 and is not late; a clock of
        // 10 gives 5 and is.
        const bool late = !(v.script.length - v.script.clock <= 4);
        // k is the number of shares placed so far. With 10 pushes a late round starts at 1 and the
        // loop places the other 9; with a single push a late round starts complete.
        int k = late ? (pushes > 1 ? 1 : pushes) : 0;
        v.totals = HallScript::BotsAt(round, k, pushes);
        v.betting = true;
        Send(v, HallRecords::R_GAME_DATA,
             HallRecords::RoundData(1, v.script.clock, v.script.length, v.script.pushSpace,
                                    HallScript::StartCards(round), AllTotals(v), 0));
        if (!v.script.botLines.empty()) BotLine(v, v.script.botLines[v.round % v.script.botLines.size()]);
        if (v.script.pushMs <= 0) {
            v.totals = HallScript::BotsAt(round, pushes, pushes);
            Send(v, HallRecords::R_XZ_PUSH, HallRecords::AreaTotals(AllTotals(v)));
            Pause(lock, v, v.script.bettingMs);
        } else {
            int waited = 0;
            while (k < pushes && !m_bStop && !v.left) {
                Pause(lock, v, v.script.pushMs);
                waited += v.script.pushMs;
                if (m_bStop || v.left) break;
                v.totals = HallScript::BotsAt(round, ++k, pushes);
                Send(v, HallRecords::R_XZ_PUSH, HallRecords::AreaTotals(AllTotals(v)));
            }
            // Waits out what the pushes left over, so betting still lasts bettingMs: 2500 ms with
            // 1000 ms pushes makes two pushes and a rest of 500. If the single push took longer
            // than bettingMs the value is negative, and Pause returns at once.
            Pause(lock, v, v.script.bettingMs - waited);
        }
        // Closed before the cards go out, so a bet that arrives during the result pause is refused
        // by OnBet.
        v.betting = false;
        // A round broken off here is not settled: a stake already placed stays in m_bank.
        if (m_bStop || v.left) break;
        Send(v, HallRecords::R_XZ_PAUSE, {});
        const HallRecords::Hands hands = HallScript::Judge(round.cards);
        Send(v, HallRecords::R_GAME_DATA,
             HallRecords::RoundEnd(15, 15, v.script.pushSpace, round.cards, AllTotals(v), hands));
        Areas mine{};
        std::array<float, kAreas> outcomes{};
        // Stays within 2147483647, because each return is cut to the room left: with back at
        // 2147483000 the next area can add at most 647.
        int64_t back = 0;
        int64_t& gold = Account(v);
        for (int a = 0; a < kAreas; ++a) {
            const bool won = v.script.Wins(round, hands.winner, a);
            // Filled for every area, with or without a bet: the area's ratio if it won (1 when the
            // ratio is not positive), -1 if it lost.
            outcomes[a] = won ? (v.script.ratios[a] > 0 ? v.script.ratios[a] : 1.0f) : -1.0f;
            if (v.myBets[a] <= 0) continue;
            if (won) {
                // The record holds 32 bits: what comes back is capped there, and so is what is paid.
                const int64_t ret = std::min<int64_t>(v.script.Return(a, v.myBets[a]), kInt32Max - back);
                mine[a] = Cap32(ret);
                back += ret;
            } else {
                // Recorded for the client; no gold moves here, as the stake left the account in
                // OnBet.
                mine[a] = -v.myBets[a];
            }
        }
        gold += back;
        m_bank -= back;
        const int32_t myWin = Cap32(back);
        // The biggest winner: the user when no one else won more, else the best of the others.
        HallScript::Winner big = round.other;
        if (myWin > 0 && myWin > big.win) big = HallScript::Winner{v.script.myUserId, "me", 0, 0, myWin};
        Send(v, HallRecords::R_GAME_RESULT,
             HallRecords::RoundResult(outcomes, mine, myWin, big.userId, big.gender, big.faceId, big.name, big.win));
        Send(v, HallRecords::R_GOLD_GEM, HallRecords::GoldGem(v.gems, gold));
        // Both offers compare with the round just finished, so they must come before v.round is
        // raised.
        OfferRelief(v, v.round);
        OfferInvite(v, v.round);
        v.winners.push_back(hands.winner);
        // Looked up afresh, because rounds started by other visits during the betting pauses may
        // have pushed this record out.
        if (RoundRecord* done = RoundRecordAt(v.recordIndex)) {
            done->myResults = mine;
            done->myWin = myWin;
            done->goldAfter = gold;
            done->finished = true;
        }
        ++m_roundsFinished;
        // Wakes WaitRounds. The lock is still held, so a waiter sees the finished record together
        // with the new count.
        m_changed.notify_all();
        ++v.round;
        Pause(lock, v, v.script.resultMs);
    }
}

// Sends to every logged-in visit, the sender's own included. The caller holds m_mutex, so OnClose
// cannot erase an entry during the walk; a failed send marks that visit as left but keeps it in
// the map.
void HallPeer::Relay(uint32_t command, const Bytes& data) {
    for (auto& entry : m_visits) {
        Visit& other = *entry.second;
        if (other.loggedIn && !other.left) Send(other, command, data);
    }
}

// Turns a scripted line into the frame a real user's request would cause, picked by the line's
// command; other commands send nothing. It reaches all logged-in clients, not just the visit whose
// round triggered it.
void HallPeer::BotLine(Visit& v, const HallScript::ChatLine& line) {
    (void)v;
    if (line.command == 322)
        Relay(HallRecords::R_COMMON_CHAT, HallRecords::UserChat(line.userId, line.name, line.index));
    else if (line.command == 323)
        Relay(HallRecords::R_INPUT_CHAT, HallRecords::InputChat(line.userId, line.name, line.text));
    else if (line.command == 324)
        Relay(HallRecords::R_VOICE, HallRecords::Voice(line.userId, line.name, line.text));
    else if (line.command == 362)
        Relay(HallRecords::R_HONG_BAO, HallRecords::HongBao(line.userId, line.text));
}

// Handles the chat, list, red packet and history requests. Handle passes on well-formed requests
// alone, so the fields read here have been through the layout check.
void HallPeer::OnLounge(Visit& v, const HallRequests::Request& r) {
    if (!v.loggedIn) {
        Problem("request " + std::to_string(r.command) + " before the hall login");
        return;
    }
    const HallScript& s = v.script;
    switch (r.command) {
        case 322:
            if (r.ints[0] < 0 || r.ints[0] > 23) {
                Problem("emoji index " + std::to_string(r.ints[0]) + " not 0..23");
                return;
            }
            Relay(HallRecords::R_COMMON_CHAT, HallRecords::UserChat(s.myUserId, s.myName, r.ints[0]));
            break;
        case 323:
            Relay(HallRecords::R_INPUT_CHAT, HallRecords::InputChat(s.myUserId, s.myName, r.text));
            break;
        case 324:
            // The request names its own speaker, so the id is compared with the visit's user
            // before the voice is relayed under that user's name.
            if (r.ints[0] != s.myUserId) {
                Problem("voice request of user " + std::to_string(r.ints[0]) + ", not the signed-in user");
                return;
            }
            Relay(HallRecords::R_VOICE, HallRecords::Voice(s.myUserId, s.myName, r.text));
            break;
        case 360:
            Send(v, HallRecords::R_ONLINE_NUM, HallRecords::OnlineNum(s.onlineUsers));
            break;
        case 370:
            Send(v, HallRecords::R_USER_LIST_START, {});
            for (const Bytes& chunk : s.UserChunks(Account(v))) Send(v, HallRecords::R_USER_LIST_DATA, chunk);
            Send(v, HallRecords::R_USER_LIST_END, {});
            break;
        case 361: {
            // Every other user gets the packet's gold: the sender pays it to the bank.
            const int64_t total = static_cast<int64_t>(s.hongBaoGold) * std::max(0, s.onlineUsers - 1);
            int64_t& gold = Account(v);
            // With 5 users online and 100 gold each, total is 4 * 100 = 400: a balance of 399
            // fails and one of 400 is enough. With fewer than 2 users there is no one to receive
            // it.
            if (s.onlineUsers < 2 || gold < total) {
                Send(v, HallRecords::R_HONG_BAO_FAIL, HallRecords::HongBaoFail(s.myUserId));
                break;
            }
            gold -= total;
            m_bank += total;
            Relay(HallRecords::R_HONG_BAO,
                  HallRecords::HongBao(s.myUserId, s.myName + " sent a red packet of " + std::to_string(total)));
            Send(v, HallRecords::R_GOLD_GEM, HallRecords::GoldGem(v.gems, gold));
            break;
        }
        case 410: {
            std::vector<uint8_t> codes = s.history;
            codes.insert(codes.end(), v.winners.begin(), v.winners.end());
            // Keeps the newest 255 codes: 250 scripted ones and 10 of this visit's winners make
            // 260, so the 5 oldest go. The scripted history is copied first, so the script itself
            // stays unchanged.
            if (codes.size() > 255) codes.erase(codes.begin(), codes.end() - 255);
            Send(v, HallRecords::R_HISTORY, HallRecords::History(codes));
            break;
        }
        default:
            break;
    }
}

}  // namespace peer
