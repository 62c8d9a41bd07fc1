#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lm {

class WebRequest;
class WebReply;

// HTTP over libcurl on one worker thread, one transfer at a time in the order sent.
// Completions are posted to MainQueue, so callbacks run on the main thread when it
// drains (Stage::advance does each frame).
class WebClient {
public:
    static WebClient& instance();

    WebClient();
    ~WebClient();  // shutdown()
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Main thread. The request is retained until its callback has run; the worker
    // starts on the first send (again after a shutdown).
    void send(WebRequest* request);

    // Main thread. Aborts the running transfer, joins the worker and drops the
    // requests not started yet (their callbacks never run). Completions already
    // posted still run when the main queue drains.
    void shutdown();

    // Seconds; apply to transfers started afterwards.
    void setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }
    int getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForRead(int seconds) { m_readTimeout = seconds; }  // whole transfer
    int getTimeoutForRead() const { return m_readTimeout; }
    // A transfer that moves no bytes for this many seconds fails (0: no limit).
    void setStallLimit(int seconds) { m_stallLimit = seconds; }
    int getStallLimit() const { return m_stallLimit; }
    // For test runs: a URL whose host is not a loopback address (127.x.x.x, [::1]) fails at
    // once, before any name is resolved.
    void setLoopbackOnly(bool only) { m_loopbackOnly = only; }
    bool getLoopbackOnly() const { return m_loopbackOnly; }
    // A reply body past this many bytes ends the transfer as a failure.
    void setMaxResponseSize(size_t bytes) { m_maxBody = bytes; }
    size_t getMaxResponseSize() const { return m_maxBody; }

private:
    struct Job {
        WebRequest* request = nullptr;  // touched on the main thread only
        std::string url;
        bool post = false;
        std::vector<std::string> headers;
        std::string body;
    };
    struct Transfer;

    void run();
    void perform(const Job& job, WebReply& response);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connectTimeout{30};
    std::atomic<int> m_readTimeout{60};
    std::atomic<size_t> m_maxBody{16u << 20};
    std::atomic<int> m_stallLimit{0};
    std::atomic<bool> m_loopbackOnly{false};
};

}  // namespace lm
