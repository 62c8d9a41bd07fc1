#include "state/GameData.h"

#include <cstring>

#include "core/Settings.h"
#include "state/GameRoomInfo.h"
#include "state/UserData.h"

namespace {
GameData* s_gameData = nullptr;
}

GameData* GameData::getInstance() {
    if (!s_gameData) s_gameData = new GameData();
    return s_gameData;
}

GameData* GameData::peekInstance() { return s_gameData; }

void GameData::desInstance() {
    if (s_gameData) s_gameData->release();
    s_gameData = nullptr;
}

GameData::GameData() = default;

GameData::~GameData() { clearRooms(); }

void GameData::normalEntrySetting() {
    setEnterGameType(0);
    setBreakReturnMatch(false);
    setNewHandTeach(!UserData::getInstance()->getNewHandTeachOver());
    setEnterGameID(Settings::getInstance()->getEnteredGameId());
    setFollowFriend(false);
    setEntryGameRoom(true);
}

void GameData::quickEntrySetting() {
    normalEntrySetting();
    setEntryGameRoom(false);
}

void GameData::followEntrySetting(int userId, int gameId) {
    setEnterGameType(gameId >= 30 && gameId <= 32 ? 1 : 0);
    setBreakReturnMatch(false);
    setNewHandTeach(false);
    setEnterGameID(gameId);
    setFollowFriend(true);
    setFollowUserID(userId);
    setEntryGameRoom(false);
}

void GameData::matchEntrySetting(int gameId, bool breakReturn) {
    setEnterGameType(1);
    setBreakReturnMatch(breakReturn);
    setNewHandTeach(false);
    setEnterGameID(gameId);
    setFollowFriend(false);
    setEntryGameRoom(false);
}

void GameData::addRoomInfo(const GameRoomInfo* record) {
    if (!record) return;
    if (record->kind == GameRoomInfo::kMatch) {
        m_matchRooms.push_back(std::make_unique<MatchRoomInfo>(MatchRoomInfo::fromRecord(*record)));
    } else if (record->kind == GameRoomInfo::kNormal) {
        NormalRoomInfo* room = NormalRoomInfo::fromRecord(*record);
        addNormalRoom(room);
        room->release();
    }
}

int GameData::addRoomRecords(const uint8_t* data, size_t length) {
    if (!data) return 0;
    int read = 0;
    for (size_t at = 0; length - at >= GameRoomInfo::kRecordSize; at += GameRoomInfo::kRecordSize) {
        GameRoomInfo record;
        if (!GameRoomInfo::read(data + at, length - at, record)) break;
        addRoomInfo(&record);
        ++read;
    }
    return read;
}

void GameData::addNormalRoom(NormalRoomInfo* room) {
    if (!room) return;
    room->retain();
    auto it = m_normalRooms.find(room->getGameId());
    if (it != m_normalRooms.end()) {
        it->second->release();
        it->second = room;
    } else {
        m_normalRooms[room->getGameId()] = room;
    }
}

void GameData::clearRooms() {
    for (auto& kv : m_normalRooms) kv.second->release();
    m_normalRooms.clear();
    m_matchRooms.clear();
    std::memset(m_roomCount, 0, sizeof m_roomCount);
    std::memset(m_roomIds, 0, sizeof m_roomIds);
    // A size closed at one login may be open at the next: the flags go with the rooms.
    std::memset(m_typeClosed, 0, sizeof m_typeClosed);
}

