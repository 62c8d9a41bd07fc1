/*
 * Turns a generic room record into a tournament room: the game id comes from the record's own
 * field, the other values from its JSON text.
 */
#include "app/MatchRoomInfo.h"

#include "app/GameRoomInfo.h"
#include "app/RoomJson.h"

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
