/*
 * Runs an HTTP server on its own thread, on a free loopback port, and answers from tables that the
 * caller fills. Each handler records its request first and then picks the reply. Setters, handlers
 * and readers share the tables under m_mutex, so replies can change while the server runs. Start
 * binds the port before it starts the thread; Stop raises the shared m_stopping flag before it
 * joins, so that a stalled reply lets go. Tables and kept requests outlive a Stop.
 */
#include "peer/web/WebPeer.h"

#include <httplib.h>

#include <ctime>

#include "peer/lobby/LobbyCodec.h"

namespace peer {

struct WebPeer::Server {
    httplib::Server http;
};

WebPeer::WebPeer() = default;

// Destroying a std::thread that is still joinable ends the program, so the thread is joined here
// at the latest.
WebPeer::~WebPeer() { Stop(); }

std::string WebPeer::HttpDate(int64_t seconds) {
    const time_t t = static_cast<time_t>(seconds);
    struct tm parts {};
    gmtime_r(&t, &parts);
    char text[64];
    const size_t n = std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return std::string(text, n);
}

int64_t WebPeer::ParseHttpDate(const std::string& text) {
    struct tm parts {};
    // Whatever follows the seconds is not looked at, and timegm reads the fields as UTC: "Thu, 01
    // Jan 1970 00:01:00 GMT" gives 60.
    if (!strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S", &parts)) return -1;
    return static_cast<int64_t>(timegm(&parts));
}

void WebPeer::SetPicture(const std::string& path, const std::string& bytes, int64_t modified) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces an earlier picture of that path. A fixed reply for the same path still wins, since
    // the handler looks there first.
    m_pictures[path] = Picture{bytes, modified};
}

void WebPeer::SetReply(const std::string& path, int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fixed[path] = Fixed{status, body, false};
}

void WebPeer::SetStalled(const std::string& path, const std::string& firstBytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Shares one table with SetReply, so the later call for a path decides.
    m_fixed[path] = Fixed{200, firstBytes, true};
}

std::vector<WebPeer::Request> WebPeer::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<Request>(m_received.begin(), m_received.end());
}

size_t WebPeer::ReceivedCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_receivedCount;
}

void WebPeer::RefuseNextStatistics() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseStatistics = true;
}

std::vector<std::string> WebPeer::Statistics() const {
    std::vector<std::string> out;
    // Received() locks and returns a copy, so the inflating runs without the lock. m_mutex is not
    // recursive and must not be held here.
    for (const Request& r : Received()) {
        if (r.path != "/kestrum-server/ttrace") continue;
        std::string text;
        // Clearing drops partly inflated text but still adds an entry, so the results stay in step
        // with the kept posts.
        if (!LobbyCodec::Gunzip(Bytes(r.body.begin(), r.body.end()), text)) text.clear();
        out.push_back(text);
    }
    return out;
}

bool WebPeer::Start() {
    if (m_server) return true;
    m_server = std::make_unique<Server>();
    *m_stopping = false;
    httplib::Server& http = m_server->http;
    auto keep = [this](const httplib::Request& req) {
        Request r;
        r.method = req.method;
        r.path = req.target.empty() ? req.path : req.target;
        // The map holds one value per name: of a repeated header, the last one visited stays.
        for (const auto& h : req.headers) r.headers[h.first] = h.second;
        r.body = req.body;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(std::move(r));
        ++m_receivedCount;
        // The total is not lowered: after 513 requests, 512 are kept and the count reads 513.
        if (m_received.size() > kKept) m_received.pop_front();
    };
    // Pictures, by the path after the prefix.
    auto serve = [this, keep](const std::string& prefix) {
        // The key is what follows the prefix: "/static/a.jpg" looks up "a.jpg", but
        // "/social/a.jpg" is served with prefix "/" and looks up "social/a.jpg".
        return [this, keep, prefix](const httplib::Request& req, httplib::Response& res) {
            // Must come before the lock below, because keep takes the same mutex.
            keep(req);
            const std::string path = req.path.substr(prefix.size());
            std::lock_guard<std::mutex> lock(m_mutex);
            auto fixed = m_fixed.find(path);
            if (fixed != m_fixed.end() && fixed->second.stall) {
                res.status = 200;
                // The provider runs after this handler has returned and released the lock, so it
                // gets its own copies of the text and the flag pointer.
                const std::string first = fixed->second.body;
                std::shared_ptr<std::atomic<bool>> stopping = m_stopping;
                // Promises 1024 bytes more than are sent, so the client goes on waiting: 10 first
                // bytes are announced as 1034.
                res.set_content_provider(first.size() + 1024, "image/jpeg",
                                         [first, stopping](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset == 0) sink.write(first.data(), first.size());
                                             // Waits 6000 times 10 ms, which is 60 s, and looks at
                                             // the flag before each nap. Returning false then ends
                                             // the reply short of its length.
                                             for (int i = 0; i < 6000 && !*stopping; ++i)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                             return false;
                                         });
                return;
            }
            if (fixed != m_fixed.end()) {
                res.status = fixed->second.status;
                res.set_content(fixed->second.body, "image/jpeg");
                return;
            }
            auto pic = m_pictures.find(path);
            if (pic == m_pictures.end()) {
                res.status = 404;
                return;
            }
            const std::string since = req.get_header_value("If-Modified-Since");
            // A missing or unreadable date becomes -1, which leads to the full picture.
            const int64_t sinceTime = since.empty() ? -1 : ParseHttpDate(since);
            res.set_header("Last-Modified", HttpDate(pic->second.modified));
            // Equal times count as unchanged: modified at 1000 and asked since 1000 gives 304,
            // modified at 1001 gives 200.
            if (sinceTime >= 0 && pic->second.modified <= sinceTime) {
                res.status = 304;
                return;
            }
            res.status = 200;
            res.set_content(pic->second.bytes, "image/jpeg");
        };
    };
    http.Get(R"(/static/.*)", serve("/static/"));
    http.Get(R"(/social/.*)", serve("/"));
    http.Post(R"(/dravo-img-up/fm/.*)", [keep](const httplib::Request& req, httplib::Response& res) {
        keep(req);
        res.status = 200;
        res.set_content("ok", "text/plain");
    });
    http.Post("/kestrum-server/ttrace", [this, keep](const httplib::Request& req, httplib::Response& res) {
        keep(req);
        bool refuse = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Read and cleared under one lock, so one call to RefuseNextStatistics refuses one
            // post even when two arrive together.
            refuse = m_refuseStatistics;
            m_refuseStatistics = false;
        }
        res.status = refuse ? 503 : 200;
        res.set_content(refuse ? "busy" : "ok", "text/plain");
    });
    const int port = http.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        // Dropping the server lets a later Start try again instead of returning true at the top.
        m_server.reset();
        return false;
    }
    m_port = static_cast<unsigned short>(port);
    m_thread = std::thread([this] { m_server->http.listen_after_bind(); });
    // Requests made right away must find it listening.
    while (!m_server->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void WebPeer::Stop() {
    if (!m_server) return;
    *m_stopping = true;
    m_server->http.stop();
    // The thread uses m_server, so it has to end before the reset.
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
}

}  // namespace peer
