#include <gtest/gtest.h>

#include <unistd.h>

#include "lm/Prefs.h"

#include <chrono>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "TableLoopFixture.h"
#include "app/EventController.h"
#include "core/Audio.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "lm/FrameCache.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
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
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayChiziManage.h"
#include "table/components/CGamePlayEnd.h"
#include "table/components/CGamePlayMenu.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/logic/CGameHeart.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/DravoGameMsg.h"

// Whole hands against the test peer's table server over loopback: the scene
// flow's table layer connects, logs in on notice 101 and plays by tapping its
// action menu; the manual clock drives the animations.
namespace {

using tableloop::kSessionKey;
using tableloop::WaitFor;
const long long kMyGold = peer::TableScript().myGold;

class TableHands : public TablePeerLoopFixture {
protected:
    enum Policy { kCallOrCheck, kRaise };

    TableHands() : TablePeerLoopFixture("table") {}

    static DravoGameLogic* logic() { return DravoGameLogic::getInstance(); }

    // One step of the manual clock; on the local player's turn a tap on the
    // action menu, as a person would.
    void step() {
        lm::TestKit::advance(0.05);
        ++steps;
        DravoGameLogic* l = DravoGameLogic::peekInstance();
        if (l && layer && l->getParentLayer() == layer && l->getGameStatus() == DravoGameLogic::kStatusPlaying)
            checkPlates();
        if (!l || !l->isMyTurn() || !layer) return;
        CGamePlayMenu* menu = layer->getGamePlayMenu();
        if (!menu || !lm::TestKit::isShown(menu->getOperateMenu())) return;
        if (steps - lastTapStep < 8) return;  // the answer to the last tap is on its way
        lastTapStep = steps;
        ++taps;
        if (policy == kRaise && l->getHand().boardCount == 0) {
            ASSERT_TRUE(lm::TestKit::tapNode(menu->getOperateButton(2)));
            CGamePlayMenuJiaZhu* jz = menu->getJZMenu();
            if (jz && lm::TestKit::isShown(jz)) jz->jiaZhuConfirm();
            return;
        }
        ASSERT_TRUE(lm::TestKit::tapNode(menu->getOperateButton(1)));
    }
    bool playUntil(const std::function<bool()>& pred, int timeoutMs = 15000) {
        return WaitFor(
            [&] {
                step();
                return pred();
            },
            timeoutMs);
    }
    bool settle() {
        return playUntil([] { return DravoGameLogic::getInstance()->getProcessManager()->isIdle(); });
    }

    // While the hand runs and no animation is pending: every seat's plate shows
    // its bet, and the pot display what the hand holds.
    void checkPlates() {
        DravoGameLogic* l = logic();
        if (!l->getProcessManager()->isIdle()) return;
        const DravoGameLogic::HandState& h = l->getHand();
        CGamePlayerManage* seats = layer->getGamePlayerManage();
        for (int c = 0; c < l->getMaxPlayerNum(); ++c) {
            if (h.inHand[c]) {
                EXPECT_EQ(seats->getXZChipByChairId(c)->getGold(), h.roundBet[c]) << "plate of chair " << c;
            }
        }
        EXPECT_EQ(layer->getGamePlayChizi()->getTotalDiChi(), h.potTotal);
        ++plateChecks;
    }

