/*
 * Runs the client's own socket, message and event code against peers in the same process. SetUp
 * starts the frame peer, points the configuration at its port and stores a session reply, so a
 * test begins with the session key in place. enter then sets the peer's script and adds the layer,
 * and loggedIn or TickUntil moves the hall on. Two clocks are in play: bytes travel in real time,
 * while the hall advances only when a test steps it.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/EventController.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "core/ResourceLoader.h"
#include "hall/components/WrcDeskPoker.h"
#include "hall/components/WrcGameTip.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcGameProgress.h"
#include "hall/logic/WrcHeart.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Files.h"
#include "lm/MenuItem.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "peer/frame/FramePeer.h"
#include "peer/hall/HallPeer.h"
#include "peer/table/TablePeer.h"
#include "state/GameData.h"
#include "support/TestAssets.h"
#include "table/logic/GameDialog.h"
#include "table/wire/DravoGameMsg.h"

// The hall over real loopback sockets against the test peer, on the manual clock.
namespace {

// Test settings only.
const char kBuiltinKey[] = "HallLoopKey-builtin-for-tests";
const char kSessionKey[] = "f0e1d2c3b4a5968778695a4b3c2d1e0f";

bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 4000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        // The deadline is looked at only after pred has failed, so pred runs at least once even
        // with a timeout of 0.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Counts the replies of one id the dispatcher hands out.
class ReplyProbe : public lm::Node {
public:
    void onMessage(lm::Object*) { ++count; }
    // Atomic, so a test may read it while another thread counts.
    std::atomic<int> count{0};
};

class HallLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Stage::instance().setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
        WrcGameLogic::desInstance();
        // Dropped before the session reply is stored below, which would otherwise be lost with the
        // old instance.
        GameData::desInstance();
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        ResourceLoader::getInstance()->loadStringResource("strings.xml");
        scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        lm::TestKit::frame();

        hall.SetIssuedKey([] { return std::string(kSessionKey); });
        ASSERT_TRUE(frames.Start());
        DravoConfig* config = DravoConfig::getInstance();
        config->setReleaseMode(0);
        config->setBuiltInKey(kBuiltinKey);
        config->setLoginServerIP("127.0.0.1");
        config->setLoginServerPort(frames.port());
        peer::Bytes session(37, 0);
        session[0] = 1;
        // The key's 32 characters fill bytes 4 to 35, without the terminating zero. It must be the
        // key the hall peer issues above, or the two sides would not share one.
        std::copy(kSessionKey, kSessionKey + 32, session.begin() + 4);
        GameData::getInstance()->getLoginReplyBlock().storeReply(1105, session.data(), session.size());

        sw = SocketWrapper::getInstance();
        sw->initialization();
        sw->startSendTimer();
        MsgControl::getInstance()->startControlTimer();
        EventController::getInstance()->startEventTimer();
    }
    void TearDown() override {
        // The client side goes first, then the hall and table peers, and last the frame peer they
        // were built on.
        SocketWrapper::desInstance();
        MsgControl::desInstance();
        hall.Stop();
        table.Stop();
        frames.Stop();
        EventController::getInstance()->stopEventTimer();
        NotificationWrapper::getInstance()->unregisterNotificationListener(EventController::getInstance());
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        WrcGameLogic::desInstance();
        GameData::desInstance();
    }

    void enter(const peer::HallScript& script) {
        // The script is in place before the layer exists, so the peer has it before the hall can
        // ask for anything.
        hall.SetScript(script);
        layer = WrcGameLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer, 0, 6);
    }
    static WrcGameLogic* logic() { return WrcGameLogic::peekInstance(); }
    // Short steps of the manual clock until pred holds (the bytes travel in real time).
    static bool TickUntil(const std::function<bool()>& pred, int timeoutMs = 4000) {
        return WaitFor(
            [&] {
                // The step comes before the check, so at least 0.05 s passes on the manual clock.
                // The timeout is real time: with 2 ms between polls, 4000 ms allows up to about
                // 2000 steps, or 100 s of hall time.
                lm::TestKit::advance(0.05);
                return pred();
            },
            timeoutMs);
    }
    bool loggedIn() {
        return TickUntil([] { return logic() && logic()->getLoginFinished(); });
    }
    void expectNoProblems() {
        const std::vector<std::string> problems = hall.Problems();
        // The message is evaluated only when the check fails, so problems[0] is not touched on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems[0];
    }

    // Declared before hall and table, which take a reference to it: members are built in this
    // order and destroyed in reverse.
    peer::FramePeer frames{kBuiltinKey};
    peer::HallPeer hall{frames};
    peer::TablePeer table{frames};
    lm::Scene* scene = nullptr;
    WrcGameLayer* layer = nullptr;
    SocketWrapper* sw = nullptr;
};

}  // namespace
