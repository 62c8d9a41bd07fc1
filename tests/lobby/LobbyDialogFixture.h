/*
 * Puts a lobby hub on a running scene and connects it over loopback to a scripted lobby peer and a
 * web peer. Requests pass through SocketWrapper's queue, one per 0.1 s tick, to the peer, where
 * Requests() and RequestsOf() read them back; answers arrive over the socket or through Deliver(),
 * which skips the dispatcher's queue. The stage clock is manual while the sockets run in real
 * time, so the waiting helpers mix ticks with short sleeps. The services are global singletons,
 * which is why both SetUp and TearDown drop them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/EventController.h"
#include "app/VexoUtils.h"
#include "core/Audio.h"
#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/ImageFrame.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCProtocol.h"
#include "net/ComMsgReceiver.h"
#include "net/DataStatistics.h"
#include "net/HttpDownLoad.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "peer/lobby/LobbyPeer.h"
#include "peer/web/WebPeer.h"
#include "platform/JavaSide.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "support/TestAssets.h"
#include "table/logic/DravoGameLogic.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"

namespace lobbytest {

// SetUp gives this same text to the peer as the expected session and to UserData as the user's
// own, so the two cannot drift apart.
inline const char* SessionText() { return "S3ss10nText-lobby"; }

// Polls in real time and does not move the stage clock itself. pred runs at least once, before the
// first look at the deadline, and is called repeatedly, so it may do work of its own such as
// ticking. False means that the time ran out.
inline bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// One parsed request as the peer received it.
struct Json {
    // root is null when the text is not valid JSON. has() and str() check for that, and
    // cJSON_Delete accepts null.
    explicit Json(const std::string& text) : root(cJSON_Parse(text.c_str())) {}
    ~Json() { cJSON_Delete(root); }
    // root is owned, so a copy would free the same tree twice.
    Json(const Json&) = delete;
    Json& operator=(const Json&) = delete;
    bool has(const char* key) const { return root && cJSON_GetObjectItemCaseSensitive(root, key) != nullptr; }
    std::string str(const char* key) const {
        const cJSON* item = root ? cJSON_GetObjectItemCaseSensitive(root, key) : nullptr;
        if (cJSON_IsString(item)) return item->valuestring;
        if (cJSON_IsNumber(item)) return std::to_string(static_cast<long long>(item->valuedouble));
        return "<none>";
    }
    cJSON* root;
};

// The lobby hub on a running scene at the 800 x 480 design size, signed in, with the
// lobby connection against the test peer on loopback. Replies can come from the peer
// (scripted before it starts) or be handed straight to the callbacks.
class LobbyDialogTest : public ::testing::Test {
protected:
    static constexpr unsigned kUserId = 4242;

    void SetUp() override {
        // mkdtemp writes the chosen name into this buffer, so it has to be a modifiable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/dravo_lobby_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        lm::ReleasePool::instance().setMainThread();
        lm::Stage& stage = lm::Stage::instance();
        stage.reset();
        stage.setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
        lm::Files& files = lm::Files::instance();
        files.setResourceRoot(testAssetsDir());
        files.setSearchPaths({});
        files.setWritablePath(m_dir + "/");
        lm::Prefs::instance().setPath(m_dir + "/prefs.txt");
        platform::JavaSide::instance().reset();
        lm::Journal::instance().clear();
        // Whatever an earlier test left goes before the first getInstance() below, so this test
        // does not start with old user data or connections.
        dropSingletons();
        ASSERT_TRUE(ResourceLoader::getInstance()->loadStringResource("strings.xml"));
        m_scene = lm::Scene::create();
        stage.startWithScene(m_scene);

        // Replies and the expected session are set before Start(), so they are in place when the
        // first connection arrives.
        Script(lobby);
        lobby.ExpectSession(SessionText(), kUserId);
        ASSERT_TRUE(lobby.Start());
        ASSERT_TRUE(web.Start());
        DravoConfig* config = DravoConfig::getInstance();
        config->setReleaseMode(0);
        config->setMdServerIP("127.0.0.1");
        // port() is read after Start(), when the peer is listening. The web port goes into the
        // base address below, so a picture "act/31.png" is asked for as "/static/act/31.png".
        config->setMdServerPort(lobby.port());
        config->setDownPicUrl("http://127.0.0.1:" + std::to_string(web.port()) + "/static/");
        // The user is signed in and the timers are started before the hub is created, so that
        // anything the hub asks for while it is being built finds a session and a running send
        // timer.
        UserData* user = UserData::getInstance();
        user->setSession(SessionText());
        user->setId(kUserId);
        SocketWrapper* sw = SocketWrapper::getInstance();
        sw->initialization();
        sw->startSendTimer();
        MsgControl::getInstance()->startControlTimer();
        hub = LobbyLayer::create();
        ASSERT_NE(hub, nullptr);
        m_scene->addChild(hub, 0, 1);
    }
    void TearDown() override {
        // The stage goes while the services still exist, because nodes that vanish with the scene
        // may have callbacks to unregister.
        lm::Stage::instance().reset();
        // The peer is stopped before its problems are read, so no further request can add to them.
        lobby.Stop();
        // Every request went out as the server takes it.
        for (const std::string& problem : lobby.Problems()) ADD_FAILURE() << "lobby peer: " << problem;
        dropSingletons();
        web.Stop();
        lm::FrameCache::instance().removeAllFrames();
        lm::ReleasePool::instance().drain();
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }
    // Called by SetUp, when a service may not exist yet, and by TearDown. peekInstance() with a
    // null check covers that case for the services that need winding down: the send timer stops
    // and the connection closes before SocketWrapper is destroyed. EventController is not
    // destroyed here, so its scene pointers are cleared to keep them from outliving the scenes.
    static void dropSingletons() {
        if (EventController* ec = EventController::peekInstance()) {
            ec->cleanup();
            ec->setGameScene(nullptr);
            ec->setWrcScene(nullptr);
            ec->setMainScene(nullptr);
            ec->setAtMainScene(false);
        }
        DravoGameLogic::desInstance();
        if (SocketWrapper* sw = SocketWrapper::peekInstance()) {
            sw->stopSendTimer();
            sw->deinitialization();
        }
        SocketWrapper::desInstance();
        MsgControl::desInstance();
        ComMsgReceiver::desInstance();
        DataStatistics::cleanup();
        HttpDownLoad::desInstance();
        GameData::desInstance();
        UserData::desInstance();
        Settings::cleanup();
        Audio::desInstance();
        ResourceLoader::cleanup();
        VexoUtils::desInstance();
        CppCallJava::desInstance();
        if (DravoConfig* c = DravoConfig::peekInstance()) c->cleanup();
    }
    // Replies of the peer, registered before it starts.
    virtual void Script(peer::LobbyPeer&) {}

    // Registers a part of test.png under the given name, so code that looks the frame up finds one
    // of a known size without the real artwork.
    static void addFrame(const std::string& name, float w, float h) {
        lm::FrameCache::instance().addFrame(name, lm::ImageFrame::create("test.png", lm::Rect(0, 0, w, h)));
    }
    // One 0.1 s tick of the send timer and the dispatcher.
    static void Tick(int n = 1) {
        // The clock jumps without real time passing, so this alone does not wait for anything
        // still on its way over the socket.
        for (int i = 0; i < n; ++i) lm::TestKit::advance(0.1);
    }
    // The JSON requests the peer holds, heartbeats left out.
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        // rfind at position 0 tests just the start of the text. Heartbeats come from a timer and
        // would upset the counts and indexes that tests rely on.
        for (const std::string& text : lobby.Received())
            if (text.rfind("{'type':'Heartbeat'", 0) != 0) out.push_back(text);
        return out;
    }
    std::vector<std::string> RequestsOf(const std::string& type) const {
        std::vector<std::string> out;
        for (const std::string& text : Requests())
            if (peer::LobbyPeer::TypeOf(text) == type) out.push_back(text);
        return out;
    }
    // Ticks until the peer holds that many requests of the type.
    bool TickUntilRequests(const std::string& type, size_t count, int timeoutMs = 5000) {
        // The tick sits inside the predicate because a queued request leaves on a tick, while the
        // pause between polls gives the peer real time to read it. More requests than asked for
        // also count as success.
        return WaitFor(
            [&] {
                Tick();
                return RequestsOf(type).size() >= count;
            },
            timeoutMs);
    }
    // Lets every queued request go out (one per tick) and the peer read it.
    void Flush() {
        WaitFor([&] {
            Tick();
            return SocketWrapper::getInstance()->queuedLobbyTexts() == 0;
        });
        // An empty queue means that the texts have left, not that the peer has read them. The
        // pause gives the loopback traffic time, and the ticks hand out what came back. Tests that
        // expect no request depend on this.
        Tick(2);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Tick(2);
    }
    // Hands a reply or push straight to the callbacks registered for its type.
    static void Deliver(const std::string& type, const std::string& json) {
        // The callbacks run before this returns, so a test can check the result without a tick.
        // The release() gives up the reference that came with new.
        CCProtocol* message = new CCProtocol(CCProtocol::kJson, type, json.c_str(), static_cast<unsigned>(json.size()));
        MsgControl::getInstance()->handoutProtocol(type, message);
        message->release();
    }
    static std::string Text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
    static std::string DialogText() {
        lm::Node* text =
            lm::TestKit::findByTagPath(nullptr, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kTextTag});
        // The marker tells a missing dialog from one whose text is empty; ToastText() does the
        // same.
        return text ? lm::TestKit::textOf(text) : std::string("<no dialog>");
    }
    static std::string ToastText() {
        lm::Node* toast = lm::TestKit::findByTag(lm::Stage::instance().getCurrentScene(), ComToastText::kTag);
        return toast ? lm::TestKit::textOf(toast) : std::string("<no toast>");
    }
    static size_t JavaCalls(const std::string& name) { return platform::JavaSide::instance().log().count(name); }
    static platform::JavaCall LastJava(const std::string& name) {
        return platform::JavaSide::instance().log().last(name);
    }

    std::string m_dir;
    lm::Scene* m_scene = nullptr;
    peer::LobbyPeer lobby;
    peer::WebPeer web;
    // Added to m_scene as a child, so the fixture does not release it; it is not to be used after
    // the stage reset in TearDown.
    LobbyLayer* hub = nullptr;
};

}  // namespace lobbytest
