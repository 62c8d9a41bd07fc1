#include "net/HttpDownLoad.h"

#include "net/DataStatistics.h"

namespace {
HttpDownLoad* g_loader = nullptr;
}

HttpDownLoad* HttpDownLoad::getInstance() {
    if (!g_loader) g_loader = new HttpDownLoad();
    return g_loader;
}

void HttpDownLoad::desInstance() {
    delete g_loader;
    g_loader = nullptr;
}

void HttpDownLoad::regImageCallback(const void* target, Receiver receiver) {
    if (target && receiver) m_receivers[target] = std::move(receiver);
}

void HttpDownLoad::clearImageCallback(const void* target) { m_receivers.erase(target); }

void HttpDownLoad::httpUserImageReq(int userId, bool force) {
    (void)force;
    if (userId < 0 || (userId >= 1 && userId <= 999)) return;
    m_requested.push_back(userId);
}

void HttpDownLoad::imageDownloaded(int userId) {
    // A receiver may unregister while being called: walk a copy.
    const auto receivers = m_receivers;
    for (const auto& r : receivers)
        if (m_receivers.count(r.first)) r.second(userId);
}

void HttpDownLoad::httpPostStatisticsData() {
    DataStatistics* stats = DataStatistics::peekInstance();
    if (stats && !stats->getAllDataStatistics().empty()) ++m_statisticsPosts;
}
