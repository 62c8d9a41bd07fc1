#include "net/DataStatistics.h"

namespace {
DataStatistics* g_stats = nullptr;
}

DataStatistics* DataStatistics::getInstance() {
    if (!g_stats) g_stats = new DataStatistics();
    return g_stats;
}

void DataStatistics::desInstance() {
    delete g_stats;
    g_stats = nullptr;
}