void GameData::normalRoomStatistic() {
    std::memset(m_roomCount, 0, sizeof m_roomCount);
    std::memset(m_roomIds, 0, sizeof m_roomIds);
    int type = 0;
    bool had6 = false, had9 = false;
    for (const auto& kv : m_normalRooms) {
        const NormalRoomInfo* room = kv.second;
        if (room->getPeople() == 9) {
            type = 1;
            had9 = true;
        } else if (room->getPeople() == 6) {
            type = 0;
            had6 = true;
        }
        const int level = room->getLevel();
        // Only three level places per table type: other levels are not shown.
        if (level < 0 || level > kLevels) continue;
        const int li = level == 0 ? 0 : level - 1;
        int& count = m_roomCount[type][li];
        // A full list takes no ninth room, and does not count it.
        if (count >= kRoomsPerList) continue;
        m_roomIds[type][li][count] = room->getGameId();
        ++count;
    }
    if (!had6) m_typeClosed[0] = 1;
    if (!had9) m_typeClosed[1] = 1;

    // Ascending by "eg" as unsigned numbers; equal entries keep their order.
    for (int t = 0; t < kTableTypes; ++t) {
        for (int l = 0; l < kLevels; ++l) {
            int* ids = m_roomIds[t][l];
            const int n = m_roomCount[t][l];
            for (int pass = 0; pass + 1 < n; ++pass) {
                for (int i = 0; i + 1 < n - pass; ++i) {
                    const NormalRoomInfo* a = getNormalRoomInfoByGameId(ids[i]);
                    const NormalRoomInfo* b = getNormalRoomInfoByGameId(ids[i + 1]);
                    const unsigned ea = a ? static_cast<unsigned>(a->getEg()) : 0u;
                    const unsigned eb = b ? static_cast<unsigned>(b->getEg()) : 0u;
                    if (ea > eb) {
                        const int tmp = ids[i];
                        ids[i] = ids[i + 1];
                        ids[i + 1] = tmp;
                    }
                }
            }
        }
    }
}

std::map<int, NormalRoomInfo*> GameData::getNormalRoomMap() const {
    std::map<int, NormalRoomInfo*> copy = m_normalRooms;
    for (auto& kv : copy) kv.second->retain();
    return copy;
}

bool GameData::validList(int tableType, int level) {
    return tableType >= 0 && tableType < kTableTypes && level >= 0 && level < kLevels;
}

int GameData::getNormalRoomNum(int tableType, int level) const {
    return validList(tableType, level) ? m_roomCount[tableType][level] : 0;
}

const int* GameData::getNormalRoomGameIdArry(int tableType, int level) const {
    return validList(tableType, level) ? m_roomIds[tableType][level] : nullptr;
}

NormalRoomInfo* GameData::getNormalRoomInfoByIndx(int tableType, int level, int index) const {
    if (!validList(tableType, level) || index < 0 || index >= m_roomCount[tableType][level]) return nullptr;
    return getNormalRoomInfoByGameId(m_roomIds[tableType][level][index]);
}

bool GameData::isPeopeTypeClose(int tableType) const {
    return tableType >= 0 && tableType < kTableTypes && m_typeClosed[tableType] != 0;
}

NormalRoomInfo* GameData::getNormalRoomInfoByGameId(int gameId) const {
    auto it = m_normalRooms.find(gameId);
    return it == m_normalRooms.end() ? nullptr : it->second;
}

NormalRoomInfo* GameData::getCurNormalRoomInfo() const { return getNormalRoomInfoByGameId(getCurRoomGameId()); }

void GameData::updateNormalOLPeople(int gameId, int count) {
    if (NormalRoomInfo* room = getNormalRoomInfoByGameId(gameId)) room->setOnlinePeople(count);
}

std::vector<MatchRoomInfo*> GameData::getMatchRoomInfo() const {
    std::vector<MatchRoomInfo*> out;
    out.reserve(m_matchRooms.size());
    for (const auto& r : m_matchRooms) out.push_back(r.get());
    return out;
}

MatchRoomInfo* GameData::getMatchRoomInfoByJoinGold(int amount) const {
    for (const auto& r : m_matchRooms)
        if (r->getApply() == amount) return r.get();
    return nullptr;
}

MatchRoomInfo* GameData::getMatchRoomInfoByGameId(int gameId) const {
    for (const auto& r : m_matchRooms)
        if (r->getGameId() == gameId) return r.get();
    return nullptr;
}
