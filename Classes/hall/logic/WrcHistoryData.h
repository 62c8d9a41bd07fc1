#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MSG_WRJH_History;

// The hall's trend history, owned by the session. A stand-in until the trend
// is built: it keeps the winner codes and notes each call.
class WrcHistoryData {
public:
    void receiveMsg(const MSG_WRJH_History& history);
    void gameEndData(uint8_t winner);
    const std::vector<uint8_t>& winners() const { return m_winners; }

    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::vector<uint8_t> m_winners;
    std::vector<std::string> m_calls;
};
