/*
 * Cuts an amount greedily: each usable value takes its chips and leaves the remainder to the
 * smaller ones. With values 1, 5, 10 and amount 27 the indexes are 2, 2, 1, 0, 0.
 */
#include "utils/GreedyChips.h"

#include <cstddef>

int GreedyChips::build(long long amount, const int32_t* values, int count, int maxChips, int* indices) {
    int n = 0;
    long long a = amount;
    if (!values || !indices) return 0;
    for (int i = count - 1; i >= 0 && a > 0 && n < maxChips; --i) {
        const long long d = values[i];
        if (d <= 0 || d > a) continue;
        const long long k = a / d;
        for (long long j = 0; j < k && n < maxChips; ++j) indices[n++] = i;
        a %= d;
    }
    return n;
}

std::vector<int> GreedyChips::build(long long amount, const int32_t* values, int count, int maxChips) {
    // Sized for the most chips possible, then cut to the count written.
    std::vector<int> out(maxChips > 0 ? static_cast<size_t>(maxChips) : 0);
    out.resize(static_cast<size_t>(build(amount, values, count, maxChips, out.data())));
    return out;
}
