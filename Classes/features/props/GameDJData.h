#pragma once

#include <cstdint>
#include <map>

class GameDJInfo;

// The table's props: the catalogue the server sends at the table login
// (keyed by its id), the units owned of props 1..3 (GameDJId), the uses of
// this hand and the chairs seen through this hand. Owned by the table logic;
// main thread only. Ids outside 1..3 are ignored by every count.
class GameDJData {
public:
    static constexpr int kKinds = 3;
    static constexpr int kChairs = 9;

    GameDJData() = default;
    ~GameDJData();
    GameDJData(const GameDJData&) = delete;
    GameDJData& operator=(const GameDJData&) = delete;

    static bool isDJExist(int id) { return id >= 1 && id <= kKinds; }
    bool isDJEnable(int id) const;
    // The allowance of this hand is reached; false for an id with no entry.
    bool isDJUsedTimeOut(int id) const;
    int32_t getDJNum(int id) const { return isDJExist(id) ? m_owned[id - 1] : 0; }
    int32_t getDJUserdTime(int id) const { return isDJExist(id) ? m_used[id - 1] : 0; }
    GameDJInfo* getDJInfo(int id) const;
    // Units the next use needs; past the third use, the third's.
    int32_t getCurTimeUseCards(int id) const;
    // Each other player is seen through at most once a hand; a chair outside
    // the table cannot be.
    bool isChairIdCanTS(int chair) const;
    // Someone at the table besides me plays this hand, has not folded and may
    // still be seen through.
    bool isHaveTSPlayer() const;
    // The cost rule: price × gems + owned covers the units the next use needs
    // (in 64 bits: the server's price and the gems may be large).
    bool canPayNextUse(int id, int32_t gems) const;

    void clearDJConfig();
    void addDJInfo(int32_t id, int32_t enabled, int32_t bc, int32_t price, int32_t cards0, int32_t cards1,
                   int32_t cards2);
    void statistic() {}
    void clearDJNum();
    void addDJNum(int id, int32_t n);
    void addDJUsedTime(int id);
    void addDJTSChairTime(int chair);
    void clearDJUsedTime();

private:
    std::map<int32_t, GameDJInfo*> m_config;
    int32_t m_owned[kKinds] = {};
    int32_t m_used[kKinds] = {};
    int32_t m_seenThrough[kChairs] = {};
};
