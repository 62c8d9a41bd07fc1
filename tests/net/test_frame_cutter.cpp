/*
 * Tests the cutting of a byte stream into frames and the packing of frames, on hand-written bytes
 * and on frames from the peer's own encoder. A frame is a 32-byte head, starting with a magic, and
 * a body of type, command, data length and data, zero-padded to a multiple of eight. Cutter feeds
 * pieces to a RecordingStream, running the analysis after each one, and the stream keeps the
 * bodies it delivers. Damage in the head costs one frame and the search goes on, while a CRC
 * mismatch stops the stream until Reset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/CCCrc32.h"
#include "net/CCDes.h"
#include "net/CCNETInputStream.h"
#include "net/CCNetHandle.h"
#include "peer/frame/FrameCodec.h"
#include "protocol/ByteCursor.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The DES key is the first eight characters, "TestKeyT". The enciphered golden frame below depends
// on them, so changing them means working out that frame again.
const std::string kKey = "TestKeyText-for-loopback-only";

// The input stream with its two outlets recorded instead of posted.
class RecordingStream : public CCNETInputStream {
public:
    std::vector<Bytes> packets;
    int crcErrors = 0;

protected:
    // Copies the body, so a recorded packet stays as it was when later bytes go through the
    // stream.
    void OnPacket(char* body, unsigned n) override { packets.emplace_back(body, body + n); }
    void DisposeCrc32Error() override { ++crcErrors; }
};

struct Cutter {
    RecordingStream stream;
    CCDes::Schedule key;
    Cutter() { CCDes::MakeSchedule(kKey.c_str(), key); }
    // Feeds bytes in pieces cut at the given positions.
    void Feed(const Bytes& bytes, const std::vector<size_t>& cuts = {}) {
        size_t from = 0;
        std::vector<size_t> ends = cuts;
        // The end of the input is added as the last cut, so the bytes are fed to the end whatever
        // cuts are given.
        ends.push_back(bytes.size());
        for (size_t end : ends) {
            // A cut behind the current position or past the end is skipped, since it would make
            // the length below wrap. A cut at 0 is kept and writes nothing.
            if (end < from || end > bytes.size()) continue;
            ASSERT_TRUE(stream.Write(reinterpret_cast<const char*>(bytes.data()) + from, end - from));
            stream.AnalyseData(key);
            from = end;
        }
    }
};

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Data(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Frame(uint32_t type, uint32_t command, const std::string& data, bool des = true, bool crc = true) {
    return peer::FrameCodec::Encode(type, command, Data(data), des, crc, kKey);
}

Bytes PlainBody(uint32_t type, uint32_t command, const std::string& data) {
    return peer::FrameCodec::Body(type, command, Data(data));
}

// Writes the low byte first, the order of the head fields: 9999, which is 0x270F, becomes 0F 27 00
// 00.
void SetU32(Bytes& b, size_t off, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(v >> (8 * i));
}

Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        // Stepping back by one before the loop adds two moves on by a single character. After 16
        // digits the space is at 16, i goes to 15 and then 17. This works because the digit groups
        // have even length, so a space never falls inside a pair.
        if (hex[i] == ' ') {
            --i;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Hand-written from the layout: type 1, command 1000, the five bytes "ABCDE".
const char* kGoldenPlain =
    "7B33265131765839 18000000 38000000 00000000 00000000 0000000000000000"
    " 01000000 E8030000 05000000 4142434445 00000000000000";
// The same with CRC only (CRC-32 of the plain body 0x2CF9B857).
const char* kGoldenCrc =
    "7B33265131765839 18000000 38000000 02000000 57B8F92C 0000000000000000"
    " 01000000 E8030000 05000000 4142434445 00000000000000";
// Enciphered with the key "TestKeyT" and checked (CRC-32 of the cipher text 0xCA40A437).
const char* kGoldenDesCrc =
    "7B33265131765839 18000000 38000000 03000000 37A440CA 0000000000000000"
    " F04188810B6FB18A 6A684EDAF9FA12F1 C73141ABBB8E339F";

}  // namespace

TEST(FrameLayout, BodySizesRoundUpToEight) {
    struct Case {
        unsigned data, body;
    } cases[] = {{0, 16}, {4, 16}, {5, 24}, {12, 24}, {13, 32}};
    // The body is 12 bytes of fields plus the data, rounded up: 4 bytes make 16 exactly, 5 make 17
    // and so 24, and 13 make 25 and so 32.
    for (const Case& c : cases) {
        EXPECT_EQ(CCNetHandle::BodySize(c.data), c.body) << c.data;
        EXPECT_EQ(peer::FrameCodec::Body(1, 2, Bytes(c.data, 'x')).size(), c.body) << c.data;
    }
}

TEST(FrameLayout, PackFrameMatchesTheHandWrittenFrames) {
    struct Case {
        const char* golden;
        bool des, crc;
    } cases[] = {{kGoldenPlain, false, false}, {kGoldenCrc, false, true}, {kGoldenDesCrc, true, true}};
    for (const Case& c : cases) {
        CCNetHandle handle;
        handle.SetKey(kKey.c_str());
        // The 32 head bytes are left zero for PackFrame, which fills them and enciphers the body
        // in place. The 5 data bytes give a 24-byte body, so the frame has 56.
        Bytes frame(32, 0);
        Bytes body = PlainBody(1, 1000, "ABCDE");
        frame.insert(frame.end(), body.begin(), body.end());
        ASSERT_EQ(frame.size(), 56u);
        unsigned n = handle.PackFrame(reinterpret_cast<char*>(frame.data()), 56, c.des, c.crc);
        EXPECT_EQ(n, 56u);
        EXPECT_EQ(frame, FromHex(c.golden)) << c.golden;
        // The server side's own encoder agrees.
        EXPECT_EQ(peer::FrameCodec::Encode(1, 1000, Data("ABCDE"), c.des, c.crc, kKey), FromHex(c.golden));
    }
}

TEST(FrameLayout, KeyTextIsCutTo31Characters) {
    CCNetHandle handle;
    std::string key32(32, 'k');
    handle.SetKey(key32.c_str());
    EXPECT_EQ(std::string(handle.GetKey()), std::string(31, 'k'));
    handle.SetKey("short");
    EXPECT_EQ(std::string(handle.GetKey()), "short");
}

TEST(FrameCutter, OneFrameGivesItsBodyWithPadding) {
    Cutter cut;
    cut.Feed(Frame(3, 1101, "hello"));
    ASSERT_EQ(cut.stream.packets.size(), 1u);
    const Bytes& body = cut.stream.packets[0];
    // The padding is delivered as well: 24 bytes for 12 of fields and 5 of data. A reader has to
    // take the data's end from the length field and not from the packet size.
    EXPECT_EQ(body, PlainBody(3, 1101, "hello"));
    ByteCursor cur(body.data(), body.size());
    uint32_t type = 0, command = 0, n = 0;
    ASSERT_TRUE(cur.readU32(type) && cur.readU32(command) && cur.readU32(n));
    EXPECT_EQ(type, 3u);
    EXPECT_EQ(command, 1101u);
    EXPECT_EQ(n, 5u);
    EXPECT_EQ(cut.stream.Size(), 0u);
}

TEST(FrameCutter, EveryFlagCombinationIsRead) {
    for (int flags = 0; flags < 4; ++flags) {
        Cutter cut;
        // Bit 0 turns enciphering on and bit 1 the CRC, the same values the golden frames carry in
        // their flags field.
        cut.Feed(Frame(1, 7, "abc", flags & 1, flags & 2));
        ASSERT_EQ(cut.stream.packets.size(), 1u) << flags;
        EXPECT_EQ(cut.stream.packets[0], PlainBody(1, 7, "abc")) << flags;
    }
}

TEST(FrameCutter, SplitAtEveryBytePositionGivesTheSameEvents) {
    // The junk is longer than a head, so cuts inside the first magic make the
    // cutter look for a head with only part of the magic held.
    Bytes stream = Cat({Data("junk before the first frame, forty bytes"), Frame(1, 10, ""),
                        Frame(2, 20, "twenty bytes of data"), Frame(3, 30, "x")});
    std::vector<Bytes> expected = {PlainBody(1, 10, ""), PlainBody(2, 20, "twenty bytes of data"),
                                   PlainBody(3, 30, "x")};
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        Cutter c;
        c.Feed(stream, {cut});
        ASSERT_EQ(c.stream.packets, expected) << "cut at " << cut;
    }
    // And byte by byte.
    Cutter bytewise;
    std::vector<size_t> every;
    // Cuts at 1 up to the size less one, with the end that Feed adds, make every piece one byte
    // long.
    for (size_t i = 1; i < stream.size(); ++i) every.push_back(i);
    bytewise.Feed(stream, every);
    EXPECT_EQ(bytewise.stream.packets, expected);
}

TEST(FrameCutter, TwoFramesInOneChunkComeInOrder) {
    Cutter cut;
    cut.Feed(Cat({Frame(1, 1, "first"), Frame(1, 2, "second")}));
    ASSERT_EQ(cut.stream.packets.size(), 2u);
    EXPECT_EQ(cut.stream.packets[0], PlainBody(1, 1, "first"));
    EXPECT_EQ(cut.stream.packets[1], PlainBody(1, 2, "second"));
}

TEST(FrameCutter, DamagedFramesAreSkippedUpToTheNextMagic) {
    Bytes good = Frame(5, 55, "after");
    auto corrupt = [](size_t off, uint32_t v) {
        Bytes f = Frame(9, 99, "damaged");
        SetU32(f, off, v);
        return f;
    };
    // Wrapped as a plain frame the 20 bytes are acceptable, but as cipher text they are not a
    // multiple of eight. Setting the flag afterwards yields a frame whose two lengths agree and
    // whose body still cannot be deciphered.
    Bytes badCipher = peer::FrameCodec::Wrap(Bytes(20, 1), false, false, kKey);  // 20-byte body...
    SetU32(badCipher, 16, 1);                                                    // ...flagged as enciphered
    struct Case {
        const char* name;
        Bytes before;
    } cases[] = {
        {"garbage", Data("garbage before the frame, long enough to be looked at")},
        {"partial magic", Data("{3&Q1vX{3&Q1v-----------------------------------")},
        {"body length", corrupt(8, 17)},
        {"frame length", corrupt(12, 9999)},
        {"lengths that disagree", corrupt(12, 24 + 32 + 8)},
        {"short body", corrupt(8, 8)},
        {"body over the limit", corrupt(8, 61409)},
        {"wrapped length",
         [] {
             Bytes f = Frame(9, 99, "wrap");
             SetU32(f, 8, 0xFFFFFFF0u);  // + 32 wraps to 16
             SetU32(f, 12, 0x10u);
             return f;
         }()},
        {"bad cipher length", badCipher},
    };
    // An undamaged "damaged" frame has body length 24 at offset 8 and frame length 56 at offset
    // 12. A body of 8 cannot hold the 12 bytes of fields, and 61409 is one over the largest body.
    // In the wrapped case the sum in 32 bits equals the frame length, so a comparison of the two
    // alone would let it through.
    for (const Case& c : cases) {
        Cutter cut;
        cut.Feed(Cat({c.before, good}));
        ASSERT_EQ(cut.stream.packets.size(), 1u) << c.name;
        EXPECT_EQ(cut.stream.packets[0], PlainBody(5, 55, "after")) << c.name;
        // These frames must be dropped on their head alone. If one got as far as the CRC check,
        // the stream would stop and the good frame would never come.
        EXPECT_EQ(cut.stream.crcErrors, 0) << c.name;
    }
}

TEST(FrameCutter, CrcMismatchStopsTheStream) {
    Bytes bad = Frame(1, 1, "checked");
    // Byte 40 lies in the enciphered body, 8 bytes past the head. The CRC covers the cipher text,
    // so one flipped bit is enough for a mismatch.
    bad[40] ^= 0x01;
    Cutter cut;
    cut.Feed(Cat({Frame(1, 0, "before"), bad, Frame(1, 2, "after")}));
    ASSERT_EQ(cut.stream.packets.size(), 1u);
    EXPECT_EQ(cut.stream.packets[0], PlainBody(1, 0, "before"));
    EXPECT_EQ(cut.stream.crcErrors, 1);
    EXPECT_TRUE(cut.stream.IsStopped());
    // Nothing more is parsed until the stream is reset for a new connection.
    cut.Feed(Frame(1, 3, "later"));
    EXPECT_EQ(cut.stream.packets.size(), 1u);
    cut.stream.Reset();
    cut.Feed(Frame(1, 4, "new connection"));
    // Two in all, "before" and "new connection". The bytes of "after" and "later", fed before the
    // reset, must not come out after it.
    EXPECT_EQ(cut.stream.packets.size(), 2u);
}

TEST(FrameCutter, LargestFrameFillsTheWholeStream) {
    // 61396 bytes of data, 12 of fields and 32 of head make 61440, the stream's whole capacity.
    Bytes big = Frame(1, 1, std::string(61396, 'z'));
    ASSERT_EQ(big.size(), 61440u);
    Cutter cut;
    std::vector<size_t> cuts;
    for (size_t off = 10240; off < big.size(); off += 10240) cuts.push_back(off);
    cut.Feed(big, cuts);
    ASSERT_EQ(cut.stream.packets.size(), 1u);
    EXPECT_EQ(cut.stream.packets[0].size(), 61408u);
}

TEST(FrameCutter, FullStreamRefusesMoreBytes) {
    // The largest frame less its last byte: one byte of room is left.
    Bytes big = Frame(1, 1, std::string(61396, 'z'));
    Cutter cut;
    ASSERT_TRUE(cut.stream.Write(reinterpret_cast<const char*>(big.data()), 61439));
    cut.stream.AnalyseData(cut.key);
    EXPECT_EQ(cut.stream.Free(), 1u);
    char two[2] = {0, 0};
    // A refused write must take none of its bytes: the single byte written next completes the
    // frame, and a stray zero ahead of it would spoil it.
    EXPECT_FALSE(cut.stream.Write(two, 2));  // the connection closes on this
    EXPECT_TRUE(cut.stream.Write(reinterpret_cast<const char*>(big.data()) + 61439, 1));
    cut.stream.AnalyseData(cut.key);
    EXPECT_EQ(cut.stream.packets.size(), 1u);
    EXPECT_EQ(cut.stream.Free(), 61440u);
}

TEST(FrameCutter, BareHeadIsNotEnough) {
    Cutter cut;
    Bytes f = Frame(1, 1, "");
    // Even an empty message has a 16-byte body, so the head alone must be held, not delivered or
    // thrown away.
    cut.Feed(Bytes(f.begin(), f.begin() + 32));
    EXPECT_TRUE(cut.stream.packets.empty());
    EXPECT_EQ(cut.stream.Size(), 32u);
}
