/*
 * Runs a lobby server with one accepting thread and one thread per client. Each client thread
 * reads a frame, records it, lets Answer check it and choose the replies, and sends them in order;
 * Push may send from other threads meanwhile. m_mutex guards the logs and the lists of clients,
 * m_sendMutex the sending and closing of connections. Where both are needed, m_sendMutex is taken
 * first, and keeping that order prevents a deadlock.
 */
#include "peer/lobby/LobbyPeer.h"

#include <cjson/cJSON.h>

#include <algorithm>

#include "peer/lobby/LobbyReplies.h"
#include "peer/lobby/LobbyRequests.h"

namespace peer {

LobbyPeer::LobbyPeer() = default;

LobbyPeer::~LobbyPeer() { Stop(); }

// The client threads read m_scripts without a lock, which is why scripts must be in place before
// Start. A second script for a type replaces the first.
void LobbyPeer::On(const std::string& type, Script script) { m_scripts[type] = std::move(script); }

void LobbyPeer::SetSessions(SessionSource source) { m_issued = std::move(source); }

void LobbyPeer::ExpectSession(const std::string& sid, uint32_t uid) {
    SetSessions([sid, uid](Session& out) {
        out.sid = sid;
        out.uid = uid;
        return true;
    });
}

std::vector<std::string> LobbyPeer::Problems() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<std::string>(m_problems.begin(), m_problems.end());
}

size_t LobbyPeer::ProblemCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_problemCount;
}

void LobbyPeer::Problem(const std::string& what) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_problems.push_back(what);
    ++m_problemCount;
    // Only the list is trimmed, not the count: after 600 problems the count is 600 and the list
    // starts at the 89th.
    if (m_problems.size() > kKept) m_problems.pop_front();
}

std::vector<std::string> LobbyPeer::Answer(const std::string& text) {
    Session session;
    // A source that returns false may have filled in part of the session, so it is reset.
    if (!m_issued || !m_issued(session)) session = Session();
    // Must come before the JSON handling, as a heartbeat has no type to look up. A valid one is
    // answered with silence.
    if (LobbyRequests::IsHeartbeat(text)) {
        const LobbyRequests::Verdict verdict = LobbyRequests::CheckHeartbeat(text, session.sid);
        if (!verdict.ok()) {
            Problem(verdict.problem);
            return {R"({"type":"AuthFailRsp","succ":1,"emsg":"session not valid"})"};
        }
        return {};
    }
    const std::string type = TypeOf(text);
    const LobbyRequests::Verdict verdict = LobbyRequests::Check(text, session.sid, session.uid);
    if (verdict.fault == LobbyRequests::Fault::kSession) {
        Problem(verdict.problem);
        return {R"({"type":"AuthFailRsp","succ":1,"emsg":"session not valid"})"};
    }
    if (verdict.fault == LobbyRequests::Fault::kLayout) {
        Problem(verdict.problem);
        // A type without a reply type gets no failure record, but the problem is still kept.
        const std::string reply = LobbyReplies::ReplyType(type);
        if (reply.empty()) return {};
        return {R"({"type":")" + reply + R"(","succ":1,"emsg":"bad request"})"};
    }
    auto it = m_scripts.find(type);
    if (it == m_scripts.end()) return LobbyReplies::For(text);
    // An empty function is a registered silence; calling it would throw std::bad_function_call.
    if (it->second) return it->second(text);
    return {};
}

bool LobbyPeer::Start() {
    if (!m_server.Start()) return false;
    // Cleared before the thread starts, or after an earlier Stop the accept loop would end at
    // once.
    m_bStop = false;
    m_acceptThread = std::thread(&LobbyPeer::AcceptLoop, this);
    return true;
}

// The accept thread is joined first, so no client can be added once the list is taken. The client
// threads are joined without m_mutex because they need it to finish. Must not be called from a
// script: scripts run on a client thread, which cannot join itself.
void LobbyPeer::Stop() {
    m_bStop = true;
    if (m_acceptThread.joinable()) m_acceptThread.join();
    std::vector<Client> sessions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sessions.swap(m_sessions);
    }
    for (Client& session : sessions) session.thread.join();
    m_server.Stop();
}

std::vector<std::string> LobbyPeer::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<std::string>(m_received.begin(), m_received.end());
}

size_t LobbyPeer::ReceivedCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_receivedCount;
}

std::vector<std::string> LobbyPeer::Sent() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<std::string>(m_sent.begin(), m_sent.end());
}

size_t LobbyPeer::SentCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sentCount;
}

