/*
 * Decodes the room settings by fixed offset into a local record, then copies it to out in one
 * step.
 */
#include "table/wire/GameRoomOtherConfig.h"

#include "protocol/ByteCursor.h"

bool GameRoomOtherConfig::read(const uint8_t* data, size_t len, GameRoomOtherConfig& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    GameRoomOtherConfig r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.emojiAllowed);
    ok = ok && in.peekAt(1, r.textAllowed);
    ok = ok && in.peekAt(2, r.chatSwitch);
    // The packed record puts this number at an odd offset, so fields are read by offset.
    ok = ok && in.peekAt(5, r.emojiLeastGold);
    ok = ok && in.peekAt(9, r.textLeastGold);
    ok = ok && in.peekAt(13, r.voiceLeastGold);
    // Gems and gold alternate in pairs of 8 bytes: item 5 has gems at 98 and gold at 102, ending
    // at 106 where speakerBlocked begins.
    for (size_t i = 0; i < 6; ++i) ok = ok && in.peekAt(58 + 8 * i, r.quickBuyGems[i]);
    for (size_t i = 0; i < 6; ++i) ok = ok && in.peekAt(62 + 8 * i, r.quickBuyGold[i]);
    ok = ok && in.peekAt(106, r.speakerBlocked);
    ok = ok && in.peekAt(110, r.speakerLeastGold);
    ok = ok && in.peekAt(114, r.speakerPrice);
    ok = ok && in.peekAt(118, r.slotReminder);
    ok = ok && in.peekAt(122, r.slotHandThreshold);
    ok = ok && in.peekAt(126, r.slotGoldThreshold);
    ok = ok && in.peekAt(130, r.slotDayWinThreshold);
    ok = ok && in.peekAt(134, r.kickPrice);
    ok = ok && in.peekAt(138, r.inviteSwitch);
    if (!ok) return false;
    out = r;
    return true;
}
