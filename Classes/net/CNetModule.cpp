/*
 * Creates, starts and tears down the network objects and passes application calls on to the task
 * thread. InitNet comes first because it makes the objects, RunNet then starts both threads, and
 * StopNet joins them and frees what they used. After a stop, InitNet is needed again before RunNet
 * can succeed.
 */
#include "net/CNetModule.h"

#include <cstring>

#include "net/CCAutoMutex.h"
#include "net/CCCrc32.h"
#include "net/CCDes.h"
#include "net/CCMemPool.h"
#include "net/CCMesBlock.h"
#include "net/CCNetEngine.h"
#include "net/CCTaskThread.h"
#include "net/CClientSockMgr.h"

CNetModule* CNetModule::s_this = nullptr;

CNetModule& CNetModule::getSingleton() { return *getSingletonPtr(); }

CNetModule* CNetModule::getSingletonPtr() {
    // A static local is initialised once, even when several threads race for the first call.
    static CNetModule* instance = (s_this = new CNetModule());
    return instance;
}

int CNetModule::InitNet(const char* keyText) {
    {
        CCAutoMutex lock(&m_keyMutex);
        // The key is replaced on every call, even when the objects already exist. Zeroing first
        // leaves no tail of a longer old key, and copying at most NET_KEY_SIZE - 1 bytes keeps the
        // final zero.
        std::memset(m_szKey, 0, sizeof(m_szKey));
        if (keyText) std::memcpy(m_szKey, keyText, strnlen(keyText, NET_KEY_SIZE - 1));
    }
    if (m_bInit) return 1;
    m_pMemPool = new CCMemPool();
    m_pCrc32 = new CCCrc32();
    m_pDes = new CCDes();
    m_pNetEngine = new CCNetEngine();
    m_pTaskThread = new CCTaskThread();
    m_pSockMgr = CClientSockMgr::getSingletonPtr();
    // FreeObjects only clears the manager, so a later InitNet finds the same one here.
    if (m_pSockMgr == nullptr) m_pSockMgr = new CClientSockMgr();
    m_bInit = true;
    return 1;
}

bool CNetModule::RunNet() {
    if (!m_bInit || m_nStopped == 0) return false;
    // Create returns true on failure, so this branch is taken only when the thread could not be
    // started.
    if (!m_pNetEngine->IsRunning() &&
        m_pNetEngine->Create(&CCThread::ThreadRun, static_cast<CCThread*>(m_pNetEngine))) {
        return false;
    }
    if (!m_pTaskThread->IsRunning() &&
        m_pTaskThread->Create(&CCThread::ThreadRun, static_cast<CCThread*>(m_pTaskThread))) {
        // Without a task thread nothing would ever be delivered: stop the other one too.
        m_pNetEngine->AppleExit();
        return false;
    }
    m_nStopped = 0;
    return true;
}

int CNetModule::StopNet() {
    if (!m_bInit || m_nStopped != 0) return 0;
    // Both threads end before anything they use is freed: the task thread may
    // be connecting (and so registering with the engine), the engine hands
    // blocks to the task thread.
    m_pTaskThread->AppleExit();
    m_pNetEngine->AppleExit();
    FreeObjects();
    m_nStopped = 1;
    return 1;
}

void CNetModule::FreeObjects() {
    delete m_pNetEngine;
    m_pNetEngine = nullptr;
    delete m_pTaskThread;
    m_pTaskThread = nullptr;
    if (m_pSockMgr) m_pSockMgr->Clear();
    delete m_pDes;
    m_pDes = nullptr;
    delete m_pCrc32;
    m_pCrc32 = nullptr;
    // Last: every block is back by now.
    delete m_pMemPool;
    m_pMemPool = nullptr;
    m_bInit = false;
}

int CNetModule::CreateNetSocket(const char* host, int port, TranModel mode) {
    if (m_pTaskThread == nullptr) return -1;
    return m_pTaskThread->CreateNetSocket(0, host, port, mode);
}

int CNetModule::CreateNetSocketDomain(const char* host, int port, TranModel mode) {
    if (m_pTaskThread == nullptr) return -1;
    return m_pTaskThread->CreateNetSocket(1, host, port, mode);
}

void CNetModule::SetNetMsgBack(CNetMsgBack* callback) {
    if (m_pTaskThread) m_pTaskThread->SetNetMsgBack(callback);
}

void CNetModule::InsertTaskMesblock(CCMesBlock* block) {
    // Takes the block over in either case: it goes to the task thread, or is deleted when there is
    // none.
    if (block == nullptr) return;
    if (m_pTaskThread == nullptr) {
        delete block;
        return;
    }
    m_pTaskThread->InsertMesblock(block);
}

void CNetModule::GetBuiltinKey(char* out, size_t size) {
    if (out == nullptr || size == 0) return;
    CCAutoMutex lock(&m_keyMutex);
    size_t n = strnlen(m_szKey, sizeof(m_szKey));
    // Leaves room for the zero: 5 key characters with size 4 give 3 characters and the terminator.
    if (n >= size) n = size - 1;
    std::memcpy(out, m_szKey, n);
    out[n] = '\0';
}
