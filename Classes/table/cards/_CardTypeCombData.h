#pragma once

#include <cstdint>

// The result of evaluating a hand: its type (0 when nothing was evaluated)
// and the cards that make it, best first.
struct _CardTypeCombData {
    uint8_t type = 0;
    uint8_t cards[7] = {0, 0, 0, 0, 0, 0, 0};
    uint8_t count = 0;  // entries of cards in use, 0..5
};
