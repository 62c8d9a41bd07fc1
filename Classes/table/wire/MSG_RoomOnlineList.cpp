/*
 * Turns a reply into one room entry for each whole 8-byte pair.
 */
#include "table/wire/MSG_RoomOnlineList.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_RoomOnlineList::read(const uint8_t* data, size_t len, MSG_RoomOnlineList& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_RoomOnlineList r;
    // Integer division drops a partial pair: 20 bytes give 2 rooms and the last 4 bytes stay
    // unread.
    const size_t n = len / kEntrySize;
    r.rooms.resize(n);
    for (size_t i = 0; i < n; ++i)
        if (!in.peekAt(i * kEntrySize, r.rooms[i].gameId) || !in.peekAt(i * kEntrySize + 4, r.rooms[i].online))
            return false;
    out = std::move(r);
    return true;
}
