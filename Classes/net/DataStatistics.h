#pragma once

#include <string>
#include <vector>

// The click statistics: created at start-up, deleted at shutdown. Until the upload lands it
// keeps only the payment-entry and lobby-button counts.
class DataStatistics {
public:
    static DataStatistics* getInstance();
    // Null while none was made.
    static DataStatistics* peekInstance();
    // Deletes the statistics.
    static void cleanup();

    void init();
    void addPayEnterCount(int kind) { m_payEntries.push_back(kind); }
    const std::vector<int>& getPayEnterCounts() const { return m_payEntries; }
    void addLobBtnCount(int button) { m_lobButtons.push_back(button); }
    const std::vector<int>& getLobBtnCounts() const { return m_lobButtons; }
    // What the upload sends; empty when nothing was counted.
    std::string getAllDataStatistics() const;
    void cleanAllDataStatistics();

private:
    DataStatistics() = default;
    std::vector<int> m_payEntries;
    std::vector<int> m_lobButtons;
};
