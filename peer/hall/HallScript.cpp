/*
 * Builds the rounds of a hall visit and works out their hands, payouts and bot bets. The cards
 * come from a seed alone, so a visit can be replayed exactly. Rounds deals by index, has Judge
 * name the winner and prices the other users' best win from the winning area; RoundAt then hands
 * the rounds out, and Wins, Return and BotsAt derive the results from them.
 */
#include "peer/hall/HallScript.h"

#include <algorithm>

#include "peer/table/TableScript.h"

namespace peer {

namespace {

// The other users who may be a round's biggest winner, in turn; every fourth
// round none of them wins.
HallScript::Winner Other(int i, int32_t win) {
    static const HallScript::Winner kOthers[3] = {
        {901, "Ann", 0, 2, 0},
        {902, "Bob", 1, 7, 0},
        {903, "Cy", 0, 0, 0},
    };
    if (i % 4 == 3) return HallScript::Winner{};
    HallScript::Winner w = kOthers[i % 3];
    w.win = win;
    return w;
}

}  // namespace

// A card holds its suit (0 to 3) in the high four bits and its rank (1 to 13) in the low four, so
// suit 2, rank 5 is 0x25. No card is 0, which leaves that value free for the hidden cards of
// StartCards.
std::array<uint8_t, 9> HallScript::Deal(uint32_t seed) {
    uint8_t deck[52];
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r) deck[s * 13 + r - 1] = static_cast<uint8_t>(s << 4 | r);
    uint32_t x = seed * 2654435761u + 12345u;
    for (int i = 51; i > 0; --i) {
        x = x * 1103515245u + 12345u;
        // The low eight bits are dropped because the lowest bits of such a generator repeat after
        // very few steps.
        const int j = static_cast<int>((x >> 8) % static_cast<uint32_t>(i + 1));
        const uint8_t t = deck[i];
        deck[i] = deck[j];
        deck[j] = t;
    }
    std::array<uint8_t, 9> cards{};
    for (int i = 0; i < 9; ++i) cards[i] = deck[i];
    return cards;
}

HallRecords::Hands HallScript::Judge(const std::array<uint8_t, 9>& cards) {
    const std::array<uint8_t, 5> board{cards[0], cards[1], cards[2], cards[3], cards[4]};
    HallRecords::Hands h;
    int32_t banker = 0, player = 0;
    TableScript::Evaluate({cards[5], cards[6]}, board, banker, h.bankerType, h.bankerBest);
    TableScript::Evaluate({cards[7], cards[8]}, board, player, h.playerType, h.playerBest);
    // 2 means the player's side won, 1 the banker's, 0 equal scores; WinningArea maps these to
    // areas 0, 2 and 1.
    h.winner = player > banker ? 2 : (banker > player ? 1 : 0);
    return h;
}

std::array<uint8_t, 9> HallScript::StartCards(const Round& round) {
    std::array<uint8_t, 9> cards = round.cards;
    // With publicShown 3, cards 3 and 4 become 0; a negative value hides all five, 5 or more hides
    // none.
    for (int i = round.publicShown < 0 ? 0 : round.publicShown; i < 5; ++i) cards[i] = 0;
    return cards;
}

HallScript HallScript::Rounds(int n) {
    HallScript s;
    for (int i = 0; i < n; ++i) {
        Round r;
        r.cards = Deal(static_cast<uint32_t>(i + 1));
        for (int a = 0; a < kAreas; ++a) r.totals[a] = 1000 * (a + 1) + 100 * i;
        const uint8_t winner = Judge(r.cards).winner;
        // One side bet of the winner's side wins every other round.
        if (i % 2 == 0) r.sideWins = winner == 2 ? (1 << 5) : (winner == 1 ? (1 << 3) : 0);
        const int area = WinningArea(winner);
        // Return includes the stake, so it is taken off to leave the gain: a player win in round 0
        // would give 2000 - 1000 = 1000. The default ratios apply here, and changing them later
        // does not update this stored win.
        r.other = Other(i, static_cast<int32_t>(s.Return(area, r.totals[area]) - r.totals[area]));
        s.rounds.push_back(r);
    }
    s.resultRound.cards = Deal(1000);
    s.resultRound.other = Other(0, 7000);
    return s;
}

