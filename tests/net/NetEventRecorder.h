#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "net/CNetMsgBack.h"

class CCNetInterface;

// Records what the task thread delivers, for tests to wait on.
class NetEventRecorder : public CNetMsgBack {
public:
    enum Kind { OPEN, READ, CLOSE, CREATED };
    struct Event {
        Kind kind;
        CCNetInterface* handle;
        unsigned connectId;
        std::vector<uint8_t> data;
    };

    void OnNetEventOpen(CCNetInterface* handle) override;
    void OnNetEventRead(CCNetInterface* handle, char* data, unsigned length) override;
    void OnNetEventClose(CCNetInterface* handle) override;
    void OnNetSockCreateBack(unsigned connectId, CCNetInterface* handle) override;

    // Waits until the connect request id has been answered; its handle
    // (null for a failed connect) in *handle. False on time-out.
    bool WaitCreated(unsigned connectId, CCNetInterface** handle, int timeoutMs = 5000);
    // Waits until handle has at least count events of kind.
    bool WaitCount(CCNetInterface* handle, Kind kind, size_t count, int timeoutMs = 5000);
    // The events of handle (all kinds but CREATED), in order.
    std::vector<Event> EventsOf(CCNetInterface* handle);
    // The payloads of handle's data events, in order.
    std::vector<std::vector<uint8_t>> ReadsOf(CCNetInterface* handle);

    // Runs on the task thread after a close is recorded, before the framework
    // counts the close as delivered (a test may hold it there). Null clears it.
    void SetOnClose(std::function<void(CCNetInterface*)> hook);

private:
    void Add(Event e);

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<Event> m_events;
    std::function<void(CCNetInterface*)> m_onClose;
};
