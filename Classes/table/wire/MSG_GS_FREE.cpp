#include "table/wire/MSG_GS_FREE.h"

#include "net/ByteCursor.h"

bool MSG_GS_FREE::read(const uint8_t* data, size_t len, MSG_GS_FREE& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GS_FREE r;
    bool ok = true;
    ok = ok && in.peekAt(12, r.smallBlind);
    ok = ok && in.peekAt(16, r.bigBlind);
    if (!ok) return false;
    out = r;
    return true;
}
