#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "peer/frame/FrameDecoder.h"

// A bare client of the table server for the peer's own tests: it writes the
// requests byte by byte from their layouts, reads frames and switches to the
// session key right after a 3005 whose byte 16 is set.
class TableTestClient {
public:
    using Bytes = peer::Bytes;
    static constexpr uint8_t FOLD = 0x01, CALL = 0x02, RAISE = 0x04, CHECK = 0x08, ALLIN = 0x10;

    TableTestClient(std::string baseKey, std::string sessionKey);
    ~TableTestClient();

    bool Connect(unsigned short port);
    bool Send(uint32_t type, uint32_t command, const Bytes& data);
    bool SendTable(uint32_t command, const Bytes& fieldsAfterHead = {});
    bool Login(int32_t gameId, int32_t seatCount = 0, int32_t followId = 0, uint32_t command = 3001);
    bool Act(int chair, uint8_t op, int32_t amount = 0);
    std::optional<peer::Frame> Next(int timeoutMs = 3000);
    // Frames until (and with) the first one for which done is true.
    std::vector<peer::Frame> Until(const std::function<bool(const peer::Frame&)>& done, int timeoutMs = 3000);
    bool SwitchedKey() const { return m_key == m_sessionKey; }

    // The request head: the session key in 33 bytes, then twelve zero bytes.
    Bytes Head() const;
    static int32_t I32(const Bytes& b, size_t off);
    static int32_t Sub(const peer::Frame& f);
    static bool IsSub(const peer::Frame& f, int32_t sub) { return f.command == 4003 && Sub(f) == sub; }

private:
    int m_fd = -1;
    std::string m_key;
    std::string m_sessionKey;
    peer::FrameDecoder m_decoder;
};
