#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/AppProperty.h"
#include "lm/Node.h"
#include "state/LoginReplyBlock.h"
#include "state/MatchRoomInfo.h"
#include "state/NormalRoomInfo.h"

struct GameRoomInfo;

// Room lists, the raw login replies and the way the next table is entered.
// Main thread only.
class GameData : public lm::Node {
public:
    static constexpr int kTableTypes = 2;  // 0: 6 seats, 1: 9 seats
    static constexpr int kLevels = 3;      // level index 0..2
    static constexpr int kRoomsPerList = 8;

    static GameData* getInstance();
    // Null while none was made.
    static GameData* peekInstance();
    static void desInstance();

    GameData();
    ~GameData() override;

    APP_PROPERTY(int, m_enterGameType, EnterGameType)  // 0 normal table, 1 tournament table
    APP_PROPERTY(int, m_enterGameID, EnterGameID)
    APP_PROPERTY(int, m_followUserID, FollowUserID)
    APP_PROPERTY(bool, m_followFriend, FollowFriend)
    APP_PROPERTY(bool, m_newHandTeach, NewHandTeach)
    APP_PROPERTY(bool, m_breakReturnMatch, BreakReturnMatch)
    APP_PROPERTY(bool, m_entryGameRoom, EntryGameRoom)
    APP_PROPERTY(int, m_curRoomGameId, CurRoomGameId)

public:
    LoginReplyBlock& getLoginReplyBlock() { return m_replies; }
    const LoginReplyBlock& getLoginReplyBlock() const { return m_replies; }

    void normalEntrySetting();
    void quickEntrySetting();
    void followEntrySetting(int userId, int gameId);
    void matchEntrySetting(int gameId, bool breakReturn);

    // Kind 1 adds a tournament room, kind 0 a normal room; other kinds are ignored.
    void addRoomInfo(const GameRoomInfo* record);
    // Every whole 304-byte record of a reply-1104 body (a cut-off tail is dropped);
    // returns the number of records read. The statistic is left to the caller.
    int addRoomRecords(const uint8_t* data, size_t length);
    // Stores the room under its game id (retained), releasing one stored before.
    void addNormalRoom(NormalRoomInfo* room);
    // Rebuilds the per table type and level lists, sorted by "eg".
    void normalRoomStatistic();
    // Drops every room, the statistic and the closed table sizes.
    void clearRooms();

    // A copy of the id-keyed map; each room is retained again (the caller releases them).
    std::map<int, NormalRoomInfo*> getNormalRoomMap() const;
    int getNormalRoomNum(int tableType, int level) const;
    // The 8 game ids of that list (unused places 0); null for a bad type or level.
    const int* getNormalRoomGameIdArry(int tableType, int level) const;
    NormalRoomInfo* getNormalRoomInfoByIndx(int tableType, int level, int index) const;
    bool isPeopeTypeClose(int tableType) const;
    NormalRoomInfo* getNormalRoomInfoByGameId(int gameId) const;
    NormalRoomInfo* getCurNormalRoomInfo() const;
    void updateNormalOLPeople(int gameId, int count);

    std::vector<MatchRoomInfo*> getMatchRoomInfo() const;
    MatchRoomInfo* getMatchRoomInfoByJoinGold(int amount) const;
    MatchRoomInfo* getMatchRoomInfoByGameId(int gameId) const;

private:
    static bool validList(int tableType, int level);

    LoginReplyBlock m_replies;
    std::map<int, NormalRoomInfo*> m_normalRooms;
    int m_roomCount[kTableTypes][kLevels] = {};
    int m_roomIds[kTableTypes][kLevels][kRoomsPerList] = {};
    uint8_t m_typeClosed[kTableTypes] = {};
    std::vector<std::unique_ptr<MatchRoomInfo>> m_matchRooms;
};
