/*
 * Serves draws from one shared state, built on first use: queued values first, then the generator.
 */
#include "utils/GameRandom.h"

#include <deque>
#include <random>

namespace {

struct RandomState {
    std::mt19937 rng{std::random_device{}()};
    std::deque<int> queued;
};

RandomState& state() {
    static RandomState s;
    return s;
}

}  // namespace

int GameRandom::getRand(int n) {
    if (n <= 0) return 0;
    RandomState& s = state();
    if (!s.queued.empty()) {
        // The remainder keeps the sign of the queued value: with n = 5, -7 gives -2, returned as
        // 3.
        int v = s.queued.front() % n;
        s.queued.pop_front();
        return v < 0 ? v + n : v;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(s.rng);
}

void GameRandom::setRandSeed(unsigned seed) {
    state().rng.seed(seed);
    state().queued.clear();
}

void GameRandom::pushRandValues(const std::vector<int>& values) {
    state().queued.insert(state().queued.end(), values.begin(), values.end());
}
