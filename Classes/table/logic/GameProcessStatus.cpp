/*
 * Gives each chair at most one status from the hand-end record. compute counts the pots a chair
 * won, updates that user's streak, then takes the first matching rule. Because it changes the
 * streaks, it should run once per hand.
 */
#include "table/logic/GameProcessStatus.h"

#include "table/wire/MSG_GameEnd.h"

namespace {

bool winsPot(const MSG_GameEnd& end, int p, int chair) {
    const MSG_GameEnd::PotWinners& w = end.winners[p];
    for (int i = 0; i < w.count && i < 9; ++i)
        if (w.chairs[i] == chair) return true;
    return false;
}

}  // namespace

int GameProcessStatus::getWinStreak(int32_t userId) const {
    // Uses find so that asking about an unknown user adds no entry.
    auto it = m_streaks.find(userId);
    return it == m_streaks.end() ? 0 : it->second;
}

void GameProcessStatus::compute(const MSG_GameEnd& end, const int32_t userIds[9], const uint8_t inHand[9],
                                int seatCount, int32_t bigBlind, int out[9]) {
    const int pots = end.potCount > 9 ? 9 : end.potCount;
    const bool showdown = end.isShowdown();
    // Widened to 64 bits for the products below: 200 times a blind of 20,000,000 is 4,000,000,000,
    // too large for int32_t.
    const long long bb = bigBlind > 0 ? bigBlind : 0;
    for (int chair = 0; chair < 9; ++chair) {
        out[chair] = kNone;
        // Skipped chairs keep their user's streak unchanged.
        if (chair >= seatCount || userIds[chair] == 0 || !inHand[chair]) continue;
        int potsWon = 0;
        for (int p = 0; p < pots; ++p) potsWon += winsPot(end, p, chair) ? 1 : 0;
        const int32_t uid = userIds[chair];
        // Several pots in one hand add just one to the streak; winning none resets it to 0.
        const int streak = potsWon > 0 ? getWinStreak(uid) + 1 : 0;
        m_streaks[uid] = streak;

        const long long win = end.win[chair];
        const long long left = end.chipsLeft[chair];
        const int type = end.handType[chair];
        int s = kNone;
        // Order matters: with a blind of 10, a win of 600 also meets the 20-blind rule, but the
        // 50-blind rule is tested first.
        if (bb > 0 && win >= 100 * bb)
            s = kBloodShark;
        else if (bb > 0 && win >= 50 * bb)
            s = kBigShark;
        else if (bb > 0 && win >= 20 * bb)
            s = kShark;
        else if (pots >= 2 && potsWon == pots)
            s = kAllClean;
        else if (streak >= kSeriesHands)
            s = kSeriesWin;
        else if (showdown && potsWon > 0 && type > 0 && type <= kTypeOnePair)
            s = kLuckyDog;
        else if (showdown && potsWon == 0 && type >= kTypeThreeOfAKind)
            s = kUnlucky;
        else if (bb > 0 && left > 0 && left < bb)
            s = kNotEnough;
        else if (bb > 0 && left >= 200 * bb)
            s = kRichMan;
        out[chair] = s;
    }
}
