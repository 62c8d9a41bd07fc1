/*
 * Fills the queue's two journal lists to four times kKept and checks that both stay within the cap
 * and still end with the newest entry.
 */
#include <gtest/gtest.h>

#include "lm/Stage.h"
#include "table/logic/CGameProcessManager.h"

// Hand after hand, the phase queue's lists for the journal stay bounded.
TEST(ProcessQueueBounds, HistoryAndLastBettorQueriesKeepTheirLatestEntries) {
    lm::Stage::instance().reset();
    {
        // The inner block destroys q before the closing reset of the stage.
        CGameProcessManager q;
        q.setRunner([](const CGameProcessManager::Process&) { return 0.f; });
        for (size_t i = 0; i < 4 * CGameProcessManager::kKept; ++i) {
            q.addProcess(i % 2 ? PROCESS_COLLECT : PROCESS_DEAL);
            q.isLastXZPlayer(static_cast<int>(i % 9));
        }
        EXPECT_LE(q.getHistory().size(), CGameProcessManager::kKept);
        EXPECT_LE(q.getLastXZQueries().size(), CGameProcessManager::kKept);
        // The last i is 4 * kKept - 1, odd for any kKept, so the last process added is a collect.
        EXPECT_EQ(q.getHistory().back(), PROCESS_COLLECT);
        EXPECT_EQ(q.getLastXZQueries().back(), static_cast<int>((4 * CGameProcessManager::kKept - 1) % 9));
        EXPECT_TRUE(q.isIdle());
    }
    lm::Stage::instance().reset();
}
