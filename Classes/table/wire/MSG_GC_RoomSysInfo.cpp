/*
 * Decodes a chat line whose text length depends on len.
 */
#include "table/wire/MSG_GC_RoomSysInfo.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_GC_RoomSysInfo::read(const uint8_t* data, size_t len, MSG_GC_RoomSysInfo& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GC_RoomSysInfo r;
    // The size check above keeps len - 17 from wrapping below zero.
    if (!in.peekAt(1, r.userId) || !in.seek(17) || !in.readFixedString(len - 17, r.text)) return false;
    out = std::move(r);
    return true;
}
