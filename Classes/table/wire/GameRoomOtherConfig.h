#pragma once

#include <cstddef>
#include <cstdint>

// Reply 3007: the room's chat, quick-buy, loudspeaker, slot and kick settings.
// Little-endian, packed; offsets from the first data byte.
struct GameRoomOtherConfig {
    static constexpr size_t kSize = 142;

    uint8_t emojiAllowed = 0;         // at 0, emoji and quick phrases allowed (1)
    uint8_t textAllowed = 0;          // at 1, typed text allowed (1)
    uint8_t chatSwitch = 0;           // at 2, voice chat allowed (1)
    int32_t emojiLeastGold = 0;       // at 5
    int32_t textLeastGold = 0;        // at 9
    int32_t voiceLeastGold = 0;       // at 13
    int32_t quickBuyGems[6] = {};     // at 58 + 8i, i < 6, gem price of quick-buy item i
    int32_t quickBuyGold[6] = {};     // at 62 + 8i, i < 6, gold of quick-buy item i
    int32_t speakerBlocked = 0;       // at 106, not 0: loudspeaker blocked
    int32_t speakerLeastGold = 0;     // at 110
    int32_t speakerPrice = 0;         // at 114
    int32_t slotReminder = 0;         // at 118, on when positive
    int32_t slotHandThreshold = 0;    // at 122
    int32_t slotGoldThreshold = 0;    // at 126
    int32_t slotDayWinThreshold = 0;  // at 130
    uint32_t kickPrice = 0;           // at 134, gems; compared unsigned
    int32_t inviteSwitch = 0;         // at 138

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, GameRoomOtherConfig& out);
};
