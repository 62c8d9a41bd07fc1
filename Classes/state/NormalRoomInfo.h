#pragma once

#include <string>

#include "core/AppProperty.h"
#include "lm/Object.h"

struct GameRoomInfo;

// One normal room of the login room list (reference-counted).
class NormalRoomInfo : public lm::Object {
public:
    NormalRoomInfo() = default;

    // A new room (one reference, owned by the caller) from a reply-1104 record; the
    // settings JSON fills the blinds and limits (a missing or bad key reads as 0).
    static NormalRoomInfo* fromRecord(const GameRoomInfo& record);

    APP_PROPERTY(int, m_level, Level)
    APP_PROPERTY(int, m_gameId, GameId)
    APP_PROPERTY(int, m_onlinePeople, OnlinePeople)
    APP_PROPERTY_REF(std::string, m_name, Name)
    APP_PROPERTY(int, m_people, People)  // seats: 6 or 9
    APP_PROPERTY(int, m_xm, Xm)          // small blind
    APP_PROPERTY(int, m_dm, Dm)          // big blind
    APP_PROPERTY(int, m_sg, Sg)          // minimum buy-in
    APP_PROPERTY(int, m_mg, Mg)          // maximum buy-in
    APP_PROPERTY(int, m_eg, Eg)          // entry gold, the sort key
    APP_PROPERTY(int, m_ug, Ug)
    APP_PROPERTY(int, m_dg, Dg)
};
