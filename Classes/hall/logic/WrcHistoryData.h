#pragma once

#include <cstdint>

struct MSG_WRJH_History;

// The hall's trend: the winners of the last rounds (0 tie, 1 banker, 2 player) and the
// road the panel draws from them, 10 columns of 6, a column per run of one winner (ties
// join the run). Fed by 410 and, once a 410 has come, by each round's end.
class WrcHistoryData {
public:
    static constexpr int kListMax = 29;
    static constexpr int kColumns = 10;
    static constexpr int kRows = 6;

    WrcHistoryData() { clean(); }
    virtual ~WrcHistoryData() = default;

    virtual int32_t getHistoryNum() const { return m_historyNum; }
    virtual void setHistoryNum(int32_t v) { m_historyNum = v; }
    virtual int32_t getNewHistoryNum() const { return m_newHistoryNum; }
    virtual void setNewHistoryNum(int32_t v) { m_newHistoryNum = v; }
    virtual int32_t getAddNewHistoryNum() const { return m_addNewHistoryNum; }
    virtual void setAddNewHistoryNum(int32_t v) { m_addNewHistoryNum = v; }
    virtual bool getGetDataFinished() const { return m_getDataFinished; }
    virtual void setGetDataFinished(bool v) { m_getDataFinished = v; }

    void receiveMsg(const MSG_WRJH_History& history);
    void gameEndData(int32_t winner);
    // 1: the road of the received list, -1: of the updated list; any other only empties it.
    void statisticViewFlag(int source);
    void clean();
    static int getViewDataByHistoryData(int32_t code);

    // The road's flag at column c, row r (0 empty, 1 banker, 2 player, 3 tie).
    int32_t roadAt(int column, int row) const;
    const int32_t* getFullList() const { return m_full; }
    const int32_t* getReceivedList() const { return m_received; }
    const int32_t* getUpdatedList() const { return m_updated; }

    // The columns a list of results takes, counted as the road does.
    static int countColumns(const int32_t* list, int n);
    // Where the last 10 columns of a list start (0 when it fits).
    static int trimStart(const int32_t* list, int n);

private:
    int32_t m_historyNum = 0;
    int32_t m_newHistoryNum = 0;
    int32_t m_addNewHistoryNum = 0;
    bool m_getDataFinished = false;
    int32_t m_received[kListMax] = {};
    int32_t m_full[kListMax] = {};
    int32_t m_updated[kListMax] = {};
    int32_t m_road[kColumns * kRows] = {};
};
