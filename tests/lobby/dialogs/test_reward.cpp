/*
 * Opens the reward dialog through the hub and follows its task, VIP and high-VIP pages from the
 * server's lists to the rows, and from a button back to the request it sends. The peer's own
 * replies fill the dialog unless a fixture's Script overrides them or a test pushes a list in with
 * Deliver. Task buttons are found by tags made from the task's index, and the same tags tell
 * itemMenuCallBack what to claim, so several tests guard their range. As row 0 is the header, task
 * index i sits in row i + 1.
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
#include "lobby/dialogs/RewardLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "peer/lobby/LobbyReplies.h"
#include "protocol/GetHVIPAwardInfoRsp.h"
#include "protocol/GetVIPAwardInfoRsp.h"
#include "utils/GoldFallLayer.h"
#include "utils/WaitingLayer.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

// "getTaskInfoRsp" of n tasks with ids from 11, every award ready and unclaimed.
std::string Tasks(int n) {
    // The id follows from the index, so a claim shows which row it came from: index 0 sends 11 and
    // index 51 sends 62. With fs 1 and gs 0 each row has a live claim button.
    std::string rows;
    for (int i = 0; i < n; ++i) {
        if (i) rows += ",";
        rows += R"({"name":"T","des":"d","taskId":)" + std::to_string(11 + i) +
                R"(,"gold":"100","gem":0,"nums":5,"ct":5,"fs":1,"gs":0,"tt":2,"gc":0,"ut":0})";
    }
    return R"({"type":"getTaskInfoRsp","succ":0,"list":[)" + rows + "]}";
}

std::string Task(int fs, int gs, int tt) {
    // The counts stay fixed so that tt alone decides the progress shown: with tt 2 it is ct,
    // "(6/10)", and with tt 1 it is "(4/10)", which is ct 6 less gc 2.
    return R"({"type":"getTaskInfoRsp","succ":0,"list":[{"name":"Play","des":"hands","taskId":7,"gold":"2500",)"
           R"("gem":0,"nums":10,"ct":6,"fs":)" +
           std::to_string(fs) + R"(,"gs":)" + std::to_string(gs) + R"(,"tt":)" + std::to_string(tt) +
           R"(,"gc":2,"ut":0}]})";
}

std::string Vip(int curr, int goldAward, int gemAward, int levels) {
    // With levels 0 the list is empty but the reply still succeeds, which is the case the dialog
    // treats as not yet loaded.
    std::string rows;
    for (int i = 0; i < levels; ++i)
        rows += std::string(i ? "," : "") + R"({"name":"V","gem":20,"gold":3000,"monthAmount":100,"uvg":2})";
    return R"({"type":"getVIPAwardInfoRsp","succ":0,"goldAward":)" + std::to_string(goldAward) + R"(,"gemAward":)" +
           std::to_string(gemAward) + R"(,"tips":"t","currVIP":)" + std::to_string(curr) +
           R"(,"nextVIP":3,"moreAmount":60,"vipInfo":[)" + rows + "]}";
}

std::string HVip(int isGemVip, int goldAward, int maxAmount) {
    // Holds a single level. A maxAmount of 0 stands for a level without an upper limit, not for a
    // limit of zero.
    return R"({"type":"getHVIPAwardInfoRsp","succ":0,"goldAward":)" + std::to_string(goldAward) +
           R"(,"gemAward":0,"isGemVIP":)" + std::to_string(isGemVip) +
           R"(,"tips":"h","hvipinfo":[{"name":"G","gem":0,"gold":8000,"minAmount":1000,"maxAmount":)" +
           std::to_string(maxAmount) + "}]}";
}

// Every text under a node, in tree order.
void Texts(const lm::Node* n, std::vector<std::string>& out) {
    if (!n) return;
    const std::string t = TestKit::textOf(n);
    if (!t.empty()) out.push_back(t);
    for (const lm::Node* c : n->getChildren()) Texts(c, out);
}
bool HasText(const lm::Node* n, const std::string& text) {
    // The whole text has to match, so "5000" is not found inside a longer number. A null node has
    // no texts and gives false, so a check that a text is absent also passes when the row is
    // missing; pair it with one that expects a text.
    std::vector<std::string> all;
    Texts(n, all);
    for (const std::string& t : all)
        if (t == text) return true;
    return false;
}

class RewardTest : public lobbytest::LobbyDialogTest {
protected:
    // The return's reply would open the rate-me dialog over everything.
    void Script(peer::LobbyPeer& peer) override {
        // Other requests keep the peer's standard answers, among them three tasks and one VIP
        // level, which the cell counts of 4 and 2 below rely on.
        auto none = [](const std::string&) { return std::vector<std::string>{}; };
        for (const char* type : {"getEventNotifyReq", "returnToTheLobbyReq"}) peer.On(type, none);
    }
    RewardLayer* Reward() const { return dynamic_cast<RewardLayer*>(hub->getChildByTag(LobbyLayer::kTagRewardDialog)); }
    lm::TableView* Table() const { return Reward() ? Reward()->getTable() : nullptr; }
    lm::Node* Row(int i) const {
        lm::TableCell* cell = Table() ? Table()->cellAtIndex(i) : nullptr;
        return cell ? cell->getChildByTag(1) : nullptr;
    }
    // The cell count also tells the pages apart: 4 is the header with three tasks, 2 the header
    // with one VIP level. Waiting for it shows that the reply has arrived and been laid out.
    bool TableOf(int cells) {
        return lobbytest::WaitFor([&] {
            Tick();
            return Table() && Table()->getNumberOfCells() == cells;
        });
    }
    // The reward dialog on page 0 with the peer's three tasks listed.
    void OpenTasks() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // still runs on after a dialog that did not open.
        hub->enterRewardLayer(0);
        ASSERT_NE(Reward(), nullptr);
        ASSERT_TRUE(TableOf(4));
    }
};

// The server answers the VIP list with no level.
class RewardNoLevelsTest : public RewardTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        // The base handlers are registered first, and then the VIP list alone is replaced.
        RewardTest::Script(peer);
        peer.On("getVIPAwardInfoReq", [](const std::string&) { return std::vector<std::string>{Vip(0, 0, 0, 0)}; });
    }
};

TEST_F(RewardTest, OpeningOnTheVipPageAsksForTheTasksThenTheVipList) {
    hub->enterRewardLayer(1);
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->getPage(), 1);
    EXPECT_EQ(hub->getLayerStack(), std::deque<int>{LobbyLayer::kTagRewardDialog});
    EXPECT_TRUE(WaitingLayer::getInstance()->isShown());
    ASSERT_TRUE(TickUntilRequests("getVIPAwardInfoReq", 1));
    std::vector<std::string> order;
    // Other requests may come in between, so just the two list requests are kept before their
    // order is compared.
    for (const std::string& r : Requests()) {
        const std::string type = peer::LobbyPeer::TypeOf(r);
        if (type == "getTaskInfoReq" || type == "getVIPAwardInfoReq") order.push_back(type);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"getTaskInfoReq", "getVIPAwardInfoReq"}));
    // The VIP page: its header and the peer's one level.
    ASSERT_TRUE(TableOf(2));
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    EXPECT_EQ(TestKit::textOf(Row(0)->getChildByTag(RewardLayer::kRowTips)), "VIP tips");
}

TEST_F(RewardTest, AVipListWithLevelsIsAskedForOnceOverPagesOneZeroOne) {
    hub->enterRewardLayer(1);
    ASSERT_TRUE(TableOf(2));
    Reward()->initTopMenu(0);
    ASSERT_TRUE(TableOf(4));
    Reward()->initTopMenu(1);
    // Read without waiting: the levels must still be held from the first visit, so the header and
    // one level are there at once.
    EXPECT_EQ(Table()->getNumberOfCells(), 2);
    Flush();
    EXPECT_EQ(RequestsOf("getVIPAwardInfoReq").size(), 1u);
    EXPECT_EQ(RequestsOf("getTaskInfoReq").size(), 1u);
}

TEST_F(RewardNoLevelsTest, AnEmptyVipListIsAskedForOnEveryVisit) {
    hub->enterRewardLayer(1);
    // One cell is the header alone, which shows that the empty reply has been handled before the
    // page is left.
    ASSERT_TRUE(TableOf(1));
    Reward()->initTopMenu(0);
    ASSERT_TRUE(TableOf(4));
    Reward()->initTopMenu(1);
    ASSERT_TRUE(TickUntilRequests("getVIPAwardInfoReq", 2));
}

TEST_F(RewardTest, ATaskClaimSetsTheTotalsRainsTheGoldAndAsksForTheTasksAgain) {
    OpenTasks();
    Flush();
    // Taken after Flush, so the requests of the opening are already in the number and the next one
    // can only come from the claim.
    const size_t asked = RequestsOf("getTaskInfoReq").size();
    // The peer's first task is ready: its button claims task 11.
    lm::Node* item = TestKit::findByTagPath(Row(1), {RewardLayer::taskTag(0), RewardLayer::taskTag(0)});
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(TestKit::tapNode(item));
    ASSERT_TRUE(TickUntilRequests("receiveTaskAwardReq", 1));
    EXPECT_EQ(Json(RequestsOf("receiveTaskAwardReq")[0]).str("taskId"), "11");
    // The list is asked for again once the claim's reply is handled, so this wait also makes the
    // totals below ready to read.
    ASSERT_TRUE(TickUntilRequests("getTaskInfoReq", asked + 1));
    UserData* user = UserData::getInstance();
    // The total is larger than 32 bits can hold, so it would come out wrong if it passed through
    // an int on the way.
    EXPECT_EQ(user->getGold(), 12345678901LL);
    EXPECT_EQ(user->getGem(), peer::LobbyReplies::kGem);
    ASSERT_TRUE(GoldFallLayer::getInstance()->isShown());
    EXPECT_EQ(TestKit::textOf(TestKit::findByTagPath(nullptr, {GoldFallLayer::kTag, GoldFallLayer::kAmountTag})),
              "+5,000");
}

// The server's claim won no gold.
class RewardNoGoldTest : public RewardTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        RewardTest::Script(peer);
        peer.On("receiveTaskAwardReq", [](const std::string&) {
            return std::vector<std::string>{
                R"({"type":"receiveTaskAwardRsp","succ":0,"gold":"70","gem":3,"addGold":0,"addGem":0})"};
        });
    }
};

TEST_F(RewardNoGoldTest, AClaimOfNoGoldStillRainsAndAsksAgain) {
    OpenTasks();
    Flush();
    const size_t asked = RequestsOf("getTaskInfoReq").size();
    // The reply gives 70 gold and 3 gems as totals with nothing added. The user must end with
    // exactly these, and the shower shows "+0" instead of being left out.
    ASSERT_TRUE(TestKit::tapNode(TestKit::findByTagPath(Row(1), {RewardLayer::taskTag(0), RewardLayer::taskTag(0)})));
    ASSERT_TRUE(TickUntilRequests("getTaskInfoReq", asked + 1));
    EXPECT_EQ(UserData::getInstance()->getGold(), 70);
    EXPECT_EQ(UserData::getInstance()->getGem(), 3);
    EXPECT_EQ(TestKit::textOf(TestKit::findByTagPath(nullptr, {GoldFallLayer::kTag, GoldFallLayer::kAmountTag})), "+0");
}

TEST_F(RewardTest, TheLastOfFiftyTwoTasksClaimsItselfNeverTheVipAward) {
    OpenTasks();
    Deliver("getTaskInfoRsp", Tasks(52));
    ASSERT_EQ(Table()->getNumberOfCells(), 53);
    Table()->setContentOffset({0, 0});  // the bottom rows
    lm::Node* item = TestKit::findByTagPath(Row(52), {RewardLayer::taskTag(51), RewardLayer::taskTag(51)});
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(TestKit::tapNode(item));
    ASSERT_TRUE(TickUntilRequests("receiveTaskAwardReq", 1));
    // Index 51 has id 11 + 51 = 62. A tag shared with a VIP button would have sent a VIP claim
    // here instead.
    EXPECT_EQ(Json(RequestsOf("receiveTaskAwardReq")[0]).str("taskId"), "62");
    // The 51st and 101st tasks stay apart from the VIP buttons.
    EXPECT_NE(RewardLayer::taskTag(50), RewardLayer::kTagVipClaim);
    EXPECT_NE(RewardLayer::taskTag(100), RewardLayer::kTagHVipClaim);
    // Flush comes before the empty checks, so a VIP claim sent by mistake would have reached the
    // peer by then.
    Flush();
    EXPECT_TRUE(RequestsOf("getVIPAwardReq").empty());
    EXPECT_TRUE(RequestsOf("getHVIPAwardReq").empty());
}

TEST_F(RewardTest, AButtonOfAShrunkenListSendsNothing) {
    OpenTasks();
    Deliver("getTaskInfoRsp", Tasks(52));
    Deliver("getTaskInfoRsp", Tasks(3));
    // A bare node with the old tag stands in for the button, whose row is gone after the shorter
    // list. Tag 51 lies far outside the three tasks; index 3 is the first one past the end, since
    // the valid ones are 0 to 2.
    lm::Node* stale = lm::Node::create();
    stale->setTag(RewardLayer::taskTag(51));
    Reward()->itemMenuCallBack(stale);
    stale->setTag(RewardLayer::taskTag(3));
    Reward()->itemMenuCallBack(stale);
    Flush();
    EXPECT_TRUE(RequestsOf("receiveTaskAwardReq").empty());
}

// The VIP lists and claims are answered by the test itself.
class RewardVipTest : public RewardTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        RewardTest::Script(peer);
        // With no reply from the peer, the VIP states and the failed claims come only from what
        // the test delivers, so each case holds exactly the values of its row.
        auto none = [](const std::string&) { return std::vector<std::string>{}; };
        for (const char* type : {"getVIPAwardInfoReq", "getHVIPAwardInfoReq", "getVIPAwardReq", "getHVIPAwardReq"})
            peer.On(type, none);
    }
};

TEST_F(RewardVipTest, AFailedVipClaimOffersTheShopUnlessTheUserHasBothVipStates) {
    struct Case {
        int currVip, isGemVip;
        bool highVip;  // the failed claim was the high-VIP one
        bool shop;
    };
    // The shop is held back only when currVip is above 0 and isGemVip is 1. Having one of the two,
    // as in {2, 0} or {0, 1}, still leads to the shop, whichever claim failed.
    const std::vector<Case> cases = {{0, 0, false, true},  {2, 0, false, true}, {0, 1, false, true},
                                     {2, 1, false, false}, {0, 0, true, true},  {2, 1, true, false}};
    hub->enterRewardLayer(1);
    Reward()->initTopMenu(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.currVip) + "/" + std::to_string(c.isGemVip) + (c.highVip ? " high" : ""));
        // Both lists are delivered in each case, because the decision needs both states and the
        // previous case's values would otherwise remain.
        Deliver("getVIPAwardInfoRsp", Vip(c.currVip, 0, 0, 1));
        Deliver("getHVIPAwardInfoRsp", HVip(c.isGemVip, 0, 0));
        lm::Node* claim = lm::Node::create();
        claim->setTag(c.highVip ? RewardLayer::kTagHVipClaim : RewardLayer::kTagVipClaim);
        Reward()->itemMenuCallBack(claim);
        const std::string type = c.highVip ? "getHVIPAwardRsp" : "getVIPAwardRsp";
        Deliver(type, R"({"type":")" + type + R"(","succ":1,"emsg":"no award today"})");
        EXPECT_EQ(DialogText(), "no award today");
        // The two claims give the dialog's OK button different tags and set different pay entries,
        // so the shop visit can be counted under the claim that led to it.
        const int tag = c.highVip ? RewardLayer::kTagHVipFailOk : RewardLayer::kTagVipFailOk;
        EXPECT_EQ(Reward()->getPayEntry(), c.highVip ? RewardLayer::kPayEntryHVip : RewardLayer::kPayEntryVip);
        lm::Node* ok =
            TestKit::findByTagPath(nullptr, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kBottomMenuTag, tag});
        ASSERT_NE(ok, nullptr);
        // Noted just before the tap, as the list grows from case to case; without a shop the size
        // must stay the same.
        const size_t entries = DataStatistics::getInstance()->getPayEnterList().size();
        ASSERT_TRUE(TestKit::tapNode(ok));
        EXPECT_FALSE(ComDialog::getInstance()->isShown());
        ShopLayer* shop = dynamic_cast<ShopLayer*>(hub->getChildByTag(LobbyLayer::kTagShop));
        EXPECT_EQ(shop != nullptr, c.shop);
        const std::vector<StatisticsInfos>& list = DataStatistics::getInstance()->getPayEnterList();
        if (shop) {
            EXPECT_EQ(shop->getPage(), 0);
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(list.back().name, c.highVip ? "epay_8" : "epay_7");
            // The shop has to go before the next case, or its lookup by tag would find this one
            // and report a shop that was not opened.
            shop->dismiss();
        } else {
            EXPECT_EQ(list.size(), entries);
        }
    }
}

TEST_F(RewardTest, ATabActsOnlyOnATouchBegunOnIt) {
    OpenTasks();
    lm::Node* body = Reward()->getChildByTag(RewardLayer::kTagBody);
    // Hidden tabs still take touches: each is found by its box.
    auto centre = [&](int tag) {
        const lm::Rect box = TestKit::worldBox(body->getChildByTag(tag));
        return lm::Vec2(box.getMidX(), box.getMidY());
    };
    // The touch starts on tab 0 and ends on tab 1, so neither tab may act. The second pair of
    // calls starts and ends on tab 1 and does switch the page.
    TestKit::touchBegan(centre(RewardLayer::kTagTab0));
    TestKit::touchEnded(centre(RewardLayer::kTagTab1));
    EXPECT_EQ(Reward()->getPage(), 0);
    TestKit::touchBegan(centre(RewardLayer::kTagTab1));
    TestKit::touchEnded(centre(RewardLayer::kTagTab1));
    EXPECT_EQ(Reward()->getPage(), 1);
    EXPECT_TRUE(body->getChildByTag(RewardLayer::kTagTab1)->isVisible());
    EXPECT_FALSE(body->getChildByTag(RewardLayer::kTagTab0)->isVisible());
}

TEST_F(RewardTest, TheCloseButtonDismissesAndAsksForTheRewardFlags) {
    OpenTasks();
    Flush();
    // Opening the lobby and the dialog may already have asked for the flags, so the close is
    // measured against this number.
    const size_t asked = RequestsOf("getEventNotifyReq").size();
    ASSERT_TRUE(TestKit::tapNode(
        TestKit::findByTagPath(hub, {LobbyLayer::kTagRewardDialog, RewardLayer::kTagClose, RewardLayer::kTagClose})));
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_TRUE(hub->getLayerStack().empty());
    ASSERT_TRUE(TickUntilRequests("getEventNotifyReq", asked + 1));
}

TEST_F(RewardTest, EachFinishedPictureDownloadReloadsTheOpenPage) {
    OpenTasks();
    lm::Node* first = Row(1);
    ASSERT_NE(first, nullptr);
    // Held, so a row built again cannot take the freed one's address.
    first->retain();
    Deliver(HttpDownLoad::kNotice, R"({"type":"httpImageDownRsp"})");
    // The rows were built again.
    ASSERT_NE(Row(1), nullptr);
    // A different address means a new node, since the held one is still alive. The retain is given
    // back only after this comparison.
    EXPECT_NE(Row(1), first);
    first->release();
    EXPECT_EQ(Table()->getNumberOfCells(), 4);
}

// ---- rows -------------------------------------------------------------------------------------

TEST(RewardRows, TaskIconsByIdRange) {
    // An id without a picture of its own takes the one at the start of its range: 4 falls back to
    // 1, 28 to 27, and 40 and 41 to 38. The ids on both sides of a step, such as 4 and 5, pin
    // where it lies.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "task_item_0.png"},   {4, "task_item_1.png"},   {5, "task_item_5.png"},
        {28, "task_item_27.png"}, {29, "task_item_29.png"}, {31, "task_item_31.png"},
        {38, "task_item_38.png"}, {40, "task_item_38.png"}, {41, "task_item_38.png"}};
    for (const auto& c : cases) EXPECT_EQ(RewardLayer::getTaskImg(c.first), c.second) << c.first;
}

TEST_F(RewardTest, TheTaskStateColumn) {
    struct Case {
        int fs, gs, tt;
        bool button;
        const char* shown;  // the progress, or the inert caption
    };
    // A row shows one of three things: a button when fs is 1 and gs 0, the "got" picture when both
    // are 1, and the progress when fs is 0. The tt column matters only for the progress.
    const std::vector<Case> cases = {{1, 0, 1, true, ""},
                                     {1, 1, 1, false, "rank_award_got"},
                                     {0, 0, 1, false, "(4/10)"},
                                     {0, 0, 2, false, "(6/10)"}};
    OpenTasks();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fs) + std::to_string(c.gs) + std::to_string(c.tt));
        Deliver("getTaskInfoRsp", Task(c.fs, c.gs, c.tt));
        lm::Node* row = Row(1);
        ASSERT_NE(row, nullptr);
        lm::Node* claim = TestKit::findByTagPath(row, {RewardLayer::taskTag(0), RewardLayer::taskTag(0)});
        EXPECT_EQ(claim != nullptr, c.button);
        if (c.button) EXPECT_TRUE(HasText(claim, Text("activity_get")));
        lm::Node* got = row->getChildByTag(RewardLayer::kRowGot);
        EXPECT_EQ(got != nullptr, c.fs == 1 && c.gs == 1);
        // EXPECT does not stop the test, so the node is checked again before its contents are
        // read.
        if (got) {
            EXPECT_EQ(dynamic_cast<lm::Menu*>(got), nullptr);  // a picture, no button
            EXPECT_TRUE(HasText(got, Text(c.shown)));
        }
        lm::Node* progress = row->getChildByTag(RewardLayer::kRowProgress);
        EXPECT_EQ(progress != nullptr, c.fs == 0);
        if (progress) {
            EXPECT_EQ(TestKit::textOf(progress), c.shown);
            EXPECT_EQ(TestKit::textOf(row->getChildByTag(RewardLayer::kRowDoing)), Text("award_task_ing"));
        }
    }
}

TEST_F(RewardTest, TheVipHeaderButtonIsEnabledByAnAwardOrByNoLevel) {
    struct Case {
        int curr, gold, gem;
        bool enabled;
    };
    // The button is live for a user at level 0 even with no award, and from level 1 on only with
    // gold or gems waiting; {2, 0, 0} is the one inert case.
    const std::vector<Case> cases = {{0, 0, 0, true}, {2, 0, 0, false}, {2, 3000, 0, true}, {2, 0, 2, true}};
    hub->enterRewardLayer(1);
    // The peer's own list must be in first; arriving later, it would replace the delivered one.
    ASSERT_TRUE(TableOf(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.curr) + "/" + std::to_string(c.gold) + "/" + std::to_string(c.gem));
        Deliver("getVIPAwardInfoRsp", Vip(c.curr, c.gold, c.gem, 1));
        lm::Node* button = Row(0)->getChildByTag(RewardLayer::kTagVipClaim);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(dynamic_cast<lm::Menu*>(button) != nullptr, c.enabled);
        EXPECT_EQ(TestKit::textOf(Row(0)->getChildByTag(RewardLayer::kRowLevel)), std::to_string(c.curr));
    }
}

TEST_F(RewardTest, AHighVipLevelWithoutMaximumShowsTheOpenRange) {
    hub->enterRewardLayer(2);
    ASSERT_TRUE(TableOf(2));
    // A maximum of 0 leaves no second amount to show, so the divider between the two amounts must
    // be gone as well.
    Deliver("getHVIPAwardInfoRsp", HVip(0, 0, 0));
    EXPECT_TRUE(HasText(Row(1), Text("shop_max_up")));
    EXPECT_FALSE(HasText(Row(1), Text("shop_item_divide")));
    // The header of a user without high VIP can always collect.
    EXPECT_NE(dynamic_cast<lm::Menu*>(Row(0)->getChildByTag(RewardLayer::kTagHVipClaim)), nullptr);
    Deliver("getHVIPAwardInfoRsp", HVip(1, 0, 5000));
    EXPECT_FALSE(HasText(Row(1), Text("shop_max_up")));
    EXPECT_TRUE(HasText(Row(1), Text("shop_item_divide")));
    EXPECT_TRUE(HasText(Row(1), "5000"));
    // With high VIP active and no award waiting, there is nothing to collect and the header has no
    // Menu.
    EXPECT_EQ(dynamic_cast<lm::Menu*>(Row(0)->getChildByTag(RewardLayer::kTagHVipClaim)), nullptr);
}

}  // namespace
