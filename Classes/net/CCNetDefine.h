#pragma once

#include <cstdint>

class CCNetInterface;

// Sizes of the socket framework.
enum : unsigned {
    NET_STREAM_SIZE = 61440,  // each connection's input and output stream
    NET_READ_CHUNK = 10240,   // one read from a socket
    NET_HEAD_SIZE = 32,       // MES_NET_Head
    NET_BODY_HEAD_SIZE = 12,  // type, command, data length
    NET_MIN_BODY = 16,        // a body without data
    NET_MAX_BODY = NET_STREAM_SIZE - NET_HEAD_SIZE,
    NET_KEY_SIZE = 32,  // key text buffer, zero-terminated
    // What one connection may have read and not yet handed to the application:
    // past either bound its socket is left unread, so TCP slows the server.
    NET_READ_CHUNKS_PER_PASS = NET_STREAM_SIZE / NET_READ_CHUNK,
    NET_MAX_IN_FLIGHT_BYTES = 4 * NET_STREAM_SIZE,
    NET_MAX_IN_FLIGHT_BLOCKS = 1024,
    // Malformed frames (bad head, lengths, cipher; a body the receiver drops)
    // a connection may send before it is closed as a misbehaving server.
    NET_MAX_MALFORMED = 16,
};

// Kind and events of MES_SYS_Command.
enum : uint32_t {
    NET_KIND_NETWORK = 1,
    NET_EVENT_CONNECTED = 1,
    NET_EVENT_CLOSE = 2,
    NET_EVENT_DATA = 4,
};

// Frame flags.
enum : uint32_t {
    NET_FLAG_DES = 1,
    NET_FLAG_CRC = 2,
};

// Handle flags.
enum : uint32_t {
    NET_HANDLE_CLOSING = 2,
    NET_HANDLE_QUEUED = 4,
};

// The frame's magic, 8 bytes without terminator on the wire.
static constexpr char NET_FRAME_MAGIC[8] = {'{', '3', '&', 'Q', '1', 'v', 'X', '9'};

#pragma pack(push, 1)
struct MES_SYS_Command {
    uint32_t kind;      // bit 0 set: network event
    uint32_t event;     // NET_EVENT_*
    uint32_t reserved;  // 0
};
#pragma pack(pop)
static_assert(sizeof(MES_SYS_Command) == 12, "MES_SYS_Command is 12 bytes");

// Head of a binary frame, field offsets as on the wire (little-endian).
struct MES_NET_Head {
    enum : unsigned {
        OFF_MAGIC = 0,
        OFF_BODY_LEN = 8,
        OFF_FRAME_LEN = 12,
        OFF_FLAGS = 16,
        OFF_CRC = 20,
        OFF_RESERVED = 24,
    };
    uint32_t bodyLength = 0;
    uint32_t frameLength = 0;
    uint32_t flags = 0;
    uint32_t crc = 0;
};

// Payload description of a network event.
struct NetInfo {
    CCNetInterface* handle = nullptr;
    const char* data = nullptr;
    uint32_t length = 0;
};

// Record of a timer event; declared for the block interface, never created.
struct TimerEvent {
    uint32_t id = 0;
    uint32_t interval = 0;
    uint32_t elapsed = 0;
    uint32_t count = 0;
    uint32_t reserved = 0;
};
static_assert(sizeof(TimerEvent) == 20, "TimerEvent is 20 bytes");

// One connect request.
struct NetConnectInfo {
    uint32_t lookup = 0;  // 0: dotted address, 1: host name to look up
    uint32_t connectId = 0;
    uint32_t port = 0;
    char host[128] = {};
    // The handle's transfer mode, set before the handle is registered, so no
    // early byte of a raw stream is ever cut as a frame.
    uint32_t tranModel = 1;  // TRAN_FRAME
};
static_assert(sizeof(NetConnectInfo) == 144, "NetConnectInfo is 144 bytes");

// Transfer mode of a connection.
enum TranModel { TRAN_RAW = 0, TRAN_FRAME = 1 };
