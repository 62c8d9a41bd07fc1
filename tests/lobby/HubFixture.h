#pragma once

#include <cjson/cJSON.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AppFixture.h"
#include "lm/Scene.h"
#include "lm/TestKit.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCProtocol.h"
#include "net/DravoDownRes.h"
#include "peer/lobby/LobbyPeer.h"
#include "peer/web/WebPeer.h"
#include "protocol/OtherMessagePush.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"
#include "utils/WaitingLayer.h"

// The services up as at launch, a signed-in user, and the lobby and web servers of the test
// peer on loopback. The hub goes on a plain scene; pushes and replies are fed through the real
// dispatcher, and the clock is manual.
struct HubTest : AppTest {
    static constexpr unsigned kUserId = 5001;
    static constexpr const char* kSession = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        AppTest::SetUp();
        // The way back from a table without the pop-up the peer's own answer asks for: it would
        // cover the hub and take the touches and the back key.
        lobby.On("returnToTheLobbyReq", [](const std::string&) {
            return std::vector<std::string>{R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":0})"};
        });
        lobby.ExpectSession(kSession, kUserId);  // a test's script may change it
        Script(lobby);
        ASSERT_TRUE(lobby.Start());
        ASSERT_TRUE(web.Start());
        saved = platform::Deployment::current();
        platform::Deployment d;
        d.setGame("127.0.0.1", 1);
        d.setLobby("127.0.0.1", lobby.port());
        d.setWeb("127.0.0.1", web.port());
        d.setKey("HubTest-key-0000000000000000");
        platform::Deployment::setCurrent(d);
        VexoUtils::getInstance()->dravoAppInit();
        UserData* u = UserData::getInstance();
        u->setId(kUserId);
        u->setSession(kSession);
        u->setNickname("Ann");
        u->setGold(123456);
        u->setGem(7890);
        scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        lm::TestKit::frame();
    }
    void TearDown() override {
        if (VexoUtils* v = VexoUtils::getInstance()) v->dravoAppRelease();
        DravoDownRes::desInstance();
        lm::Stage::instance().reset();
        lobby.Stop();
        // Every request went out as the server takes it.
        if (!m_expectProblems)
            for (const std::string& problem : lobby.Problems()) ADD_FAILURE() << "lobby peer: " << problem;
        web.Stop();
        platform::Deployment::setCurrent(saved);
        AppTest::TearDown();
    }
    // Replies of the peer, registered before it starts.
    virtual void Script(peer::LobbyPeer&) {}

    // A hub as the scene flow makes it: first after a login, or back from a table.
    LobbyLayer* enter(bool first) {
        UserData::getInstance()->setFirstLobby(first);
        hub = LobbyLayer::create();
        if (hub) scene->addChild(hub, 0);
        UserData::getInstance()->setFirstLobby(false);
        return hub;
    }

    // One message as the lobby stream hands it over: queued, then one dispatcher tick.
    static void deliver(const std::string& json) {
        cJSON* root = cJSON_Parse(json.c_str());
        const cJSON* type = root ? cJSON_GetObjectItemCaseSensitive(root, "type") : nullptr;
        const std::string key = cJSON_IsString(type) ? type->valuestring : "";
        cJSON_Delete(root);
        handOutQueued();
        MsgControl::getInstance()->dispatchProtocol(
            new CCProtocol(CCProtocol::kJson, key, json.data(), static_cast<unsigned>(json.size())));
        drainQueue();
    }
    // The dispatcher hands out one message per tick: the ones queued before (a peer's answer
    // that came in meanwhile) go first, so tick until the queue is empty.
    static void drainQueue() {
        MsgControl* mc = MsgControl::getInstance();
        int ticks = 0;
        do {
            lm::TestKit::advance(0.1);
        } while (mc->queuedJson() > 0 && ++ticks < 50);
    }
    // What the network queued already (the services' own replies and pushes) is handed out
    // without moving the clock, so that a message queued next goes at the next tick.
    static void handOutQueued() {
        MsgControl* mc = MsgControl::getInstance();
        while (mc->queuedJson() > 0) mc->controlDispatcher(0);
    }

    // Frames with a short real pause each, so loopback traffic comes in while the clock moves.
    static bool runUntil(const std::function<bool()>& pred, double clockSeconds = 5) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (double t = 0; t < clockSeconds; t += 1.0 / 60) {
            if (pred()) return true;
            lm::TestKit::frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (std::chrono::steady_clock::now() > deadline) break;
        }
        return pred();
    }

    // The "type"s the peer received, heartbeats left out.
    std::vector<std::string> requestTypes() const {
        std::vector<std::string> out;
        for (const std::string& text : lobby.Received()) {
            const std::string type = peer::LobbyPeer::TypeOf(text);
            if (!type.empty()) out.push_back(type);
        }
        return out;
    }
    size_t requestCount(const std::string& type) const {
        size_t n = 0;
        for (const std::string& t : requestTypes()) n += t == type;
        return n;
    }

    static std::string toastText() {
        lm::Node* toast = lm::Stage::instance().getCurrentScene()->getChildByTag(ComToastText::kTag);
        return toast ? lm::TestKit::textOf(toast) : "";
    }
    // The click statistics hold an entry of that name.
    static bool counted(const std::string& name) {
        return DataStatistics::getInstance()->getAllDataStatistics().find(name) != std::string::npos;
    }
    static std::string dialogText() {
        lm::Node* frame = ComDialog::getInstance()->getFrame();
        return frame ? lm::TestKit::textOf(frame->getChildByTag(ComDialog::kTextTag)) : "";
    }
    static std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
    std::vector<int> stack() const {
        return std::vector<int>(hub->getLayerStack().begin(), hub->getLayerStack().end());
    }
    size_t childrenTagged(int tag) const {
        size_t n = 0;
        for (lm::Node* c : hub->getChildren()) n += c->getTag() == tag;
        return n;
    }
    lm::Node* menuItem(int tag) const { return lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagMenu, tag}); }

    peer::LobbyPeer lobby;
    bool m_expectProblems = false;  // a test that sends a bad request on purpose
    peer::WebPeer web;
    platform::Deployment saved;
    lm::Scene* scene = nullptr;
    LobbyLayer* hub = nullptr;
};
