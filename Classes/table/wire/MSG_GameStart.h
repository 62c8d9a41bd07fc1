#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 3: a hand starts.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameStart {
    static constexpr size_t kSize = 122;

    uint8_t dealerChair = 0;      // at 9, check before indexing: may name no chair
    uint8_t lastOp[9] = {};       // at 12 + 1i, i < 9
    uint8_t holeCards[2] = {};    // at 21 + 1i, i < 2, my two hole cards
    int32_t bets[9] = {};         // at 23 + 4i, i < 9
    int32_t stacks[9] = {};       // at 59 + 4i, i < 9
    uint8_t inHand[9] = {};       // at 95 + 1i, i < 9
    int32_t pot = 0;              // at 104
    int32_t bigBlind = 0;         // at 108
    int32_t smallBlind = 0;       // at 112
    uint8_t presetBoard[6] = {};  // at 116 + 1i, i < 6, first byte 0 = none

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived. A dealer chair outside 0..8 is kept: the hand starts without its dealer.
    static bool read(const uint8_t* data, size_t len, MSG_GameStart& out);
};
