#include "peer/HallScript.h"

namespace peer {

HallScript HallScript::Rounds(int n) {
    HallScript s;
    for (int i = 0; i < n; ++i) {
        Round r;
        for (int c = 0; c < 9; ++c) r.cards[c] = static_cast<uint8_t>(((c + i) % 4) << 4 | (1 + (c * 3 + i) % 13));
        r.winner = static_cast<uint8_t>((i + 1) % 3);
        for (int a = 0; a < kAreas; ++a) r.totals[a] = 1000 * (a + 1) + 100 * i;
        s.rounds.push_back(r);
    }
    return s;
}

HallScript HallScript::Endless(int bettingMs, int resultMs) {
    HallScript s = Rounds(6);
    s.endless = true;
    s.bettingMs = bettingMs;
    s.resultMs = resultMs;
    return s;
}

bool HallScript::RoundAt(size_t i, Round& out) const {
    if (rounds.empty()) return false;
    if (i >= rounds.size() && !endless) return false;
    out = rounds[i % rounds.size()];
    return true;
}

}  // namespace peer
