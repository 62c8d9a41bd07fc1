/*
 * Runs the loop that serves the registered sockets: it pauses, waits in select, lets ready handles
 * read and send, then moves event blocks. Blocks from the input queue go to the module, and blocks
 * from the output queue go into their handle's output stream, or to the retry queue while that
 * stream has no room. The descriptor map, the handle set and the three master sets describe the
 * same registrations and change together under m_mutex. Handles are held as plain pointers and are
 * not deleted here.
 */
#include "net/CCNetEngine.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "net/CCAutoMutex.h"
#include "net/CCMesBlock.h"
#include "net/CCNetHandle.h"
#include "net/CNetModule.h"

CCNetEngine::CCNetEngine() { Clear(); }

CCNetEngine::~CCNetEngine() {
    StopAndJoin();
    m_inputQueue.FreeAll();
    m_outputQueue.FreeAll();
    m_retryQueue.FreeAll();
}

void CCNetEngine::InsertMesblock(CCMesBlock* block) { m_inputQueue.PushBack(block); }

bool CCNetEngine::InsertHandle(int fd, CCNetHandle* handle) {
    // FD_SET with a descriptor outside 0 to FD_SETSIZE - 1 would write beyond the set.
    if (fd < 0 || fd >= FD_SETSIZE || handle == nullptr) return false;
    CCAutoMutex lock(&m_mutex);
    FD_SET(fd, &m_masterRead);
    FD_SET(fd, &m_masterWrite);
    FD_SET(fd, &m_masterError);
    // The maximum only grows until Clear. RemoveHandle leaves it alone, which merely makes select
    // scan a wider range.
    if (fd > m_nMaxFd) m_nMaxFd = fd;
    m_mapSock[fd] = handle;
    m_setHandle.insert(handle);
    return true;
}

void CCNetEngine::RemoveHandle(int fd) {
    if (fd < 0 || fd >= FD_SETSIZE) return;
    CCAutoMutex lock(&m_mutex);
    FD_CLR(fd, &m_masterRead);
    FD_CLR(fd, &m_masterWrite);
    FD_CLR(fd, &m_masterError);
    auto it = m_mapSock.find(fd);
    if (it != m_mapSock.end()) {
        m_setHandle.erase(it->second);
        m_mapSock.erase(it);
    }
}

bool CCNetEngine::IsSockHandleMapEmpty() {
    CCAutoMutex lock(&m_mutex);
    return m_mapSock.empty();
}

void CCNetEngine::CopySocket(std::map<int, CCNetHandle*>& copy) {
    CCAutoMutex lock(&m_mutex);
    // Run walks a copy because a closing handle removes itself from the map. It also keeps m_mutex
    // free during handle calls: handles take their own lock first and then this one, so the
    // opposite order could deadlock.
    copy = m_mapSock;
}

bool CCNetEngine::IsRegistered(CCNetInterface* handle) {
    CCAutoMutex lock(&m_mutex);
    // Only the address is compared, so a stale pointer from a queued block can be checked without
    // touching the object.
    return handle != nullptr && m_setHandle.count(handle) != 0;
}

void CCNetEngine::WriteInputMesBlock(CCMesBlock* block) { m_inputQueue.PushBack(block); }

void CCNetEngine::WriteOutputMesBlock(CCMesBlock* block) { m_outputQueue.PushBack(block); }

void CCNetEngine::Clear() {
    CCAutoMutex lock(&m_mutex);
    FD_ZERO(&m_readSet);
    FD_ZERO(&m_writeSet);
    FD_ZERO(&m_errorSet);
    FD_ZERO(&m_masterRead);
    FD_ZERO(&m_masterWrite);
    FD_ZERO(&m_masterError);
    m_nMaxFd = 0;
    m_setHandle.clear();
    m_mapSock.clear();
}

void CCNetEngine::AppleExit() {
    StopAndJoin();
    std::map<int, CCNetHandle*> handles;
    CopySocket(handles);
    // The argument 1 leaves the registration in place; Clear then drops all of them at once.
    for (auto& entry : handles) entry.second->CloseSocket(1);
    Clear();
    m_inputQueue.FreeAll();
    m_outputQueue.FreeAll();
    m_retryQueue.FreeAll();
}

