#pragma once

#include <atomic>

#include "net/CCMesQueue.h"
#include "net/CCThread.h"
#include "net/CClientNetConnectInfo.h"

class CNetMsgBack;

// The task thread: delivers connection events to the application's callback
// and serves connect requests (name lookup, blocking connect).
class CCTaskThread : public CCThread {
public:
    CCTaskThread() = default;
    ~CCTaskThread() override;

    void AppleExit() override;
    void Run() override;
    void OnOpen() override {}
    void OnTimer(unsigned) override {}
    void InsertMesblock(CCMesBlock* block) override;

    // -1 for a null host or a port of 1024 or lower (or above 65535).
    int CreateNetSocket(unsigned lookup, const char* host, int port, TranModel mode = TRAN_FRAME);
    void SetNetMsgBack(CNetMsgBack* callback);

private:
    void DeliverEvents();
    void CreateSocketAction();

    CCMesQueue m_inputQueue;
    std::atomic<CNetMsgBack*> m_pCallback{nullptr};
    CClientNetConnectInfo m_connectInfo;
};
