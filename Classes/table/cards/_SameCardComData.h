#pragma once

#include <cstdint>

// Rank groups of a sorted card list. group[0] holds the single cards, group[1]
// the pairs, group[2] the sets of three and group[3] the fours; count is the
// number of cards stored in the record, not the number of groups.
struct _SameCardComData {
    struct Record {
        uint8_t count = 0;
        uint8_t cards[7] = {0, 0, 0, 0, 0, 0, 0};
    };
    Record group[4];
};
