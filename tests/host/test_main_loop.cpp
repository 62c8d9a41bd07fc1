/*
 * Runs MainLoop against the shared lm::Stage and checks which of its ends stops it and after how
 * many frames, then checks how long a DataFolder lives on disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <string>

#include "DataFolder.h"
#include "MainLoop.h"
#include "lm/Scene.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"

namespace {
class MainLoopTest : public ::testing::Test {
protected:
    // The stage is one instance for the whole process, so a clock stopped or a scene started in
    // one test would reach the next without a reset on both sides.
    void SetUp() override { lm::Stage::instance().reset(); }
    void TearDown() override { lm::Stage::instance().reset(); }
    std::atomic<bool> interrupted{false};
};

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}
}  // namespace

TEST_F(MainLoopTest, RunsTheClockLengthInFrames) {
    MainLoop loop(2.0, true);
    EXPECT_EQ(loop.run(nullptr, interrupted), MainLoop::End::ClockDone);
    // Sixty frames to the second: 2.0 * 60 = 120.
    EXPECT_EQ(loop.frames(), 120u);
    EXPECT_NEAR(lm::Stage::instance().getClock().now(), 2.0, 1e-3);
}

TEST_F(MainLoopTest, StopsWhenTheJavaSideAsksToExit) {
    MainLoop loop(10.0, true);
    int asked = 0;
    // The callback says yes on its 31st call, and 30 frames have run by then: it is asked before
    // each frame, not after.
    EXPECT_EQ(loop.run([&] { return ++asked > 30; }, interrupted), MainLoop::End::ExitRequested);
    EXPECT_EQ(loop.frames(), 30u);
}

TEST_F(MainLoopTest, StopsWhenTheStageEnds) {
    lm::Stage& stage = lm::Stage::instance();
    stage.startWithScene(lm::Scene::create());
    stage.getScheduler()->scheduleOnce([&](float) { stage.end(); }, this, 0.5f, "end");
    MainLoop loop(10.0, true);
    EXPECT_EQ(loop.run(nullptr, interrupted), MainLoop::End::StageEnded);
    // The end comes at about 0.5 seconds; the margin allows a few frames, far short of the 10
    // seconds given.
    EXPECT_LT(loop.elapsed(), 0.6);
}

TEST_F(MainLoopTest, APausedStageStillEndsOnTime) {
    // With the stage's clock stopped, the loop must count its own time or it would never reach its
    // length.
    lm::Stage::instance().stopClock();
    MainLoop loop(1.0, true);
    EXPECT_EQ(loop.run(nullptr, interrupted), MainLoop::End::ClockDone);
    EXPECT_EQ(loop.frames(), 60u);
}

TEST_F(MainLoopTest, AnInterruptStopsAtOnce) {
    // Set before run, so the flag has to be looked at ahead of the first frame.
    interrupted = true;
    MainLoop loop(10.0, true);
    EXPECT_EQ(loop.run(nullptr, interrupted), MainLoop::End::Interrupted);
    EXPECT_EQ(loop.frames(), 0u);
}

TEST(DataFolder, ATemporaryFolderGoesWithItsContent) {
    std::string path;
    {
        DataFolder data;
        std::string error;
        ASSERT_TRUE(data.open("", error)) << error;
        path = data.path();
        EXPECT_TRUE(data.isTemporary());
        EXPECT_EQ(path.back(), '/');
        // A folder with something in it cannot be removed by a plain rmdir, so the content has to
        // go first.
        ASSERT_EQ(::mkdir((path + "user").c_str(), 0700), 0);
        std::ofstream(path + "user/a.jpg") << "x";
        EXPECT_TRUE(exists(path + "user/a.jpg"));
    }
    EXPECT_FALSE(exists(path));
}

TEST(DataFolder, AGivenFolderIsMadeAndKept) {
    const std::string base = ::testing::TempDir() + "dravo-data-test-" + std::to_string(::getpid());
    {
        DataFolder data;
        std::string error;
        // Neither base nor inner is expected to exist, so both levels must be made.
        ASSERT_TRUE(data.open(base + "/inner", error)) << error;
        EXPECT_FALSE(data.isTemporary());
        EXPECT_EQ(data.path(), base + "/inner/");
    }
    // The DataFolder is gone by now, but a folder the caller named stays.
    EXPECT_TRUE(exists(base + "/inner"));
    ::rmdir((base + "/inner").c_str());
    ::rmdir(base.c_str());
}
