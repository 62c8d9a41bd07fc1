#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peer/frame/GameRequest.h"
#include "peer/frame/RequestFields.h"

namespace peer {

// The table server's reader of what a client sends: every request is held
// against its byte layout (type word, exact length, the 45-byte head with the
// session key and its zero words, then the request's own fields). Anything
// out of line is named in `problem`, so a test sees the client's fault.
class TableRequests {
public:
    static constexpr size_t kHeadSize = RequestFields::kHeadSize;
    static constexpr size_t kKeySize = RequestFields::kKeySize;

    // ints: the int32 fields after the head (4012, 4009, 4015, 5400, 107, 4070,
    // 4085...); flag: the byte at 45; text: chat (4020) and voice (4021).
    struct Request : GameRequest {
        // The table login (3001/3002).
        int32_t gameId = 0;
        int32_t seatCount = 0;
        int32_t followId = 0;
        // The action (4003).
        int chair = -1;
        uint8_t op = 0;
        int32_t amount = 0;
    };

    // Reads one request. sessionKey is the key the table login carried ("" before it).
    static Request Check(uint32_t type, uint32_t command, const Bytes& data, const std::string& sessionKey);
    // Every command a table client may send.
    static const std::vector<uint32_t>& Commands();
    // The data length of a request (0 for unknown; the voice request's least length).
    static size_t LengthOf(uint32_t command);
};

}  // namespace peer
