#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peer/frame/FramePeer.h"
#include "peer/frame/SideVisit.h"

namespace peer {

// What the game server's sides (table, hall) share: a visit per connection
// whose requests are handled one at a time under one lock, the play's pauses
// that keep reading the client, the frames sent, and the requests, frames and
// problems kept for tests and logs. Side is the side itself (it has
//   void Handle(std::unique_lock<std::mutex>&, Visit&, const Frame&, bool nested)
// and befriends this class); Visit derives from SideVisit.
template <class Side, class Request, class Visit>
class GameSide {
public:
    using Sent = SentFrame;
    // The last kKept requests and frames are kept (the counts cover the whole
    // run), so a long run stays flat in memory.
    static constexpr size_t kKept = 512;

    GameSide(const GameSide&) = delete;
    GameSide& operator=(const GameSide&) = delete;

    // Ends pauses and the play of every visit; call before the FramePeer stops.
    void Stop() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_changed.notify_all();
    }

    std::vector<Request> Requests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::vector<Request>(m_requests.begin(), m_requests.end());
    }
    std::vector<Request> Requests(uint32_t command) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Request> out;
        for (const auto& r : m_requests)
            if (r.command == command) out.push_back(r);
        return out;
    }
    // Every request of the command received so far, kept or not.
    size_t RequestCount(uint32_t command) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return CountOf(command);
    }
    size_t SentCount() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sentCount;
    }
    // Malformed requests, requests out of turn and script faults, in order.
    std::vector<std::string> Problems() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_problems;
    }
    std::vector<Sent> SentFrames() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::vector<Sent>(m_sent.begin(), m_sent.end());
    }
    // Waits (at most timeoutMs) until that many requests of the command came.
    bool WaitRequests(uint32_t command, size_t count, int timeoutMs = 3000) const {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return CountOf(command) >= count; });
    }
    bool WaitSent(size_t count, int timeoutMs = 3000) const {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_sentCount >= count; });
    }

protected:
    explicit GameSide(FramePeer& frames) : m_frames(frames) {}
    ~GameSide() = default;

    // Each request of a command goes to the side's Handle, in the visit of its connection.
    void OnRequest(PeerConnection& connection, const Frame& frame) {
        std::unique_lock<std::mutex> lock(m_mutex);
        std::shared_ptr<Visit> visit = VisitOf(connection);
        Side& side = static_cast<Side&>(*this);
        side.Handle(lock, *visit, frame, false);
        while (!visit->pending.empty()) {
            const Frame next = visit->pending.front();
            visit->pending.erase(visit->pending.begin());
            side.Handle(lock, *visit, next, false);
        }
    }
    // The connection's visit, made at its first request (under the lock).
    std::shared_ptr<Visit> VisitOf(PeerConnection& connection) {
        std::shared_ptr<Visit>& slot = m_visits[&connection];
        if (!slot) {
            slot = std::make_shared<Visit>();
            slot->connection = &connection;
        }
        return slot;
    }
    // The client's requests are read meanwhile, so keep-alives and other
    // requests get their answers and a leave ends the play at once.
    void Pause(std::unique_lock<std::mutex>& lock, Visit& v, int ms) {
        if (ms <= 0) return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!m_bStop && !v.left) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0) break;
            lock.unlock();
            std::optional<Frame> frame = v.connection->ExpectFrame(static_cast<int>(std::min<long long>(left, 20)));
            const std::string error = frame ? std::string() : v.connection->LastError();
            lock.lock();
            if (frame) {
                static_cast<Side&>(*this).Handle(lock, v, *frame, true);
            } else if (error != "time-out") {
                v.left = true;  // closed or broken: the FramePeer reports it
            }
        }
    }
    // Sends a frame to the visit's client and keeps it; false once the client is gone.
    bool SendKept(Visit& v, uint32_t command, const Bytes& data, int32_t sub = 0) {
        if (v.left) return false;
        const bool ok = v.connection->SendFrame(0, command, data);
        Keep(Sent{command, sub, data, v.underSession});
        m_changed.notify_all();
        if (!ok) v.left = true;  // the client is gone
        return ok;
    }
    void Keep(const Request& request) {
        m_requests.push_back(request);
        ++m_requestCounts[request.command];
        if (m_requests.size() > kKept) m_requests.pop_front();
    }
    void Keep(Sent sent) {
        m_sent.push_back(std::move(sent));
        ++m_sentCount;
        if (m_sent.size() > kKept) m_sent.pop_front();
    }
    void Problem(const std::string& what) {
        m_problems.push_back(what);
        m_changed.notify_all();
    }

    FramePeer& m_frames;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_bStop = false;
    std::map<PeerConnection*, std::shared_ptr<Visit>> m_visits;

private:
    size_t CountOf(uint32_t command) const {
        auto it = m_requestCounts.find(command);
        return it == m_requestCounts.end() ? 0 : it->second;
    }

    std::deque<Request> m_requests;
    std::map<uint32_t, size_t> m_requestCounts;
    std::vector<std::string> m_problems;
    std::deque<Sent> m_sent;
    size_t m_sentCount = 0;
};

}  // namespace peer
