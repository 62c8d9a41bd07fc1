#include "lm/AssetUpdater.h"
#include "lm/Files.h"
#include "lm/MainQueue.h"
#include "lm/WebClient.h"
#include "lm/WebReply.h"
#include "lm/WebRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A tiny HTTP/1.1 server on 127.0.0.1, one connection at a time. The handler returns
// the whole raw reply; an empty reply means "say nothing and hold the connection".
class LoopbackServer {
public:
    struct Request {
        std::string method, path, head, body;
    };
    using Handler = std::function<std::string(const Request&)>;

    explicit LoopbackServer(Handler handler) : m_handler(std::move(handler)) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_fd >= 0) ::close(m_fd);
    }

    int port() const { return m_port; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    std::vector<Request> requests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

    static std::string reply(int code, const std::string& body, const std::string& extra = "") {
        return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extra + "\r\n" + body;
    }

private:
    // Waits for data; false once stopped or on error/EOF.
    bool readSome(int c, std::string& buf) {
        while (!m_stop) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char tmp[4096];
            ssize_t n = ::recv(c, tmp, sizeof tmp, 0);
            if (n <= 0) return false;
            buf.append(tmp, static_cast<size_t>(n));
            return true;
        }
        return false;
    }

    void handle(int c) {
        std::string buf;
        size_t end;
        while ((end = buf.find("\r\n\r\n")) == std::string::npos)
            if (!readSome(c, buf)) return;
        Request r;
        r.head = buf.substr(0, end + 2);
        r.method = r.head.substr(0, r.head.find(' '));
        size_t p1 = r.head.find(' ') + 1;
        r.path = r.head.substr(p1, r.head.find(' ', p1) - p1);
        size_t want = 0;
        std::string lower;
        for (char ch : r.head) lower += static_cast<char>(tolower(static_cast<unsigned char>(ch)));
        size_t cl = lower.find("content-length:");
        if (cl != std::string::npos) want = std::strtoul(r.head.c_str() + cl + 15, nullptr, 10);
        r.body = buf.substr(end + 4);
        while (r.body.size() < want)
            if (!readSome(c, r.body)) return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(r);
        }
        std::string out = m_handler(r);
        if (out.empty()) {
            std::string ignored;
            while (readSome(c, ignored)) {}  // hold until the client gives up
            return;
        }
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
    }

    void serve() {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0) continue;
            handle(c);
            ::close(c);
        }
    }

    Handler m_handler;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Request> m_requests;
};

// Drains the main queue until done() holds; false after 10 s (a hang, not a timing check).
bool pumpUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        lm::MainQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// What a callback saw.
struct Seen {
    int calls = 0;
    std::thread::id thread;
    bool succeeded = false;
    long code = -1;
    std::string body, header, error, tag;
};

lm::WebRequest* makeRequest(const std::string& url, Seen& seen, lm::WebRequest::Type type = lm::WebRequest::Type::GET) {
    auto* req = new lm::WebRequest();
    req->setUrl(url);
    req->setMethod(type);
    req->setOnReply([&seen](lm::WebReply* r) {
        ++seen.calls;
        seen.thread = std::this_thread::get_id();
        seen.succeeded = r->succeeded();
        seen.code = r->getStatus();
        seen.body = r->getBodyText();
        seen.header.assign(r->getHeaderBytes().begin(), r->getHeaderBytes().end());
        seen.error = r->getError();
        seen.tag = r->getRequest()->getTag();
    });
    return req;
}

struct HttpTest : ::testing::Test {
    void SetUp() override { lm::MainQueue::instance().drain(); }
};

TEST_F(HttpTest, GetCallbackRunsOnTheMainThreadOnlyWhenTheQueueDrains) {
    LoopbackServer server([](const LoopbackServer::Request& r) {
        return r.path == "/static/avatar/0/5.jpg"
                   ? LoopbackServer::reply(200, "picture", "Last-Modified: Tue, 01 Dec 2026 10:00:00 GMT\r\n")
                   : LoopbackServer::reply(404, "");
    });
    lm::WebClient client;
    Seen seen;
    lm::WebRequest* req = makeRequest(server.url("/static/avatar/0/5.jpg"), seen);
    req->setTag("5");
    req->setHeaders({"If-Modified-Since: Mon, 30 Nov 2026 10:00:00 GMT"});
    client.send(req);
    req->setUrl("http://127.0.0.1:1/changed-after-send");  // the client copied what it needs
    req->release();

    // The worker finishes and posts; nothing runs until the main thread drains.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lm::MainQueue::instance().pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GT(lm::MainQueue::instance().pending(), 0u);
    EXPECT_EQ(seen.calls, 0);
    lm::MainQueue::instance().drain();
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(seen.code, 200);
    EXPECT_EQ(seen.body, "picture");
    EXPECT_EQ(seen.tag, "5");
    EXPECT_NE(seen.header.find("Last-Modified: Tue, 01 Dec 2026 10:00:00 GMT\r\n"), std::string::npos);

    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_NE(got[0].head.find("If-Modified-Since: Mon, 30 Nov 2026 10:00:00 GMT\r\n"), std::string::npos);
}

