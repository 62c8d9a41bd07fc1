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
#include <utility>
#include <vector>

#include "peer/frame/FramePeer.h"
#include "peer/frame/GameSide.h"
#include "peer/table/TableRecords.h"
#include "peer/table/TableRequests.h"
#include "peer/table/TableScript.h"

namespace peer {

// The game server's poker-table side, on a FramePeer shared with the login
// side. Each client's table login (3001/3002) starts a visit played from a
// TableScript: the login records, 3005 (after which the connection is under
// the session key the login carried), the desk, then the hands, frame after
// frame, stopping only where the client must act. Every request is checked
// against its layout and kept; 100 is answered with an empty body, 4040 (quick
// buy) with 3504 and 4041 or with 4042, 5301 (the relief) as the script says.
//
// Handlers run on the connection's thread of the FramePeer; the readers below
// may be called from any thread. A test typically:
//   peer::FramePeer frames(key); peer::TablePeer table(frames);
//   table.SetScript(peer::TableScript::Showdown3()); frames.Start();
//   ... the client logs in and plays; table.WaitClientTurn() before it acts ...
//   table.WaitHandsFinished(1); table.Hands()[0].pots; table.Requests(4003);
//   table.Problems() empty; then table.Stop(); frames.Stop() (in this order).
// The first login on a connection gets 3005 with the key-switch byte set
// (TableScript::keySwitch); the frames after it go out under the session key.
// The requests, frames sent and problems are read as GameSide keeps them.
struct TableVisitState;
class TablePeer : public GameSide<TablePeer, TableRequests::Request, TableVisitState> {
public:
    static constexpr int kChairs = TableScript::kChairs;
    using Chips = std::array<int32_t, kChairs>;
    // How a hand went, as the server counted it.
    struct HandRecord {
        size_t index = 0;
        bool finished = false;
        bool aborted = false;  // the client left before the end
        uint8_t endKind = 0;   // 1: won without showdown
        std::vector<int32_t> pots;
        std::vector<std::vector<int>> winners;
        Chips contributed{};  // what each seat put in (so far, for an aborted hand)
        Chips win{};
        Chips stacks{};  // after the hand
        int open = 0;    // board cards open at the end
        std::array<uint8_t, 5> board{};
    };
    using Script = std::function<TableScript(const TableRequests::Request& login)>;

    // Registers every table command on frames (before frames.Start()).
    explicit TablePeer(FramePeer& frames);
    ~TablePeer();
    TablePeer(const TablePeer&) = delete;
    TablePeer& operator=(const TablePeer&) = delete;

    // The visit of each next login (default: Endless(0)).
    void SetScript(Script script);
    void SetScript(const TableScript& script);
    // What a local run's table plays besides its hands.
    struct LocalFeatures {
        bool shopRun = false;  // TableScript::ShopRun's: hands, a bust as hand bustHand (0-based), the relief
        bool props = false;    // the props of TableScript::AddProps
        size_t bustHand = 2;
        int32_t cupAfterHand = 0;   // the cup of TableScript::cup ends that hand (0: none)
        bool presents = false;      // the bots answer the client's presents (TableScript::presentBots)
        bool chat = false;          // the bots answer the client's chat (TableScript::chatBots)
        int32_t lotteryTarget = 0;  // hands to the lottery's draw (0: no lottery)
        // Seven friends to invite from the empty last chair; the one invited invites the
        // client back (after a stranger), and the client following that friend (3002) finds
        // the friend in that chair.
        bool invite = false;
    };
    // The visit a local run plays: endless hands against bots at a pace a
    // person can follow, the client named as the login server signed it in
    // (userOf gives its user id and name; null keeps the defaults).
    static Script LocalPlay(std::function<bool(int32_t& userId, std::string& name)> userOf,
                            const LocalFeatures& features);
    static Script LocalPlay(std::function<bool(int32_t& userId, std::string& name)> userOf) {
        return LocalPlay(std::move(userOf), LocalFeatures());
    }
    // A table login is refused with 3004 and this code (0: accepted).
    void SetLoginFailure(int32_t code);
    // The next keep-alive answer goes out behind count frames of command (no data).
    void SetHeartBurst(uint32_t command, size_t count);
    std::vector<HandRecord> Hands() const;
    size_t HandsFinished() const;
    // True while a visit waits for the client's action.
    bool WaitingForClient() const;

