/*
 * Puts one SlotBigWin overlay on a fresh stage and checks the layout of its plate and how a tap
 * closes it. The scene has to be running and own the overlay before the amount is shown, since the
 * cases then drive it only by moving the test clock or tapping. The amount, 5000000000, does not
 * fit in 32 bits, so a narrowed value would show up in the label.
 */
#include <gtest/gtest.h>

#include "features/slot/SlotBigWin.h"
#include "lm/AtlasLabel.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "support/TestAssets.h"

// The big-win overlay alone, as the machine and the lobby's wheel show it.
namespace {

class BigWin : public ::testing::Test {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        lm::FrameCache::instance().addFramesFromFile("slot_poker.plist");
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        m_win = SlotBigWin::create();
        ASSERT_NE(m_win, nullptr);
        m_scene->addChild(m_win, 10, 1545);
        m_win->dispBigWin(5000000000LL);
    }
    // The stage lets go of the scene before the pool is drained, and the frames go last; SetUp
    // loads them again for the next case.
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        lm::FrameCache::instance().removeAllFrames();
    }
    lm::Scene* m_scene = nullptr;
    SlotBigWin* m_win = nullptr;
};

TEST_F(BigWin, WritesTheAmountInFullCentredWithItsCaption) {
    lm::Node* plate = m_win->getChildByTag(SlotBigWin::kTagPlate);
    ASSERT_NE(plate, nullptr);
    auto* amount = dynamic_cast<lm::AtlasLabel*>(plate->getChildByTag(SlotBigWin::kTagPlateAmount));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "5000000000");
    EXPECT_EQ(amount->getItemWidth(), 26);
    lm::Node* caption = plate->getChildByTag(SlotBigWin::kTagPlateLabel);
    // Caption and amount are centred as one block: on a plate 400 wide, a caption of 100 and an
    // amount of 260 would start at 20 and 120.
    const float total = caption->getContentSize().width + amount->getContentSize().width;
    EXPECT_FLOAT_EQ(caption->getPosition().x, (plate->getContentSize().width - total) / 2);
    EXPECT_FLOAT_EQ(amount->getPosition().x, caption->getPosition().x + caption->getContentSize().width);
    EXPECT_FLOAT_EQ(amount->getPosition().y, 40);
    ASSERT_NE(m_win->getChildByTag(SlotBigWin::kTagDimmer), nullptr);
    lm::TestKit::advance(0.3f);
    EXPECT_NE(m_win->getChildByTag(SlotBigWin::kTagLight), nullptr) << "the lights follow the rise";
}

TEST_F(BigWin, ATapDuringTheRiseClosesIt) {
    lm::TestKit::advance(0.1f);
    ASSERT_TRUE(lm::TestKit::tap(lm::Vec2(10, 10)));
    // Looked up by tag, because m_win may point to a freed node once the overlay has closed.
    EXPECT_EQ(m_scene->getChildByTag(1545), nullptr);
}

}  // namespace
