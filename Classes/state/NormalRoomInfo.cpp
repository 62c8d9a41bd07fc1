/*
 * Builds a heap room from a login record: level, game id, online count and name are copied
 * straight from the record, the eight numeric settings come from its JSON.
 */
#include "state/NormalRoomInfo.h"

#include "state/GameRoomInfo.h"
#include "state/RoomJson.h"

NormalRoomInfo* NormalRoomInfo::fromRecord(const GameRoomInfo& record) {
    NormalRoomInfo* room = new NormalRoomInfo();
    room->setLevel(record.level);
    room->setGameId(record.gameId);
    room->setOnlinePeople(record.online);
    room->setName(record.name);
    RoomJson json(record.json);
    room->setPeople(json.getInt("people"));
    room->setXm(json.getInt("xm"));
    room->setDm(json.getInt("dm"));
    room->setSg(json.getInt("sg"));
    room->setMg(json.getInt("mg"));
    room->setEg(json.getInt("eg"));
    room->setUg(json.getInt("ug"));
    room->setDg(json.getInt("dg"));
    return room;
}
