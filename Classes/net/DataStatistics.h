#pragma once

#include <vector>

// The click statistics: created at start-up, deleted at shutdown. Until the upload lands it
// keeps only the payment-entry counts.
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

private:
    DataStatistics() = default;
    std::vector<int> m_payEntries;
};
