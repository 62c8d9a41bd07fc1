#include "net/CClientSockMgr.h"

#include <new>

#include "net/CCNetDefine.h"
#include "net/CCNetHandle.h"

CClientSockMgr::~CClientSockMgr() { Clear(); }

CCNetHandle* CClientSockMgr::GetHandle() {
    // A free handle first: each one holds two streams, so making one per
    // connect (refused ones too) would grow memory with every retry.
    for (auto it = m_list.begin(); it != m_list.end(); ++it) {
        CCNetHandle* handle = *it;
        if (handle->IsReusable()) {
            m_list.erase(it);
            m_list.push_back(handle);
            return handle;
        }
    }
    CCNetHandle* handle = new (std::nothrow) CCNetHandle();
    if (handle) m_list.push_back(handle);
    return handle;
}

void CClientSockMgr::Clear() {
    for (CCNetHandle* handle : m_list) delete handle;
    m_list.clear();
}
