#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The raw login replies at their fixed places (947 bytes, zero at start).
// The table and hall logic read the session key block from here.
class LoginReplyBlock {
public:
    static constexpr size_t kSize = 947;
    static constexpr size_t kUserOffset = 0, kUserSize = 75;         // reply 1102
    static constexpr size_t kSessionOffset = 75, kSessionSize = 37;  // reply 1105
    static constexpr size_t kSessionKeyOffset = 79, kSessionKeySize = 33;
    static constexpr size_t kReply1103Offset = 112, kReply1103Size = 4;  // reply 1103
    static constexpr size_t kProhibitOffset = 116, kProhibitSize = 128;  // reply 1106
    static constexpr size_t kStopOffset = 244, kStopSize = 128;          // reply 1100
    static constexpr size_t kUpdateOffset = 372, kUpdateSize = 531;      // reply 1101
    static constexpr size_t kMatchOffset = 903, kMatchSize = 44;         // reply 1109

    LoginReplyBlock() { clear(); }
    void clear() { m_bytes.fill(0); }

    // Copies a reply into its place: at most the place's size; the rest of the place
    // is zeroed. False (nothing stored) for a command without a place.
    bool storeReply(int command, const void* data, size_t length);

    const uint8_t* data() const { return m_bytes.data(); }
    static constexpr size_t size() { return kSize; }

    // The session key block of reply 1105.
    int32_t getSessionUserId() const;
    // The zero-terminated key (at most 32 characters).
    std::string getSessionKey() const;
    // The 33 key bytes as the table and hall requests carry them.
    const uint8_t* getSessionKeyBytes() const { return m_bytes.data() + kSessionKeyOffset; }

private:
    std::array<uint8_t, kSize> m_bytes;
};
