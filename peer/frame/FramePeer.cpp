#include "peer/frame/FramePeer.h"

#include <sys/socket.h>

namespace peer {

FramePeer::FramePeer(std::string keyText) : m_server(std::move(keyText)) {}

FramePeer::~FramePeer() { Stop(); }

void FramePeer::On(uint32_t command, Handler handler) { m_handlers[command] = std::move(handler); }

void FramePeer::Login(uint32_t loginCommand, const std::string& side) { m_loginSide[loginCommand] = side; }

void FramePeer::On(const std::string& side, uint32_t command, Handler handler) {
    m_sideHandlers[side][command] = std::move(handler);
}

void FramePeer::OnOther(Handler handler) { m_other = std::move(handler); }

void FramePeer::OnConnect(ConnectHandler handler) { m_onConnect = std::move(handler); }

std::string FramePeer::LastError() const {
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_lastError;
}

bool FramePeer::Start() {
    if (!m_server.Start()) return false;
    m_bStop = false;
    m_acceptThread = std::thread(&FramePeer::AcceptLoop, this);
    return true;
}

void FramePeer::Stop() {
    m_bStop = true;
    if (m_acceptThread.joinable()) m_acceptThread.join();
    std::vector<Session> sessions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sessions.swap(m_sessions);
    }
    for (Session& session : sessions) session.thread.join();
    m_server.Stop();
}

void FramePeer::AcceptLoop() {
    while (!m_bStop) {
        std::unique_ptr<PeerConnection> accepted = m_server.Accept(50);
        if (!accepted) continue;
        std::shared_ptr<PeerConnection> connection(std::move(accepted));
        ++m_nConnections;
        std::lock_guard<std::mutex> lock(m_mutex);
        ReapFinished();
        Session session;
        session.connection = connection;
        session.done = std::make_shared<std::atomic<bool>>(false);
        session.thread = std::thread(&FramePeer::Serve, this, connection, session.done);
        m_sessions.push_back(std::move(session));
    }
}

void FramePeer::ReapFinished() {
    std::vector<Session> kept;
    for (Session& session : m_sessions) {
        if (session.done->load()) {
            session.thread.join();
        } else {
            kept.push_back(std::move(session));
        }
    }
    m_sessions.swap(kept);
}

void FramePeer::Serve(std::shared_ptr<PeerConnection> connection, std::shared_ptr<std::atomic<bool>> done) {
    if (m_onConnect) m_onConnect(*connection);
    std::string side;  // none until the connection sends a login
    while (!m_bStop && connection->IsOpen()) {
        std::optional<Frame> frame = connection->ExpectFrame(50);
        if (!frame) {
            std::string error = connection->LastError();
            if (error == "time-out") continue;
            if (error != "closed") {
                std::lock_guard<std::mutex> lock(m_errorMutex);
                m_lastError = error;
            }
            break;
        }
        ++m_nFrames;
        auto login = m_loginSide.find(frame->command);
        if (login != m_loginSide.end()) side = login->second;
        auto own = m_sideHandlers.find(side);
        if (own != m_sideHandlers.end()) {
            auto handler = own->second.find(frame->command);
            if (handler != own->second.end()) {
                handler->second(*connection, *frame);
                continue;
            }
        }
        auto it = m_handlers.find(frame->command);
        if (it != m_handlers.end()) {
            it->second(*connection, *frame);
        } else if (m_other) {
            m_other(*connection, *frame);
        }
    }
    for (const ConnectHandler& gone : m_onClose) gone(*connection);
    connection->Close();
    done->store(true);
}

}  // namespace peer
