/*
 * Checks that the readers of the login configuration (304) and the round result (404) take each
 * field from its own bytes. A table names each field with its offset, width and a function that
 * reads it; one shared routine writes a value at one offset at a time and looks at all the fields
 * of the result. The floats and the name of 404 do not fit that table of integers and are checked
 * by hand at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "hall/wire/WrcLoginConfig.h"
#include "hall/wire/WrcRoundResult.h"

// The readers of 304 and 404 against the byte layout: one field at a time is set in a
// zeroed record, and the reader must find it in its field and nowhere else.
namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first. The cast to unsigned keeps the shift free of sign bits, so a negative
// value comes out in two's complement. The caller makes sure that at + width stays within the
// record, as the index is not checked.
void put(Bytes& b, size_t at, int64_t v, size_t width) {
    for (size_t i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
}

// Describes one integer field. The values are widened to 64 bits so that fields of different types
// compare alike, and the reader is a std::function so that it can capture an array index.
template <class Record>
struct Field {
    std::string name;
    size_t offset;
    size_t width;  // 1 or 4 (little-endian)
    std::function<int64_t(const Record&)> value;
};

template <class Record>
void expectEachFieldAtItsOffset(const std::vector<Field<Record>>& fields, size_t size) {
    // For n fields this reads n records and makes n comparisons on each, so two fields that
    // overlap or are swapped show up in both their cases.
    for (const Field<Record>& f : fields) {
        SCOPED_TRACE(f.name + " at " + std::to_string(f.offset));
        // A value whose every byte differs, so a read one byte off shows.
        const int64_t v = f.width == 1 ? 0x5a : 0x12345678;
        // In memory 0x12345678 is 78 56 34 12. Read one byte late it gives 0x00123456, read one
        // byte early 0x34567800, so neither can pass for the value.
        Bytes b(size, 0);
        put(b, f.offset, v, f.width);
        Record r;
        // A record that is refused ends this routine at once, because comparing an unread result
        // would only add noise.
        ASSERT_TRUE(Record::read(b.data(), b.size(), r));
        // The addresses tell the field under test from the others: it must hold the value, the
        // rest must still be 0.
        for (const Field<Record>& other : fields) EXPECT_EQ(other.value(r), &other == &f ? v : 0) << other.name;
    }
}

TEST(WrcLayouts, LoginConfig304) {
    using C = WrcLoginConfig;
    std::vector<Field<C>> fields = {
        {"emoji chat open", 0, 1, [](const C& r) { return r.emojiOpen; }},
        {"text chat open", 1, 1, [](const C& r) { return r.textOpen; }},
        {"voice chat open", 2, 1, [](const C& r) { return r.voiceOpen; }},
        {"least gold for emoji chat", 5, 4, [](const C& r) { return r.emojiGold; }},
        {"least gold for text chat", 9, 4, [](const C& r) { return r.textGold; }},
        {"least gold for voice chat", 13, 4, [](const C& r) { return r.voiceGold; }},
        {"loudspeaker blocked", 93, 4, [](const C& r) { return r.speakerBlocked; }},
        {"least gold for the loudspeaker", 97, 4, [](const C& r) { return r.speakerLeastGold; }},
        {"loudspeaker price", 101, 4, [](const C& r) { return r.speakerPrice; }},
        {"red packets off", 105, 4, [](const C& r) { return r.hongBaoOff; }},
        {"gold per red packet", 109, 4, [](const C& r) { return r.hongBaoGold; }},
        {"least gold to send a red packet", 113, 4, [](const C& r) { return r.hongBaoLeastGold; }},
    };
    // Six pairs of 8 bytes, gems and then gold. Item 5 has its gems at 45 + 40 = 85 and its gold
    // at 89, which ends right where the loudspeaker fields begin at 93. The index is captured by
    // value because the loop variable is gone when the reader runs.
    for (int i = 0; i < 6; ++i) {
        fields.push_back({"item " + std::to_string(i) + " gems", 45 + 8 * static_cast<size_t>(i), 4,
                          [i](const C& r) { return r.quickBuyGems[i]; }});
        fields.push_back({"item " + std::to_string(i) + " gold", 49 + 8 * static_cast<size_t>(i), 4,
                          [i](const C& r) { return r.quickBuyGold[i]; }});
    }
    // The last field ends at byte 117; the 8 bytes more must not disturb the reading.
    expectEachFieldAtItsOffset(fields, 125);
}

TEST(WrcLayouts, RoundResult404) {
    using R = WrcRoundResult;
    // The fields are packed without padding: the gender takes one byte at 98, so the four-byte
    // face starts at 99 and ends where the name begins. The name fills 103 to 134 and the winner's
    // win follows at 135.
    std::vector<Field<R>> fields = {
        {"my total win", 90, 4, [](const R& r) { return r.myTotalWin; }},
        {"biggest winner", 94, 4, [](const R& r) { return r.bigWinnerId; }},
        {"biggest winner's gender", 98, 1, [](const R& r) { return r.bigWinnerGender; }},
        {"biggest winner's face", 99, 4, [](const R& r) { return r.bigWinnerFace; }},
        {"biggest winner's win", 135, 4, [](const R& r) { return r.bigWinnerWin; }},
    };
    for (int a = 0; a < 7; ++a)
        fields.push_back({"my result on area " + std::to_string(a), 58 + 4 * static_cast<size_t>(a), 4,
                          [a](const R& r) { return r.myResult[a]; }});
    expectEachFieldAtItsOffset(fields, 139);

    // The outcomes are floats at 2 + 4a, the name 32 characters at 103.
    Bytes b(139, 0);
    const float outcome = -1.0f;
    // Area 6 starts at 2 + 24 = 26, which is no multiple of 4, so the float is copied byte by
    // byte. Area 5 just before it must stay 0.
    std::memcpy(&b[2 + 4 * 6], &outcome, 4);
    const char name[] = "Bettina";
    // The size of the array includes the closing zero, so 8 bytes are copied and the name ends
    // inside its field.
    std::memcpy(&b[103], name, sizeof name);
    R r;
    ASSERT_TRUE(R::read(b.data(), b.size(), r));
    EXPECT_EQ(r.areaOutcome[6], -1.0f);
    EXPECT_EQ(r.areaOutcome[5], 0.0f);
    EXPECT_EQ(r.bigWinnerName, "Bettina");
    // The face lies directly before the name, so a name read or written one byte early would show
    // here.
    EXPECT_EQ(r.bigWinnerFace, 0);
}

}  // namespace
