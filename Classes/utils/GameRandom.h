#pragma once

#include <vector>

// The screens' one seedable source of random draws (chip jitter at the table,
// chip landing points and pacing in the hall), so tests can fix every draw.
// Main thread only.
class GameRandom {
public:
    GameRandom() = delete;
    // Uniform 0..n-1; 0 when n <= 0. Values queued by pushRandValues come
    // first (taken modulo n), then the seeded generator.
    static int getRand(int n);
    // Reseeds and drops the queued values.
    static void setRandSeed(unsigned seed);
    static void pushRandValues(const std::vector<int>& values);
};
