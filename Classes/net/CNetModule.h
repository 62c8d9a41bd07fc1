#pragma once

#include <cstddef>

#include "net/CCMutex.h"
#include "net/CCNetDefine.h"

class CCMemPool;
class CCCrc32;
class CCDes;
class CCNetEngine;
class CCTaskThread;
class CClientSockMgr;
class CCMesBlock;
class CNetMsgBack;

// Facade of the socket framework: start, stop, connect requests.
class CNetModule {
public:
    static CNetModule& getSingleton();
    static CNetModule* getSingletonPtr();

    // Creates the framework's objects on its first call (again after StopNet).
    // keyText is the built-in key every connection starts with (a deployment
    // setting); it is kept, never logged. Returns 1.
    int InitNet(const char* keyText);
    // Starts the network thread, then the task thread. False when not
    // initialised, already running, or a thread could not be started.
    bool RunNet();
    // Joins both threads, then frees the framework's objects and every handle.
    // 1 when it stopped a running framework, else 0.
    int StopNet();

    // Connect requests; the connect id, or -1 for a null host, a port of 1024
    // or lower, or no task thread.
    int CreateNetSocket(const char* host, int port, TranModel mode = TRAN_FRAME);
    int CreateNetSocketDomain(const char* host, int port, TranModel mode = TRAN_FRAME);
    void SetNetMsgBack(CNetMsgBack* callback);
    void InsertTaskMesblock(CCMesBlock* block);

    // Copies the built-in key text into out (zero-terminated).
    void GetBuiltinKey(char* out, size_t size);
    bool IsRunning() const { return m_nStopped == 0; }

private:
    CNetModule() = default;
    ~CNetModule() = default;
    CNetModule(const CNetModule&) = delete;
    CNetModule& operator=(const CNetModule&) = delete;

    void FreeObjects();

    static CNetModule* s_this;

    int m_nStopped = 1;
    bool m_bInit = false;
    CCMemPool* m_pMemPool = nullptr;
    CCCrc32* m_pCrc32 = nullptr;
    CCDes* m_pDes = nullptr;
    CCNetEngine* m_pNetEngine = nullptr;
    CCTaskThread* m_pTaskThread = nullptr;
    CClientSockMgr* m_pSockMgr = nullptr;
    CCMutex m_keyMutex;
    char m_szKey[NET_KEY_SIZE] = {};
};
