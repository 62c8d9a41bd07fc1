#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "table/logic/CGameHeart.h"
#include "utils/ComDialog.h"

namespace {

// A layer that shows the closing dialog as the table's and the hall's do.
struct CloseDialogOwner {
    std::vector<std::string> shown;
    void displayGameCloseDialog(const std::string& text) { shown.push_back(text); }
};

// The keep-alive on a running scene, on the manual clock, counting what it sends.
class Heart : public ::testing::Test {
protected:
    void SetUp() override {
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Stage::instance().setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
        scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        lm::TestKit::frame();
        heart = CGameHeart::create();
        heart->setSender([this] {
            ++sent;
            return true;
        });
        heart->setParentLayer(&owner);
        scene->addChild(heart);
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
    }
    // Lets time pass, answering every request at once when answer is set.
    void Run(double seconds, bool answer) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0) {
            lm::TestKit::advance(1.0);
            if (answer) heart->receiveHeart();
        }
    }

    lm::Scene* scene = nullptr;
    CGameHeart* heart = nullptr;
    CloseDialogOwner owner;
    int sent = 0;
};

TEST_F(Heart, FirstRequestAtOnceThenEveryThirtyOneSeconds) {
    heart->start();
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(heart->isTicking());
    Run(30, true);
    EXPECT_EQ(sent, 1) << "not at 30 s";
    Run(1, true);
    EXPECT_EQ(sent, 2) << "at 31 s";
    Run(31, true);
    EXPECT_EQ(sent, 3) << "at 62 s";
    Run(200, true);
    EXPECT_TRUE(owner.shown.empty());
    EXPECT_TRUE(heart->isTicking());
}

TEST_F(Heart, NoAnswerForSixtyOneSecondsShowsTheClosingDialog) {
    heart->start();
    Run(60, false);
    EXPECT_TRUE(owner.shown.empty()) << "no dialog at 60 s";
    EXPECT_TRUE(heart->isTicking());
    Run(1, false);
    ASSERT_EQ(owner.shown.size(), 1u) << "the dialog at 61 s";
    EXPECT_FALSE(owner.shown[0].empty());
    EXPECT_FALSE(heart->isTicking());
    EXPECT_TRUE(heart->hasFailed());
    const int before = sent;
    Run(100, false);
    EXPECT_EQ(sent, before) << "the tick has stopped";
    EXPECT_EQ(owner.shown.size(), 1u);
}

TEST_F(Heart, EachAnswerRestartsTheReceiveCount) {
    heart->start();
    Run(59, false);
    heart->receiveHeart();  // just in time
    EXPECT_EQ(heart->getReceiveCount(), CGameHeart::kReceiveCount);
    Run(60, false);
    EXPECT_TRUE(owner.shown.empty());
    Run(1, false);
    EXPECT_EQ(owner.shown.size(), 1u);
}

TEST_F(Heart, StopAndStartAgain) {
    heart->start();
    heart->stop();
    EXPECT_FALSE(heart->isTicking());
    Run(100, false);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(owner.shown.empty());
    // A later login starts it again, tick included.
    heart->start();
    EXPECT_EQ(sent, 2);
    EXPECT_TRUE(heart->isTicking());
    Run(31, true);
    EXPECT_EQ(sent, 3);
    // Starting while it ticks adds no second tick.
    heart->start();
    Run(31, true);
    EXPECT_EQ(sent, 5);
}

TEST_F(Heart, WithoutAnOwnerTheSceneDialogShows) {
    CGameHeart* plain = CGameHeart::create();
    plain->setSender([] { return false; });  // a request that cannot go out changes nothing
    scene->addChild(plain);
    plain->start();
    Run(61, false);
    EXPECT_TRUE(plain->hasFailed());
    EXPECT_TRUE(ComDialog::getInstance()->isShown());
    const std::string text = lm::TestKit::textOf(
        lm::TestKit::findByTagPath(scene, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kTextTag}));
    EXPECT_FALSE(text.empty());
}

}  // namespace
