/*
 * Runs the tournament room's pop-ups against made-up replies and reads back the leaderboard, the
 * profile card and the rules. Tests in the room call open() first, because it sets m_room, through
 * which rank() and card() find their nodes. reply() then delivers a message that opens a pop-up or
 * updates the strip, and the checks look at children by tag and at the room's stack of open
 * pop-ups. Picture downloads are followed as requests counted at the web peer and through the
 * notice that makes a row reload. The last test opens the rules on the table layer, which keeps
 * its own stack.
 */
#include <cstdlib>
#include <fstream>

#include "MatchRoomFixture.h"
#include "core/DravoConfig.h"
#include "features/match/MatchRoomHelp.h"
#include "features/match/MatchRoomRank.h"
#include "features/match/MatchRoomUserInfo.h"
#include "lm/ClipNode.h"
#include "lm/Files.h"
#include "lm/ScrollView.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "net/HttpDownLoad.h"
#include "support/TestPictures.h"
#include "table/logic/DravoGameLogic.h"

namespace {

lm::Vec2 mid(lm::Node* n) {
    const lm::Rect b = lm::TestKit::worldBox(n);
    return lm::Vec2(b.getMidX(), b.getMidY());
}

struct MatchPopups : MatchRoomTest {
    MatchRoomRank* rank() const { return dynamic_cast<MatchRoomRank*>(m_room->getChildByTag(10)); }
    MatchRoomUserInfo* card() const { return dynamic_cast<MatchRoomUserInfo*>(m_room->getChildByTag(15)); }
    // The picture requests the web peer got for that user.
    size_t pictureRequests(int userId) const {
        // The request path has to end in this name. The leading slash keeps 1001.jpg from matching
        // 11001.jpg, and the length is compared first because a shorter path would make the start
        // position wrap and compare() throw.
        const std::string path = "/" + std::to_string(userId) + ".jpg";
        size_t n = 0;
        for (const peer::WebPeer::Request& r : web.Received())
            n += r.path.size() >= path.size() && r.path.compare(r.path.size() - path.size(), path.size(), path) == 0;
        return n;
    }
    // The row's node inside its cell, when the row is in sight.
    lm::Node* row(int i) const {
        lm::TableCell* cell = rank()->getTable()->cellAtIndex(i);
        return cell ? cell->getChildByTag(1) : nullptr;
    }
    void open() { m_room = openRoom(); }
    std::vector<int> roomStackOf() const { return roomStack(m_room); }
    MatchRoomLayer* m_room = nullptr;
};

TEST_F(MatchPopups, SixtyPlayersGiveFiftyRowsPlacedByPosition) {
    open();
    reply(topList(60, 51, 1));
    MatchRoomRank* r = rank();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getCurRankPlayer(), 50);
    EXPECT_EQ(r->getTable()->getNumberOfCells(), 50);
    EXPECT_EQ(r->getRow(0).place, 1);
    EXPECT_EQ(r->getRow(49).place, 50);
    // Ids count up from 1000 in list order, so row 49 is user 1049 and 1050 falls past the limit
    // of fifty.
    EXPECT_EQ(r->getListIndxByUserId(1050), -1);  // the 51st player is not listed
    EXPECT_EQ(lm::TestKit::frameNameOf(row(0)->getChildByTag(MatchRoomRank::kRowPlace)), "rank_num_one.png");
    EXPECT_EQ(lm::TestKit::textOf(row(2)->getChildByTag(MatchRoomRank::kRowFirst)), "2,000");
    EXPECT_EQ(lm::TestKit::textOf(row(2)->getChildByTag(MatchRoomRank::kRowGold)), "x2");
    EXPECT_NE(row(1)->getChildByTag(MatchRoomRank::kRowHighlight), nullptr);  // the own row
    EXPECT_EQ(row(2)->getChildByTag(MatchRoomRank::kRowHighlight), nullptr);
    // The pop-up groups the digits of the user's number, while the strip shows the same 12000
    // without a comma.
    EXPECT_EQ(textAt(r->getPanel(), MatchRoomRank::kTagMyNumber), "12,000");
    EXPECT_NE(r->getPanel()->getChildByTag(MatchRoomRank::kTagPlus), nullptr);  // 51
    // The strip follows the reply.
    EXPECT_EQ(textAt(m_room, MatchRoomLayer::kTagWinCount), "12000");
    EXPECT_EQ(textAt(m_room, MatchRoomLayer::kTagPlace), "51");
    EXPECT_TRUE(m_room->getChildByTag(MatchRoomLayer::kTagPlus)->isVisible());
}