    // After a finished hand: what the client shows matches what the server counted.
    void checkHand(const peer::TablePeer::HandRecord& rec) {
        const DravoGameLogic::HandState& h = logic()->getHand();
        ASSERT_TRUE(rec.finished);
        EXPECT_TRUE(h.ended);
        EXPECT_EQ(h.boardCount, rec.open);
        for (int i = 0; i < rec.open; ++i) EXPECT_EQ(h.board[i], rec.board[i]) << "board " << i;
        EXPECT_EQ(layer->getGameDeskPoker()->getOpenedPokerNum(), rec.open);
        CGamePlayerManage* seats = layer->getGamePlayerManage();
        for (int c = 0; c < logic()->getMaxPlayerNum(); ++c) {
            if (!h.inHand[c]) continue;
            EXPECT_EQ(h.stack[c], rec.stacks[c]) << "chair " << c;
            EXPECT_EQ(seats->getPlayerByChairId(c)->getHandChip(), rec.stacks[c]) << "chair " << c;
            EXPECT_EQ(seats->getXZChipByChairId(c)->getGold(), 0) << "plate of chair " << c;
        }
        // Chips conserved: every pot is what the seats put in and what the winners took.
        const long long pots = std::accumulate(rec.pots.begin(), rec.pots.end(), 0LL);
        EXPECT_EQ(std::accumulate(rec.contributed.begin(), rec.contributed.end(), 0LL), pots);
        EXPECT_EQ(std::accumulate(rec.win.begin(), rec.win.end(), 0LL), pots);
        const MSG_GameEnd& end = logic()->getGameEndData();
        long long won = 0;
        for (int c = 0; c < 9; ++c) won += end.win[c];
        EXPECT_EQ(won, pots);
        EXPECT_EQ(layer->getGamePlayChizi()->getTotalDiChi(), pots);
        EXPECT_EQ(static_cast<size_t>(end.potCount), rec.pots.size());
        // The client's gold off the table and its stack on it are what it came with, give or take the hands.
        EXPECT_EQ(UserData::getInstance()->getGold() + h.stack[0], kMyGold + clientResult());
        EXPECT_EQ(logic()->getMyGameInfo().gold, UserData::getInstance()->getGold());
    }
    // What the client won less what it put in, over every hand so far (chair 0).
    long long clientResult() const {
        long long r = 0;
        for (const auto& hand : table.Hands()) r += hand.win[0] - hand.contributed[0];
        return r;
    }
    void checkRequests() {
        for (const auto& r : table.Requests()) EXPECT_TRUE(r.ok()) << r.command << ": " << r.problem;
        const std::vector<std::string> problems = table.Problems();
        EXPECT_TRUE(problems.empty()) << problems.front();
    }

    Policy policy = kCallOrCheck;
    int taps = 0;
    int plateChecks = 0;
    int steps = 0;
    int lastTapStep = -100;
};

}  // namespace

TEST_F(TableHands, ThreePlayersToTheShowdown) {
    enter(peer::TableScript::Showdown3());
    ASSERT_TRUE(playUntil([&] { return table.HandsFinished() == 1 && logic()->getHand().ended; }));
    ASSERT_TRUE(settle());
    const auto hands = table.Hands();
    ASSERT_EQ(hands.size(), 1u);
    checkHand(hands[0]);
    EXPECT_EQ(hands[0].endKind, 2);
    EXPECT_GT(plateChecks, 0);
    // The showdown display marks the main pot's winner.
    ASSERT_FALSE(hands[0].winners.empty());
    const int winner = hands[0].winners[0][0];
    EXPECT_TRUE(layer->getGamePlayEnd()->isPlayerFirstWinByViewId(logic()->getViewIdByChairId(winner)));
    EXPECT_GT(taps, 0);
    EXPECT_FALSE(table.Requests(4003).empty());
    EXPECT_EQ(table.Requests(3001).size(), 1u);
    // The keep-alive started with 3005 and went out under the session key.
    EXPECT_GE(table.Requests(100).size(), 1u);
    ASSERT_NE(layer->getGameHeart(), nullptr);
    EXPECT_TRUE(layer->getGameHeart()->isTicking());
    EXPECT_FALSE(layer->isLoadingShown());
    checkRequests();
}

TEST_F(TableHands, WonWhenEveryoneFolds) {
    policy = kRaise;
    enter(peer::TableScript::EveryoneFolds());
    ASSERT_TRUE(playUntil([&] { return table.HandsFinished() == 1 && logic()->getHand().ended; }));
    ASSERT_TRUE(settle());
    const auto hands = table.Hands();
    ASSERT_EQ(hands.size(), 1u);
    checkHand(hands[0]);
    EXPECT_EQ(hands[0].endKind, 1);
    bool raised = false;
    for (const auto& r : table.Requests(4003)) raised = raised || r.op == OP_ADD;
    EXPECT_TRUE(raised);
    checkRequests();
}