    // Waits (at most timeoutMs) until the condition holds.
    bool WaitClientTurn(int timeoutMs = 3000) const;
    bool WaitHandsFinished(size_t count, int timeoutMs = 3000) const;

private:
    friend class GameSide<TablePeer, TableRequests::Request, TableVisitState>;
    using Visit = TableVisitState;
    void OnLogin(PeerConnection& connection, Visit& v, const TableRequests::Request& login);
    void OnAction(Visit& v, const TableRequests::Request& request);
    void OnQuickBuy(Visit& v, uint8_t index);
    void OnReceiveBankrupt(Visit& v, bool take);
    // 4070: a present is paid from the gold (3504) and, like a friend request, comes back as 4071.
    void OnPresent(Visit& v, const TableRequests::Request& request);
    // 5201 at the target: the prizes (5202).
    void OnLotteryDraw(Visit& v);
    // 5400: the script's result (5401) for a friend of its list.
    void OnInvite(Visit& v, int32_t friendId);
    // 4012: refused by the script's code, by the rules (4013), or served: the units
    // taken (gems bought at the price when short, then 3504), 4014 and 4003 sub 10.
    void OnProp(Visit& v, const TableRequests::Request& request);
    void OnChat(Visit& v, const TableRequests::Request& request);
    // 4060: 4061, the new table's seats, 4062; in a tournament only once it is over, and
    // then the same tournament again.
    void OnChangeDesk(std::unique_lock<std::mutex>& lock, Visit& v, bool nested);
    // 107: 108, then the new room's 3005 and seats (normal rooms only).
    void OnChangeRoom(std::unique_lock<std::mutex>& lock, Visit& v, const TableRequests::Request& request, bool nested);
    // The running hand ends where it is; every seat is announced again.
    void AbortHand(Visit& v);
    // Loads the next hand (its seats; then 4062 for a change of table) and plays on
    // unless a play is running.
    void Reseat(std::unique_lock<std::mutex>& lock, Visit& v, bool nested, bool changeDesk);
    void BeginMatch(Visit& v);
    // A tournament's ranking after a hand (4003 sub 9), with the end flag after its last.
    void SendRanking(Visit& v, const Chips& left);
    static void LocalInvitations(TableScript& t, const TableRequests::Request& login);
    bool RefuseProp(Visit& v, const std::string& problem);
    void SendPropCatalogue(Visit& v);
    void BotChangesCard(Visit& v);
    bool Send(Visit& v, uint32_t command, const Bytes& data);
    void Handle(std::unique_lock<std::mutex>& lock, Visit& v, const Frame& frame, bool nested);

    void Play(std::unique_lock<std::mutex>& lock, Visit& v);
    bool StartHand(Visit& v);
    void RunStep(std::unique_lock<std::mutex>& lock, Visit& v, const TableScript::Step& step);
    void TurnStart(Visit& v, int chair);
    void Apply(Visit& v, int chair, uint8_t op, int32_t amount, bool fromClient);
    uint8_t BotChoice(Visit& v, int chair);
    int NextToAct(const Visit& v) const;
    int LiveCount(const Visit& v) const;
    void EndStreet(Visit& v);
    void EndHand(Visit& v);
    void SendSnapshot(Visit& v);
    std::vector<std::pair<int32_t, std::vector<int>>> Pots(const Visit& v, bool collectedOnly) const;

    Script m_script;
    int32_t m_loginFailure = 0;
    uint32_t m_burstCommand = 0;
    size_t m_burstCount = 0;
    std::vector<HandRecord> m_hands;
};

}  // namespace peer
