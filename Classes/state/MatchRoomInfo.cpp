/*
 * Copies the game id from a login record and reads four integer settings from its JSON, returning
 * the room by value.
 */
#include "state/MatchRoomInfo.h"

#include "state/GameRoomInfo.h"
#include "state/RoomJson.h"

MatchRoomInfo MatchRoomInfo::fromRecord(const GameRoomInfo& record) {
    MatchRoomInfo room;
    room.setGameId(record.gameId);
    RoomJson json(record.json);
    room.setAward(json.getInt("award"));
    room.setApply(json.getInt("apply"));
    room.setService(json.getInt("service"));
    room.setCleargold(json.getInt("cleargold"));
    return room;
}
