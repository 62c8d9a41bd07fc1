#pragma once

#include <sys/select.h>

#include <map>
#include <set>

#include "net/CCMesQueue.h"
#include "net/CCMutex.h"
#include "net/CCSingleton.h"
#include "net/CCThread.h"

class CCNetHandle;
class CCNetInterface;

// The network thread: owns the registered sockets, polls them with select,
// lets each handle read, cut and send, and moves event blocks between queues.
class CCNetEngine : public CCThread, public CCSingleton<CCNetEngine> {
public:
    CCNetEngine();
    ~CCNetEngine() override;

    void AppleExit() override;
    void Run() override;
    void OnOpen() override {}
    void OnTimer(unsigned) override {}
    void InsertMesblock(CCMesBlock* block) override;

    // False (nothing registered) for a descriptor the select sets cannot hold.
    bool InsertHandle(int fd, CCNetHandle* handle);
    void RemoveHandle(int fd);
    bool IsSockHandleMapEmpty();
    void CopySocket(std::map<int, CCNetHandle*>& copy);
    bool IsRegistered(CCNetInterface* handle);
    void WriteInputMesBlock(CCMesBlock* block);
    void WriteOutputMesBlock(CCMesBlock* block);
    void Clear();

private:
    void ArrageThread();
    void ArrageOutput();

    std::map<int, CCNetHandle*> m_mapSock;
    std::set<CCNetInterface*> m_setHandle;
    CCMesQueue m_inputQueue;
    CCMesQueue m_outputQueue;
    CCMesQueue m_retryQueue;
    fd_set m_readSet, m_writeSet, m_errorSet;
    fd_set m_masterRead, m_masterWrite, m_masterError;
    int m_nMaxFd = 0;
    CCMutex m_mutex;
};
