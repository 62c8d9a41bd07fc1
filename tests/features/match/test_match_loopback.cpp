#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TableLoopFixture.h"
#include "lm/TestKit.h"
#include "peer/table/TablePeer.h"
#include "state/GameData.h"
#include "state/GameRoomInfo.h"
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

}  // namespace
