/*
 * Checks a bounded reader and an appending writer of byte buffers against hand-written byte lists.
 * The reader tests lay a cursor over a small buffer and compare values, offset and the ok state. A
 * failed read sticks and leaves nothing remaining, so a caller may do several reads and test once
 * at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ByteCursor.h"
#include "protocol/ByteWriter.h"

namespace {

std::vector<uint8_t> bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int b : v) out.push_back(static_cast<uint8_t>(b));
    return out;
}

TEST(ByteCursor, ReadsLittleAndBigEndianFields) {
    // Low byte first, the first four bytes give 0x11223344; FE and seven FF are -2 in 64-bit two's
    // complement; the last four are read high byte first. 4 + 8 + 4 uses up the 16 bytes.
    auto b = bytes({0x44, 0x33, 0x22, 0x11, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0xBB, 0xCC, 0xDD});
    ByteCursor c(b.data(), b.size());
    uint32_t u = 0;
    int64_t s = 0;
    uint32_t be = 0;
    EXPECT_TRUE(c.readU32(u));
    EXPECT_EQ(u, 0x11223344u);
    EXPECT_TRUE(c.readI64(s));
    EXPECT_EQ(s, -2);
    EXPECT_TRUE(c.readU32BE(be));
    EXPECT_EQ(be, 0xAABBCCDDu);
    EXPECT_EQ(c.remaining(), 0u);
    EXPECT_TRUE(c.ok());
}

TEST(ByteCursor, ShortReadFailsAndStaysFailed) {
    struct Case {
        size_t size;
        size_t skipBefore;
    };
    // The bytes left for the 4-byte read are 0, 3, 3 and 3, so the check has to count from the
    // offset, not from the buffer's start.
    const Case cases[] = {{0, 0}, {3, 0}, {7, 4}, {8, 5}};
    for (const Case& k : cases) {
        std::vector<uint8_t> b(k.size, 0x5A);
        ByteCursor c(b.data(), b.size());
        ASSERT_TRUE(c.skip(k.skipBefore)) << k.size;
        uint32_t v = 0x12345678;
        EXPECT_FALSE(c.readU32(v)) << k.size;
        EXPECT_EQ(v, 0x12345678u) << "a failed read leaves the value alone";
        EXPECT_FALSE(c.ok());
        uint8_t one = 0;
        EXPECT_FALSE(c.readU8(one)) << "failure is sticky";
        EXPECT_EQ(c.remaining(), 0u);
    }
}

TEST(ByteCursor, SeekSkipAndPeekAreBounded) {
    std::vector<uint8_t> b(10, 1);
    ByteCursor c(b.data(), b.size());
    int32_t v = 0;
    // The value takes four bytes: 6 + 4 = 10 just fits, 7 + 4 = 11 does not.
    EXPECT_TRUE(c.peekAt(6, v));
    EXPECT_FALSE(c.peekAt(7, v));
    EXPECT_FALSE(c.peekAt(SIZE_MAX - 1, v)) << "no wrap-around on huge offsets";
    EXPECT_TRUE(c.seek(10));
    EXPECT_FALSE(c.skip(1));
    ByteCursor d(b.data(), b.size());
    EXPECT_FALSE(d.skip(SIZE_MAX));
    ByteCursor nul(nullptr, 100);
    EXPECT_EQ(nul.size(), 0u) << "a null buffer has no bytes";
}

TEST(ByteCursor, FixedStringsStopAtTheFirstZeroOrTheFieldEnd) {
    struct Case {
        std::vector<uint8_t> field;
        std::string text;
    };
    const Case cases[] = {
        {bytes({'a', 'b', 0, 'x'}), "ab"},
        {bytes({'a', 'b', 'c', 'd'}), "abcd"},
        {bytes({0, 'z', 'z', 'z'}), ""},
    };
    for (const Case& k : cases) {
        ByteCursor c(k.field.data(), k.field.size());
        std::string s;
        EXPECT_TRUE(c.readFixedString(4, s));
        EXPECT_EQ(s, k.text);
        // The offset moves by the whole field width, even where the text ends earlier.
        EXPECT_EQ(c.offset(), 4u);
    }
}

TEST(ByteWriter, FixedStringKeepsATerminatorAndPatchIsBounded) {
    ByteWriter w;
    w.fixedString("abcdef", 4).fixedBytes("abcdef", 4).u16be(0x0102).i32(-1);
    EXPECT_EQ(w.bytes(), bytes({'a', 'b', 'c', 0, 'a', 'b', 'c', 'd', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF}));
    // 4 + 4 + 2 + 4 = 14 bytes are written, so a four-byte patch fits at 10 but not at 11.
    EXPECT_TRUE(w.patchU32(10, 7));
    EXPECT_FALSE(w.patchU32(11, 7));
    EXPECT_EQ(w.bytes()[10], 7);
}

}  // namespace
