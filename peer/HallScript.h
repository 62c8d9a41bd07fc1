#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "peer/HallRecords.h"

namespace peer {

// One hall visit as the hall server plays it: the user's record, whether 305
// switches the cipher, and the rounds (401 kind 1, 402, the betting time in
// which 420 is answered by 421, 403, 401 kind 2, 404, 320), with the pauses
// between them in real milliseconds. The hands are real: the peer judges
// each side's best five with its own evaluator (TableScript::Evaluate).
struct HallScript {
    static constexpr int kAreas = 7;

    // The round's biggest winner among the other users (id 0: none of them won).
    struct Winner {
        int32_t userId = 0;
        std::string name;
        uint8_t gender = 0;
        int32_t faceId = 0;
        int32_t win = 0;
    };
    struct Round {
        std::array<uint8_t, 9> cards{};        // five public, the banker's two, the player's two
        int publicShown = 0;                   // public cards face up from the round start (0 to 5)
        std::array<int32_t, kAreas> totals{};  // the other users' bets
        Winner other;                          // the best of the other users
    };

    int32_t myUserId = 1;
    int32_t gems = 20;
    int64_t gold = 100000;
    bool keySwitch = true;
    uint16_t clock = 20;   // seconds left on the round start's clock (below length - 4: a late join)
    uint16_t length = 24;  // the betting phase's length
    int bettingMs = 300;   // from the round start to the pause 403
    int resultMs = 200;    // from the round end to the next round
    int startMs = 0;       // from 305 to the first round (0: right after it)
    std::vector<Round> rounds;
    bool endless = false;  // the rounds again and again

    // Instead of a visit: the login refused by 302 with this code (0: not refused).
    int32_t loginFailCode = 0;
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

    // n rounds of real hands dealt from a shuffled deck.
    static HallScript Rounds(int n);
    // Endless rounds at a pace a person can follow.
    static HallScript Endless(int bettingMs, int resultMs);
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
    // Payout per unit bet on the winning area: tie 8, the others 1.
    static int32_t Ratio(int area) { return area == 1 ? 8 : 1; }
};

}  // namespace peer
