#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peer/frame/FrameCodec.h"

namespace peer {

// One request a game client sent, as a game server's reader found it: the
// fields both game sides read (each side's reader fills what its layouts hold).
struct GameRequest {
    uint32_t type = 0;
    uint32_t command = 0;
    Bytes data;
    std::string problem;     // empty: the request is as its layout says
    std::string sessionKey;  // the login's
    // The int32 fields after the head, in order.
    std::vector<int32_t> ints;
    uint8_t flag = 0;  // the byte at 45 where a request has one
    std::string text;  // chat and voice texts

    bool ok() const { return problem.empty(); }
};

}  // namespace peer
