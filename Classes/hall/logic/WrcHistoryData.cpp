/*
 * Keeps the recent winners and lays them out as a road of 10 columns by 6 rows. receiveMsg
 * replaces the whole list, gameEndData appends one winner to it, and both use trimStart to pick
 * the part to draw before statisticViewFlag rebuilds the road from scratch. m_full stays
 * untrimmed, so each new round is trimmed from the longer list again.
 */
#include "hall/logic/WrcHistoryData.h"

#include <algorithm>

#include "hall/wire/MSG_WRJH_History.h"

int WrcHistoryData::getViewDataByHistoryData(int32_t code) {
    switch (code) {
        case 0:
            // A tie becomes 3 because 0 in the road marks an empty cell.
            return 3;
        case 1:
            return 1;
        case 2:
            return 2;
        default:
            return 0;
    }
}

void WrcHistoryData::clean() {
    m_historyNum = 0;
    std::fill(std::begin(m_received), std::end(m_received), 0);
    std::fill(std::begin(m_full), std::end(m_full), 0);
    std::fill(std::begin(m_updated), std::end(m_updated), 0);
    std::fill(std::begin(m_road), std::end(m_road), 0);
}

int WrcHistoryData::countColumns(const int32_t* list, int n) {
    if (n <= 0) return 0;
    int columns = 1, run = 0;
    int32_t leader = list[0];
    for (int i = 1; i < n; ++i) {
        const int32_t v = list[i];
        // run counts the entries below the column's first, so six equal winners fill one column
        // and a seventh opens the next. The increment is skipped when the winner changes, as run
        // is reset anyway.
        if ((v != leader && v != 0) || ++run > kRows - 1) {
            ++columns;
            run = 0;
            leader = v;
        }
    }
    return columns;
}

int WrcHistoryData::trimStart(const int32_t* list, int n) {
    const int columns = countColumns(list, n);
    if (columns <= kColumns) return 0;
    // With 12 columns the first two go: wanted is 3, and the index where column 3 starts is
    // returned.
    const int wanted = columns - kColumns + 1;  // the first kept column, numbered from 1
    int column = 1, run = 0;
    int32_t leader = list[0];
    for (int i = 1; i < n; ++i) {
        const int32_t v = list[i];
        if ((v != leader && v != 0) || ++run > kRows - 1) {
            ++column;
            run = 0;
            leader = v;
            if (column == wanted) return i;
        }
    }
    return 0;
}

void WrcHistoryData::receiveMsg(const MSG_WRJH_History& history) {
    clean();
    m_getDataFinished = true;
    // The record may carry up to 255 codes; the lists hold the last 29.
    const int count = static_cast<int>(history.winners.size());
    const int take = std::min(count, kListMax);
    // Keeps the newest: of 40 codes, 29 are taken from index 11 on.
    for (int i = 0; i < take; ++i) m_full[i] = history.winners[count - take + i];
    m_newHistoryNum = take;
    const int from = trimStart(m_full, take);
    m_historyNum = take - from;
    for (int i = 0; i < m_historyNum; ++i) m_received[i] = m_full[from + i];
    statisticViewFlag(1);
}

void WrcHistoryData::gameEndData(int32_t winner) {
    // Until a list has been received, a lone round result is dropped.
    if (!m_getDataFinished) return;
    if (m_newHistoryNum < kListMax) {
        m_full[m_newHistoryNum++] = winner;
    } else {
        std::move(m_full + 1, m_full + kListMax, m_full);
        m_full[kListMax - 1] = winner;
    }
    const int from = trimStart(m_full, m_newHistoryNum);
    m_addNewHistoryNum = m_newHistoryNum - from;
    std::fill(std::begin(m_updated), std::end(m_updated), 0);
    for (int i = 0; i < m_addNewHistoryNum; ++i) m_updated[i] = m_full[from + i];
    statisticViewFlag(-1);
}

void WrcHistoryData::statisticViewFlag(int source) {
    std::fill(std::begin(m_road), std::end(m_road), 0);
    const int32_t* list = source == 1 ? m_received : source == -1 ? m_updated : nullptr;
    const int n = source == 1 ? m_historyNum : source == -1 ? m_addNewHistoryNum : 0;
    if (!list || n <= 0) return;
    int32_t leader = list[0];
    int c = 0, r = 0;
    m_road[0] = getViewDataByHistoryData(leader);
    for (int i = 1; i < n; ++i) {
        const int32_t v = list[i];
        if (v == leader || v == 0) {
            if (++r > kRows - 1) {
                ++c;
                r = 0;
            }
        } else {
            ++c;
            r = 0;
            leader = v;
        }
        // A trimmed list fits 10 columns as counted; the drawing may run past them.
        if (c >= kColumns) break;
        // Cells are stored column by column. Winners 1, 1, 0, 2 put 1, 1, 3 in cells 0 to 2 and 2
        // in cell 6, the top of the second column.
        m_road[c * kRows + r] = getViewDataByHistoryData(v);
    }
}

int32_t WrcHistoryData::roadAt(int column, int row) const {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return 0;
    return m_road[column * kRows + row];
}
