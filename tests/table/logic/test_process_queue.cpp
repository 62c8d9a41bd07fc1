#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/GameProcessStatus.h"
#include "table/wire/MSG_GameEnd.h"

namespace {

class ProcessQueue : public ::testing::Test {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        q.setRunner([this](const CGameProcessManager::Process& p) {
            ran.push_back(p.step);
            return limits.count(p.step) ? limits[p.step] : 1.0f;
        });
    }
    void TearDown() override { lm::Stage::instance().reset(); }
    CGameProcessManager q;
    std::vector<int> ran;
    std::map<int, float> limits;
};

}  // namespace

TEST_F(ProcessQueue, StepsRunInOrderOneAtATime) {
    q.addProcess(PROCESS_DEAL);
    q.addProcess(PROCESS_COLLECT);
    q.addProcess(PROCESS_NEW_TURN);
    EXPECT_EQ(ran, std::vector<int>({PROCESS_DEAL}));
    q.nextProcess();
    EXPECT_EQ(ran, std::vector<int>({PROCESS_DEAL, PROCESS_COLLECT}));
    q.nextProcess();
    q.nextProcess();
    EXPECT_TRUE(q.isIdle());
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(ProcessQueue, AStepThatNeverEndsTimesOut) {
    limits[PROCESS_DEAL] = 2.0f;
    q.addProcess(PROCESS_DEAL);
    q.addProcess(PROCESS_PAYOUT);
    lm::TestKit::advance(1.9f);
    EXPECT_EQ(q.getCurrentStep(), PROCESS_DEAL);
    lm::TestKit::advance(0.2f);
    EXPECT_EQ(q.getCurrentStep(), PROCESS_PAYOUT);
    lm::TestKit::advance(1.1f);
    EXPECT_TRUE(q.isIdle());
    EXPECT_EQ(q.getTimeoutCount(), 2);
}

TEST_F(ProcessQueue, InstantStepsAndCallsWhileIdleAreHarmless) {
    limits[PROCESS_END_DATA] = 0.f;
    q.nextProcess();
    EXPECT_TRUE(q.isIdle());
    q.addProcess(PROCESS_END_DATA);
    q.addProcess(PROCESS_END_DATA);
    EXPECT_TRUE(q.isIdle());
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(ProcessQueue, ARunnerEndingItsOwnStepGoesOn) {
    q.setRunner([this](const CGameProcessManager::Process& p) {
        ran.push_back(p.step);
        if (p.step == PROCESS_COLLECT) q.nextProcess();
        return 1.0f;
    });
    q.addProcess(PROCESS_COLLECT);
    q.addProcess(PROCESS_NEW_TURN);
    EXPECT_EQ(q.getCurrentStep(), PROCESS_NEW_TURN);
}

// A step's completion counts only for the step that is running: a flip that
// ran past its time limit and lands late leaves the collect after it alone.
TEST_F(ProcessQueue, ALateSignalOfATimedOutStepDoesNotEndTheNext) {
    limits[PROCESS_PRESET_BOARD] = 3.0f;
    limits[PROCESS_COLLECT] = 5.0f;
    unsigned board = 0, collect = 0;
    q.setRunner([&](const CGameProcessManager::Process& p) {
        ran.push_back(p.step);
        (p.step == PROCESS_PRESET_BOARD ? board : collect) = q.getStepToken();
        return limits[p.step];
    });
    q.addProcess(PROCESS_PRESET_BOARD);
    q.addProcess(PROCESS_COLLECT);
    EXPECT_NE(board, 0u);
    lm::TestKit::advance(3.1f);
    ASSERT_EQ(q.getCurrentStep(), PROCESS_COLLECT);
    EXPECT_NE(collect, board);
    q.finishStep(board);  // the last flip lands late
    EXPECT_EQ(q.getCurrentStep(), PROCESS_COLLECT);
    EXPECT_EQ(q.getStaleCount(), 1);
    q.finishStep(collect);
    EXPECT_TRUE(q.isIdle());
    // With nothing running, an old token ends nothing either, and the time limits still hold.
    q.finishStep(collect);
    EXPECT_EQ(q.getStaleCount(), 2);
    EXPECT_EQ(q.getTimeoutCount(), 1);
}

TEST_F(ProcessQueue, ClearedStepsLeaveNoTokenBehind) {
    q.addProcess(PROCESS_DEAL);
    const unsigned deal = q.getStepToken();
    q.clear();
    EXPECT_EQ(q.getStepToken(), 0u);
    q.addProcess(PROCESS_DEAL);
    EXPECT_NE(q.getStepToken(), deal);
    q.finishStep(deal);
    EXPECT_EQ(q.getCurrentStep(), PROCESS_DEAL);
}

TEST_F(ProcessQueue, LastBettorMatchesOnlyWhileCollectWaits) {
    q.setLastXZView(3);
    EXPECT_FALSE(q.isLastXZPlayer(3));  // nothing runs
    CGameProcessManager::Process c;
    c.step = PROCESS_COLLECT;
    q.addProcess(c);
    EXPECT_FALSE(q.isLastXZPlayer(2));
    EXPECT_TRUE(q.isLastXZPlayer(3));
    EXPECT_FALSE(q.isLastXZPlayer(3));  // once
}

TEST_F(ProcessQueue, ClearDropsEverything) {
    q.addProcess(PROCESS_DEAL);
    q.addProcess(PROCESS_COLLECT);
    q.clear();
    EXPECT_TRUE(q.isIdle());
    lm::TestKit::advance(3.f);
    EXPECT_EQ(ran.size(), 1u);
}

// ---- fun statuses ---------------------------------------------------------------------

namespace {

struct FunFixture {
    MSG_GameEnd end;
    int32_t users[9] = {11, 12, 13, 14, 0, 0, 0, 0, 0};
    uint8_t in[9] = {1, 1, 1, 1, 0, 0, 0, 0, 0};
    int out[9] = {};
    FunFixture() {
        end.endKind = 2;
        end.potCount = 1;
        end.winners[0].count = 1;
        end.winners[0].chairs[0] = 0;
        for (int c = 0; c < 4; ++c) end.chipsLeft[c] = 1000;
    }
};

}  // namespace

TEST(FunStatuses, PlainRulesFromTheHandEnd) {
    GameProcessStatus rules;
    FunFixture f;
    f.end.win[0] = 2500;    // 25 big blinds
    f.end.handType[1] = 5;  // lost holding a straight
    f.end.chipsLeft[2] = 50;
    f.end.chipsLeft[3] = 30000;
    rules.compute(f.end, f.users, f.in, 6, 100, f.out);
    EXPECT_EQ(f.out[0], GameProcessStatus::kShark);
    EXPECT_EQ(f.out[1], GameProcessStatus::kUnlucky);
    EXPECT_EQ(f.out[2], GameProcessStatus::kNotEnough);
    EXPECT_EQ(f.out[3], GameProcessStatus::kRichMan);
    EXPECT_EQ(f.out[4], GameProcessStatus::kNone);
}

TEST(FunStatuses, StreaksAllCleanAndLuckyDog) {
    GameProcessStatus rules;
    FunFixture f;
    f.end.win[0] = 200;
    f.end.handType[0] = 2;  // one pair
    rules.compute(f.end, f.users, f.in, 6, 100, f.out);
    EXPECT_EQ(f.out[0], GameProcessStatus::kLuckyDog);
    rules.compute(f.end, f.users, f.in, 6, 100, f.out);
    rules.compute(f.end, f.users, f.in, 6, 100, f.out);
    EXPECT_EQ(rules.getWinStreak(11), 3);
    EXPECT_EQ(f.out[0], GameProcessStatus::kSeriesWin);
    f.end.potCount = 2;
    f.end.winners[1].count = 1;
    f.end.winners[1].chairs[0] = 0;
    rules.compute(f.end, f.users, f.in, 6, 100, f.out);
    EXPECT_EQ(f.out[0], GameProcessStatus::kAllClean);
    f.end.potCount = 1;
    f.end.winners[0].chairs[0] = 1;
    rules.compute(f.end, f.users, f.in, 6, 100, f.out);
    EXPECT_EQ(rules.getWinStreak(11), 0);
}

TEST(FunStatuses, ShowdownOnlyRulesNeedAShowdownKind) {
    struct Case {
        uint8_t kind;
        int winner;
        int loser;
    };
    const std::vector<Case> cases = {
        {0, GameProcessStatus::kNone, GameProcessStatus::kNone},
        {1, GameProcessStatus::kNone, GameProcessStatus::kNone},
        {2, GameProcessStatus::kLuckyDog, GameProcessStatus::kUnlucky},
        {3, GameProcessStatus::kLuckyDog, GameProcessStatus::kUnlucky},
    };
    for (const Case& c : cases) {
        GameProcessStatus rules;
        FunFixture f;
        f.end.endKind = c.kind;
        f.end.win[0] = 200;
        f.end.handType[0] = 2;  // won with one pair
        f.end.handType[1] = 5;  // lost holding a straight
        rules.compute(f.end, f.users, f.in, 6, 100, f.out);
        EXPECT_EQ(f.out[0], c.winner) << int(c.kind);
        EXPECT_EQ(f.out[1], c.loser) << int(c.kind);
    }
}
