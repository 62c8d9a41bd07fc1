#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "TableLoopFixture.h"
#include "app/EventController.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "features/pay/GameBankruptLayer.h"
#include "lm/FrameCache.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "peer/frame/FramePeer.h"
#include "peer/table/TablePeer.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"
#include "table/wire/DravoGameMsg.h"

// The relief against the test peer's table server over loopback: the client goes all-in
// and busts, 5300 opens the pop-up, its countdown takes the relief (5301 with 1) and 3508
// and 3504 bring the present; a quick buy goes as 4040 and comes back as 3504 and 4041.
namespace {

using tableloop::kSessionKey;
using tableloop::WaitFor;
constexpr int kTagBankrupt = 138;

class ReliefLoopback : public TablePeerLoopFixture {
protected:
    ReliefLoopback() : TablePeerLoopFixture("relief") {}
    void TearDown() override {
        TablePeerLoopFixture::TearDown();
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    // Steps of the manual clock while the bytes travel in real time; on the local
    // player's turn it goes all-in.
    bool tickUntil(const std::function<bool()>& pred, int timeoutMs = 15000) {
        return WaitFor(
            [&] {
                lm::TestKit::advance(0.05);
                DravoGameLogic* l = DravoGameLogic::peekInstance();
                if (l && l->isMyTurn() && !allInSent) {
                    allInSent = true;
                    l->sendRequest(DravoGameMsg::sendGameOperateMsg(kSessionKey, l->getMyChairID(), 0x10, 0));
                }
                return pred();
            },
            timeoutMs);
    }
    GameBankruptLayer* popup() const {
        return layer ? dynamic_cast<GameBankruptLayer*>(layer->getChildByTag(kTagBankrupt)) : nullptr;
    }

    bool allInSent = false;
    std::vector<std::string> problems;
};

TEST_F(ReliefLoopback, ABustOpensTheReliefAndItsTakeBringsThePresent) {
    peer::TableScript script = peer::TableScript::Bust();
    script.bankrupt.presentGold = 4000;
    script.bankrupt.seconds = 2;
    enter(script);
    ASSERT_TRUE(tickUntil([&] { return popup() != nullptr; })) << "no relief pop-up";
    EXPECT_EQ(UserData::getInstance()->getGold(), 0);
    EXPECT_EQ(DravoGameLogic::getInstance()->getBankruptData().presentGold, 4000);
    // Two seconds shown, the take on the third, the present comes.
    ASSERT_TRUE(table.WaitRequests(5301, 0));
    lm::TestKit::advance(3.1);
    ASSERT_TRUE(table.WaitRequests(5301, 1));
    EXPECT_EQ(popup(), nullptr);
    const auto takes = table.Requests(5301);
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].flag, 1);
    ASSERT_TRUE(tickUntil([] { return UserData::getInstance()->getGold() == 4000; })) << "no 3504 after the take";
    EXPECT_EQ(DravoGameLogic::getInstance()->getMyGameInfo().gold, 4000);
    problems = table.Problems();
}

TEST_F(ReliefLoopback, QuickBuyGoesAndItsGoldComesBack) {
    peer::TableScript script = peer::TableScript::Showdown3();
    script.myGems = 30;
    enter(script);
    ASSERT_TRUE(tickUntil([] { return DravoGameLogic::getInstance()->hasGameRoomOtherConfig(); }));
    ASSERT_TRUE(tickUntil([] { return UserData::getInstance()->getGem() == 30; }));
    layer->sendQuickBuyGold(2);  // 10 gems for 10,000 gold
    ASSERT_TRUE(table.WaitRequests(4040, 1));
    ASSERT_TRUE(tickUntil([&] { return layer->getDialog() != nullptr && UserData::getInstance()->getGem() == 20; }));
    EXPECT_EQ(table.Requests(4040)[0].flag, 2);
    // The gold of the peer's last two 3504: before and after the sale.
    std::vector<int64_t> golds;
    for (const peer::TablePeer::Sent& f : table.SentFrames())
        if (f.command == 3504 && f.data.size() == 24) {
            int64_t g = 0;
            for (int i = 7; i >= 0; --i) g = (g << 8) | f.data[16 + static_cast<size_t>(i)];
            golds.push_back(g);
        }
    ASSERT_GE(golds.size(), 2u);
    EXPECT_EQ(golds.back(), golds[golds.size() - 2] + 10000);
    EXPECT_EQ(UserData::getInstance()->getGold(), golds.back());
    EXPECT_EQ(DravoGameLogic::getInstance()->getMyGameInfo().gems, 20);
    problems = table.Problems();
}

}  // namespace