// The shared pointers returned keep the connections alive after m_mutex is released, so callers
// can send without holding it.
std::vector<std::shared_ptr<PeerConnection>> LobbyPeer::Live() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<PeerConnection>> live;
    for (const auto& weak : m_connections)
        if (std::shared_ptr<PeerConnection> c = weak.lock()) live.push_back(c);
    return live;
}

size_t LobbyPeer::OpenConnections() const {
    size_t n = 0;
    for (const auto& c : Live()) {
        std::lock_guard<std::mutex> sending(m_sendMutex);
        n += c->IsOpen();
    }
    return n;
}

bool LobbyPeer::Send(PeerConnection& connection, const std::string& text) {
    // One lock serves all connections, so a slow client holds up sends to the others. It is still
    // held while the text is logged, which keeps m_sent in the order of sending.
    std::lock_guard<std::mutex> sending(m_sendMutex);
    if (!connection.IsOpen() || !connection.SendBytes(LobbyCodec::Frame(text))) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sent.push_back(text);
    ++m_sentCount;
    if (m_sent.size() > kKept) m_sent.pop_front();
    return true;
}

size_t LobbyPeer::Push(const std::string& text) {
    size_t n = 0;
    for (const auto& c : Live()) n += Send(*c, text);
    return n;
}

size_t LobbyPeer::PushType(const std::string& type) { return Push(LobbyReplies::Record(type)); }

std::string LobbyPeer::TypeOf(const std::string& text) {
    std::string type;
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    const cJSON* item = root ? cJSON_GetObjectItemCaseSensitive(root, "type") : nullptr;
    // Copied out because the string belongs to the tree deleted next. Both cJSON_IsString and
    // cJSON_Delete accept null, so text that does not parse needs no branch of its own.
    if (cJSON_IsString(item) && item->valuestring) type = item->valuestring;
    cJSON_Delete(root);
    return type;
}

void LobbyPeer::AcceptLoop() {
    while (!m_bStop) {
        std::unique_ptr<PeerConnection> accepted = m_server.Accept(50);
        if (!accepted) continue;
        ++m_nConnections;
        std::shared_ptr<PeerConnection> connection(std::move(accepted));
        std::lock_guard<std::mutex> lock(m_mutex);
        // Clients that have gone leave no entry behind.
        m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                           [](const std::weak_ptr<PeerConnection>& c) { return c.expired(); }),
                            m_connections.end());
        // Held weakly: the client's thread owns the connection, and the entry expires once that
        // thread lets go of it.
        m_connections.push_back(connection);
        ReapFinished();
        Client session;
        session.done = std::make_shared<std::atomic<bool>>(false);
        session.thread = std::thread(&LobbyPeer::Serve, this, connection, session.done);
        m_sessions.push_back(std::move(session));
    }
}

// The caller holds m_mutex. Joining under it cannot deadlock, because Serve sets done as its last
// step, after its last use of either lock.
void LobbyPeer::ReapFinished() {
    std::vector<Client> kept;
    for (Client& session : m_sessions) {
        if (session.done->load()) {
            session.thread.join();
        } else {
            kept.push_back(std::move(session));
        }
    }
    m_sessions.swap(kept);
}

void LobbyPeer::Serve(std::shared_ptr<PeerConnection> connection, std::shared_ptr<std::atomic<bool>> done) {
    while (!m_bStop && connection->IsOpen()) {
        // The short wait lets an idle client's thread look at m_bStop again; a time-out is no
        // reason to hang up, any other failure ends the session.
        std::optional<LobbyMessage> message = LobbyCodec::Expect(*connection, 50);
        if (!message) {
            if (connection->LastError() == "time-out") continue;
            break;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.push_back(message->text);
            ++m_receivedCount;
            if (m_received.size() > kKept) m_received.pop_front();
        }
        // Called without m_mutex, since Answer may record a problem, which locks it. Clients are
        // served in parallel, so a script may run on several threads at once and must guard any
        // state it shares.
        const std::vector<std::string> replies = Answer(message->text);
        bool sentAll = true;
        for (const std::string& reply : replies) {
            if (!(sentAll = Send(*connection, reply))) break;
        }
        // A paid loudspeaker line that went through is pushed to every client after the reply.
        if (sentAll && replies.size() == 1 && TypeOf(replies[0]) == "SendSpeakerMessageRsp" &&
            replies[0].find("\"succ\":0") != std::string::npos)
            Push(LobbyReplies::Record("SpeakerMessagePush", message->text));
    }
    {
        // Closing under the send lock keeps the connection from being closed in the middle of a
        // frame pushed by another thread.
        std::lock_guard<std::mutex> sending(m_sendMutex);
        connection->Close();
    }
    done->store(true);
}

}  // namespace peer