TEST_F(HttpTest, PostSendsHeadersAndBinaryBody) {
    LoopbackServer server([](const LoopbackServer::Request& r) {
        return LoopbackServer::reply(200, "ok:" + std::to_string(r.body.size()));
    });
    lm::WebClient client;
    Seen seen;
    const std::string body("\x1f\x8b\x08\0gz\0data\xff", 12);
    lm::WebRequest* req = makeRequest(server.url("/kestrum-server/ttrace"), seen, lm::WebRequest::Type::POST);
    req->setHeaders({"Content-Type: application/octet-stream", "User-Agent: Dravo/2.0", "x-fl: 12"});
    req->setBody(body.data(), body.size());
    client.send(req);
    req->release();
    ASSERT_TRUE(pumpUntil([&] { return seen.calls == 1; }));
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(seen.body, "ok:12");

    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/kestrum-server/ttrace");
    EXPECT_EQ(got[0].body, body);
    for (const char* h : {"Content-Type: application/octet-stream\r\n", "User-Agent: Dravo/2.0\r\n", "x-fl: 12\r\n"})
        EXPECT_NE(got[0].head.find(h), std::string::npos) << h;
}

// One row per failure: the server's answer, the client's cap, and what the callback must see.
struct FailCase {
    const char* name;
    std::string reply;  // "" = hold the connection without answering
    size_t maxBody;
    long code;
    const char* errorPart;
};

TEST_F(HttpTest, FailuresAreReportedAsFailed) {
    const FailCase cases[] = {
        {"not found", LoopbackServer::reply(404, "gone"), 1 << 20, 404, "404"},
        {"not modified", LoopbackServer::reply(304, ""), 1 << 20, 304, "304"},
        {"too large", LoopbackServer::reply(200, std::string(5000, 'x')), 100, 200, "larger than 100"},
        {"no answer", "", 1 << 20, 0, ""},
    };
    for (const auto& c : cases) {
        LoopbackServer server([&c](const LoopbackServer::Request&) { return c.reply; });
        lm::WebClient client;
        client.setMaxResponseSize(c.maxBody);
        client.setTimeoutForRead(1);
        Seen seen;
        lm::WebRequest* req = makeRequest(server.url("/x"), seen);
        client.send(req);
        req->release();
        ASSERT_TRUE(pumpUntil([&] { return seen.calls == 1; })) << c.name;
        EXPECT_FALSE(seen.succeeded) << c.name;
        EXPECT_EQ(seen.code, c.code) << c.name;
        EXPECT_FALSE(seen.error.empty()) << c.name;
        EXPECT_NE(seen.error.find(c.errorPart), std::string::npos) << c.name << ": " << seen.error;
    }
}

TEST_F(HttpTest, RefusedPortGivesAFailedResponse) {
    int port;
    {
        LoopbackServer gone([](const LoopbackServer::Request&) { return std::string(); });
        port = gone.port();
    }  // closed: nothing listens there now
    lm::WebClient client;
    Seen seen;
    lm::WebRequest* req = makeRequest("http://127.0.0.1:" + std::to_string(port) + "/", seen);
    client.send(req);
    req->release();
    ASSERT_TRUE(pumpUntil([&] { return seen.calls == 1; }));
    EXPECT_FALSE(seen.succeeded);
    EXPECT_EQ(seen.code, 0);
    EXPECT_FALSE(seen.error.empty());
}

TEST_F(HttpTest, OnlyHttpSchemesAreFetched) {
    lm::WebClient client;
    Seen seen;
    lm::WebRequest* req = makeRequest("file:///etc/passwd", seen);
    client.send(req);
    req->release();
    ASSERT_TRUE(pumpUntil([&] { return seen.calls == 1; }));
    EXPECT_FALSE(seen.succeeded);
    EXPECT_TRUE(seen.body.empty());
}

