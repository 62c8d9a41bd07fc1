/*
 * Decodes reply 304 field by field into a local record, which replaces the caller's only when
 * every peek succeeded.
 */
#include "hall/wire/WrcLoginConfig.h"

#include "protocol/ByteCursor.h"

bool WrcLoginConfig::read(const uint8_t* data, size_t len, WrcLoginConfig& out) {
    if (!data || len < kReadSize) return false;
    ByteCursor in(data, len);
    WrcLoginConfig r;
    bool ok = in.peekAt(0, r.emojiOpen) && in.peekAt(1, r.textOpen) && in.peekAt(2, r.voiceOpen);
    ok = ok && in.peekAt(5, r.emojiGold) && in.peekAt(9, r.textGold) && in.peekAt(13, r.voiceGold);
    // Gems and gold interleave in 8-byte pairs: item 0 at 45 and 49, item 5 at 85 and 89, so the
    // block ends at 93.
    for (int i = 0; ok && i < kQuickBuyItems; ++i)
        ok = in.peekAt(45 + 8 * i, r.quickBuyGems[i]) && in.peekAt(49 + 8 * i, r.quickBuyGold[i]);
    ok = ok && in.peekAt(93, r.speakerBlocked) && in.peekAt(97, r.speakerLeastGold) && in.peekAt(101, r.speakerPrice);
    ok = ok && in.peekAt(105, r.hongBaoOff) && in.peekAt(109, r.hongBaoGold) && in.peekAt(113, r.hongBaoLeastGold);
    if (!ok) return false;
    out = r;
    return true;
}
