#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "AppFixture.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "peer/lobby/LobbyPeer.h"
#include "platform/Deployment.h"
#include "table/logic/DravoGameLayer.h"

// A table layer in a running scene, the services up as at launch, its lobby the test peer's
// over loopback: its own records of every reply, or a subclass's script (`Script`, before
// the peer starts). Fails the test on a request the peer refused.
class LobbyTableTest : public AppTest {
protected:
    LobbyTableTest(uint32_t userId, const char* session, const char* key)
        : m_userId(userId), m_session(session), m_key(key) {}

    virtual void Script(peer::LobbyPeer&) {}

    void SetUp() override {
        AppTest::SetUp();
        m_lobby.ExpectSession(m_session, m_userId);
        Script(m_lobby);
        ASSERT_TRUE(m_lobby.Start());
        m_saved = platform::Deployment::current();
        platform::Deployment d;
        d.setGame("127.0.0.1", 1);
        d.setLobby("127.0.0.1", m_lobby.port());
        d.setWeb("127.0.0.1", 1);
        d.setKey(m_key);
        platform::Deployment::setCurrent(d);
        VexoUtils::getInstance()->dravoAppInit();
        UserData* u = UserData::getInstance();
        u->setId(m_userId);
        u->setSession(m_session);
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        m_layer = DravoGameLayer::create();
        ASSERT_NE(m_layer, nullptr);
        m_scene->addChild(m_layer, 0, 5);
    }
    void TearDown() override {
        for (const std::string& p : m_lobby.Problems()) ADD_FAILURE() << p;
        if (VexoUtils* v = VexoUtils::getInstance()) v->dravoAppRelease();
        lm::Stage::instance().reset();
        m_lobby.Stop();
        platform::Deployment::setCurrent(m_saved);
        AppTest::TearDown();
    }
    // Frames with a short real pause each, so loopback traffic comes in while the clock moves.
    static bool runUntil(const std::function<bool()>& pred, double clockSeconds = 8) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        for (double t = 0; t < clockSeconds; t += 1.0 / 60) {
            if (pred()) return true;
            lm::TestKit::frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (std::chrono::steady_clock::now() > deadline) break;
        }
        return pred();
    }
    size_t received(const std::string& type) const {
        size_t n = 0;
        for (const std::string& t : m_lobby.Received()) n += peer::LobbyPeer::TypeOf(t) == type;
        return n;
    }

    uint32_t m_userId;
    std::string m_session;
    std::string m_key;
    peer::LobbyPeer m_lobby;
    platform::Deployment m_saved;
    lm::Scene* m_scene = nullptr;
    DravoGameLayer* m_layer = nullptr;
};