TEST_F(HttpTest, ShutdownJoinsAndReleasesPendingRequests) {
    LoopbackServer server([](const LoopbackServer::Request&) { return std::string(); });
    Seen seen[3];
    lm::WebRequest* reqs[3];
    {
        lm::WebClient client;
        for (int k = 0; k < 3; ++k) {
            reqs[k] = makeRequest(server.url("/hold"), seen[k]);
            reqs[k]->retain();  // keep them to look at the counts afterwards
            client.send(reqs[k]);
            reqs[k]->release();
        }
        ASSERT_TRUE(pumpUntil([&] { return !server.requests().empty(); }));
        client.shutdown();  // aborts the held transfer; the other two never start
        EXPECT_EQ(reqs[1]->getRefCount(), 1u);
        EXPECT_EQ(reqs[2]->getRefCount(), 1u);
    }
    lm::MainQueue::instance().drain();
    EXPECT_EQ(seen[0].calls, 1);
    EXPECT_FALSE(seen[0].succeeded);
    EXPECT_EQ(seen[1].calls + seen[2].calls, 0);
    for (auto* r : reqs) {
        EXPECT_EQ(r->getRefCount(), 1u);
        r->release();
    }
}

// Records what the updater reports.
struct UpdateLog : lm::AssetUpdaterDelegate {
    std::vector<std::string> events;
    void onError(int code) override { events.push_back("error " + std::to_string(code)); }
    void onProgress(int pct) override { events.push_back("progress " + std::to_string(pct)); }
    void onSuccess() override { events.push_back("success"); }
};

TEST_F(HttpTest, AssetUpdaterDownloadsANewPackageOnce) {
    std::string version = "2\n";
    const std::string package("PK\3\4 zip bytes\0\xff", 17);
    LoopbackServer server([&](const LoopbackServer::Request& r) {
        if (r.path == "/static/dravo_res/version") return LoopbackServer::reply(200, version);
        if (r.path == "/static/dravo_res/dravoRes.zip") return LoopbackServer::reply(200, package);
        return LoopbackServer::reply(404, "");
    });
    char tmpl[] = "/tmp/lm_update_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string storage = std::string(tmpl) + "/dravoRes";

    lm::WebClient client;
    lm::AssetUpdater updater(server.url("/static/dravo_res/dravoRes.zip"), server.url("/static/dravo_res/version"),
                             storage, &client);
    UpdateLog log;
    updater.setDelegate(&log);
    EXPECT_EQ(updater.getVersion(), "");

    int checks = 0;
    bool hasUpdate = false;
    ASSERT_TRUE(updater.checkUpdate([&](bool u) {
        ++checks;
        hasUpdate = u;
    }));
    EXPECT_FALSE(updater.update());  // busy
    ASSERT_TRUE(pumpUntil([&] { return checks == 1; }));
    EXPECT_TRUE(hasUpdate);

    ASSERT_TRUE(updater.update());
    ASSERT_TRUE(pumpUntil([&] { return !updater.isBusy(); }));
    std::vector<std::string> want = {"progress 0", "progress 100", "success"};
    EXPECT_EQ(log.events, want);
    EXPECT_EQ(updater.getPackagePath(), storage + "/dravoRes.zip");
    EXPECT_EQ(lm::Files::instance().getStringFromFile(updater.getPackagePath()), package);
    EXPECT_EQ(updater.getVersion(), "2");

    log.events.clear();
    ASSERT_TRUE(updater.update());
    ASSERT_TRUE(pumpUntil([&] { return !updater.isBusy(); }));
    want = {"error 2"};  // no new version
    EXPECT_EQ(log.events, want);

    version = std::string(200, 'v');  // not a version line
    log.events.clear();
    ASSERT_TRUE(updater.update());
    ASSERT_TRUE(pumpUntil([&] { return !updater.isBusy(); }));
    want = {"error 3"};  // bad version
    EXPECT_EQ(log.events, want);
    EXPECT_EQ(updater.getVersion(), "2");
    std::system(("rm -rf '" + std::string(tmpl) + "'").c_str());
}

TEST_F(HttpTest, AssetUpdaterReportsAMissingVersionFile) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::reply(404, ""); });
    lm::WebClient client;
    lm::AssetUpdater updater(server.url("/p.zip"), server.url("/v"), "/tmp/lm_unused_store", &client);
    UpdateLog log;
    updater.setDelegate(&log);
    ASSERT_TRUE(updater.update());
    ASSERT_TRUE(pumpUntil([&] { return !updater.isBusy(); }));
    std::vector<std::string> want = {"error 1"};
    EXPECT_EQ(log.events, want);
    EXPECT_FALSE(lm::Files::instance().isDirectoryExist("/tmp/lm_unused_store"));
}

TEST_F(HttpTest, AssetUpdaterGoneBeforeTheReplyIsNotCalled) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::reply(200, "3"); });
    lm::WebClient client;
    UpdateLog log;
    {
        lm::AssetUpdater updater(server.url("/p.zip"), server.url("/v"), "/tmp/lm_unused_store", &client);
        updater.setDelegate(&log);
        ASSERT_TRUE(updater.update());
    }
    ASSERT_TRUE(pumpUntil([&] { return !server.requests().empty(); }));
    client.shutdown();
    lm::MainQueue::instance().drain();
    EXPECT_TRUE(log.events.empty());
}

}  // namespace
