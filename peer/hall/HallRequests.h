#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peer/frame/GameRequest.h"
#include "peer/frame/RequestFields.h"

namespace peer {

// The hall server's reader of what a client sends: every request is held
// against its byte layout (type word, exact length, the 45-byte head with the
// session key and its zero words, then the request's own fields). Anything
// out of line is named in `problem`.
class HallRequests {
public:
    static constexpr size_t kHeadSize = RequestFields::kHeadSize;
    static constexpr size_t kKeySize = RequestFields::kKeySize;
    static constexpr int kAreas = 7;

    // sessionKey: the login's (300); ints: the int32 fields after the head
    // (322, 324's user id, 420's seven bets); flag: the byte at 45 (340, 351);
    // text: 323, 324.
    using Request = GameRequest;

    // Reads one request. sessionKey is the key the login must carry (300) or
    // the head must carry (the others); "" accepts any non-empty login key.
    static Request Check(uint32_t type, uint32_t command, const Bytes& data, const std::string& sessionKey);
    // Every command a hall client may send.
    static const std::vector<uint32_t>& Commands();
    // The data length of a request (0 for unknown; the voice request's least length).
    static size_t LengthOf(uint32_t command);
};

}  // namespace peer
