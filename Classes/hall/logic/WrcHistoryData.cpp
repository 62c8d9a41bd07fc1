#include "hall/logic/WrcHistoryData.h"

#include "hall/wire/MSG_WRJH_History.h"

void WrcHistoryData::receiveMsg(const MSG_WRJH_History& history) {
    m_winners = history.winners;
    m_calls.push_back("receiveMsg " + std::to_string(history.winners.size()));
}

void WrcHistoryData::gameEndData(uint8_t winner) {
    m_winners.push_back(winner);
    m_calls.push_back("gameEndData " + std::to_string(winner));
}
