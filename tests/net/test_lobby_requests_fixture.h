#pragma once

#include <memory>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "test_conn_fixture.h"

#include "peer/lobby/LobbyPeer.h"
#include "platform/JavaSide.h"
#include "state/UserData.h"

namespace lobbyreq {

inline const std::string& Sid() {
    static const std::string sid = std::string("{\"sid\":\"") + conntest::SessionText() + "\",";
    return sid;
}
// The text of a plain request: the session first, then the given keys.
inline std::string Plain(const std::string& keys) { return Sid() + keys + "}"; }
// The text of a paged request: the session, the paging keys, then the given keys.
inline std::string Paged(const std::string& keys) { return Sid() + "\"pageSize\":0,\"pageNo\":0," + keys + "}"; }

inline bool IsHeartBeat(const std::string& text) { return text.rfind("{'type':'Heartbeat'", 0) == 0; }

// The client's connections against the lobby side of the test peer, with the
// session and user id of a signed-in user and the Java side at its defaults.
class LobbyRequestTest : public conntest::ConnTest {
protected:
    static constexpr unsigned kUserId = 42;

    void SetUp() override {
        platform::JavaSide::instance().reset();
        Script(lobby);
        lobby.ExpectSession(conntest::SessionText(), kUserId);
        ASSERT_TRUE(lobby.Start());
        DravoConfig::getInstance()->setMdServerPort(lobby.port());
        ConnTest::SetUp();
        UserData::getInstance()->setId(kUserId);
        control = MsgControl::getInstance();
    }
    void TearDown() override {
        lobby.Stop();
        // Every request went out as the server takes it, unless the test sent a bad one on purpose.
        if (m_checkProblems)
            for (const std::string& problem : lobby.Problems()) ADD_FAILURE() << "lobby peer: " << problem;
        ConnTest::TearDown();
        platform::JavaSide::instance().reset();
    }
    // Replies of the peer, registered before it starts.
    virtual void Script(peer::LobbyPeer&) {}

    // The JSON texts the peer has received so far, heartbeats left out.
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        for (const std::string& text : lobby.Received()) {
            if (!IsHeartBeat(text)) out.push_back(text);
        }
        return out;
    }
    // Ticks until the peer holds count requests.
    bool TickUntilRequests(size_t count, int timeoutMs = 5000) {
        return conntest::WaitFor(
            [&] {
                Tick();
                return Requests().size() >= count;
            },
            timeoutMs);
    }

    peer::LobbyPeer lobby;
    MsgControl* control = nullptr;
    bool m_checkProblems = true;
};

}  // namespace lobbyreq