TEST_F(TableHands, AllInWithTwoSidePots) {
    enter(peer::TableScript::AllInSidePots());
    ASSERT_TRUE(playUntil([&] { return table.HandsFinished() == 1 && logic()->getHand().ended; }));
    ASSERT_TRUE(settle());
    const auto hands = table.Hands();
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0].pots.size(), 3u);
    checkHand(hands[0]);
    checkRequests();
}

TEST_F(TableHands, LateJoinInTheMiddleOfAHand) {
    enter(peer::TableScript::LateJoin());
    ASSERT_TRUE(playUntil([&] { return logic()->getHand().handNumber >= 1; }));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusPlaying);
    EXPECT_FALSE(logic()->isMeInGame());
    EXPECT_GE(logic()->getHand().boardCount, 3);
    ASSERT_TRUE(playUntil([&] { return table.HandsFinished() >= 2 && logic()->getHand().ended; }, 25000));
    ASSERT_TRUE(settle());
    const auto hands = table.Hands();
    ASSERT_GE(hands.size(), 2u);
    EXPECT_TRUE(logic()->isMeInGame());
    checkHand(hands.back());
    checkRequests();
}

TEST_F(TableHands, LeavingMidHand) {
    enter(peer::TableScript::LeaveMidHand());
    // On the flop a bot folds and leaves; then the client's turn.
    ASSERT_TRUE(WaitFor([&] {
        lm::TestKit::advance(0.05);
        DravoGameLogic* l = DravoGameLogic::getInstance();
        if (l->isMyTurn() && l->getHand().boardCount == 0) step();
        return l->isMyTurn() && l->getHand().boardCount == 3;
    }));
    EXPECT_FALSE(logic()->isUserOnDesk(logic()->getUserIdByViewId(logic()->getViewIdByChairId(2))));
    layer->exitGame();
    layer->exitGame();
    ASSERT_TRUE(table.WaitRequests(4007, 1));
    EXPECT_TRUE(logic()->getGameMsg()->isLeftSent());
    EXPECT_TRUE(layer->isLoadingShown());
    const int handNumber = logic()->getHand().handNumber;
    // Replies still on their way change nothing; after 0.5 s the table ends.
    for (int i = 0; i < 8; ++i) {
        lm::TestKit::advance(0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(logic()->getHand().handNumber, handNumber);
    EXPECT_FALSE(layer->isExiting() && layer->getParent() == nullptr);
    lm::TestKit::advance(0.2);
    EXPECT_FALSE(sw->isGameConnected());
    EXPECT_EQ(logic()->getParentLayer(), nullptr);
    EXPECT_TRUE(logic()->getProcessManager()->isIdle());
    EXPECT_FALSE(logic()->isMeOnDesk());
    EXPECT_EQ(table.Requests(4007).size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return !table.Hands().empty() && table.Hands()[0].aborted; }, 3000));
    // Back in the lobby the stack is gold again; what went into the pot stays there.
    const auto hands = table.Hands();
    EXPECT_EQ(UserData::getInstance()->getGold(), kMyGold - hands[0].contributed[0]);
    checkRequests();
}

TEST_F(TableHands, FramesUnderTheSessionKeyRightAfterTheLoginAreRead) {
    enter(peer::TableScript::Showdown3());
    ASSERT_TRUE(playUntil([&] { return logic()->getGameStatus() == DravoGameLogic::kStatusPlaying; }));
    const auto sent = table.SentFrames();
    size_t finished = sent.size();
    for (size_t i = 0; i < sent.size(); ++i)
        if (sent[i].command == 3005) finished = i;
    ASSERT_LT(finished + 1, sent.size());
    EXPECT_FALSE(sent[finished].sessionKey);
    EXPECT_TRUE(sent[finished + 1].sessionKey);
    // The frames after it reached the logic: the seats and the hand start.
    EXPECT_TRUE(logic()->isMeOnDesk());
    EXPECT_GE(logic()->getHand().handNumber, 1);
}
