#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace peer {

// One hall visit as the hall server plays it: the user's record, whether 305
// switches the cipher, and the rounds (401 kind 1, 402, the betting time in
// which 420 is answered by 421, 403, 401 kind 2, 404, 320), with the pauses
// between them in real milliseconds.
struct HallScript {
    static constexpr int kAreas = 7;

    struct Round {
        std::array<uint8_t, 9> cards{};        // five public, the banker's two, the player's two
        uint8_t winner = 1;                    // 0 tie, 1 banker, 2 player
        std::array<int32_t, kAreas> totals{};  // the other users' bets
    };

    int32_t myUserId = 1;
    int32_t gems = 20;
    int64_t gold = 100000;
    bool keySwitch = true;
    uint16_t clock = 20;   // seconds left on the round start's clock
    uint16_t length = 24;  // the betting phase's length
    int bettingMs = 300;   // from the round start to the pause 403
    int resultMs = 200;    // from the round end to the next round
    int startMs = 0;       // from 305 to the first round (0: right after it)
    std::vector<Round> rounds;
    bool endless = false;  // the rounds again and again

    // n rounds with distinct cards and winners.
    static HallScript Rounds(int n);
    // Endless rounds at a pace a person can follow.
    static HallScript Endless(int bettingMs, int resultMs);
    // The round to play as the i-th (0-based); false when there is none.
    bool RoundAt(size_t i, Round& out) const;
};

}  // namespace peer
