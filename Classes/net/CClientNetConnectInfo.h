#pragma once

#include <deque>

#include "net/CCMutex.h"
#include "net/CCNetDefine.h"

// Pending connect requests, oldest first, and the connect ids they are given.
class CClientNetConnectInfo {
public:
    // Gives the request the next connect id (1 for the first) and returns it.
    unsigned PushBack(NetConnectInfo info);
    // Removes the oldest request; false (id and port 0) when there is none.
    bool GetHead(NetConnectInfo& info);
    int GetSize();

private:
    CCMutex m_mutex;
    std::deque<NetConnectInfo> m_list;
    unsigned m_nLastId = 0;
};
