/*
 * Checks the number pictures on a room tile and then the room choice as the table shows it. The
 * first two tests call static formatters and need no table. The others fill the GameData singleton
 * through addRoom(), call normalRoomStatistic() and open the choice, either directly with
 * displayGameRoomLayer() or by entering the table. The outcome is read from the tiles, from the
 * commands the table logic has sent and from whether the layer is still there, since a successful
 * choice closes it.
 */
#include "TableCompFixture.h"
#include "features/match/CGameRoomLayer.h"
#include "features/match/CGameRoomView.h"
#include "lm/TestKit.h"
#include "net/SocketWrapper.h"
#include "state/GameRoomInfo.h"
#include "state/UserData.h"
#include "table/logic/GameDialog.h"
#include "table/wire/TableRequest.h"

namespace {

using Part = CGameRoomView::Part;

// A part is a flag and a value: true for digits to draw, false for the name of a unit picture. The
// amount is cut, not rounded, so 999999 gives 999 and the thousands picture, and 2500000000 gives
// 2.
TEST(RoomFigures, TakeInUsesWholeUnits) {
    struct Case {
        int64_t amount;
        std::vector<Part> parts;
    };
    const Case cases[] = {
        {999, {{true, "999"}}},
        {999999, {{true, "999"}, {false, "game_play_fj_yl_2.png"}}},
        {1000000, {{true, "1"}, {false, "game_play_fj_yl_3.png"}}},
        {2500000000LL, {{true, "2"}, {false, "game_play_fj_yl_4.png"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(CGameRoomView::takeInParts(c.amount, 0), c.parts) << c.amount;
    // The second argument picks the picture set: with 2 the unit comes from the red pictures,
    // while 0 above gave the yl ones.
    EXPECT_EQ(CGameRoomView::takeInParts(5000, 2)[1].value, "game_play_fj_red_2.png");
}

// A blind keeps its remainder when it is large enough to matter: 1500 is drawn as 1, the unit and
// 500, but 1050 loses its 50 and looks the same as 1000.
TEST(RoomFigures, BlindsHideASmallRemainder) {
    const std::string k = "game_number_mangzhu_qian.png";
    EXPECT_EQ(CGameRoomView::blindParts(500), (std::vector<Part>{{true, "500"}}));
    EXPECT_EQ(CGameRoomView::blindParts(1000), (std::vector<Part>{{true, "1"}, {false, k}}));
    EXPECT_EQ(CGameRoomView::blindParts(1500), (std::vector<Part>{{true, "1"}, {false, k}, {true, "500"}}));
    EXPECT_EQ(CGameRoomView::blindParts(1050), (std::vector<Part>{{true, "1"}, {false, k}}));
}

struct RoomChoice : TableCompFixture {
    void addRoom(int gameId, int level, int people, int sg) {
        GameRoomInfo r;
        r.kind = GameRoomInfo::kNormal;
        r.gameId = gameId;
        r.level = level;
        // The value sg is the gold a tile asks for in the tests below. The id is written twice, as
        // gameId and as eg in the JSON, and both must agree.
        r.json = "{\"people\":" + std::to_string(people) + ",\"xm\":500,\"dm\":1000,\"sg\":" + std::to_string(sg) +
                 ",\"mg\":200000,\"eg\":" + std::to_string(gameId) + "}";
        GameData::getInstance()->addRoomInfo(&r);
    }
    // Looked up afresh on each call, so it turns null as soon as the layer has left the table.
    // Don't keep the pointer across a choice.
    CGameRoomLayer* room() const {
        return dynamic_cast<CGameRoomLayer*>(m_layer->getChildByTag(CGameRoomLayer::kTableTag));
    }
    static std::vector<uint32_t> commands() {
        std::vector<uint32_t> out;
        for (const TableRequest& r : logic()->getSentRequests()) out.push_back(r.command);
        return out;
    }
};

TEST_F(RoomChoice, FiveRoomsShowThreeTilesAndAnUnknownIdOpensSixSeatLevelZero) {
    for (int i = 0; i < 5; ++i) addRoom(100 + i, 1, 6, 1000);
    GameData::getInstance()->normalRoomStatistic();
    // The rooms added are 100 to 104, so 999 matches none and the choice falls back to people 0
    // and level 0.
    m_layer->displayGameRoomLayer(999, true);
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getCurPeople(), 0);
    EXPECT_EQ(room()->getCurLevel(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(room()->getTile(i)->isVisible()) << i;
    EXPECT_EQ(room()->getChildByTag(CGameRoomLayer::kTagNoRoom), nullptr);
    // An empty group shows the label and no tile; the current tab again only remembers it.
    room()->pressLevel(2);
    EXPECT_NE(room()->getChildByTag(CGameRoomLayer::kTagNoRoom), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(room()->getTile(i)->isVisible()) << i;
    // Cleared first, so that the 2 read below can come from the second press alone.
    UserData::getInstance()->setEnterRoom(0);
    room()->pressLevel(2);
    EXPECT_EQ(UserData::getInstance()->getEnterRoom(), 2);
    EXPECT_EQ(room()->getCurLevel(), 2);
}

TEST_F(RoomChoice, AtTheTableTheCurrentTileChangesTableAndAnotherChangesRoom) {
    addRoom(100, 1, 6, 1000);
    addRoom(101, 1, 6, 1000);
    GameData::getInstance()->normalRoomStatistic();
    GameData::getInstance()->setCurRoomGameId(101);
    // Exactly the 1000 that both rooms ask for, so holding just the required amount must be
    // enough.
    logic()->getMyGameInfo().gold = 1000;
    m_layer->displayGameRoomLayer(101, true);
    ASSERT_NE(room(), nullptr);
    // The order of the two tiles is not assumed; the current one is found by its game id.
    CGameRoomView* current = room()->getTile(0)->getGameId() == 101 ? room()->getTile(0) : room()->getTile(1);
    CGameRoomView* other = current == room()->getTile(0) ? room()->getTile(1) : room()->getTile(0);
    EXPECT_TRUE(current->isCurrent());
    EXPECT_TRUE(current->getChildByTag(CGameRoomView::kTagChange)->isVisible());
    EXPECT_FALSE(other->isCurrent());
    EXPECT_TRUE(other->getChildByTag(CGameRoomView::kTagChip)->isVisible());
    current->choose();
    EXPECT_EQ(commands(), std::vector<uint32_t>{4060});
    EXPECT_EQ(room(), nullptr);
    // The first choice closed the layer, so it is opened again to get fresh tiles.
    m_layer->displayGameRoomLayer(101, true);
    ASSERT_NE(room(), nullptr);
    CGameRoomView* again = room()->getTile(0)->getGameId() == 100 ? room()->getTile(0) : room()->getTile(1);
    again->choose();
    // Requests pile up over the whole test: 4060 stays at index 0 and the room change follows at
    // index 1. The size is asserted first because the next lines index into the list.
    ASSERT_EQ(commands().size(), 2u);
    EXPECT_EQ(commands()[1], 107u);
    EXPECT_EQ(logic()->getSentRequests()[1].data.size(), 57u);
    EXPECT_EQ(room(), nullptr);
}

TEST_F(RoomChoice, TooLittleGoldSendsNothing) {
    addRoom(100, 1, 6, 5000);
    GameData::getInstance()->normalRoomStatistic();
    // One short of the 5000 the room asks for.
    logic()->getMyGameInfo().gold = 4999;
    m_layer->displayGameRoomLayer(100, true);
    ASSERT_NE(room(), nullptr);
    room()->getTile(0)->choose();
    EXPECT_TRUE(commands().empty());
    EXPECT_NE(room(), nullptr);
}

// Entered from the room list, the table shows the room choice and waits: no loading, no
// connection, no slot pool, not on the stack of pop-ups. A tile the gold does not cover
// shows the gem dialog and leaves the choice open.
TEST_F(RoomChoice, AnEntryFromTheRoomListWaitsForATile) {
    addRoom(101, 1, 6, 5000);
    addRoom(102, 1, 6, 5000);
    GameData* gd = GameData::getInstance();
    gd->normalRoomStatistic();
    gd->setEnterGameType(0);
    gd->setEntryGameRoom(true);
    gd->setNewHandTeach(false);
    gd->setEnterGameID(101);
    // The gold is set on UserData here, not in the table's own player info as in the tests above.
    // 4999 is again one short.
    UserData::getInstance()->setGold(4999);
    // Checked before entering, so that a null socket afterwards shows the entry itself opened
    // none.
    ASSERT_EQ(SocketWrapper::peekInstance(), nullptr);
    m_layer->enterTable();
    // Lets half a second of scheduled work run, so that a delayed loading or connection would show
    // in the checks below.
    lm::TestKit::advance(0.5);
    ASSERT_NE(room(), nullptr);
    EXPECT_FALSE(room()->getLoginFinished());
    EXPECT_TRUE(m_layer->isInNormalRoom());
    EXPECT_FALSE(m_layer->isLoadingShown());
    EXPECT_TRUE(m_layer->getLayerStack().empty());
    EXPECT_EQ(m_layer->getSlotData(), nullptr);
    EXPECT_EQ(SocketWrapper::peekInstance(), nullptr);
    CGameRoomView* tile = room()->getTile(1);
    ASSERT_TRUE(tile->isVisible());
    ASSERT_TRUE(lm::TestKit::tapNode(tile));
    ASSERT_NE(m_layer->getDialog(), nullptr);
    EXPECT_NE(room(), nullptr);
    EXPECT_TRUE(m_layer->isInNormalRoom());
    EXPECT_FALSE(m_layer->isLoadingShown());
    EXPECT_EQ(gd->getEnterGameID(), 101);
    EXPECT_EQ(SocketWrapper::peekInstance(), nullptr);
}

// The tutorial plays its own hands without the choice.
TEST_F(RoomChoice, TheTutorialSkipsTheChoice) {
    addRoom(101, 1, 6, 0);
    GameData* gd = GameData::getInstance();
    gd->normalRoomStatistic();
    gd->setEnterGameType(0);
    gd->setEntryGameRoom(true);
    // The flag is what differs from the entry test above. The room asks for 0 gold, so a lack of
    // gold cannot explain the missing choice.
    gd->setNewHandTeach(true);
    m_layer->enterTable();
    EXPECT_EQ(room(), nullptr);
    EXPECT_FALSE(m_layer->isInNormalRoom());
}

}  // namespace
