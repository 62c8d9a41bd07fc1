#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "peer/frame/GameRequest.h"

namespace peer {

// The fields the game sides' readers share: little-endian words, zero runs,
// zero-padded texts, and the 45-byte head (the session key, then twelve zero
// bytes). Callers have checked the request's length first.
class RequestFields {
public:
    static constexpr size_t kHeadSize = 45;
    static constexpr size_t kKeySize = 33;

    static int32_t Int32(const Bytes& b, size_t off);
    static bool AllZero(const Bytes& b, size_t off, size_t n);
    // A text field: the bytes before the first zero; the rest must be zero.
    // With needZero the field must hold a zero.
    static bool Text(const Bytes& b, size_t off, size_t size, bool needZero, std::string& out);
    // The first fault found is the one named.
    static void Fail(GameRequest& r, const std::string& what);
    // The type word 1 and the head; side names the login the key comes from ("table", "hall").
    static void CheckHead(GameRequest& r, const std::string& sessionKey, const std::string& side);
};

}  // namespace peer
