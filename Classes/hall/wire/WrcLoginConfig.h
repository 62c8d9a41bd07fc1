#pragma once

#include <cstddef>
#include <cstdint>

// Reply 304: the hall's chat switches, quick-buy items, loudspeaker and red
// packet prices. Little-endian, packed; offsets from the first data byte.
struct WrcLoginConfig {
    static constexpr size_t kSize = 125;
    // The last field read ends here; the 8 bytes after it are not read.
    static constexpr size_t kReadSize = 117;
    static constexpr int kQuickBuyItems = 6;

    uint8_t emojiOpen = 0;                      // at 0
    uint8_t textOpen = 0;                       // at 1
    uint8_t voiceOpen = 0;                      // at 2
    int32_t emojiGold = 0;                      // at 5, least gold for emoji chat
    int32_t textGold = 0;                       // at 9
    int32_t voiceGold = 0;                      // at 13
    int32_t quickBuyGems[kQuickBuyItems] = {};  // at 45 + 8i
    int32_t quickBuyGold[kQuickBuyItems] = {};  // at 49 + 8i
    int32_t speakerBlocked = 0;                 // at 93, not 0: blocked
    int32_t speakerLeastGold = 0;               // at 97
    int32_t speakerPrice = 0;                   // at 101
    int32_t hongBaoOff = 0;                     // at 105, not 0: red packets off
    int32_t hongBaoGold = 0;                    // at 109, gold per red packet
    int32_t hongBaoLeastGold = 0;               // at 113, least usable gold to send one

    // Reads a record of at least kReadSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, WrcLoginConfig& out);
};
