/*
 * Opens the ranking dialog through the hub, feeds it lists and checks the rows, tags and outgoing
 * requests that result. Lists reach the dialog in two ways: RankTest leaves its requests
 * unanswered and the tests push replies in with Deliver, while RankServedTest has the scripted
 * peer answer the top list itself. TopList and Cups build those replies as JSON text. Row 0 of the
 * table is the header, so entry i of a reply is row i + 1 and n entries make n + 1 cells.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lobby/dialogs/CupRow.h"
#include "lobby/dialogs/FriendInfoLayer.h"
#include "lobby/dialogs/RankLayer.h"
#include "lobby/dialogs/SkillHelpLayer.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

// "getTopListRsp" of n players from id first (faces 0: no stored picture, so each is asked for).
std::string TopList(int topId, int n, int first = 1000, int myPlace = 0) {
    // Places start at 90 so that they cannot be mistaken for positions in the list: the fourth
    // entry has place 93, yet its badge is expected to read 4. myPlace feeds the header, where 0
    // is expected to show as "50+" and 7 as "7".
    std::string rows;
    for (int i = 0; i < n; ++i) {
        if (i) rows += ",";
        rows += R"({"userId":)" + std::to_string(first + i) + R"(,"nickname":"P)" + std::to_string(i) +
                R"(","gender":0,"faceid":0,"country_id":1,"place":)" + std::to_string(90 + i) +
                R"(,"extInfo1":"1234567","extInfo2":"7","title":{"id":1,"name":"T"}})";
    }
    return R"({"type":"getTopListRsp","succ":0,"topId":)" + std::to_string(topId) + R"(,"myNumber":"5000","myPlace":)" +
           std::to_string(myPlace) + R"(,"title":"Me","list":[)" + rows + "]}";
}

std::string Cups(int n, int grade, int cupNum, int gold, int gem) {
    // goldAward and gemAward are the waiting reward that decides the header button; the gold of
    // 1000 inside a row is a field of that cup and has no part in it. Ids run from 500, so the
    // 51st cup is 550.
    std::string rows;
    for (int i = 0; i < n; ++i) {
        if (i) rows += ",";
        rows += R"({"ID":)" + std::to_string(500 + i) +
                R"(,"Name":"C","Description":"d","gem":0,"gold":1000,)"
                R"("count":1,"grade":)" +
                std::to_string(grade) + R"(,"nextCount":3,"status":0,"skill":2})";
    }
    return R"({"type":"getCupInfoRsp","succ":0,"skill":1,"cupNum":)" + std::to_string(cupNum) + R"(,"goldAward":)" +
           std::to_string(gold) + R"(,"gemAward":)" + std::to_string(gem) + R"(,"cups":[)" + rows + "]}";
}

class RankTest : public lobbytest::LobbyDialogTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        // An empty vector means no reply: the request is still recorded and can be counted, but no
        // list arrives behind the test's back to replace a delivered one.
        auto none = [](const std::string&) { return std::vector<std::string>{}; };
        for (const char* type : {"getCupInfoReq", "getTopListReq", "getUserInfoReq", "getEventNotifyReq"})
            peer.On(type, none);
    }
    // Looked up by tag at each call instead of being kept, so it turns null once the dialog has
    // left the hub, and Table() and Row() pass that null on.
    RankLayer* Rank() const { return dynamic_cast<RankLayer*>(hub->getChildByTag(LobbyLayer::kTagRank)); }
    lm::TableView* Table() const { return Rank() ? Rank()->getTable() : nullptr; }
    // Gives the content node, the child with tag 1 of the cell. An index without a cell gives
    // null, so a row outside the view has to be scrolled in before it is read.
    lm::Node* Row(int i) const {
        lm::TableCell* cell = Table() ? Table()->cellAtIndex(i) : nullptr;
        return cell ? cell->getChildByTag(1) : nullptr;
    }
    // Scrolls from the top to the bottom a row at a time, then back to the top.
    void ScrollThrough() const {
        // The offset is most negative at the top of the list and 0 at the bottom, so y climbs by
        // one cell height a step. The loop ends before 0, which is why 0 is set separately to
        // bring in the last row.
        lm::TableView* t = Table();
        for (float y = t->minContainerOffset().y; y < 0; y += RankLayer::kCellHeight) t->setContentOffset({0, y});
        t->setContentOffset({0, 0});
        t->setContentOffset(t->minContainerOffset());
    }
    void ScrollToEnd() const { Table()->setContentOffset({0, 0}); }
    size_t PictureRequests() const {
        // The count runs over the whole test and is not reset by a new list, so later expectations
        // add to earlier ones.
        size_t n = 0;
        for (const peer::WebPeer::Request& r : web.Received())
            if (r.path.find("/static/") != std::string::npos) ++n;
        return n;
    }
    // Every node under root whose tag is above the head tags' base.
    static void HighTags(lm::Node* root, std::vector<int>& out) {
        // Head tags are made from user ids (1000 gives 1300), so another node with a tag above the
        // base could be taken for a player's head. The root's own tag is not looked at.
        for (lm::Node* c : root->getChildren()) {
            if (c->getTag() > RankLayer::kTagHead0) out.push_back(c->getTag());
            HighTags(c, out);
        }
    }
};

// The server answers each top list with 60 players from id 1000, the user unplaced.
class RankServedTest : public RankTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        // The base script goes first: it registers a silent handler for getTopListReq, and the one
        // registered after it has to be the one that counts. Echoing topId lets the same handler
        // serve lists 1 and 3.
        RankTest::Script(peer);
        peer.On("getTopListReq", [](const std::string& request) {
            return std::vector<std::string>{TopList(std::stoi(Json(request).str("topId")), 60, 1000, 0)};
        });
    }
};

TEST_F(RankServedTest, TheRichListAndTheSkillListComeFromTheServer) {
    hub->enterRankLayer(1);
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return Table() && Table()->getNumberOfCells() == 61;
    }));
    EXPECT_EQ(TestKit::textOf(Row(0)->getChildByTag(2)), "50+");
    EXPECT_EQ(TestKit::findByTag(Row(1), RankLayer::headTag(1000)) != nullptr, true);
    // The skill tab asks for list 3; back on the rich tab nothing is asked again.
    Rank()->initTopMenu(2);
    ASSERT_TRUE(TickUntilRequests("getTopListReq", 2));
    EXPECT_EQ(Json(RequestsOf("getTopListReq")[1]).str("topId"), "3");
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return Rank()->getTopIndex() == 2;
    }));
    Rank()->initTopMenu(1);
    Flush();
    EXPECT_EQ(RequestsOf("getTopListReq").size(), 2u);
    EXPECT_EQ(Table()->getNumberOfCells(), 61);
}

TEST_F(RankTest, OpeningTheRichListAsksForItAndTheCupsTwice) {
    hub->enterRankLayer(1);
    ASSERT_NE(Rank(), nullptr);
    EXPECT_EQ(hub->getLayerStack(), std::deque<int>{LobbyLayer::kTagRank});
    ASSERT_TRUE(TickUntilRequests("getTopListReq", 1));
    ASSERT_TRUE(TickUntilRequests("getCupInfoReq", 2));
    // The waits above prove only that enough requests came. The exact sizes after Flush also catch
    // one too many.
    Flush();
    EXPECT_EQ(RequestsOf("getTopListReq").size(), 1u);
    EXPECT_EQ(Json(RequestsOf("getTopListReq")[0]).str("topId"), "1");
    EXPECT_EQ(RequestsOf("getCupInfoReq").size(), 2u);
    EXPECT_EQ(Rank()->getPage(), 1);
}

TEST_F(RankTest, RichRowsCarryBadgesByRowAndAskEachPictureOncePerLoad) {
    addFrame("rank_num_one.png", 30, 30);
    addFrame("rank_num_two.png", 30, 30);
    addFrame("rank_num_three.png", 30, 30);
    addFrame("rank_num_bg.png", 30, 30);
    hub->enterRankLayer(1);
    Deliver("getTopListRsp", TopList(1, 60, 1000, 0));
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->getNumberOfCells(), 61);
    lm::Node* header = Row(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(TestKit::textOf(header->getChildByTag(2)), "50+");
    const char* badges[] = {"rank_num_one.png", "rank_num_two.png", "rank_num_three.png", "rank_num_bg.png"};
    // Rows 1 to 3 have a badge picture of their own; from row 4 the common background is used with
    // the number written on it.
    for (int i = 1; i <= 4; ++i) {
        // The view holds three rows and a part: the fourth after a scroll of two.
        if (i == 4) Table()->setContentOffset({0, Table()->minContainerOffset().y + 2 * RankLayer::kCellHeight});
        ASSERT_NE(Row(i), nullptr) << i;
        EXPECT_EQ(TestKit::frameNameOf(TestKit::findByName(Row(i), "badge")), badges[i - 1]) << i;
    }
    EXPECT_EQ(TestKit::textOf(TestKit::findByName(Row(4), "badge")->getChildByTag(1)), "4");
    // Scrolling all the rows in and back: each entry asked for once.
    ScrollThrough();
    ScrollThrough();
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return PictureRequests() >= 60;
    }));
    // The extra ticks give a repeated request time to show up, since the wait stops as soon as 60
    // is reached.
    Tick(5);
    EXPECT_EQ(PictureRequests(), 60u);
    // A new load asks again.
    Deliver("getTopListRsp", TopList(1, 3, 1000, 7));
    EXPECT_EQ(TestKit::textOf(Row(0)->getChildByTag(2)), "7");
    // 63 is the earlier 60 plus the three new entries. Their ids, 1000 to 1002, were all asked for
    // before, so the total shows that the once-only rule ends with the load.
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return PictureRequests() >= 63;
    }));
}

TEST_F(RankTest, TheTopUserIdOpensItsCardWithNoButton) {
    hub->enterRankLayer(2);
    Deliver("getTopListRsp", TopList(3, 1, INT_MAX));
    lm::MenuItem* head = dynamic_cast<lm::MenuItem*>(TestKit::findByName(Row(1), "head"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getTag(), -1);  // id + 300 does not fit
    // The tag of -1 carries no id, so the tap has to find the user by another way: INT_MAX must
    // arrive whole in the card and in the request it sends.
    head->activate();
    FriendInfoLayer* card = dynamic_cast<FriendInfoLayer*>(hub->getChildByTag(LobbyLayer::kTagRankFriendInfo));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUserId(), INT_MAX);
    EXPECT_EQ(card->getUpLayer(), Rank());
    EXPECT_EQ(TestKit::findByTag(card, FriendInfoLayer::kTagRemove), nullptr);
    EXPECT_EQ(hub->getLayerStack(), (std::deque<int>{LobbyLayer::kTagRank, LobbyLayer::kTagRankFriendInfo}));
    ASSERT_TRUE(TickUntilRequests("getUserInfoReq", 1));
    EXPECT_EQ(Json(RequestsOf("getUserInfoReq")[0]).str("friendUserID"), std::to_string(INT_MAX));
    // A small id keeps its tag.
    EXPECT_EQ(RankLayer::headTag(1000), 1300);
}

TEST_F(RankTest, CupRowsCapStarsAndShareTheirOwnCupWithoutOpeningCards) {
    // The star count is held to 0 through 5, so a negative grade draws none and a huge one cannot
    // run past the star tags.
    EXPECT_EQ(CupRow::starsFor(INT_MAX), 5);
    EXPECT_EQ(CupRow::starsFor(0), 0);
    EXPECT_EQ(CupRow::starsFor(-3), 0);
    EXPECT_EQ(CupRow::starsFor(2), 2);
    hub->enterRankLayer(0);
    Deliver("getCupInfoRsp", Cups(52, INT_MAX, 3, 0, 0));
    ASSERT_EQ(Table()->getNumberOfCells(), 53);
    ScrollToEnd();
    lm::Node* row51 = Row(51);
    ASSERT_NE(row51, nullptr);
    for (int k = 0; k < CupRow::kMaxStars; ++k) EXPECT_NE(row51->getChildByTag(CupRow::kTagFullStar0 + k), nullptr);
    EXPECT_EQ(row51->getChildByTag(CupRow::kTagFullStar0 + CupRow::kMaxStars), nullptr);
    std::vector<int> high;
    HighTags(Rank(), high);
    // The streamed front() is evaluated only when the expectation fails, that is when high has an
    // element, so it is not called on an empty vector.
    EXPECT_TRUE(high.empty()) << high.front();
    // The 51st cup's row: no tag fits, its button still shares cup 51.
    lm::Menu* share = nullptr;
    for (lm::Node* c : row51->getChildren())
        if ((share = dynamic_cast<lm::Menu*>(c))) break;
    ASSERT_NE(share, nullptr);
    lm::MenuItem* item = dynamic_cast<lm::MenuItem*>(share->getChildren()[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), -1);
    // Only the growth of the count matters, so publish calls made earlier do not disturb the
    // check.
    const size_t before = JavaCalls("publish");
    item->activate();
    ASSERT_EQ(JavaCalls("publish"), before + 1);
    // Index 49 gets the last share tag, 299. One more would be 300, where the head tags begin, so
    // index 50 gets -1 instead.
    EXPECT_EQ(RankLayer::shareTag(49), 299);
    EXPECT_EQ(RankLayer::shareTag(50), -1);
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagRankFriendInfo), nullptr);
}

TEST_F(RankTest, TheHeaderButtonWorksOnlyWithARewardWaiting) {
    struct Case {
        int cups, gold, gem;
        bool button;
        const char* caption;
    };
    // A gold or gem award alone makes the button live. The "got" caption needs cups and no award
    // left: {2, 0, 0} shows it, while {0, 0, 0} keeps the "get" caption on an inert node.
    const std::vector<Case> cases = {
        {0, 0, 0, false, "shop_everyday_get"},
        {2, 0, 0, false, "rank_award_got"},
        {2, 100, 0, true, "shop_everyday_get"},
        {0, 0, 5, true, "shop_everyday_get"},
    };
    hub->enterRankLayer(0);
    for (const Case& c : cases) {
        Deliver("getCupInfoRsp", Cups(1, 1, c.cups, c.gold, c.gem));
        lm::Node* collect = Row(0)->getChildByTag(RankLayer::kTagCollect);
        ASSERT_NE(collect, nullptr);
        // Both states use the same tag, so the node's type tells them apart: a Menu can be tapped,
        // anything else is a plain picture.
        EXPECT_EQ(dynamic_cast<lm::Menu*>(collect) != nullptr, c.button) << c.cups << c.gold << c.gem;
        EXPECT_NE(TestKit::dump(collect).find(Text(c.caption)), std::string::npos) << c.caption;
    }
}

TEST_F(RankTest, HelpTwiceOpensOnePopUpAndCloseLeavesTheHub) {
    hub->enterRankLayer(0);
    RankLayer* rank = Rank();
    lm::Node* help = TestKit::findByTag(rank, RankLayer::kTagHelp);
    ASSERT_NE(help, nullptr);
    rank->menuCallBack(help);
    rank->menuCallBack(help);
    size_t pops = 0;
    for (lm::Node* c : rank->getChildren())
        if (dynamic_cast<SkillHelpLayer*>(c)) ++pops;
    EXPECT_EQ(pops, 1u);
    SkillHelpLayer* pop = dynamic_cast<SkillHelpLayer*>(rank->getChildByTag(RankLayer::kTagSkillHelp));
    ASSERT_NE(pop, nullptr);
    EXPECT_NE(TestKit::dump(pop).find(Text("lobby_skill_help_dis")), std::string::npos);
    pop->close();
    EXPECT_EQ(rank->getChildByTag(RankLayer::kTagSkillHelp), nullptr);
    Deliver("getCupInfoRsp", R"({"type":"getCupInfoRsp","succ":1,"emsg":"busy"})");
    EXPECT_EQ(ToastText(), "busy");
    // The rank pointer is not used after this call; the checks go through the hub, which must have
    // lost both the child and its stack entry.
    rank->dismiss();
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagRank), nullptr);
    EXPECT_TRUE(hub->getLayerStack().empty());
}

}  // namespace