TEST_F(MatchPopups, PlaceFiftyHasNoPlusAndAReplyWhileOpenUpdatesTheStripOnly) {
    open();
    reply(topList(5, 50, -1, "x"));
    MatchRoomRank* first = rank();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPanel()->getChildByTag(MatchRoomRank::kTagPlus), nullptr);
    EXPECT_FALSE(m_room->getChildByTag(MatchRoomLayer::kTagPlus)->isVisible());
    // Text that is not a number is shown as sent instead of turning into 0.
    EXPECT_EQ(textAt(first->getPanel(), MatchRoomRank::kTagMyNumber), "x");
    reply(topList(5, 77, -1, "3000"));
    // The same pointer and a stack with one entry: the second reply neither rebuilt the
    // leaderboard nor stacked another.
    EXPECT_EQ(rank(), first);
    EXPECT_EQ(roomStackOf(), std::vector<int>{10});
    EXPECT_EQ(textAt(m_room, MatchRoomLayer::kTagPlace), "77");
    EXPECT_EQ(textAt(m_room, MatchRoomLayer::kTagWinCount), "3000");
    // A profile reply while the leaderboard is open opens nothing.
    reply(userInfo(kUserId));
    EXPECT_EQ(card(), nullptr);
    // A failed reply: a toast, the strip unchanged.
    reply(R"({"type":"getTopListRsp","succ":1,"emsg":"busy"})");
    EXPECT_EQ(toastText(), "busy");
    EXPECT_EQ(textAt(m_room, MatchRoomLayer::kTagPlace), "77");
}

TEST_F(MatchPopups, EachRowAsksForItsPictureOncePerPopup) {
    open();
    reply(topList(60, 8));
    MatchRoomRank* r = rank();
    lm::TableView* table = r->getTable();
    table->setContentOffset(table->minContainerOffset());  // to the end
    table->setContentOffset(lm::Vec2(0, 0));               // and back
    table->setContentOffset(table->minContainerOffset());
    ASSERT_TRUE(runUntil([&] { return pictureRequests(1049) > 0; }, 20));
    // The wait above ends with the request for the last row. This one has a condition that is
    // never met, so it runs its full time and lets a late duplicate arrive before the counts are
    // read.
    runUntil([] { return false; }, 1);
    // Rows seen twice ask once, built-in heads (faces 1, 2) too; rows never seen and players past
    // the fiftieth not at all.
    for (int id : {1000, 1001, 1002, 1047, 1048, 1049}) EXPECT_EQ(pictureRequests(id), 1u) << id;
    // Row 25 never came into sight, as the offset jumps from one end of the list to the other.
    EXPECT_EQ(pictureRequests(1025), 0u);
    EXPECT_EQ(pictureRequests(1050), 0u);
}

TEST_F(MatchPopups, ADownloadReloadsItsRowOnly) {
    open();
    reply(topList(20, 8));
    MatchRoomRank* r = rank();
    lm::TableView* table = r->getTable();
    // Moves the list in steps of 40 until rows 6 and 7 are both in sight, since a row outside the
    // view has no cell to compare.
    for (float y = table->minContainerOffset().y; y <= 0 && !(row(6) && row(7)); y += 40)
        table->setContentOffset(lm::Vec2(0, y));
    ASSERT_NE(row(7), nullptr);
    ASSERT_NE(row(6), nullptr);
    // Held, so a new row cannot take the old one's address and pass for it.
    lm::Node* seven = row(7);
    lm::Node* six = row(6);
    seven->retain();
    six->retain();
    // Row 7's player (face 7: no built-in head) now has a picture.
    std::ofstream(DravoConfig::getLocalUserImagePath(1007), std::ios::binary) << testpictures::Png();
    // The temporary stream above closes at the end of its statement, so the picture is written out
    // before the notice for user 1007 is dispatched.
    MsgControl::getInstance()->dispatchProtocol(new CCProtocol(CCProtocol::kJson, HttpDownLoad::kNotice, 1007));
    drainQueue();
    EXPECT_NE(row(7), seven);
    EXPECT_EQ(row(6), six);
    EXPECT_NE(dynamic_cast<lm::ClipNode*>(row(7)->getChildByTag(MatchRoomRank::kRowHead)), nullptr);
    lm::Node* now = row(7);
    MsgControl::getInstance()->dispatchProtocol(new CCProtocol(CCProtocol::kJson, HttpDownLoad::kNotice, 4242));
    drainQueue();
    EXPECT_EQ(row(7), now);
    seven->release();
    six->release();
    (void)r;
}

