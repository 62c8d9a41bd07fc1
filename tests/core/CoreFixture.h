/*
 * Sets up and takes down the process-wide services around each test, so that what one test stores
 * or plays does not reach the next. SetUp points the file and preference services at a new
 * temporary folder before it drops the singletons, and TearDown drops them again before that
 * folder is deleted.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Audio.h"
#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scheduler.h"
#include "lm/SoundEngine.h"
#include "lm/Stage.h"
#include "platform/Deployment.h"
#include "platform/JavaSide.h"
#include "support/TestAssets.h"

// A fresh process for each test of the services: throw-away writable folder and user
// defaults, the assets folder as resource root, a reset stage, Java side and sound engine,
// and none of the services' singletons.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dravo_core_XXXXXX";
        // mkdtemp writes the final name into pattern itself, hence a modifiable array and not a
        // pointer to a literal.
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

    // Dropping Settings flushes the preferences into m_dir, so the folder is removed last.
    void TearDown() override {
        lm::Stage::instance().reset();
        dropSingletons();
        lm::ReleasePool::instance().drain();
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }

    // Virtual, so that a derived fixture with singletons of its own can extend the list used by
    // both SetUp and TearDown.
    virtual void dropSingletons() {
        NotificationWrapper::desInstance();
        Settings::cleanup();
        ResourceLoader::cleanup();
        Audio::desInstance();
        if (DravoConfig* c = DravoConfig::peekInstance()) c->cleanup();
        CppCallJava::desInstance();
    }

    static size_t timers() { return lm::Stage::instance().getScheduler()->timerCount(); }

    std::string m_dir;
};
