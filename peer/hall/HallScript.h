#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "peer/hall/HallRecords.h"

namespace peer {

// One hall visit as the hall server plays it: the user's record, whether 305
// switches the cipher, the table rules of 400, and the rounds (401 kind 1,
// the bots' 402 every push interval while betting is open, in which 420 is
// answered by 421, 403, 401 kind 2, 404, 320), with the pauses between them
// in real milliseconds. The hands are real: the peer judges each side's best
// five with its own evaluator (TableScript::Evaluate).
//
// Payout rule (the hall's own, from the ratios it sends in 400): an area wins
// when it is the winner's area (0 when the player wins, 2 when the banker
// wins, 1 on a tie) or is in the round's side wins (areas 3..6); every other
// area loses. A bet b on a winning area comes back with b x ratio on top
// (the float ratio taken in double, truncated toward zero), a bet on a losing
// area is kept by the bank. In 404 my result on an area is what comes back
// (above 0) or the bet lost (below 0), 0 without a bet, my total win the sum
// of what comes back, and the outcome of an area +ratio when it won and -1
// when it lost. So the gold after 421 plus my total win is the gold of 320,
// and the user's gold plus the bank's stays what it was.
struct HallScript {
    static constexpr int kAreas = 7;
    using Areas = std::array<int32_t, kAreas>;

    // The round's biggest winner among the other users (id 0: none of them won).
    struct Winner {
        int32_t userId = 0;
        std::string name;
        uint8_t gender = 0;
        int32_t faceId = 0;
        int32_t win = 0;
    };
    struct Round {
        std::array<uint8_t, 9> cards{};  // five public, the banker's two, the player's two
        int publicShown = 0;             // public cards face up from the round start (0 to 5)
        uint8_t sideWins = 0;            // bit a: side area a (3..6) wins
        Areas totals{};                  // the bots' bets once betting closes
        Winner other;                    // the best of the other users
    };

    int32_t myUserId = 1;
    int32_t gems = 20;
    int64_t gold = 100000;  // the account's gold at its first visit; later visits keep the account's
    bool keySwitch = true;
    uint16_t clock = 20;     // seconds left on the round start's clock (below length - 4: a late join)
    uint16_t length = 24;    // the betting phase's length
    uint16_t pushSpace = 2;  // the push interval the round start names (seconds)
    int bettingMs = 300;     // from the round start to the pause 403
    int pushMs = 0;          // between the bots' 402 pushes (0: one push right after the round start)
    int resultMs = 200;      // from the round end to the next round
    int startMs = 0;         // from 305 to the first round (0: right after it)
    std::array<int32_t, 5> chips{1000, 5000, 10000, 50000, 100000};
    std::array<uint16_t, kAreas> kinds{1, 2, 3, 4, 5, 6, 7};
    std::array<float, kAreas> ratios{1.0f, 8.0f, 1.0f, 2.0f, 3.0f, 3.0f, 2.0f};
    Areas limits{1000000, 100000, 1000000, 50000, 50000, 50000, 50000};
    std::vector<Round> rounds;
    bool endless = false;  // the rounds again and again
    // Quick buy (340), item i of 304 costing 10 (i + 1) gems for 10,000 (i + 1) gold:
    // 0 sells it (320, then 341) while the gems cover it, else refuses with 342
    // reason 1; any other value refuses with 342 of that reason.
    uint8_t quickBuyFailure = 0;
    // The relief: with `offered`, 350 goes after the result of round `afterRound`
    // (0-based); 351 with 1 then gives the present (352 result 1, then 320), with 0
    // nothing.
    struct Bankrupt {
        bool offered = false;
        size_t afterRound = 0;
        int32_t presentGold = 3000;
        int32_t notices = 0;
        int32_t seconds = 3;
        int32_t chargeLevel = 1;
    };
    Bankrupt bankrupt;
    // An invitation: with `offered`, 381 goes after the result of round `afterRound`
    // (0-based), from the inviter to a table of gameId, for each of `invited` in order
    // (0: the client), closing after `seconds`.
    struct Invite {
        bool offered = false;
        size_t afterRound = 0;
        int32_t gameId = 101;
        int32_t inviterId = 2001;
        std::string inviterName = "Mia";
        std::vector<int32_t> invited{0};
        int32_t seconds = 20;
    };
    Invite invite;

