#include <gtest/gtest.h>

#include <set>

#include "TableLogicFixture.h"
#include "table/components/GameDeskGirlAction.h"
#include "utils/AnimatePacker.h"
#include "utils/GameRandom.h"

// The dealer girl: her idle cycle's intervals, the kiss's heart on the table layer, and
// no animation file at all.
namespace {

class DeskGirl : public TableLogicFixture {
protected:
    GameDeskGirlAction* girl() const {
        return dynamic_cast<GameDeskGirlAction*>(m_layer->getChildByTag(GameDeskGirlAction::kTag));
    }
};

}  // namespace

TEST_F(DeskGirl, PartsStandInTheirOrder) {
    ASSERT_NE(girl(), nullptr);
    const int order[] = {1100, 1105, 1104, 1101, 1102, 1103};
    const auto& children = girl()->getChildren();
    ASSERT_EQ(children.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(children[i]->getTag(), order[i]) << i;
}

TEST_F(DeskGirl, SeededIntervalsAreWholeSecondsFromTwentyToTwentyFive) {
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        GameRandom::setRandSeed(seed);
        girl()->startAction();
        const int s = girl()->getLastInterval();
        EXPECT_GE(s, 20);
        EXPECT_LE(s, 25);
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 6u);  // every value occurs
    // The next action comes after the drawn interval, not before.
    girl()->stopAllActions();
    GameRandom::pushRandValues({0, 3});  // action 1, then 23 s
    girl()->startAction();
    ASSERT_EQ(girl()->getLastInterval(), 23);
    GameRandom::pushRandValues({0, 0});
    lm::TestKit::advance(22.9f);
    EXPECT_EQ(girl()->getLastInterval(), 23);
    lm::TestKit::advance(0.2f);
    EXPECT_EQ(girl()->getLastInterval(), 20);
}

TEST_F(DeskGirl, TwoKissesShareTheHeartAndNoFileFailsNothing) {
    AnimatePacker::getInstance()->freeAnimations("game_girl_action.xml");
    for (int type = 0; type <= 6; ++type) girl()->girlAction(type);
    lm::Node* heart = m_layer->getChildByTag(GameDeskGirlAction::kTagHeart);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->getLocalZOrder(), 26);
    lm::TestKit::advance(0.5f);
    girl()->girlAction(3);
    EXPECT_EQ(m_layer->getChildByTag(GameDeskGirlAction::kTagHeart), heart);
    size_t hearts = 0;
    for (lm::Node* c : m_layer->getChildren()) hearts += c->getTag() == GameDeskGirlAction::kTagHeart;
    EXPECT_EQ(hearts, 1u);
    lm::TestKit::advance(2.0f);
    EXPECT_EQ(m_layer->getChildByTag(GameDeskGirlAction::kTagHeart), nullptr);
}

// Our stand-in animation files, which the table loads: every animation the girl and the
// presents' arrivals ask for, with its frames, until the table frees them.
TEST_F(DeskGirl, OurAnimationFilesHoldEveryNameAskedFor) {
    AnimatePacker* packer = AnimatePacker::getInstance();
    const char* const names[] = {"gamegirleyes",        "gamegirlmouth",     "gamegirlarm",
                                 "gamegirlhandbeat",    "gamegirlhandkiss",  "gamegirlhandqingli",
                                 "game_present_flower", "game_present_bomb", "game_present_beerflower",
                                 "game_present_yacht"};
    for (const char* name : names) {
        EXPECT_TRUE(packer->hasAnimation(name)) << name;
        lm::FrameAnimate* a = packer->getAnimate(name);
        EXPECT_NE(a, nullptr) << name;
    }
    for (const char* frame : {"Girl_Body.png", "Girl_Hair.png", "Girl_Arm_Left_01.png", "Girl_Hands_Left_01.png",
                              "game_girl_null.png", "Girl_Heart.png", "gift_rose_01.png", "gift_beer_2.png",
                              "gift_bag_03.png", "gift_yacht_02.png", "friend_added.png"})
        EXPECT_NE(lm::FrameCache::instance().getFrame(frame), nullptr) << frame;
    // The body stands on its own frame, not the empty placeholder.
    EXPECT_EQ(girl()->getChildByTag(GameDeskGirlAction::kTagBody)->getContentSize().width, 120);
    m_layer->freeGameRes();
    for (const char* name : names) EXPECT_FALSE(packer->hasAnimation(name)) << name;
}
