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
