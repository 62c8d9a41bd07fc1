#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 21: a hand is running when the user enters.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GS_GAME {
    static constexpr size_t kSize = 197;

    int32_t smallBlind = 0;     // at 12
    int32_t bigBlind = 0;       // at 16
    uint8_t inHand[9] = {};     // at 20 + 1i, i < 9
    int32_t roundBets[9] = {};  // at 65 + 4i, i < 9
    int32_t stacks[9] = {};     // at 101 + 4i, i < 9
    int32_t pots[9] = {};       // at 137 + 4i, i < 9
    uint8_t potCount = 0;       // at 173
    uint8_t dealerChair = 0;    // at 174, check before indexing: may name no chair
    uint8_t holeCards[2] = {};  // at 177 + 1i, i < 2
    uint8_t actingChair = 0;    // at 180, check before indexing: may name no chair
    uint8_t board[6] = {};      // at 182 + 1i, i < 6: the count of open cards, then the cards
    uint8_t lastOp[9] = {};     // at 188 + 1i, i < 9

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived or more than nine pots are named. A dealer chair
    // outside 0..8 is kept: the hand is shown without its dealer button.
    static bool read(const uint8_t* data, size_t len, MSG_GS_GAME& out);
};
