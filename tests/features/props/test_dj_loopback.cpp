/*
 * Runs the client against a table server in the same test over a real socket, so a prop use makes
 * the full trip: pop-up, request, server decision, record back, changed state. tickUntil drives it
 * all, moving the manual clock while bytes arrive in real time. A test first holds the local
 * player's turn with atMyTurn, uses a prop, then sets act again so that the hand can be played
 * out. What the server found wrong is copied at the end and checked on teardown.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TableLoopFixture.h"
#include "app/EventController.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "features/props/GameDJData.h"
#include "features/props/GameDJHPLayer.h"
#include "features/props/GameDJTSMode.h"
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
#include "table/logic/CGameProcessManager.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/DravoGameMsg.h"

// The props against the test peer's table server over loopback: the peer serves a
// use from the units and the gems (4014, 3504, 4003 sub 10), refuses with its code
// (4013), and judges the showdown with a changed card.

namespace {

using tableloop::kSessionKey;
using tableloop::WaitFor;

class PropLoopback : public TablePeerLoopFixture {
protected:
    PropLoopback() : TablePeerLoopFixture("prop_loop") {}
    void TearDown() override {
        TablePeerLoopFixture::TearDown();
        // front() is evaluated only when the expectation fails, which means the list has an entry,
        // so an empty list is never read.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    // Steps of the manual clock while the bytes travel in real time; on the local
    // player's turn, once `act` allows, it checks or calls.
    bool tickUntil(const std::function<bool()>& pred, int timeoutMs = 15000) {
        return WaitFor(
            [&] {
                lm::TestKit::advance(0.05);
                // The logic may not exist yet in the first ticks, so it is only peeked at and
                // tested for null.
                DravoGameLogic* l = DravoGameLogic::peekInstance();
                // Hand number times ten plus board cards grows with each street: hand 1 gives 10,
                // 13, 14 and 15, hand 2 starts at 20. Comparing with the last value sent keeps the
                // loop from answering the same turn on every tick while the reply is under way.
                if (act && l && l->isMyTurn() && sentTurns < l->getHand().handNumber * 10 + l->getHand().boardCount) {
                    sentTurns = l->getHand().handNumber * 10 + l->getHand().boardCount;
                    // Sends 0x08 when the turn's mask offers it and 0x02 otherwise.
                    const uint8_t op = (l->getLastTurn().opMask & 0x08) ? 0x08 : 0x02;
                    l->sendRequest(DravoGameMsg::sendGameOperateMsg(kSessionKey, l->getMyChairID(), op, 0));
                }
                return pred();
            },
            timeoutMs);
    }
    // Works on its own copy of the script. The three props get the same price, units and owned
    // count, so a test sets only the numbers its case needs.
    static peer::TableScript withProps(peer::TableScript t, int32_t price, std::vector<int32_t> cards, int32_t owned,
                                       int32_t gems) {
        t.myGems = gems;
        t.props.catalogue = {{1, 1, 0, price, cards}, {2, 1, 0, price, cards}, {3, 1, 0, price, cards}};
        t.props.owned = {{1, owned}, {2, owned}, {3, owned}};
        return t;
    }
    DravoGameLogic* logic() const { return DravoGameLogic::getInstance(); }
    // Ticks until the local player's turn, which waits for the test.
    bool atMyTurn() {
        // Must be off before ticking starts, or tickUntil would answer the very turn it waits for.
        act = false;
        return tickUntil([&] {
            DravoGameLogic* l = DravoGameLogic::peekInstance();
            return l && l->isMyTurn();
        });
    }
    // Opens the change-card pop-up and releases on card `index`.
    void changeCard(int index) {
        layer->displayGameDJHPLayer();
        // Lets the cards finish flying in; a release before that closes the pop-up without
        // choosing a card.
        lm::TestKit::advance(0.35);
        auto* hp = dynamic_cast<GameDJHPLayer*>(layer->getChildByTag(GameDJHPLayer::kTag));
        ASSERT_NE(hp, nullptr);
        const lm::Rect r = hp->getCardRect(index);
        // The centre of the card, pressed and released at the same point, as a choice needs both
        // on one card.
        const lm::Vec2 c(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        lm::TestKit::touchBegan(c);
        lm::TestKit::touchEnded(c);
    }
    // Frames the server sent with this command and sub-command, in sending order and as copies.
    std::vector<peer::TablePeer::Sent> sent(uint32_t command, int32_t sub = 0) const {
        std::vector<peer::TablePeer::Sent> out;
        for (const peer::TablePeer::Sent& f : table.SentFrames())
            if (f.command == command && f.sub == sub) out.push_back(f);
        return out;
    }

    // While true, tickUntil plays the local player's turns. atMyTurn switches it off, and the test
    // has to switch it on again or the hand never finishes.
    bool act = true;
    // The highest hand and street value already answered; 0 lies below the first hand's 10.
    int sentTurns = 0;
    std::vector<std::string> problems;
};

TEST_F(PropLoopback, AChangedCardReachesTheShowdown) {
    // The client's queen of clubs becomes a card nobody holds (the ace of diamonds):
    // three aces beat Ann's kings. One gem buys the units it lacks.
    enter(withProps(peer::TableScript::Showdown3(), 3, {2, 0, 0}, 0, 1));
    ASSERT_TRUE(atMyTurn());
    ASSERT_EQ(logic()->getGameDJData()->getCurTimeUseCards(1), 2);
    changeCard(1);
    ASSERT_TRUE(table.WaitRequests(4012, 1));
    // The request reads as prop 1, target 0, card index 1 and a last value of 0.
    EXPECT_EQ(table.Requests(4012)[0].ints, (std::vector<int32_t>{1, 0, 1, 0}));
    // Waits for the server's answer, because the card changes with the record that comes back and
    // not with the request.
    ASSERT_TRUE(tickUntil([&] { return logic()->getHand().myCards[1] == 0x01; })) << "no change";
    act = true;
    EXPECT_EQ(logic()->getGameDJData()->getDJNum(1), 1);  // 3 bought, 2 used
    EXPECT_EQ(logic()->getGameDJData()->getDJUserdTime(1), 1);
    // The gem balance travels in a message of its own, so it is waited for apart from the unit
    // count.
    ASSERT_TRUE(tickUntil([&] { return UserData::getInstance()->getGem() == 0; })) << "no 3504 for the gem";
    ASSERT_TRUE(tickUntil([&] { return table.HandsFinished() >= 1; }));
    const auto hands = table.Hands();
    EXPECT_EQ(hands[0].winners, std::vector<std::vector<int>>({{0}}));
    // The end-of-hand data has to show the changed card as well, which proves that the server
    // judged the new hand and not the dealt one.
    ASSERT_TRUE(tickUntil([&] { return logic()->getGameEndData().holeCards[0][1] == 0x01; }));
    problems = table.Problems();
}

TEST_F(PropLoopback, SeeThroughShowsTheTargetsRealCard) {
    enter(withProps(peer::TableScript::Showdown3(), 3, {1, 1, 0}, 5, 0));
    ASSERT_TRUE(atMyTurn());
    int32_t annId = 0;
    // Finds the user at chair 2 by trying the other views, since user ids are given out by the
    // server. View 0 is the local player and is left out.
    for (int v = 1; v < 9; ++v)
        if (logic()->getChairIdByUserId(logic()->getUserIdByViewId(v)) == 2) annId = logic()->getUserIdByViewId(v);
    ASSERT_NE(annId, 0);
    layer->displayGameDJTSMode();
    // The card to look at is drawn when the seat is chosen, so the value is queued before the
    // touch; 0 picks the first card.
    CGameTableLink::pushRandValues({0});
    const lm::Vec2 seat = layer->getGamePlayerManage()->getPlayerPos(logic()->getViewIdByUserId(annId));
    lm::TestKit::touchBegan(seat);
    lm::TestKit::touchEnded(seat);
    ASSERT_TRUE(table.WaitRequests(4012, 1));
    EXPECT_EQ(table.Requests(4012)[0].ints, (std::vector<int32_t>{2, annId, 0, 0}));
    // The mark on chair 2 shows that the record has come back and been handled, so the sent frames
    // can be read now.
    ASSERT_TRUE(tickUntil([&] { return !logic()->getGameDJData()->isChairIdCanTS(2); }));
    const auto uses = sent(4003, 10);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].data[13], 2);
    EXPECT_EQ(uses[0].data[15], 0x2D);  // Ann's king of hearts
    // Five owned less the one unit of the first use.
    EXPECT_EQ(logic()->getGameDJData()->getDJNum(2), 4);
    act = true;
    ASSERT_TRUE(tickUntil([&] { return table.HandsFinished() >= 1; }));
    problems = table.Problems();
}

TEST_F(PropLoopback, ARefusalComesAsItsToast) {
    peer::TableScript script = withProps(peer::TableScript::Showdown3(), 3, {1, 0, 0}, 5, 0);
    // Makes the server answer with code 7 although units are plentiful, so the refusal cannot come
    // from the client's own cost check.
    script.props.refusal = 7;
    enter(script);
    ASSERT_TRUE(atMyTurn());
    changeCard(0);
    ASSERT_TRUE(table.WaitRequests(4012, 1));
    ASSERT_TRUE(tickUntil([&] { return logic()->getLastPrompt() == "game_dj_fail_d(7)"; })) << logic()->getLastPrompt();
    // A refusal costs nothing: the count stays at 5, and no use record was sent to the table.
    EXPECT_EQ(logic()->getGameDJData()->getDJNum(1), 5);
    EXPECT_TRUE(sent(4003, 10).empty());
    act = true;
    ASSERT_TRUE(tickUntil([&] { return table.HandsFinished() >= 1; }));
    problems = table.Problems();
}

TEST_F(PropLoopback, TooFewUnitsAndGemsOpenTheShopInsteadOfSending) {
    // One unit and no gems against a need of two, so the client itself stops the use.
    enter(withProps(peer::TableScript::Showdown3(), 3, {2, 0, 0}, 1, 0));
    ASSERT_TRUE(atMyTurn());
    changeCard(0);
    ASSERT_NE(layer->getDialog(), nullptr);
    EXPECT_EQ(layer->getChargeType(), 11);
    // Confirming the dialog is what opens the shop; until then there is just the dialog.
    ASSERT_TRUE(layer->getDialog()->press(GameDialog::kTagConfirm));
    EXPECT_NE(layer->getChildByTag(70), nullptr);  // the in-table shop
    act = true;
    ASSERT_TRUE(tickUntil([&] { return table.HandsFinished() >= 1; }));
    // Checked after the hand is over, when a request sent late would have arrived as well.
    EXPECT_EQ(table.RequestCount(4012), 0u);
    EXPECT_EQ(logic()->getGameDJData()->getDJNum(1), 1);
    problems = table.Problems();
}

}  // namespace
