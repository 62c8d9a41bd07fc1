/*
 * Keeps connect requests in a first-in, first-out queue under one lock.
 */
#include "net/CClientNetConnectInfo.h"

#include "net/CCAutoMutex.h"

unsigned CClientNetConnectInfo::PushBack(NetConnectInfo info) {
    CCAutoMutex lock(&m_mutex);
    // The id is drawn under the same lock as the append, so ids rise in queue order.
    info.connectId = ++m_nLastId;
    m_list.push_back(info);
    return info.connectId;
}

bool CClientNetConnectInfo::GetHead(NetConnectInfo& info) {
    CCAutoMutex lock(&m_mutex);
    if (m_list.empty()) {
        info.connectId = 0;
        info.port = 0;
        return false;
    }
    info = m_list.front();
    m_list.pop_front();
    return true;
}

int CClientNetConnectInfo::GetSize() {
    CCAutoMutex lock(&m_mutex);
    return static_cast<int>(m_list.size());
}
