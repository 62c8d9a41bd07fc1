#pragma once

#include <cstdint>

#include "core/AppProperty.h"

struct GameRoomInfo;

// One tournament room of the login room list.
class MatchRoomInfo {
public:
    MatchRoomInfo() = default;
    virtual ~MatchRoomInfo() = default;

    // From a reply-1104 record of kind 1 (a missing or bad JSON key reads as 0).
    static MatchRoomInfo fromRecord(const GameRoomInfo& record);

    APP_PROPERTY(int, m_gameId, GameId)
    APP_PROPERTY(int, m_award, Award)
    APP_PROPERTY(int, m_apply, Apply)  // entry fee
    APP_PROPERTY(int, m_service, Service)
    APP_PROPERTY(int, m_cleargold, Cleargold)

    // The gold a user must hold to join: entry fee and service fee, added in 64 bits.
    int64_t getEnterGold() const { return static_cast<int64_t>(m_apply) + static_cast<int64_t>(m_service); }
};