HallScript HallScript::Endless(int bettingMs, int resultMs) {
    HallScript s = Rounds(12);
    s.endless = true;
    s.bettingMs = bettingMs;
    s.resultMs = resultMs;
    return s;
}

bool HallScript::RoundAt(size_t i, Round& out) const {
    // Keeps the modulo below from dividing by zero; out stays untouched on false.
    if (rounds.empty()) return false;
    if (i >= rounds.size() && !endless) return false;
    out = rounds[i % rounds.size()];
    return true;
}

bool HallScript::Wins(const Round& round, uint8_t winner, int area) const {
    if (area < 0 || area >= kAreas) return false;
    if (area <= 2) return area == WinningArea(winner);
    return (round.sideWins >> area) & 1;
}

int64_t HallScript::Return(int area, int32_t bet) const {
    if (area < 0 || area >= kAreas || bet <= 0) return 0;
    const double ratio = ratios[area] > 0 ? static_cast<double>(ratios[area]) : 0.0;
    // A bet of 15 at ratio 0.5 gives 15 + 7 = 22. Whether the area won is not looked at here; that
    // is for Wins.
    return static_cast<int64_t>(bet) + static_cast<int64_t>(static_cast<double>(bet) * ratio);
}

// Multiplying before dividing makes the bets reach the exact total at k = n: a total of 1000 in
// three steps gives 333, 666, 1000. The product is taken in 64 bits so that it cannot overflow.
HallScript::Areas HallScript::BotsAt(const Round& round, int k, int n) {
    Areas out{};
    if (n <= 0) n = 1;
    if (k > n) k = n;
    for (int a = 0; a < kAreas; ++a)
        out[a] = static_cast<int32_t>(static_cast<int64_t>(round.totals[a]) * (k < 0 ? 0 : k) / n);
    return out;
}

std::vector<HallScript::ChatLine> HallScript::BotChat() {
    return {
        {323, 901, "Amelia", 0, "good luck everyone"},
        {362, 906, "Fay", 0, "Fay sent a red packet"},
        {324, 902, "Boris", 0, "data:audio/amr;timestamp:1700000001,base64,AAAA"},
        {322, 903, "Chen", 5, ""},
        {324, 904, "Dana", 0, "data:audio/amr;timestamp:../x,base64,AAAA"},
        {322, 905, "Emil", 99, ""},
    };
}

std::vector<uint8_t> HallScript::History29() {
    std::vector<uint8_t> codes;
    for (int i = 0; i < 29; ++i) codes.push_back(static_cast<uint8_t>((i * 7 + i / 3) % 3));
    return codes;
}

std::vector<Bytes> HallScript::UserChunks(int64_t myGold) const {
    std::vector<Bytes> users;
    users.push_back(HallRecords::User(myUserId, myName, 0, 0, myGold));
    for (int32_t i = 1; i < onlineUsers; ++i)
        users.push_back(HallRecords::User(1000 + i, "bot" + std::to_string(i), static_cast<uint8_t>(i % 2), i % 9,
                                          5000 * static_cast<int64_t>(i * 37 % 101)));
    std::vector<Bytes> chunks(3);
    for (size_t i = 0; i < users.size(); ++i) {
        // Splits by position: 40 users fall into 14, 13 and 13. The user's own record is always in
        // the list, so the size is never 0.
        Bytes& chunk = chunks[std::min<size_t>(i * 3 / users.size(), 2)];
        chunk.insert(chunk.end(), users[i].begin(), users[i].end());
    }
    chunks[1].push_back(0x7F);
    chunks[1].push_back(0x7F);
    return chunks;
}

}  // namespace peer