    // The hall's chat, users and trend. The name the server relays the user's lines under.
    std::string myName = "dravo";
    // A bot's line (322 emoji index, 323 text, 324 voice clip, 362 a red packet's notice), one
    // after each round start in turn.
    struct ChatLine {
        uint32_t command = 323;
        int32_t userId = 0;
        std::string name;
        int32_t index = 0;
        std::string text;
    };
    std::vector<ChatLine> botLines;
    // The users in the hall (360, and the user and bots 370 lists).
    int32_t onlineUsers = 40;
    // Each receiver's gold of a red packet (304 at 109; the least usable gold at 113 is ten of them).
    int32_t hongBaoGold = 1000;
    // The trend 410 gives before this visit's rounds are added.
    std::vector<uint8_t> history = History29();
    // The bots' lines: a text, a red packet, a voice clip with a digit stamp, emoji 5, a clip
    // stamped "../x", emoji 99.
    static std::vector<ChatLine> BotChat();
    // 29 codes of past rounds.
    static std::vector<uint8_t> History29();
    // The 372 bodies of the user list: the user and onlineUsers - 1 bots, in three chunks, the
    // second with a 2-byte remainder that is not a user.
    std::vector<Bytes> UserChunks(int64_t myGold) const;

    // Instead of a visit: the login refused by 302 with this code (0: not refused).
    int32_t loginFailCode = 0;
    // Instead of a visit: the connection closed once the login is read, unanswered.
    bool closeAfterLogin = false;
    // After 303, instead of the rest of the visit: this many 320 of 4 bytes, too
    // short for its 12-byte record, as a broken server sends them.
    int shortReplies = 0;
    // After 303, instead of the rest of the visit: 110 saying the user plays
    // elsewhere (kind 0: no).
    int32_t otherGameKind = 0;
    int32_t otherGameId = 0;
    // After 305, instead of the rounds: 101 with this code (0: none).
    int32_t connectErrorCode = 0;
    // The user arrives in a round's result phase: its end record (401 kind 2)
    // comes before 305, and the rounds follow after resultMs.
    bool joinInResult = false;
    Round resultRound;

    // n rounds of real hands dealt from a shuffled deck, with side wins every other round.
    static HallScript Rounds(int n);
    // Endless rounds at a pace a person can follow.
    static HallScript Endless(int bettingMs, int resultMs);
    // A short result phase: the next round this long after the result (404), as a server may
    // start it while the client's result steps still run (the win is counted in some 16 s after).
    static constexpr int kShortResultMs = 5000;
    // The round to play as the i-th (0-based); false when there is none.
    bool RoundAt(size_t i, Round& out) const;

    // Nine different cards from a deck shuffled by the seed.
    static std::array<uint8_t, 9> Deal(uint32_t seed);
    // Each side's best five of its two cards and the five public ones, the
    // hand types (1 high card .. 10 royal flush) and the winner.
    static HallRecords::Hands Judge(const std::array<uint8_t, 9>& cards);
    // The start record's cards: both sides' cards and the public cards shown.
    static std::array<uint8_t, 9> StartCards(const Round& round);
    // The area that wins for a winner code: 0 player, 1 tie, 2 banker.
    static int WinningArea(uint8_t winner) { return winner == 2 ? 0 : (winner == 0 ? 1 : 2); }

    // The payout rule above, for a round of the given winner code.
    bool Wins(const Round& round, uint8_t winner, int area) const;
    // What a winning bet brings back (the bet and its win).
    int64_t Return(int area, int32_t bet) const;
    // The bots' totals at push k of n (k = 0 at the round start, n when betting closes).
    static Areas BotsAt(const Round& round, int k, int n);
};

}  // namespace peer
