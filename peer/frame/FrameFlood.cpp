#include "peer/frame/FrameFlood.h"

#include "peer/frame/PeerConnection.h"

namespace peer {

namespace {

const size_t kBatchBytes = 64 * 1024;
// The largest frame the client's 61,440-byte stream holds: 32 + 61,408.
const size_t kLargestData = 61408 - 12;

}  // namespace

Bytes FrameFlood::Frame(Shape shape, const std::string& keyText) {
    switch (shape) {
        case kSmall:
            return FrameCodec::Encode(0, kCommand, Bytes(4, 7), true, true, keyText);
        case kOverrun: {
            Bytes body = FrameCodec::Body(0, kCommand, Bytes(4, 7));
            // The length word says 0xFFFF data bytes; the body holds 4.
            body[8] = 0xFF;
            body[9] = 0xFF;
            return FrameCodec::Wrap(body, true, true, keyText);
        }
        case kLargest:
            return FrameCodec::Encode(0, kCommand, Bytes(kLargestData, 9), true, true, keyText);
        case kJunk: {
            Bytes frame = FrameCodec::Encode(0, kCommand, Bytes(4, 7), true, true, keyText);
            frame[12] ^= 0x40;  // the frame length no longer is body length + 32
            return frame;
        }
    }
    return {};
}

size_t FrameFlood::Send(PeerConnection& connection, Shape shape, size_t count) {
    const Bytes one = Frame(shape, connection.Key());
    const size_t perBatch = one.size() >= kBatchBytes ? 1 : kBatchBytes / one.size();
    Bytes batch;
    batch.reserve(perBatch * one.size());
    for (size_t i = 0; i < perBatch; ++i) batch.insert(batch.end(), one.begin(), one.end());
    size_t sent = 0;
    while (sent < count) {
        const size_t n = count - sent < perBatch ? count - sent : perBatch;
        if (n < perBatch) batch.resize(n * one.size());
        if (!connection.SendBytes(batch)) break;
        sent += n;
    }
    return sent;
}

}  // namespace peer
