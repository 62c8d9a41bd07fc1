#pragma once

#include <list>

#include "net/CCMutex.h"
#include "net/CCSingleton.h"

class CCNetHandle;

// Owner of every connection handle, oldest first.
class CClientSockMgr : public CCSingleton<CClientSockMgr> {
public:
    CClientSockMgr() = default;
    ~CClientSockMgr() override;

    // The oldest handle that is closed (and whose close has been delivered) is
    // handed out again; a new one is made only when every handle is in use.
    // Task thread only.
    CCNetHandle* GetHandle();
    void Clear();
    size_t GetCount() const { return m_list.size(); }

private:
    CCMutex m_mutex;
    std::list<CCNetHandle*> m_list;
};
