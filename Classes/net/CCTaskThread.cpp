/*
 * Runs a loop that about every 10 ms hands queued connection events to the application's callback
 * and then serves waiting connect requests. A request enters through CreateNetSocket, and its
 * outcome comes back through OnNetSockCreateBack under the id returned there. Both steps share one
 * thread, so a slow lookup or connect also holds back event delivery.
 */
#include "net/CCTaskThread.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "net/CCMesBlock.h"
#include "net/CCNetHandle.h"
#include "net/CClientSockMgr.h"
#include "net/CNetMsgBack.h"

namespace {

std::vector<std::string> LookUp(const char* host) {
    std::vector<std::string> result;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &list) != 0) return result;
    for (addrinfo* p = list; p; p = p->ai_next) {
        if (p->ai_family != AF_INET || p->ai_addr == nullptr) continue;
        char text[INET_ADDRSTRLEN];
        const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(p->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) result.emplace_back(text);
    }
    freeaddrinfo(list);
    return result;
}

}  // namespace

// The join must happen here, while the queues and this class's Run still exist; the base
// destructor would come too late. Only then can the leftover blocks be freed without a reader.
CCTaskThread::~CCTaskThread() {
    StopAndJoin();
    m_inputQueue.FreeAll();
}

void CCTaskThread::AppleExit() { StopAndJoin(); }

void CCTaskThread::InsertMesblock(CCMesBlock* block) { m_inputQueue.PushBack(block); }

int CCTaskThread::CreateNetSocket(unsigned lookup, const char* host, int port, TranModel mode) {
    if (host == nullptr || port <= 1024 || port > 65535) return -1;
    NetConnectInfo info;
    info.lookup = lookup;
    info.tranModel = static_cast<uint32_t>(mode);
    info.port = static_cast<uint32_t>(port);
    std::strncpy(info.host, host, sizeof(info.host) - 1);
    // strncpy writes no terminator when the name fills the buffer, so the last byte is set by
    // hand.
    info.host[sizeof(info.host) - 1] = '\0';
    return static_cast<int>(m_connectInfo.PushBack(info));
}

void CCTaskThread::SetNetMsgBack(CNetMsgBack* callback) {
    // Null is ignored, and the previous callback stays in use.
    if (callback) m_pCallback = callback;
}

void CCTaskThread::Run() {
    m_bRunning = true;
    while (!m_bStop) {
        usleep(10 * 1000);
        DeliverEvents();
        CreateSocketAction();
    }
    m_bRunning = false;
}

void CCTaskThread::DeliverEvents() {
    while (CCMesBlock* block = m_inputQueue.GetHead()) {
        CNetMsgBack* callback = m_pCallback;
        const MES_SYS_Command& command = block->GetSysCommand();
        NetInfo info;
        block->GetData(info);
        if (callback && command.kind == NET_KIND_NETWORK) {
            switch (command.event) {
                case NET_EVENT_CONNECTED:
                    callback->OnNetEventOpen(info.handle);
                    break;
                case NET_EVENT_DATA:
                    callback->OnNetEventRead(info.handle, const_cast<char*>(info.data), info.length);
                    break;
                case NET_EVENT_CLOSE:
                    callback->OnNetEventClose(info.handle);
                    break;
                default:
                    break;
            }
        }
        // Handed over (or unheard): the connection may read that much again.
        if (command.kind == NET_KIND_NETWORK && command.event == NET_EVENT_DATA && info.handle) {
            // Done even without a callback: otherwise the in-flight counts would only grow, and
            // past the limit the socket would no longer be read.
            static_cast<CCNetHandle*>(info.handle)->OnDataDelivered(info.length);
        }
        // Whether or not anyone heard it, the close is over: the handle may be reused.
        if (command.kind == NET_KIND_NETWORK && command.event == NET_EVENT_CLOSE && info.handle) {
            static_cast<CCNetHandle*>(info.handle)->OnCloseDelivered();
        }
        delete block;
    }
}

void CCTaskThread::CreateSocketAction() {
    CNetMsgBack* callback = m_pCallback;
    if (callback == nullptr) return;
    // The count is taken once, so requests added during this pass wait for the next one and events
    // get their turn in between.
    int count = m_connectInfo.GetSize();
    for (int i = 0; i < count && !m_bStop; ++i) {
        CClientSockMgr* manager = CClientSockMgr::getSingletonPtr();
        // The handle is fetched before the request is removed, so a request stays queued when no
        // handle can be had.
        CCNetHandle* handle = manager ? manager->GetHandle() : nullptr;
        if (handle == nullptr) return;
        NetConnectInfo info;
        if (!m_connectInfo.GetHead(info)) return;
        std::vector<std::string> addresses;
        if (info.lookup == 1) {
            addresses = LookUp(info.host);
        } else {
            addresses.emplace_back(info.host);
        }
        // A failed lookup is not reported; the caller's own time-out covers it.
        if (addresses.empty()) continue;
        // Picks one address at random; lrand48 is never negative, so the index stays in range: 7
        // with 3 addresses gives index 1.
        const std::string& address = addresses[static_cast<size_t>(lrand48()) % addresses.size()];
        handle->SetTranModle(info.tranModel == TRAN_RAW ? TRAN_RAW : TRAN_FRAME);
        bool ok = handle->Connect(address.c_str(), static_cast<unsigned short>(info.port));
        callback->OnNetSockCreateBack(info.connectId, ok ? handle : nullptr);
    }
}
