#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "peer/frame/PeerServer.h"

namespace peer {

// A running frame server: accepts every client on its own thread and hands
// each frame to the handler registered for its command. Server sides of the
// protocols (login, table) are built on it by registering their handlers.
class FramePeer {
public:
    using Handler = std::function<void(PeerConnection&, const Frame&)>;
    using ConnectHandler = std::function<void(PeerConnection&)>;

    explicit FramePeer(std::string keyText);
    ~FramePeer();
    FramePeer(const FramePeer&) = delete;
    FramePeer& operator=(const FramePeer&) = delete;

    // Register before Start. A frame whose command has no handler goes to
    // the fallback, if any, else it is only counted.
    void On(uint32_t command, Handler handler);
    // Sides: the games share commands (both keep-alives are 100), so a
    // connection belongs to the side whose login it sent last, and a command
    // registered for that side goes to the side's handler before the shared one.
    void Login(uint32_t loginCommand, const std::string& side);
    void On(const std::string& side, uint32_t command, Handler handler);
    void OnOther(Handler handler);
    void OnConnect(ConnectHandler handler);
    // Run on the connection's thread once its client has gone, before it is closed.
    void OnClose(ConnectHandler handler) { m_onClose.push_back(std::move(handler)); }

    bool Start();
    void Stop();
    unsigned short port() const { return m_server.port(); }

    // What the server saw, for tests and logs.
    size_t FramesReceived() const { return m_nFrames; }
    size_t Connections() const { return m_nConnections; }
    std::string LastError() const;

private:
    void AcceptLoop();
    void Serve(std::shared_ptr<PeerConnection> connection, std::shared_ptr<std::atomic<bool>> done);

    PeerServer m_server;
    std::map<uint32_t, Handler> m_handlers;
    std::map<uint32_t, std::string> m_loginSide;
    std::map<std::string, std::map<uint32_t, Handler>> m_sideHandlers;
    Handler m_other;
    ConnectHandler m_onConnect;
    std::vector<ConnectHandler> m_onClose;
    std::atomic<bool> m_bStop{false};
    std::thread m_acceptThread;
    std::mutex m_mutex;
    // One per client; those whose client has gone are joined at the next accept.
    struct Session {
        std::shared_ptr<PeerConnection> connection;
        std::shared_ptr<std::atomic<bool>> done;
        std::thread thread;
    };
    void ReapFinished();
    std::vector<Session> m_sessions;
    std::atomic<size_t> m_nFrames{0};
    std::atomic<size_t> m_nConnections{0};
    mutable std::mutex m_errorMutex;
    std::string m_lastError;
};

}  // namespace peer
