/*
 * Skips byte 0 and relies on the 32-byte name field, begun at 5, leaving the cursor at 37, where
 * the text starts.
 */
#include "hall/wire/MSG_WRJH_RtnRoomSysInfo.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_WRJH_RtnRoomSysInfo::read(const uint8_t* data, size_t len, MSG_WRJH_RtnRoomSysInfo& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_WRJH_RtnRoomSysInfo r;
    if (!in.peekAt(1, r.userId) || !in.seek(5) || !in.readFixedString(32, r.name) ||
        !in.readFixedString(len - kSize, r.text))
        return false;
    out = std::move(r);
    return true;
}
