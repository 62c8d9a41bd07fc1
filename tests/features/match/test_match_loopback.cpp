#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TableLoopFixture.h"
#include "features/match/MatchEndLayer.h"
#include "features/match/MatchGameKill.h"
#include "lm/TestKit.h"
#include "peer/table/TablePeer.h"
#include "state/GameData.h"
#include "state/GameRoomInfo.h"
#include "state/UserData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

// The room choice and the tournament table against the test peer's table server over loopback.
namespace {

using tableloop::WaitFor;

class MatchLoopback : public TablePeerLoopFixture {
protected:
    MatchLoopback() : TablePeerLoopFixture("match") {}
    void TearDown() override {
        const std::vector<std::string> problems = table.Problems();
        TablePeerLoopFixture::TearDown();
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    // Steps of the manual clock while the bytes travel in real time.
    static bool tickUntil(const std::function<bool()>& pred, int timeoutMs = 15000) {
        return WaitFor(
            [&] {
                lm::TestKit::advance(0.05);
                return pred();
            },
            timeoutMs);
    }
    // The table of tournament 30 (entry 5,000 and service 500), played by checking or calling.
    void enterTournament() {
        GameRoomInfo room;
        room.kind = GameRoomInfo::kMatch;
        room.gameId = 30;
        room.level = 1;
        room.json = "{\"award\":50000,\"apply\":5000,\"service\":500,\"cleargold\":0}";
        GameData::getInstance()->addRoomInfo(&room);
        GameData::getInstance()->matchEntrySetting(30, false);
        UserData::getInstance()->setGold(50000);
        // A pause between hands, as a server has, lets the table show the winners and the bounty.
        peer::TableScript t = peer::TableScript::Tournament(30, 0, 800);
        t.match.promotion = {false, true};
        enter(t);
    }
    // The clock runs while the bytes travel; the local player checks or calls on its turn, and
    // what the table shows is noted: the banner, the bounty's figure, the end.
    bool playUntil(const std::function<bool()>& pred, int timeoutMs = 20000) {
        return tickUntil(
            [&] {
                DravoGameLogic* l = DravoGameLogic::peekInstance();
                if (l && l->isMyTurn() && l->getHand().handNumber * 100 + l->getHand().boardCount != lastTurn) {
                    lastTurn = l->getHand().handNumber * 100 + l->getHand().boardCount;
                    const uint8_t op = l->getLastTurn().toCall > 0 ? 0x02 : 0x08;
                    l->sendRequest(DravoGameMsg::sendGameOperateMsg(tableloop::kSessionKey, l->getMyChairID(), op, 0));
                }
                if (layer) {
                    if (layer->getChildByTag(50)) bannerSeen = true;
                    if (auto* kill = dynamic_cast<MatchGameKill*>(layer->getChildByTag(41)))
                        if (lm::Node* figure = kill->getChildByTag(MatchGameKill::kTagFigure))
                            bounty = lm::TestKit::textOf(figure);
                    const bool endShown = layer->getChildByTag(MatchEndLayer::kTableTag) != nullptr;
                    if (endShown && !endWasShown) ++endsOpened;
                    endWasShown = endShown;
                }
                return pred();
            },
            timeoutMs);
    }
    MatchEndLayer* end() const {
        return layer ? dynamic_cast<MatchEndLayer*>(layer->getChildByTag(MatchEndLayer::kTableTag)) : nullptr;
    }
    void tapEndButton(int item) {
        ASSERT_NE(end(), nullptr);
        lm::Node* button = lm::TestKit::findByTagPath(end()->getPanel(), {MatchEndLayer::kTagMenu, item});
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(lm::TestKit::tapNode(button));
    }

    int lastTurn = -1;
    bool bannerSeen = false;
    std::string bounty;
    int endsOpened = 0;
    bool endWasShown = false;

    static void addRoom(int gameId, int level) {
        GameRoomInfo room;
        room.kind = GameRoomInfo::kNormal;
        room.gameId = gameId;
        room.level = level;
        room.json = "{\"people\":6,\"xm\":100,\"dm\":200,\"sg\":0,\"mg\":20000,\"eg\":" + std::to_string(gameId) + "}";
        GameData::getInstance()->addRoomInfo(&room);
        GameData::getInstance()->normalRoomStatistic();
    }
};

// A room-list entry connects only once a tile is taken, and its login names the tile's room.
TEST_F(MatchLoopback, ARoomListEntrySendsItsLoginOnlyAfterATile) {
    addRoom(102, 1);
    table.SetScript(peer::TableScript::Endless(1));
    layer = DravoGameLayer::createTable();
    ASSERT_NE(layer, nullptr);
    layer->retain();
    scene->addChild(layer, 0, 5);
    // Given time to connect, it does not.
    EXPECT_FALSE(tickUntil([&] { return !table.Requests().empty(); }, 600));
    EXPECT_TRUE(layer->isInNormalRoom());
    takeRoomTile(102);
    EXPECT_FALSE(layer->isInNormalRoom());
    EXPECT_EQ(GameData::getInstance()->getEnterGameID(), 102);
    ASSERT_TRUE(tickUntil([&] { return !table.Requests(3001).empty(); })) << "no table login";
    EXPECT_EQ(table.Requests(3001).front().gameId, 102);
    ASSERT_TRUE(tickUntil([&] { return DravoGameLogic::getInstance()->getGameMsg()->getLoginSuccess(); }));
}

// A tournament to its last record: its banner, the knock-out's bounty at the winner's seat, the
// ranking after each hand, the end once; play again sends 4060 and the new table shows its
// banner and no end before its own last record, which offers the promotion (4010).
TEST_F(MatchLoopback, ATournamentEndsOnceAndPlaysAgain) {
    enterTournament();
    ASSERT_TRUE(playUntil([&] { return end() != nullptr; })) << "no match end";
    EXPECT_TRUE(bannerSeen);
    EXPECT_EQ(bounty, "1,500");  // the client's jacks took the knock-out pot
    EXPECT_EQ(table.HandsFinished(), 3u);
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    EXPECT_TRUE(logic->isMatchEnd());
    EXPECT_EQ(logic->getMatchSortData().matchOver, 1);
    EXPECT_EQ(end()->getMatchSort(), 1);  // the most chips after the knock-out
    EXPECT_EQ(end()->getCurReward(), 50000);
    EXPECT_FALSE(end()->getJJMatch());
    // Shown once: the clock runs on and it does not reopen.
    lm::TestKit::advance(3.0);
    EXPECT_EQ(endsOpened, 1);

    bannerSeen = false;
    bounty.clear();
    tapEndButton(MatchEndLayer::kItemRight);
    EXPECT_EQ(end(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return !table.Requests(4060).empty(); }));
    ASSERT_TRUE(playUntil([&] { return bannerSeen; })) << "no banner at the new table";
    EXPECT_FALSE(logic->isMatchEnd());
    EXPECT_EQ(endsOpened, 1);
    ASSERT_TRUE(playUntil([&] { return end() != nullptr; })) << "no second end";
    EXPECT_EQ(endsOpened, 2);
    EXPECT_EQ(table.HandsFinished(), 6u);
    ASSERT_TRUE(end()->getJJMatch());
    EXPECT_EQ(end()->getJJMatchName(), "Final Table");
    EXPECT_EQ(end()->getJJReward(), 20000);
    tapEndButton(MatchEndLayer::kItemRight);
    ASSERT_TRUE(WaitFor([&] { return !table.Requests(4010).empty(); }));
    EXPECT_NE(end(), nullptr);  // the promotion leaves it open
}

// At a normal table the room choice's other tile sends 107: 108, then the new room's 3005.
TEST_F(MatchLoopback, AChangeOfRoomGetsTheNewRoomsLogin) {
    addRoom(102, 1);
    table.SetScript(peer::TableScript::Endless(0));
    enterTable();
    ASSERT_TRUE(playUntil([&] { return GameData::getInstance()->getCurRoomGameId() == 101; }));
    layer->displayGameRoomLayer(101, true);
    takeRoomTile(102);
    ASSERT_TRUE(WaitFor([&] { return !table.Requests(107).empty(); }));
    EXPECT_EQ(table.Requests(107).front().ints.at(0), 102);
    ASSERT_TRUE(playUntil([&] { return GameData::getInstance()->getCurRoomGameId() == 102; })) << "no 3005 of 102";
    ASSERT_TRUE(playUntil([&] { return !layer->isLoadingShown(); }));
}

}  // namespace
