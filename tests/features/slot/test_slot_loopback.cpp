/*
 * Plays the slot machine over a real loopback connection against a scripted lobby server and
 * checks that both sides agree on gold and requests. Replies arrive in their own time, so each
 * step waits with runUntil for the state it needs before the next press. The second test removes
 * the table in the middle of a round and checks that later messages find no callbacks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LobbyTableFixture.h"
#include "features/slot/DravoSlot.h"
#include "features/slot/DravoSlotData.h"
#include "lm/FrameCache.h"
#include "lm/MenuItem.h"
#include "lm/Scene.h"
#include "lm/TestKit.h"
#include "peer/lobby/LobbyPeer.h"
#include "peer/lobby/SlotScript.h"
#include "table/logic/DravoGameLayer.h"

// The machine against the test peer's lobby server and its seeded slot script over
// loopback, the services up as at launch.
namespace {

class SlotLoopback : public LobbyTableTest {
protected:
    SlotLoopback() : LobbyTableTest(5001, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "SlotLoopback-key-000000000000") {}
    void Script(peer::LobbyPeer& lobby) override { m_script.Register(lobby); }
    void SetUp() override {
        // The base builds the layer and the connection, so it runs first. The gold matches the
        // 200000 given to the script, which lets the two be compared at the end of a round.
        LobbyTableTest::SetUp();
        lm::FrameCache::instance().addFramesFromFile("slot_poker.plist");
        DravoGameLogic::getInstance()->getMyGameInfo().gold = 200000;
        m_layer->initNormalRoomInfo();
    }
    void TearDown() override {
        // The script stops pushing before the base takes the lobby down.
        m_script.StopPushing();
        LobbyTableTest::TearDown();
    }
    // Gives null when the layer or the machine is gone, so waits can poll it at any moment.
    DravoSlot* machine() const { return m_layer ? dynamic_cast<DravoSlot*>(m_layer->getSlotLayer()) : nullptr; }

    peer::SlotScript m_script{11, 200000, 100, 4294967296LL + 7};
};

TEST_F(SlotLoopback, ARoundAgainstTheScriptKeepsTheGoldOfBothSides) {
    // The pool has to be in the data before the machine opens: the figure then starts at the cap
    // instead of counting up to it.
    ASSERT_TRUE(runUntil([&] { return m_layer->getSlotData()->getBigWinGold() == m_script.Pool(); }));
    m_layer->SlotInitReq();
    ASSERT_TRUE(runUntil([&] { return machine() != nullptr; }));
    EXPECT_EQ(machine()->getShownPool(), DravoSlot::kPoolCap);
    machine()->getButton(DravoSlot::kStart)->activate();
    ASSERT_TRUE(runUntil([&] { return machine()->isRoundOpen(); }));
    // Stop becomes enabled when the reels have come to rest; only then is a change or a collect
    // pressed.
    ASSERT_TRUE(runUntil([&] { return machine()->getButton(DravoSlot::kStop)->isEnabled(); }));
    machine()->getButton(DravoSlot::kChangeRight)->activate();
    ASSERT_TRUE(runUntil([&] { return m_layer->getSlotData()->getChangedTime() == 1; }));
    ASSERT_TRUE(runUntil([&] { return machine()->getButton(DravoSlot::kStop)->isEnabled(); }));
    machine()->getButton(DravoSlot::kStop)->activate();
    ASSERT_TRUE(runUntil([&] { return !machine()->isRoundOpen(); }));
    EXPECT_EQ(DravoGameLogic::getInstance()->getMyGameInfo().gold, m_script.Gold());
    EXPECT_EQ(UserData::getInstance()->getGold(), m_script.Gold());
    EXPECT_EQ(m_script.Ends(), 1);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(m_script.Errors().empty()) << m_script.Errors().front();
}

TEST_F(SlotLoopback, TheTableLeftWithTheMachineOpenHearsNothingMore) {
    m_layer->SlotInitReq();
    ASSERT_TRUE(runUntil([&] { return machine() != nullptr; }));
    machine()->getButton(DravoSlot::kStart)->activate();
    ASSERT_TRUE(runUntil([&] { return machine()->isRoundOpen(); }));
    // The table goes while the machine stands and a round is open.
    m_scene->removeChild(m_layer, true);
    // Cleared at once, since the removed layer may already be freed; machine() and the teardown
    // can test for null.
    m_layer = nullptr;
    lm::TestKit::frame();
    MsgControl* control = MsgControl::getInstance();
    EXPECT_EQ(control->callbackCount("OGPChangePush"), 0u);
    EXPECT_EQ(control->callbackCount("leaveOnlineGoldRsp"), 0u);
    EXPECT_EQ(control->callbackCount("SlotsStartRsp"), 0u);
    // The leave's reply and a pool push come back and reach no freed table.
    ASSERT_TRUE(runUntil([&] { return received("leaveOnlineGoldReq") == 1; }));
    // Counted before the push, so the wait below ends only when something more has gone out.
    const size_t sent = m_lobby.SentCount();
    EXPECT_EQ(m_lobby.Push(m_script.ChangePush()), 1u);
    ASSERT_TRUE(runUntil([&] { return m_lobby.SentCount() >= sent + 1; }));
    // The condition never holds, so this runs for its full limit and gives a late or unwanted
    // message time to arrive.
    runUntil([] { return false; }, 1.0);
    EXPECT_EQ(received("SlotsEndReq"), 0u) << "only the machine's own close collects";
    EXPECT_TRUE(m_script.Errors().empty());
}

}  // namespace
