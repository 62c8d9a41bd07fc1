/*
 * Each builder allocates its record zero-filled at the fixed length, then writes fields at literal
 * byte offsets, so gaps and unused tail bytes go out as zero without being written. The Put
 * helpers store through at(), so an offset past the end throws std::out_of_range instead of
 * growing the record. Variable-length text is appended behind the fixed part. Nothing is shared
 * between calls: each returns a fresh body, and the shorter overloads fill in values and pass on
 * to the full one.
 */
#include "peer/hall/HallRecords.h"

#include <cstring>

namespace peer {

namespace {

// The cast to unsigned keeps the shifts plain for negative values: -2 becomes FE FF FF FF, lowest
// byte first.
void PutI32(Bytes& b, size_t off, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
}

void PutU16(Bytes& b, size_t off, uint16_t v) {
    b.at(off) = static_cast<uint8_t>(v);
    b.at(off + 1) = static_cast<uint8_t>(v >> 8);
}

void PutI64(Bytes& b, size_t off, int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) b.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
}

// The bit pattern is copied, not the number converted: 1.0f is 0x3F800000 and is stored as 00 00
// 80 3F.
void PutF32(Bytes& b, size_t off, float v) {
    uint32_t bits = 0;
    static_assert(sizeof bits == sizeof v, "float is 32-bit");
    std::memcpy(&bits, &v, sizeof bits);
    PutI32(b, off, static_cast<int32_t>(bits));
}

// At most size - 1 bytes, so the field always ends in a zero.
void PutText(Bytes& b, size_t off, size_t size, const std::string& s) {
    // size must be at least 1, or size - 1 wraps round. The closing zero is not written here but
    // left over from the zero-filled record, so the field must not have been written before. A
    // 40-byte name in a 32-byte field keeps its first 31 bytes, even if that splits a multi-byte
    // character.
    const size_t n = s.size() < size - 1 ? s.size() : size - 1;
    for (size_t i = 0; i < n; ++i) b.at(off + i) = static_cast<uint8_t>(s[i]);
}

// Adds neither length nor terminator: the text ends where the body ends.
void Append(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

}  // namespace

// OnlineNum and HongBaoFail return this same body, so a change here changes 360 and 363 as well.
Bytes HallRecords::Code(int32_t code) {
    Bytes b(4, 0);
    PutI32(b, 0, code);
    return b;
}

Bytes HallRecords::LoginOtherPlace(int32_t userId, const std::string& text) {
    Bytes b(4, 0);
    PutI32(b, 0, userId);
    Append(b, text);
    return b;
}

Bytes HallRecords::OtherGame(int32_t kind, int32_t matchId) {
    Bytes b(44, 0);
    PutI32(b, 0, kind);
    PutI32(b, 8, matchId);
    return b;
}

// Bytes 4 to 48 stay zero; the 64-bit gold at 53 ends exactly at the record's 61 bytes.
Bytes HallRecords::MyGameInfo(int32_t userId, int32_t gems, int64_t gold) {
    Bytes b(61, 0);
    PutI32(b, 0, userId);
    PutI32(b, 49, gems);
    PutI64(b, 53, gold);
    return b;
}

Bytes HallRecords::LoginConfig(uint8_t chatOpen, int32_t speakerLeastGold, int32_t hongBaoGold) {
    Bytes b(125, 0);
    b[0] = b[1] = b[2] = chatOpen;
    // Six pairs of int32, 8 bytes apart: the first is 10 at 45 and 10000 at 49, the last 60 at 85
    // and 60000 at 89, which ends before the field at 97.
    for (int i = 0; i < 6; ++i) {
        PutI32(b, 45 + 8 * i, 10 * (i + 1));
        PutI32(b, 49 + 8 * i, 10000 * (i + 1));
    }
    PutI32(b, 97, speakerLeastGold);
    PutI32(b, 101, 5);
    PutI32(b, 109, hongBaoGold);
    // The product is worked out in int32, so hongBaoGold has to stay at or below 214748364.
    PutI32(b, 113, hongBaoGold * 10);
    return b;
}

Bytes HallRecords::LoginFinished(uint8_t keySwitch) {
    Bytes b(5, 0);
    b[4] = keySwitch;
    return b;
}

Bytes HallRecords::GoldGem(int32_t gems, int64_t gold) {
    Bytes b(12, 0);
    PutI32(b, 0, gems);
    PutI64(b, 4, gold);
    return b;
}

Bytes HallRecords::UserChat(int32_t userId, const std::string& name, int32_t index) {
    Bytes b(40, 0);
    PutI32(b, 0, userId);
    PutText(b, 4, 32, name);
    PutI32(b, 36, index);
    return b;
}

// Byte 0 stays zero and moves every field one byte on from where UserChat has it: id at 1, name at
// 5, text from 37.
Bytes HallRecords::InputChat(int32_t userId, const std::string& name, const std::string& text) {
    Bytes b(37, 0);
    PutI32(b, 1, userId);
    PutText(b, 5, 32, name);
    Append(b, text);
    return b;
}

// The voice text starts at 85 behind a zero gap from 36, and the body is 86 bytes plus the text,
// so an empty text still carries its closing zero.
Bytes HallRecords::Voice(int32_t userId, const std::string& name, const std::string& voice) {
    Bytes b(85, 0);
    PutI32(b, 0, userId);
    PutText(b, 4, 32, name);
    Append(b, voice);
    b.push_back(0);
    return b;
}

Bytes HallRecords::QuickBuySuc(int32_t gold) {
    Bytes b(8, 0);
    PutI32(b, 4, gold);
    return b;
}

// The braces make one byte holding reason; parentheses would make a body of reason zero bytes.
Bytes HallRecords::QuickBuyFail(uint8_t reason) { return Bytes{reason}; }

Bytes HallRecords::Bankrupt(int32_t userId, int32_t gold, int32_t notice, int32_t seconds, int32_t level) {
    Bytes b(20, 0);
    PutI32(b, 0, userId);
    PutI32(b, 4, gold);
    PutI32(b, 8, notice);
    PutI32(b, 12, seconds);
    PutI32(b, 16, level);
    return b;
}

Bytes HallRecords::BankruptPresent(uint8_t result, int32_t userId, int32_t gold) {
    Bytes b(17, 0);
    b[0] = result;
    PutI32(b, 1, userId);
    PutI32(b, 13, gold);
    return b;
}

Bytes HallRecords::OnlineNum(int32_t count) { return Code(count); }

Bytes HallRecords::HongBao(int32_t senderId, const std::string& text) {
    Bytes b(8, 0);
    PutI32(b, 0, senderId);
    Append(b, text);
    return b;
}

Bytes HallRecords::HongBaoFail(int32_t senderId) { return Code(senderId); }

// The fields fill the 49 bytes without a gap, so users can be laid end to end and found by
// multiples of 49.
Bytes HallRecords::User(int32_t userId, const std::string& name, uint8_t gender, int32_t faceId, int64_t gold) {
    Bytes b(49, 0);
    PutI32(b, 0, userId);
    PutText(b, 4, 32, name);
    b[36] = gender;
    PutI32(b, 37, faceId);
    PutI64(b, 41, gold);
    return b;
}

Bytes HallRecords::InviteMe(int32_t gameId, int32_t inviterId, int32_t invitedId, const std::string& name,
                            const std::string& text, int32_t seconds) {
    Bytes b(96, 0);
    PutI32(b, 4, gameId);
    PutI32(b, 8, inviterId);
    PutI32(b, 12, invitedId);
    PutText(b, 16, 32, name);
    PutText(b, 48, 32, text);
    PutI32(b, 92, seconds);
    return b;
}

// Numbers the areas 1 to 7 as their kinds and gives the second area ratio 8, the others 1.
Bytes HallRecords::GameConfig(const std::array<int32_t, 5>& chips, const Areas& maxBets) {
    std::array<uint16_t, kAreas> kinds{};
    std::array<float, kAreas> ratios{};
    for (int i = 0; i < kAreas; ++i) {
        kinds[i] = static_cast<uint16_t>(i + 1);
        ratios[i] = i == 1 ? 8.0f : 1.0f;
    }
    return GameConfig(chips, kinds, ratios, maxBets);
}

Bytes HallRecords::GameConfig(const std::array<int32_t, 5>& chips, const std::array<uint16_t, kAreas>& kinds,
                              const std::array<float, kAreas>& ratios, const Areas& maxBets) {
    // Chips take 0 to 19, kinds 20 to 33, ratios 34 to 61 and limits 90 to 117; 62 to 89 stay
    // zero.
    Bytes b(118, 0);
    for (int i = 0; i < 5; ++i) PutI32(b, 4 * i, chips[i]);
    for (int i = 0; i < kAreas; ++i) {
        PutU16(b, 20 + 2 * i, kinds[i]);
        PutF32(b, 34 + 4 * i, ratios[i]);
        PutI32(b, 90 + 4 * i, maxBets[i]);
    }
    return b;
}

Bytes HallRecords::RoundData(uint8_t kind, uint16_t clock, uint16_t length, uint16_t pushSpace,
                             const std::array<uint8_t, 9>& cards, const Areas& totals, uint8_t winner) {
    Bytes b(57, 0);
    b[0] = kind;
    PutU16(b, 1, clock);
    PutU16(b, 3, length);
    PutU16(b, 5, pushSpace);
    // Five public cards at 7, the banker's two at 12, the player's two at 14.
    for (int i = 0; i < 9; ++i) b[7 + i] = cards[i];
    // A result made here has fixed hand types, 3 for the banker and 2 for the player, and the five
    // public cards as both best hands, whatever the cards are; RoundEnd carries judged hands
    // instead. For other kinds bytes 16 to 27 stay zero.
    if (kind == 2) {
        b[16] = 3;
        b[22] = 2;
        for (int i = 0; i < 5; ++i) {
            b[17 + i] = cards[i];
            b[23 + i] = cards[i];
        }
    }
    for (int i = 0; i < kAreas; ++i) PutI32(b, 28 + 4 * i, totals[i]);
    b[56] = winner;
    return b;
}

// Shares RoundData's layout with the kind fixed at 2. Types, best fives and winner are copied from
// hands, not worked out from the cards, so the caller must keep them consistent.
Bytes HallRecords::RoundEnd(uint16_t clock, uint16_t length, uint16_t pushSpace, const std::array<uint8_t, 9>& cards,
                            const Areas& totals, const Hands& hands) {
    Bytes b(57, 0);
    b[0] = 2;
    PutU16(b, 1, clock);
    PutU16(b, 3, length);
    PutU16(b, 5, pushSpace);
    // Five public cards at 7, the banker's two at 12, the player's two at 14.
    for (int i = 0; i < 9; ++i) b[7 + i] = cards[i];
    b[16] = hands.bankerType;
    for (int i = 0; i < 5; ++i) b[17 + i] = hands.bankerBest[i];
    b[22] = hands.playerType;
    for (int i = 0; i < 5; ++i) b[23 + i] = hands.playerBest[i];
    for (int i = 0; i < kAreas; ++i) PutI32(b, 28 + 4 * i, totals[i]);
    b[56] = hands.winner;
    return b;
}

Bytes HallRecords::AreaTotals(const Areas& totals) {
    Bytes b(28, 0);
    for (int i = 0; i < kAreas; ++i) PutI32(b, 4 * i, totals[i]);
    return b;
}

Bytes HallRecords::RoundResult(const Areas& mine, int32_t myWin, int32_t bigWinnerId, const std::string& bigWinnerName,
                               int32_t bigWinnerWin) {
    return RoundResult(mine, myWin, bigWinnerId, 1, 2, bigWinnerName, bigWinnerWin);
}

Bytes HallRecords::RoundResult(const Areas& mine, int32_t myWin, int32_t bigWinnerId, uint8_t gender, int32_t faceId,
                               const std::string& bigWinnerName, int32_t bigWinnerWin) {
    std::array<float, kAreas> outcomes{};
    // The outcome is the sign of the amount: 500, -200 and 0 give 1, -1 and 0. A caller whose
    // outcome differs from that sign, such as a won area without a bet, needs the overload that
    // takes outcomes.
    for (int i = 0; i < kAreas; ++i) outcomes[i] = mine[i] > 0 ? 1.0f : (mine[i] < 0 ? -1.0f : 0.0f);
    return RoundResult(outcomes, mine, myWin, bigWinnerId, gender, faceId, bigWinnerName, bigWinnerWin);
}

Bytes HallRecords::RoundResult(const std::array<float, kAreas>& outcomes, const Areas& mine, int32_t myWin,
                               int32_t bigWinnerId, uint8_t gender, int32_t faceId, const std::string& bigWinnerName,
                               int32_t bigWinnerWin) {
    Bytes b(139, 0);
    // Outcomes fill 2 to 29 and amounts 58 to 85; the bytes between stay zero.
    for (int i = 0; i < kAreas; ++i) {
        PutF32(b, 2 + 4 * i, outcomes[i]);
        PutI32(b, 58 + 4 * i, mine[i]);
    }
    PutI32(b, 90, myWin);
    PutI32(b, 94, bigWinnerId);
    b[98] = gender;
    PutI32(b, 99, faceId);
    PutText(b, 103, 32, bigWinnerName);
    PutI32(b, 135, bigWinnerWin);
    return b;
}

Bytes HallRecords::History(const std::vector<uint8_t>& winners) {
    Bytes b;
    // The count is a single byte, so winners may hold at most 255 codes. An empty list gives a
    // body of one zero byte.
    b.push_back(static_cast<uint8_t>(winners.size()));
    b.insert(b.end(), winners.begin(), winners.end());
    return b;
}

// Two runs of seven int32, totals at 0 and the user's own at 28, end at 56 where the gold begins.
Bytes HallRecords::XZResult(const Areas& totals, const Areas& mine, int64_t gold) {
    Bytes b(64, 0);
    for (int i = 0; i < kAreas; ++i) {
        PutI32(b, 4 * i, totals[i]);
        PutI32(b, 28 + 4 * i, mine[i]);
    }
    PutI64(b, 56, gold);
    return b;
}

}  // namespace peer
