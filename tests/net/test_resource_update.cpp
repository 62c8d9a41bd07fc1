#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/Audio.h"
#include "core/DravoConfig.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/ReleasePool.h"
#include "lm/Stage.h"
#include "net/DravoDownRes.h"
#include "peer/web/WebPeer.h"
#include "support/TestAssets.h"

namespace {

class ResourceUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dravo_res_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Files::instance().setResourceRoot(testAssetsDir());
        lm::Files::instance().setSearchPaths({});
        lm::Files::instance().setWritablePath(dir + "/");
        lm::FrameCache::instance().removeAllFrames();
    }
    void TearDown() override {
        DravoDownRes::desInstance();
        Audio::desInstance();
        if (DravoConfig* c = DravoConfig::peekInstance()) c->cleanup();
        lm::FrameCache::instance().removeAllFrames();
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    std::string dir;
};

TEST_F(ResourceUpdateTest, FinishPreloadsTheSoundsAndAddsTheSheets) {
    DravoDownRes* res = DravoDownRes::getInstance();
    EXPECT_FALSE(res->isFinished());
    res->downResFinish();
    EXPECT_TRUE(res->isFinished());
    Audio::getInstance()->waitPreload();
    EXPECT_TRUE(Audio::getInstance()->isEffectsLoaded());
    // The cup sheet of the packaged assets is loaded.
    EXPECT_TRUE(lm::FrameCache::instance().hasFramesFrom("game_cup.plist"));
}

TEST_F(ResourceUpdateTest, DownloadMakesTheFolderSearchesItAndAsksForTheVersion) {
    peer::WebPeer web;
    ASSERT_TRUE(web.Start());
    const std::string base = "http://127.0.0.1:" + std::to_string(web.port());
    DravoConfig::getInstance()->setDownResIP(base + "/static/dravo_res/dravoRes.zip");
    DravoConfig::getInstance()->setDownVersionIP(base + "/static/dravo_res/version");
    DravoDownRes* res = DravoDownRes::getInstance();
    res->downResources();
    EXPECT_TRUE(lm::Files::instance().isDirectoryExist(dir + "/dravoRes"));
    const std::vector<std::string> paths = lm::Files::instance().getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), dir + "/dravoRes/");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (web.Received().empty() && std::chrono::steady_clock::now() < deadline) {
        lm::Stage::instance().advance(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(web.Received().size(), 1u);
    EXPECT_EQ(web.Received()[0].path, "/static/dravo_res/version");
    // No version there: no package is fetched, and the error is ignored.
    for (int i = 0; i < 20; ++i) {
        lm::Stage::instance().advance(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(web.Received().size(), 1u);
    web.Stop();
}

}  // namespace
