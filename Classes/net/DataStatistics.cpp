#include "net/DataStatistics.h"

namespace {
DataStatistics* s_stats = nullptr;
}

DataStatistics* DataStatistics::getInstance() {
    if (!s_stats) s_stats = new DataStatistics();
    return s_stats;
}

DataStatistics* DataStatistics::peekInstance() { return s_stats; }

void DataStatistics::cleanup() {
    delete s_stats;
    s_stats = nullptr;
}

void DataStatistics::init() { m_payEntries.clear(); }