void CCNetEngine::Run() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // With SIGPIPE blocked in this thread, writing to a broken connection gives an error instead
    // of ending the process.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    OnOpen();
    while (!m_bStop) {
        // An idle socket is usually writable, so select tends to return at once. Without this
        // pause the loop would spin.
        usleep(10 * 1000);
        if (IsSockHandleMapEmpty()) continue;
        int maxFd;
        {
            CCAutoMutex lock(&m_mutex);
            // select overwrites the sets it is given, so each pass starts from fresh copies of the
            // master sets.
            m_readSet = m_masterRead;
            m_writeSet = m_masterWrite;
            m_errorSet = m_masterError;
            maxFd = m_nMaxFd;
        }
        // Rebuilt in each pass, since select may change the timeout, as it does on Linux.
        timeval timeout{0, 50 * 1000};
        int ready = select(maxFd + 1, &m_readSet, &m_writeSet, &m_errorSet, &timeout);
        if (ready < 0) {
            // A signal only interrupts the wait; anything else ends the thread.
            if (errno == EINTR) continue;
            break;
        }
        if (ready > 0) {
            std::map<int, CCNetHandle*> handles;
            CopySocket(handles);
            if (handles.empty()) continue;
            for (auto& entry : handles) {
                int fd = entry.first;
                CCNetHandle* handle = entry.second;
                // A false result from a handler is a request to close. IsOpenOn is asked again
                // before each step because an earlier step may have closed the handle.
                if (FD_ISSET(fd, &m_readSet) && handle->IsOpenOn(fd) && !handle->OnEventRead()) {
                    handle->OnEventClose();
                }
                if (FD_ISSET(fd, &m_writeSet) && handle->IsOpenOn(fd) && !handle->OnEventSend()) {
                    handle->OnEventClose();
                }
                if (FD_ISSET(fd, &m_errorSet) && handle->IsOpenOn(fd)) handle->OnEventClose();
            }
        }
        // The queues are moved after a timeout too, so queued output does not depend on a socket
        // being ready.
        ArrageThread();
        ArrageOutput();
    }
    m_bRunning = false;
}

void CCNetEngine::ArrageThread() {
    CNetModule* module = CNetModule::getSingletonPtr();
    while (CCMesBlock* block = m_inputQueue.GetHead()) {
        if (!(block->GetSysCommand().kind & NET_KIND_NETWORK) || module == nullptr) {
            delete block;
            continue;
        }
        // Events of a handle closed in this pass still go out, in order, ahead
        // of its closed event: data read just before a close is not lost.
        module->InsertTaskMesblock(block);
    }
}

void CCNetEngine::ArrageOutput() {
    // Blocks that waited last pass go first, then the new ones. Once one block
    // of a handle has to wait, every later block of that handle (a close
    // request included) waits behind it, so order is kept.
    std::vector<CCMesBlock*> pending;
    while (CCMesBlock* block = m_retryQueue.GetHead()) pending.push_back(block);
    while (CCMesBlock* block = m_outputQueue.GetHead()) pending.push_back(block);
    // If the pending blocks are A1, B1, A2 and A1 does not fit, A is noted here, B1 is still
    // tried, and A2 is put back behind A1 without a try.
    std::vector<CCNetInterface*> blocked;
    for (CCMesBlock* block : pending) {
        CCNetInterface* handle = block->GetHandle();
        if (!(block->GetSysCommand().kind & NET_KIND_NETWORK) || !IsRegistered(handle)) {
            delete block;
            continue;
        }
        bool waiting = false;
        for (CCNetInterface* b : blocked) waiting = waiting || b == handle;
        // The cast holds because IsRegistered has just confirmed the pointer, and InsertHandle
        // registers only CCNetHandle objects.
        if (!waiting && static_cast<CCNetHandle*>(handle)->PutOutputStream(block)) {
            delete block;
            continue;
        }
        if (!waiting) blocked.push_back(handle);
        m_retryQueue.PushBack(block);
    }
}
