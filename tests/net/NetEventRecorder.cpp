/*
 * Records network callbacks in one list under a mutex and lets a test thread block until the
 * events it expects have arrived. Nothing is ever removed, so the waits also see events that came
 * before the call.
 */
#include "NetEventRecorder.h"

#include <chrono>

void NetEventRecorder::Add(Event e) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(std::move(e));
    // Wakes all waiters, since each may be waiting for a different event.
    m_cond.notify_all();
}

void NetEventRecorder::OnNetEventOpen(CCNetInterface* handle) { Add({OPEN, handle, 0, {}}); }

void NetEventRecorder::OnNetEventRead(CCNetInterface* handle, char* data, unsigned length) {
    // Copies the bytes, so the record does not depend on the caller's buffer.
    Add({READ, handle, 0, std::vector<uint8_t>(data, data + length)});
}

void NetEventRecorder::OnNetEventClose(CCNetInterface* handle) {
    // Recorded before the hook runs, so a wait for CLOSE can return while the hook is still to
    // come.
    Add({CLOSE, handle, 0, {}});
    std::function<void(CCNetInterface*)> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hook = m_onClose;
    }
    // Called outside the lock: the hook may wait on the test thread, which reads events.
    if (hook) hook(handle);
}

void NetEventRecorder::SetOnClose(std::function<void(CCNetInterface*)> hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onClose = std::move(hook);
}

void NetEventRecorder::OnNetSockCreateBack(unsigned connectId, CCNetInterface* handle) {
    Add({CREATED, handle, connectId, {}});
}

// Takes the first match. On timeout it returns false and leaves *handle untouched; handle may be
// null.
bool NetEventRecorder::WaitCreated(unsigned connectId, CCNetInterface** handle, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    bool found = m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const Event& e : m_events) {
            if (e.kind == CREATED && e.connectId == connectId) {
                if (handle) *handle = e.handle;
                return true;
            }
        }
        return false;
    });
    return found;
}

// Counts from the start of the recording: after two reads, waiting for one more means passing 3.
bool NetEventRecorder::WaitCount(CCNetInterface* handle, Kind kind, size_t count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        size_t n = 0;
        for (const Event& e : m_events) n += (e.handle == handle && e.kind == kind) ? 1 : 0;
        return n >= count;
    });
}

std::vector<NetEventRecorder::Event> NetEventRecorder::EventsOf(CCNetInterface* handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Event> out;
    for (const Event& e : m_events) {
        if (e.handle == handle && e.kind != CREATED) out.push_back(e);
    }
    return out;
}

// One entry per read callback, in arrival order and not joined.
std::vector<std::vector<uint8_t>> NetEventRecorder::ReadsOf(CCNetInterface* handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::vector<uint8_t>> out;
    for (const Event& e : m_events) {
        if (e.handle == handle && e.kind == READ) out.push_back(e.data);
    }
    return out;
}
