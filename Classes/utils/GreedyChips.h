#pragma once

#include <cstdint>
#include <vector>

// The greedy cut of an amount into chips, shared by the table's stacks and
// the hall's heaps: the values are walked from the largest down, each taking
// as many chips as the rest of the amount holds. What no value reaches makes
// no chip; values of 0 or less are skipped. At most maxChips are taken, so a
// huge amount never makes an endless heap.
class GreedyChips {
public:
    GreedyChips() = delete;
    // values[0..count) smallest first; writes the chips' value indexes,
    // largest first, and returns their count.
    static int build(long long amount, const int32_t* values, int count, int maxChips, int* indices);
    static std::vector<int> build(long long amount, const int32_t* values, int count, int maxChips);
};
