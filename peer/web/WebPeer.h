#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peer {

// The web server on loopback: pictures under "/static/" (with Last-Modified, and 304 when
// the client's If-Modified-Since is not older), the social network's pictures under
// "/social/", picture uploads under "/dravo-img-up/fm/" and the statistics post at
// "/kestrum-server/ttrace". Every request is kept for the test to read.
class WebPeer {
public:
    struct Request {
        std::string method;
        std::string path;  // with the query
        std::map<std::string, std::string> headers;
        std::string body;
    };

    WebPeer();
    ~WebPeer();
    WebPeer(const WebPeer&) = delete;
    WebPeer& operator=(const WebPeer&) = delete;

    bool Start();
    void Stop();
    unsigned short port() const { return m_port; }

    // A file under "/static/" (path without it), modified at that time.
    void SetPicture(const std::string& path, const std::string& bytes, int64_t modified);
    // A fixed reply for that path (without "/static/"), whatever the request: e.g. 404,
    // or 200 with an empty body.
    void SetReply(const std::string& path, int status, const std::string& body);
    // A server that stalls on that path: 200 with a longer length, the first bytes, then
    // nothing more until Stop (or 60 s).
    void SetStalled(const std::string& path, const std::string& firstBytes);

    // The next statistics post is refused (503, kept as received all the same).
    void RefuseNextStatistics();

    // The last kKept requests, so a long run stays flat; the count covers the whole run.
    static constexpr size_t kKept = 512;
    std::vector<Request> Received() const;
    size_t ReceivedCount() const;
    // The statistics posts, inflated; a post that does not inflate reads "".
    std::vector<std::string> Statistics() const;

    // "Thu, 01 Jan 2026 10:00:00 GMT" and back (-1 for no such date).
    static std::string HttpDate(int64_t seconds);
    static int64_t ParseHttpDate(const std::string& text);

private:
    struct Picture {
        std::string bytes;
        int64_t modified = 0;
    };
    struct Fixed {
        int status = 200;
        std::string body;
        bool stall = false;
    };
    struct Server;

    std::unique_ptr<Server> m_server;
    std::thread m_thread;
    unsigned short m_port = 0;
    std::shared_ptr<std::atomic<bool>> m_stopping = std::make_shared<std::atomic<bool>>(false);
    mutable std::mutex m_mutex;
    std::map<std::string, Picture> m_pictures;
    std::map<std::string, Fixed> m_fixed;
    bool m_refuseStatistics = false;
    std::deque<Request> m_received;
    size_t m_receivedCount = 0;
};

}  // namespace peer
