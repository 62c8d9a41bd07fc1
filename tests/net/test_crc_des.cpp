/*
 * Checks the CRC-32 and DES routines against fixed answers, so a change in their tables or bit
 * order shows up as a wrong number. The CRC is also compared with a plain bit loop over many
 * lengths and alignments. The DES tests go in through both the key text and a prepared schedule
 * and expect the same cipher block from each. The return value is the number of bytes written,
 * padding included, and 0 means the call was refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include <cstring>
#include <string>

#include "net/CCCrc32.h"
#include "net/CCDes.h"

namespace {

// Goes through unsigned char because plain char may be signed, and a byte such as 0xA4 would then
// give a negative index into digits. 0xA4 yields A from its high half and 4 from its low half.
std::string Hex(const char* p, size_t n) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The closing zero lets the array pass as key text. None of the eight key bytes before it is zero,
// so the text does not end early.
const char kKatKey[] = {'\x01', '\x23', '\x45', '\x67', '\x89', '\xAB', '\xCD', '\xEF', '\0'};

}  // namespace

TEST(Crc32, CheckValueOfTheNineDigits) {
    EXPECT_EQ(CCCrc32::Compute("123456789", 9), 0x89A1897Fu);
    CCCrc32 crc;
    EXPECT_EQ(crc.GetCrc32("123456789", 9), 0x89A1897Fu);
}

TEST(Crc32, EmptyInputIsZero) { EXPECT_EQ(CCCrc32::Compute("", 0), 0u); }

// Bit by bit from the polynomial: the eight-at-a-time tables must agree at every
// length (the tail bytes too) and every alignment.
TEST(Crc32, EightAtATimeMatchesTheBitwiseDefinition) {
    auto bitwise = [](const unsigned char* p, size_t n) {
        // Starts from zero and has no final inversion, which is why empty input gives 0.
        uint32_t crc = 0;
        for (size_t i = 0; i < n; ++i) {
            crc ^= static_cast<uint32_t>(p[i]) << 24;
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
        return crc;
    };
    std::vector<unsigned char> data(300);
    uint32_t x = 12345;
    for (unsigned char& c : data) c = static_cast<unsigned char>((x = x * 1103515245u + 12345u) >> 24);
    // Offset plus length stays at 80 or below, well inside the 300 bytes. Lengths 0 to 7 never
    // fill a group of eight.
    for (size_t offset = 0; offset < 8; ++offset)
        for (size_t n = 0; n + offset <= 80; ++n)
            ASSERT_EQ(CCCrc32::Compute(data.data() + offset, n), bitwise(data.data() + offset, n))
                << "offset " << offset << " length " << n;
    EXPECT_EQ(CCCrc32::Compute(data.data(), data.size()), bitwise(data.data(), data.size()));
}

TEST(Des, KnownAnswerBothWays) {
    CCDes des;
    char out[8];
    ASSERT_EQ(des.Encrypt(out, sizeof(out), "Now is t", 8, kKatKey), 8);
    EXPECT_EQ(Hex(out, 8), "3FA40E8A984D4815");
    char back[8];
    ASSERT_EQ(des.Decrypt(back, sizeof(back), out, 8, kKatKey), 8);
    EXPECT_EQ(std::string(back, 8), "Now is t");
}

TEST(Des, OnlyTheFirstEightKeyBytesCount) {
    CCDes des;
    std::string longKey = std::string(kKatKey, 8) + "anything after";
    char out[8];
    ASSERT_EQ(des.Encrypt(out, sizeof(out), "Now is t", 8, longKey.c_str()), 8);
    EXPECT_EQ(Hex(out, 8), "3FA40E8A984D4815");
}

TEST(Des, ScheduleGivesTheSameResultAsTheKeyText) {
    CCDes des;
    CCDes::Schedule schedule;
    CCDes::MakeSchedule(kKatKey, schedule);
    char out[8];
    ASSERT_EQ(des.Encrypt(out, sizeof(out), "Now is t", 8, schedule), 8);
    EXPECT_EQ(Hex(out, 8), "3FA40E8A984D4815");
}

TEST(Des, RefusesBadArguments) {
    CCDes::Schedule schedule;
    CCDes::MakeSchedule("key", schedule);
    char out[16];
    // Each call has one unusable argument and the rest in order, so a result other than 0 points
    // at the check for that argument.
    EXPECT_EQ(CCDes::des_min_do(nullptr, 8, out, 16, &schedule, true), 0);
    EXPECT_EQ(CCDes::des_min_do("12345678", 8, nullptr, 16, &schedule, true), 0);
    EXPECT_EQ(CCDes::des_min_do("12345678", 8, out, 12, &schedule, true), 0);  // capacity not a multiple of 8
    EXPECT_EQ(CCDes::des_min_do("123456789", 9, out, 8, &schedule, true), 0);  // capacity below the length
    EXPECT_EQ(CCDes::des_min_do_ex(out, 12, &schedule, true), 0);
}

TEST(Des, PartialBlockIsZeroPaddedWhenEnciphering) {
    CCDes::Schedule schedule;
    CCDes::MakeSchedule(kKatKey, schedule);
    char a[16];
    char b[16];
    char padded[16] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(CCDes::des_min_do("abcdefghij", 10, a, 16, &schedule, true), 16);
    ASSERT_EQ(CCDes::des_min_do(padded, 16, b, 16, &schedule, true), 16);
    EXPECT_EQ(std::memcmp(a, b, 16), 0);
    char back[16] = {};
    EXPECT_EQ(CCDes::des_min_do(a, 16, back, 16, &schedule, false), 16);
    EXPECT_EQ(std::string(back, 10), "abcdefghij");
}

TEST(Des, PcbcRoundTrip) {
    CCDes::Schedule schedule;
    CCDes::MakeSchedule(kKatKey, schedule);
    // Both directions must start from the same vector. It is const, so enciphering cannot advance
    // it before the second call.
    const unsigned char iv[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    char out[16];
    char back[16];
    ASSERT_EQ(CCDes::des_min_do_pcbc("0123456789abcdef", 16, out, 16, &schedule, iv, true), 16);
    ASSERT_EQ(CCDes::des_min_do_pcbc(out, 16, back, 16, &schedule, iv, false), 16);
    EXPECT_EQ(std::string(back, 16), "0123456789abcdef");
}
