#pragma once

#include <vector>

// Placeholder until the statistics land: records the pay-entry counts asked for.
class DataStatistics {
public:
    static DataStatistics* getInstance();
    static void desInstance();
    void addPayEnterCount(int kind) { m_payEntries.push_back(kind); }
    const std::vector<int>& getPayEnterCounts() const { return m_payEntries; }

private:
    DataStatistics() = default;
    std::vector<int> m_payEntries;
};
