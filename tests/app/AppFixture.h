/*
 * Gives app tests a clean process and a clock they move by hand. SetUp() and TearDown() both call
 * dropSingletons(), so a test neither inherits state nor leaves it behind. Most of the state lives
 * in singletons, which is why the order of the resets matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/EventController.h"
#include "app/LoginLogic.h"
#include "app/VexoUtils.h"
#include "core/Audio.h"
#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scheduler.h"
#include "lm/SoundEngine.h"
#include "lm/Stage.h"
#include "net/ComMsgReceiver.h"
#include "net/DBMsgLogic.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "platform/Deployment.h"
#include "platform/JavaSide.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "support/TestAssets.h"
#include "table/logic/DravoGameLogic.h"

// A fresh process state for each test: throw-away writable folder and user defaults,
// the assets folder as resource root, a reset stage, Java side and sound engine.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dravo_app_XXXXXX";
        // mkdtemp writes the real name into the array, which therefore cannot be a string literal.
        // A failure here ends SetUp() at once and gtest skips the test body.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Files& files = lm::Files::instance();
        files.setResourceRoot(testAssetsDir());
        files.setSearchPaths({});
        files.setWritablePath(m_dir + "/");
        lm::Prefs::instance().setPath(m_dir + "/prefs.txt");
        platform::JavaSide::instance().reset();
        lm::SoundEngine::instance().reset();
        lm::SoundEngine::instance().clearHistory();
        lm::Journal::instance().clear();
        dropSingletons();
    }

    void TearDown() override {
        // An observer may refer to locals of a test that has already returned, so it goes before
        // the rest is torn down.
        VexoUtils::setStepObserver(nullptr);
        lm::Stage::instance().reset();
        dropSingletons();
        // Drained after the stage and the singletons have let go of their objects, and before the
        // folder is deleted.
        lm::ReleasePool::instance().drain();
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }

    // Peeking finds an instance without relying on one being there. The event controller and the
    // config are cleaned in place, while the other peeked one, the socket wrapper, is stopped
    // first and then dropped.
    static void dropSingletons() {
        VexoUtils::desInstance();
        if (EventController* ec = EventController::peekInstance()) {
            ec->cleanup();
            ec->setGameScene(nullptr);
            ec->setWrcScene(nullptr);
            ec->setMainScene(nullptr);
            ec->setAtMainScene(false);
            ec->setReLogin(false);
        }
        NotificationWrapper::desInstance();
        LoginLogic::desInstance();
        GameData::desInstance();
        UserData::desInstance();
        Settings::cleanup();
        ResourceLoader::cleanup();
        Audio::desInstance();
        if (DravoConfig* c = DravoConfig::peekInstance()) c->cleanup();
        CppCallJava::desInstance();
        if (SocketWrapper* sw = SocketWrapper::peekInstance()) {
            // The send timer and the sockets stop before the message classes below are dropped.
            sw->stopSendTimer();
            sw->deinitialization();
        }
        SocketWrapper::desInstance();
        MsgControl::desInstance();
        ComMsgReceiver::desInstance();
        DBMsgLogic::desInstance();
        DataStatistics::cleanup();
        DravoGameLogic::desInstance();
        WrcGameLogic::desInstance();
    }

    // Runs frames until that many seconds of clock time have passed.
    static void advance(double seconds) {
        const double frame = 1.0 / 60;
        double left = seconds;
        while (left > 1e-9) {
            // The last frame is cut to what is left: 0.04 s runs as two full frames and one of
            // about 0.0067 s. The 1e-9 limit keeps a rounding remainder from adding another frame.
            const double dt = left < frame ? left : frame;
            lm::Stage::instance().advance(static_cast<float>(dt));
            left -= dt;
        }
    }

    static size_t timers() { return lm::Stage::instance().getScheduler()->timerCount(); }

    std::string m_dir;
};