TEST_F(MatchPopups, ProfileShowsTheOwnCard) {
    open();
    // The literals are split because a hex escape takes in every hex digit after it: \x9A followed
    // by 55, or \x88 followed by the a of "all", would read as one longer escape. The card shows
    // what lies between the first two marks, 55%.
    reply(userInfo(kUserId,
                   "Rate\xEF\xBC\x9A"
                   "55%\xEF\xBC\x88"
                   "all\xEF\xBC\x89",
                   R"([{"cupId":5,"name":"Five"},{"cupId":0,"name":"None"}])"));
    MatchRoomUserInfo* c = card();
    ASSERT_NE(c, nullptr);
    lm::Node* panel = c->getPanel();
    EXPECT_EQ(textAt(panel, MatchRoomUserInfo::kTagWinRate), "55%");
    EXPECT_EQ(lm::TestKit::frameNameOf(panel->getChildByTag(MatchRoomUserInfo::kTagFirstCup)), "game_cup_cup_s_05.png");
    // A cup id of 0 and a third cup that the reply lacks both show the off picture.
    EXPECT_EQ(lm::TestKit::frameNameOf(panel->getChildByTag(MatchRoomUserInfo::kTagFirstCup + 1)),
              "game_cup_cup_s_off.png");
    EXPECT_EQ(lm::TestKit::frameNameOf(panel->getChildByTag(MatchRoomUserInfo::kTagFirstCup + 2)),
              "game_cup_cup_s_off.png");
    EXPECT_EQ(lm::TestKit::frameNameOf(panel->getChildByTag(MatchRoomUserInfo::kTagTitle)), "user_ch_2.png");
    // Face 7 without a cached picture: the gender's head (gender 1).
    EXPECT_EQ(lm::TestKit::frameNameOf(panel->getChildByTag(MatchRoomUserInfo::kTagHead)), "lobby_head_3.png");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(textAt(panel, MatchRoomUserInfo::kTagFirstCount + i), std::to_string(i + 1));
    // A tap inside stays; one outside closes.
    lm::TestKit::tap(mid(panel));
    EXPECT_EQ(card(), c);
    lm::TestKit::tap(lm::Vec2(2, 2));
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(roomStackOf().empty());
}

TEST_F(MatchPopups, ProfileWithoutCupsAndAnotherUsersReply) {
    open();
    reply(userInfo(kUserId + 1));
    EXPECT_EQ(card(), nullptr);  // another user's late reply
    // The same pieces in another order: the bracketed part now comes before the mark ahead of 55%,
    // so the rate is not cut out and the card shows the whole text.
    reply(userInfo(kUserId,
                   "Rate\xEF\xBC\x88"
                   "all\xEF\xBC\x89\xEF\xBC\x9A"
                   "55%"));
    ASSERT_NE(card(), nullptr);
    lm::Node* panel = card()->getPanel();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lm::TestKit::frameNameOf(panel->getChildByTag(MatchRoomUserInfo::kTagFirstCup + i)),
                  "game_cup_cup_s_off.png");
    EXPECT_EQ(textAt(panel, MatchRoomUserInfo::kTagWinRate),
              "Rate\xEF\xBC\x88"
              "all\xEF\xBC\x89\xEF\xBC\x9A"
              "55%");
}

TEST_F(MatchPopups, RulesShowThePicturesTopFirst) {
    open();
    for (int height : {200, 600}) {
        // A rules picture of that height, found before the shipped one.
        const std::string dir = lm::Files::instance().getWritablePath() + "rules" + std::to_string(height) + "/";
        ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
        std::string png = testpictures::Png();
        // Bytes 20 to 23 of a PNG hold the height, high byte first, so these two are its low
        // bytes: 600 is 0x0258 and gives 02 and 58.
        png[22] = static_cast<char>(height >> 8);
        png[23] = static_cast<char>(height & 0xff);
        std::ofstream(dir + "game_match_help.png", std::ios::binary) << png;
        lm::Files::instance().setSearchPaths({dir});
        m_room->displayHelp();
        auto* help = dynamic_cast<MatchRoomHelp*>(m_room->getChildByTag(20));
        ASSERT_NE(help, nullptr);
        m_room->displayHelp();  // a second open does nothing
        EXPECT_EQ(m_room->getChildByTag(20), help);
        EXPECT_EQ(roomStackOf(), std::vector<int>{20});
        auto* view = dynamic_cast<lm::ScrollView*>(help->getPanel()->getChildByTag(MatchRoomHelp::kTagScroll));
        ASSERT_NE(view, nullptr);
        // This offset puts the picture's top at the top of the view: 318 - 200 = 118 for a picture
        // shorter than the view, 318 - 600 = -282 for a taller one.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, 318.0f - height) << height;
        help->close();
        EXPECT_EQ(m_room->getChildByTag(20), nullptr);
        EXPECT_TRUE(roomStackOf().empty());
    }
    // The Files instance is shared, so the search path is put back for the tests that follow.
    lm::Files::instance().setSearchPaths({});
}

TEST_F(MatchPopups, RulesAtTheTableLeaveItsList) {
    EventController::getInstance()->enterMatchGame(30, false);
    // The table is looked up after a frame has run, which lets the change to the game scene take
    // place.
    lm::TestKit::frame();
    auto* table = dynamic_cast<DravoGameLayer*>(game()->getChildByTag(GameScene::kTableTag));
    ASSERT_NE(table, nullptr);
    table->displayMatchHelp();
    auto* help = dynamic_cast<MatchRoomHelp*>(table->getChildByTag(128));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getName(), "MatchGameHelp");
    EXPECT_EQ(help->getLocalZOrder(), 132);
    ASSERT_FALSE(table->getLayerStack().empty());
    EXPECT_EQ(table->getLayerStack().back(), 128);
    help->close();
    EXPECT_EQ(table->getChildByTag(128), nullptr);
    for (int tag : table->getLayerStack()) EXPECT_NE(tag, 128);
}

}  // namespace
