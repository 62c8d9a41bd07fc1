/*
 * Checks the lobby's wire format in both directions: MsgCompress packs, frames and unpacks texts,
 * and LobbyStreamBuffer cuts frames out of a byte stream. A frame is the 8-byte marker DRV.vexo, a
 * flag byte (0 plain, 1 gzip), a 4-byte big-endian payload length and the payload, so its head
 * takes 13 bytes. The peer's LobbyCodec supplies frames and a second inflater, so the client's
 * code is not measured only against itself. Cutter drives the buffer as a reader must: append a
 * piece, call next until no whole frame is left, and consume each frame once its payload is
 * copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/LobbyStreamBuffer.h"
#include "net/MsgCompress.h"
#include "peer/lobby/LobbyCodec.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Feeds bytes in pieces cut at the given offsets and collects the frames cut.
struct Cutter {
    LobbyStreamBuffer buffer;
    std::vector<std::pair<uint8_t, Bytes>> frames;
    bool tooLarge = false;

    // Offsets are expected in rising order; one that lies behind the last cut or past the end is
    // skipped. The total size is added as the last end, so with 40 bytes and a cut at 10 the
    // pieces are 0 to 10 and 10 to 40.
    void Feed(const Bytes& bytes, const std::vector<size_t>& cuts = {}) {
        std::vector<size_t> ends = cuts;
        ends.push_back(bytes.size());
        size_t from = 0;
        for (size_t end : ends) {
            if (end < from || end > bytes.size()) continue;
            // Each piece has to fit whole; draining after every piece makes room for the next.
            ASSERT_EQ(buffer.append(bytes.data() + from, end - from), end - from);
            Drain();
            from = end;
        }
    }
    void Drain() {
        LobbyStreamBuffer::Frame f;
        for (;;) {
            // One piece can complete several frames, hence the loop. Too large is noted and also
            // ends it, as does an incomplete frame.
            LobbyStreamBuffer::Result r = buffer.next(f);
            if (r == LobbyStreamBuffer::kTooLarge) tooLarge = true;
            if (r != LobbyStreamBuffer::kFrame) return;
            // The payload is copied before consume, because the frame holds only a pointer to it.
            frames.emplace_back(f.flag, Bytes(f.payload, f.payload + f.length));
            buffer.consume();
        }
    }
};

}  // namespace

// ---- MsgCompress ----------------------------------------------------------

TEST(LobbyGzip, RoundTripWithGzipHeaderAndReusedStreams) {
    // One object serves all three texts, so state left over from one round would spoil the next.
    MsgCompress z;
    for (const std::string text : {"{'type':'Heartbeat','sid':'abc'}", "{\"type\":\"getUserInfoReq\"}", "x"}) {
        Bytes packed;
        ASSERT_TRUE(z.gzcompress(text.data(), text.size(), packed));
        // Gzip adds a 10-byte header and an 8-byte trailer, 18 bytes before any data.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);  // gzip magic
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(packed[2], 8);  // deflate
        std::string back;
        ASSERT_TRUE(z.gzdecompress(packed.data(), packed.size(), back));
        EXPECT_EQ(back, text);
        std::string peerBack;  // the server's own inflater agrees
        ASSERT_TRUE(peer::LobbyCodec::Gunzip(packed, peerBack));
        EXPECT_EQ(peerBack, text);
    }
}

TEST(LobbyGzip, EmptyInputIsAFailure) {
    MsgCompress z;
    Bytes packed;
    EXPECT_FALSE(z.gzcompress("", 0, packed));
    EXPECT_FALSE(z.gzcompress(nullptr, 4, packed));
    std::string out;
    EXPECT_FALSE(z.gzdecompress(nullptr, 0, out));
}

TEST(LobbyGzip, DamagedPayloadsFailAndTheStreamStaysUsable) {
    MsgCompress z;
    Bytes good = peer::LobbyCodec::Gzip("{\"type\":\"a\"}");
    // The trailer is 8 bytes, so dropping 5 leaves the compressed data whole and only the trailer
    // incomplete.
    Bytes truncated(good.begin(), good.end() - 5);
    Bytes trailing = Cat({good, Text("junk")});
    Bytes garbage = Text("not gzip at all, not even close");
    Bytes badCrc = good;
    // The checksum fills the eighth to fifth bytes from the end, so this damages it and leaves the
    // stored length right.
    badCrc[badCrc.size() - 6] ^= 0xFF;
    std::string out;
    for (const Bytes* bad : {&truncated, &trailing, &garbage, &badCrc}) {
        EXPECT_FALSE(z.gzdecompress(bad->data(), bad->size(), out));
        // From the second round on, out still holds the good text of the round before, so a
        // failure has to clear it.
        EXPECT_TRUE(out.empty());
        ASSERT_TRUE(z.gzdecompress(good.data(), good.size(), out));
        EXPECT_EQ(out, "{\"type\":\"a\"}");
    }
}

TEST(LobbyGzip, BombStopsAtTheBufferLimit) {
    MsgCompress z;
    std::string huge(MsgCompress::kBufferSize, ' ');  // one byte over what may be inflated
    Bytes bomb = peer::LobbyCodec::Gzip(huge);
    // The packed form is tiny, so only a limit on the inflated size can stop it.
    ASSERT_LT(bomb.size(), 2000u);
    std::string out;
    EXPECT_FALSE(z.extract(MsgCompress::kFlagGzip, bomb.data(), bomb.size(), out));
    EXPECT_TRUE(out.empty());
    std::string fits(MsgCompress::kBufferSize - 1, ' ');
    Bytes ok = peer::LobbyCodec::Gzip(fits);
    ASSERT_TRUE(z.extract(MsgCompress::kFlagGzip, ok.data(), ok.size(), out));
    EXPECT_EQ(out.size(), fits.size());
}

TEST(LobbyGzip, ExtractByFlag) {
    MsgCompress z;
    Bytes plain = Text("{\"type\":\"p\"}");
    Bytes packed = peer::LobbyCodec::Gzip("{\"type\":\"g\"}");
    std::string out;
    ASSERT_TRUE(z.extract(0, plain.data(), plain.size(), out));
    EXPECT_EQ(out, "{\"type\":\"p\"}");
    ASSERT_TRUE(z.extract(1, packed.data(), packed.size(), out));
    EXPECT_EQ(out, "{\"type\":\"g\"}");
    // An unknown flag is refused, not treated as plain text.
    EXPECT_FALSE(z.extract(2, plain.data(), plain.size(), out));
    EXPECT_FALSE(z.extract(1, plain.data(), plain.size(), out));
}

TEST(LobbyFrame, WrapWritesMarkerFlagAndBigEndianLength) {
    MsgCompress z;
    const std::string text = "{\"sid\":\"s\",\"type\":\"getTopListReq\"}";
    Bytes frame;
    ASSERT_TRUE(z.protoWrap(text.data(), text.size(), frame));
    ASSERT_GT(frame.size(), 13u);
    EXPECT_EQ(std::string(frame.begin(), frame.begin() + 8), "DRV.vexo");
    EXPECT_EQ(frame[8], 1);
    // The length field counts the payload alone, without the 13 bytes of head.
    uint32_t n = static_cast<uint32_t>(frame.size() - 13);
    EXPECT_EQ(frame[9], (n >> 24) & 0xFF);
    EXPECT_EQ(frame[10], (n >> 16) & 0xFF);
    EXPECT_EQ(frame[11], (n >> 8) & 0xFF);
    EXPECT_EQ(frame[12], n & 0xFF);
    std::string back;
    ASSERT_TRUE(peer::LobbyCodec::Gunzip(Bytes(frame.begin() + 13, frame.end()), back));
    EXPECT_EQ(back, text);
}

TEST(LobbyFrame, LengthFieldHelpers) {
    const uint8_t bytes[4] = {0x00, 0x01, 0x02, 0x03};
    // Four different bytes show the order: read the other way round they would give 0x03020100.
    EXPECT_EQ(MsgCompress::getInt(bytes), 0x00010203u);
    uint8_t out[4];
    MsgCompress::getBytes(0xA1B2C3D4u, out);
    EXPECT_EQ(out[0], 0xA1);
    EXPECT_EQ(out[3], 0xD4);
}

// ---- LobbyStreamBuffer ----------------------------------------------------

TEST(LobbyCutter, FrameSplitAtEveryOffsetIsCutOnceWhole) {
    Bytes frame = peer::LobbyCodec::Frame("{\"type\":\"split\",\"n\":1}");
    // Cuts at 0 and at the full size are included, so one of the two appended pieces is empty.
    for (size_t cut = 0; cut <= frame.size(); ++cut) {
        Cutter c;
        c.Feed(frame, {cut});
        ASSERT_EQ(c.frames.size(), 1u) << "cut at " << cut;
        EXPECT_EQ(c.frames[0].first, 1);
        EXPECT_EQ(c.buffer.held(), 0u);
    }
}

TEST(LobbyCutter, HeadIsReadOnlyOnceAllThirteenBytesArrived) {
    Bytes frame = peer::LobbyCodec::Frame("", 0);  // zero-length payload: the head is the frame
    ASSERT_EQ(frame.size(), 13u);
    Cutter c;
    // Twelve bytes hold the marker, the flag and three of the four length bytes, so the length is
    // not known yet and everything has to be kept.
    c.Feed(Bytes(frame.begin(), frame.begin() + 12));
    EXPECT_TRUE(c.frames.empty());
    EXPECT_EQ(c.buffer.held(), 12u);
    c.Feed(Bytes(frame.begin() + 12, frame.end()));
    ASSERT_EQ(c.frames.size(), 1u);
    EXPECT_TRUE(c.frames[0].second.empty());
}

TEST(LobbyCutter, GarbageBeforeAMarkerIsSkipped) {
    Bytes a = peer::LobbyCodec::Frame("{\"type\":\"a\"}", 0);
    Bytes b = peer::LobbyCodec::Frame("{\"type\":\"b\"}");
    Cutter c;
    // The garbage ends in seven bytes of the marker, followed by a real one. The search must start
    // again at the second D and not lose it with the failed match.
    c.Feed(Cat({Text("garbage DRV.vex"), a, Text("\x01\x02"), b}));
    ASSERT_EQ(c.frames.size(), 2u);
    EXPECT_EQ(c.frames[0].second, Text("{\"type\":\"a\"}"));
    EXPECT_EQ(c.frames[1].first, 1);
}

TEST(LobbyCutter, GarbageAloneIsDroppedButASplitMarkerIsKept) {
    Bytes frame = peer::LobbyCodec::Frame("{\"type\":\"m\"}", 0);
    for (size_t keep = 1; keep < 8; ++keep) {
        Cutter c;
        c.Feed(Cat({Text("zzzzzzzzzzzzzzzzzzzz"), Bytes(frame.begin(), frame.begin() + keep)}));
        // The z's go at once, but a tail that could be the start of a marker stays: with keep at
        // 3, exactly "DRV" is held.
        EXPECT_EQ(c.buffer.held(), keep) << keep;
        c.Feed(Bytes(frame.begin() + keep, frame.end()));
        ASSERT_EQ(c.frames.size(), 1u) << keep;
    }
    Cutter c;
    c.Feed(Text("no marker in here at all"));
    EXPECT_EQ(c.buffer.held(), 0u);
}

TEST(LobbyCutter, OversizeLengthIsReportedAtOnce) {
    Cutter c;
    // One byte more than a buffer of kCapacity can hold beside the head. Such a frame could never
    // become whole, so it is reported from the head, with only 3 payload bytes there.
    uint32_t tooBig = static_cast<uint32_t>(LobbyStreamBuffer::kCapacity - 13 + 1);
    c.Feed(peer::LobbyCodec::RawFrame(1, Text("abc"), tooBig));
    EXPECT_TRUE(c.tooLarge);
    EXPECT_TRUE(c.frames.empty());
    Cutter d;
    // Adding 13 to this length in 32 bits would wrap round to 12 and look small.
    d.Feed(peer::LobbyCodec::RawFrame(1, Text("abc"), 0xFFFFFFFFu));
    EXPECT_TRUE(d.tooLarge);
}

TEST(LobbyCutter, LargestFrameFitsTheBufferExactly) {
    Cutter c;
    Bytes payload(LobbyStreamBuffer::kCapacity - 13, 'x');
    c.Feed(peer::LobbyCodec::RawFrame(0, payload, static_cast<uint32_t>(payload.size())));
    EXPECT_FALSE(c.tooLarge);
    ASSERT_EQ(c.frames.size(), 1u);
    EXPECT_EQ(c.frames[0].second.size(), payload.size());
}

TEST(LobbyCutter, AppendTakesOnlyWhatFits) {
    LobbyStreamBuffer buffer;
    Bytes big(LobbyStreamBuffer::kCapacity + 10, 'q');
    // The return value is the number of bytes taken; here the last 10 remain with the caller.
    EXPECT_EQ(buffer.append(big.data(), big.size()), LobbyStreamBuffer::kCapacity);
    EXPECT_EQ(buffer.space(), 0u);
    EXPECT_EQ(buffer.append(big.data(), 1), 0u);
}
