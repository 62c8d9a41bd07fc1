#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peer {

class LobbyPeer;

// The lobby server's slot machine and jackpot pool, seeded: a fresh deck each round,
// the server's own hand types and wins, one user's gold and gems, the shared pool with
// its two cards. Written from the machine's lobby messages (keys and meanings), not
// from the client's decoders. Every request is checked (session first, the round's
// state, the wager, the card index, the gold); a bad one gets a failure reply and is
// listed in Errors(). Thread-safe: the peer's serving threads and its pusher call it.
class SlotScript {
public:
    // Hand types: 0 nothing, 1 both high (ten or better), 2 suited, 3 a pair,
    // 4 a pair of aces, 5 the pool's two cards (the jackpot).
    static constexpr int kJackpotType = 5;
    static constexpr int kMinGold = 1000;
    static constexpr int kGradeGemCost = 20;
    static constexpr int kMaxLevel = 3;

    SlotScript(unsigned seed, int64_t gold, int gems, int64_t pool);
    ~SlotScript();
    SlotScript(const SlotScript&) = delete;
    SlotScript& operator=(const SlotScript&) = delete;

    // Answers "SlotsInitReq" to "SlotsGradeReq", "joinOnlineGoldReq" and "leaveOnlineGoldReq".
    void Register(LobbyPeer& lobby);
    // The replies to one request text (what Register installs).
    std::vector<std::string> Answer(const std::string& request);

    // The server's jackpot draw: the end (1-based count of ends) that wins the pool whatever
    // its hand, as a hand of the pool's two cards always does. The end reply then comes with
    // "OGPAwardPush" (the pool, to the winner), "SlotsAwardPush" (the news) and a new pool
    // in "OGPStartPush". 0: only the pool's hand wins it.
    void AwardJackpotAtEnd(int end);
    // Pushes "OGPChangePush" to the clients every `seconds` (the pool grows a little).
    void StartPushing(LobbyPeer& lobby, double seconds);
    void StopPushing();

    // The push texts as the script sends them.
    std::string ChangePush();
    std::string StartPush();

    int64_t Gold() const;
    int Gems() const;
    int64_t Pool() const;
    int Ends() const;
    std::vector<std::string> Errors() const;

    // The server's hand type of two card bytes against the pool's cards.
    static int HandType(int a, int b, int poolA, int poolB);
    // Gold won for a type at a wager (the jackpot's pool is paid by its award).
    static int64_t WinFor(int type, int wager);

private:
    std::string Fail(const std::string& type, const std::string& why);
    std::string InitReply();
    std::string Start(int wager);
    std::string Change(int index);
    std::vector<std::string> End();
    std::string Grade();
    std::string Join();
    int Draw(std::initializer_list<int> except);
    unsigned Next();

    mutable std::mutex m_mutex;
    uint64_t m_seed;
    int64_t m_gold;
    int m_gems;
    int64_t m_pool;
    int m_poolCards[2];
    int m_level = 1;
    std::vector<int> m_wagers{100, 500, 1000};
    bool m_roundOpen = false;
    int m_wager = 0;
    int m_changes = 0;
    int m_cards[2] = {0, 0};
    int m_ends = 0;
    int m_jackpotEnd = 0;
    std::vector<std::string> m_errors;

    std::thread m_pusher;
    std::condition_variable m_wake;
    bool m_stopPushing = false;
};

}  // namespace peer
