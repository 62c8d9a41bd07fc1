#include "state/GameRoomInfo.h"

#include "protocol/ByteCursor.h"

bool GameRoomInfo::read(const uint8_t* data, size_t length, GameRoomInfo& out) {
    if (!data || length < kRecordSize) return false;
    ByteCursor c(data, kRecordSize);
    GameRoomInfo r;
    c.readI32(r.kind);
    c.readI32(r.level);
    c.readI32(r.gameId);
    c.readI32(r.online);
    c.readFixedString(32, r.name);
    c.readFixedString(256, r.json);
    if (!c.ok()) return false;
    out = std::move(r);
    return true;
}
