#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peer/frame/FramePeer.h"
#include "peer/frame/GameSide.h"
#include "peer/hall/HallRecords.h"
#include "peer/hall/HallRequests.h"
#include "peer/hall/HallScript.h"
#include "peer/login/LoginPeer.h"

namespace peer {

// The game server's betting-hall side, on a FramePeer shared with the login
// and table sides (a connection whose login was 300 is the hall's). Each
// hall login starts a visit played from a HallScript: 303, 304, 400, 305
// (with the key-switch byte set the frames after it go out under the session
// key), then the rounds. Every request is checked against its layout and
// kept; 100 is answered with an empty body, 420 by 421 (once a round, while
// betting is open, each area within its limit and the sum within the user's
// gold; otherwise a problem is recorded and nothing answered), 410, 360, 370
// and 361 by their records, 340 (quick buy) by 320 and 341 or by 342, 351 (the
// relief the script offers by 350) by 352 and 320, and 321 by 101 (room
// closed) before the connection is closed. Each user's gold is an account kept
// across visits; rounds are settled by the script's payout rule and end with 320.
//
// Handlers run on the connection's thread of the FramePeer; the readers may
// be called from any thread. Stop() before the FramePeer stops. The requests,
// frames sent and problems are read as GameSide keeps them.
struct HallVisitState;
class HallPeer : public GameSide<HallPeer, HallRequests::Request, HallVisitState> {
public:
    using Areas = HallRecords::Areas;
    struct RoundRecord {
        size_t index = 0;
        Areas myBets{};
        Areas myResults{};       // as 404 gave them
        int32_t myWin = 0;       // what came back
        int64_t goldBefore = 0;  // the account at the round start
        int64_t goldAfter = 0;   // and as 320 gave it
        bool finished = false;
    };
    using Script = std::function<HallScript(const HallRequests::Request& login)>;

    explicit HallPeer(FramePeer& frames);
    ~HallPeer();
    HallPeer(const HallPeer&) = delete;
    HallPeer& operator=(const HallPeer&) = delete;

    void SetScript(Script script);
    void SetScript(const HallScript& script);
    // The session key the login side issued, which 300 must carry (null or
    // "": any key).
    void SetIssuedKey(std::function<std::string()> issued);
    // False: keep-alives get no answer (a silent server).
    void SetAnswerHeart(bool answer);
    // A local run: the login side signs any user in as it does by default,
    // and the hall expects the session key it issued and plays endless
    // rounds for that user at the pace of the desk: betting until the round's
    // clock has run out and two seconds more for the bet the clock's end
    // sends, the result for as long as its steps take; the bots' bets pushed
    // every second. A client whose clock runs `timeScale` times faster than
    // real time gets its rounds that much sooner.
    static constexpr int kLocalBettingMs = 23000;
    static constexpr int kLocalResultMs = 24000;
    // With `relief`, 350 (five seconds) after the result of this round (0-based): the
    // rounds before leave time for a visit to the shop. With `shortResult` the next round
    // comes HallScript::kShortResultMs after the result instead.
    // With `invite`, a friend's invitation (381) after the first round's result (HallScript::Invite).
    static constexpr size_t kLocalReliefRound = 3;
    void ServeSignedIn(LoginPeer& login, double timeScale = 1.0, bool relief = false, bool shortResult = false,
                       bool invite = false);

    // The last kKept rounds are kept, as the requests and frames are.
    std::vector<RoundRecord> Rounds() const;
    size_t RoundsFinished() const;
    // The account of a user (the script's gold before its first visit).
    int64_t Gold(int32_t userId) const;
    bool FindGold(int32_t userId, int64_t& gold) const;
    // What the bank holds of the bets; the accounts and the bank together
    // always hold the gold the accounts started with (Issued).
    int64_t Bank() const;
    int64_t Issued() const;

    bool WaitRounds(size_t count, int timeoutMs = 3000) const;

private:
    friend class GameSide<HallPeer, HallRequests::Request, HallVisitState>;
    using Visit = HallVisitState;
    void Handle(std::unique_lock<std::mutex>& lock, Visit& v, const Frame& frame, bool nested);
    bool OnLogin(Visit& v, const HallRequests::Request& login);
    void OnBet(Visit& v, const HallRequests::Request& bet);
    void OnQuickBuy(Visit& v, uint8_t index);
    void OnReceiveBankrupt(Visit& v, bool take);
    // 350 after the round the script names.
    void OfferRelief(Visit& v, size_t round);
    void OfferInvite(Visit& v, size_t round);
    void Play(std::unique_lock<std::mutex>& lock, Visit& v);
    bool Send(Visit& v, uint32_t command, const Bytes& data);
    // The chat, the user list, red packets and the trend.
    void OnLounge(Visit& v, const HallRequests::Request& request);
    // To every signed-in hall client.
    void Relay(uint32_t command, const Bytes& data);
    void BotLine(Visit& v, const HallScript::ChatLine& line);
    int64_t& Account(Visit& v);
    Areas AllTotals(const Visit& v) const;
    // The kept record of the round started as the index-th of the run, or null.
    RoundRecord* RoundRecordAt(size_t index);

    bool m_answerHeart = true;
    Script m_script;
    std::function<std::string()> m_issued;
    std::deque<RoundRecord> m_rounds;
    size_t m_roundsStarted = 0;
    size_t m_roundsFinished = 0;
    std::map<int32_t, int64_t> m_accounts;
    int64_t m_bank = 0;
    int64_t m_issuedGold = 0;
};

}  // namespace peer
