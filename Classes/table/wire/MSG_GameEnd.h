#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 8: the hand ends. Kept whole by the table logic.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameEnd {
    static constexpr size_t kSize = 646;

    struct PotWinners {
        uint8_t count = 0;  // chairs in use
        uint8_t chairs[9] = {};
    };

    uint8_t endKind = 0;           // at 9, 1 = won without showdown
    uint8_t potCount = 0;          // at 10
    uint8_t handType[9] = {};      // at 16 + i, hand type per chair (0..10)
    uint8_t holeCards[9][2] = {};  // at 25 + 2i
    uint8_t bestCards[9][5] = {};  // at 43 + 5i
    PotWinners winners[9];         // at 376 + 10p: count, then nine chairs
    int32_t win[9] = {};           // at 538 + 4i
    int32_t chipsLeft[9] = {};     // at 574 + 4i, 0 = out of a tournament
    int32_t bounty[9] = {};        // at 610 + 4i, tournament bounty

    // Kind 2 or more is a showdown; 1 (won without one) and anything below
    // is not. The queue, the showdown display and the fun statuses agree.
    bool isShowdown() const { return endKind >= 2; }

    // Reads a record of at least kSize bytes; false (out untouched) when fewer
    // bytes arrived, more than nine pots are named, or a pot of the record
    // names more than nine winners. A winner chair outside 0..8 is left out
    // of its pot's list (the rest keep their order). A hand type above the
    // royal flush reads as 0 (no hand).
    static bool read(const uint8_t* data, size_t len, MSG_GameEnd& out);
};
