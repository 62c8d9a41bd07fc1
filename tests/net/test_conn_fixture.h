/*
 * Gives the connection tests their common ground: real-time waiting, a recorder for messages and
 * notices, and a fixture that points the client's singletons at loopback servers. Two clocks run
 * side by side. Socket work goes on in real time on the task thread and is awaited with WaitFor,
 * while the send timer and the dispatcher move when a test advances the manual clock with Tick. A
 * derived fixture stores its servers' ports in the configuration and then calls the base SetUp.
 */
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "lm/Journal.h"
#include "lm/Stage.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "peer/frame/FrameCodec.h"
#include "peer/frame/PeerServer.h"
#include "peer/lobby/LobbyCodec.h"
#include "state/UserData.h"

namespace conntest {

using Bytes = std::vector<uint8_t>;

// Test settings only, not deployment values.
inline const char* BuiltinKey() { return "LoopKey0-builtin-for-tests"; }
inline const char* SessionText() { return "S3ss10nText-7f3a"; }

inline Bytes Data(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Polls pred in real time (the task thread works in real time; the game
// clock stays still). False on time-out.
inline bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 3000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the deadline, so it runs at least once even with a time-out
    // of 0. It may have side effects: TickUntil advances the clock in it.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A port nobody listens on.
inline int RefusedPort() {
    // The address has port 0, so bind lets the system pick a free port and getsockname reads it
    // back. Closing the socket without listening leaves a port that refuses connections. 0 is
    // returned after 16 tries without a port above 1024.
    for (int attempt = 0; attempt < 16; ++attempt) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        int port = ntohs(addr.sin_port);
        if (port > 1024) return port;
    }
    return 0;
}

// Records every message handed to it and every notice it hears.
class Recorder : public lm::Node {
public:
    // Copies of the message's fields, so that a test can look at them after the handler has
    // returned.
    struct Got {
        unsigned kind;
        std::string key;
        unsigned type;
        unsigned command;
        std::string data;
    };
    // Runs inside Tick, on the test's own thread, so got needs no lock. Data is copied by its
    // length, which keeps zero bytes; null data becomes an empty string.
    void onMessage(lm::Object* o) {
        CCProtocol* p = static_cast<CCProtocol*>(o);
        got.push_back({p->getKind(), p->getKey(), p->getType(), p->getCommand(),
                       p->getData() ? std::string(p->getData(), p->getDataLength()) : std::string()});
    }
    // Notices arrive without a tick while the test is waiting, so this list is shared between
    // threads and guarded by the mutex.
    void onNotice(lm::Object* o) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notices.push_back(static_cast<Notification*>(o)->getId());
    }
    std::vector<int> notices() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notices;
    }
    std::vector<Got> got;

private:
    std::mutex m_mutex;
    std::vector<int> m_notices;
};

// The client's connections started as at start-up, against servers on loopback.
class ConnTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptied first so that JournalCount starts from zero in each test.
        lm::Journal::instance().clear();
        DravoConfig* config = DravoConfig::getInstance();
        config->setReleaseMode(0);
        config->setBuiltInKey(BuiltinKey());
        config->setLoginServerIP("127.0.0.1");
        config->setMdServerIP("127.0.0.1");
        UserData::getInstance()->setSession(SessionText());
        NotificationWrapper* centre = NotificationWrapper::getInstance();
        centre->registerNotificationListener(NOTIFY_LOGIN_CONNECTED, &recorder,
                                             notification_selector(Recorder::onNotice));
        centre->registerNotificationListener(NOTIFY_GAME_CONNECTED, &recorder,
                                             notification_selector(Recorder::onNotice));
        // The wrapper is initialised after the addresses, key and session are in place.
        sw = SocketWrapper::getInstance();
        sw->initialization();
        sw->startSendTimer();
        MsgControl::getInstance()->startControlTimer();
    }
    void TearDown() override {
        // Connections go down before the dispatcher and the listeners. The journal is searched
        // last, so that entries written during the shutdown are checked too.
        SocketWrapper::desInstance();
        MsgControl::getInstance()->unregCallbackForTarget(&recorder);
        MsgControl::desInstance();
        NotificationWrapper::getInstance()->unregisterNotificationListener(&recorder);
        // No secret ever reaches the event log.
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            std::string line = lm::Journal::toJson(e);
            EXPECT_EQ(line.find(SessionText()), std::string::npos) << line;
            EXPECT_EQ(line.find(BuiltinKey()), std::string::npos) << line;
            // Lobby requests carry the session under this name, so finding it would mean that a
            // request's text had been logged.
            EXPECT_EQ(line.find("sid"), std::string::npos) << line;
        }
    }

    // One 0.1 s tick of the send timer and the dispatcher on the manual clock.
    void Tick(int n = 1) {
        // Small steps rather than one jump, so that work done once per tick happens n times;
        // Tick(10) is one second.
        for (int i = 0; i < n; ++i) lm::Stage::instance().advance(0.1f);
    }
    // Ticks until the recorder holds count messages (the bytes travel in real time).
    bool TickUntil(size_t count, int timeoutMs = 3000) {
        // Each poll also moves the game clock by 0.1 s, so the number of ticks is not fixed; tests
        // that check exact times call Tick instead. The count covers the whole of got, not just
        // new messages.
        return WaitFor(
            [&] {
                Tick();
                return recorder.got.size() >= count;
            },
            timeoutMs);
    }
    size_t JournalCount(const std::string& kind, const std::string& conn) {
        size_t n = 0;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            if (e.kind != kind) continue;
            for (const lm::Journal::Field& f : e.fields) n += f.key == "conn" && f.value.s == conn;
        }
        return n;
    }

    SocketWrapper* sw = nullptr;
    Recorder recorder;
    const SEL_ProtocolHandler onMessage = protocol_selector(Recorder::onMessage);
};

}  // namespace conntest
