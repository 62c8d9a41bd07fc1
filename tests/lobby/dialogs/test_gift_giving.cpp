/*
 * Drives the gift list dialog from the lobby hub and checks what it shows, sends and changes in
 * the user's data. The peer is scripted to stay silent, so a test opens the dialog, hands over
 * replies built by the JSON helpers and then reads rows, toasts, gold and recorded requests. Rows
 * and buttons are found by tag, with the row index added to a base tag. State is shared through
 * the user data, the message control and the gold rain, so the order of setting gold, tapping and
 * delivering matters. The last test turns to the friend list behind the dialog.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/dialogs/GiftGivingLayer.h"
#include "protocol/OtherMessagePush.h"
#include "utils/GoldFallLayer.h"
#include "utils/WaitingLayer.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

// The fields a test varies; List derives the nickname and gender from the element's position
// instead.
struct Friend {
    int userId;
    int status;
    int gold;
};

// "getGiftingListRsp" as the server writes it: one element per friend.
std::string List(const std::vector<Friend>& friends) {
    // An empty vector leaves "list":[] with succ 0, which is a successful reply without friends
    // and not a failure.
    std::string out = R"({"type":"getGiftingListRsp","succ":0,"list":[)";
    for (size_t i = 0; i < friends.size(); ++i) {
        const Friend& f = friends[i];
        // The comma goes in front of each element but the first. With {{5001, 1, 0}} the element
        // gets nickname Friend0, gender 0 and giftingStatus 1.
        out += (i ? "," : "") + std::string(R"({"userId":)") + std::to_string(f.userId) + R"(,"nickname":"Friend)" +
               std::to_string(i) + R"(","gender":)" + std::to_string(i % 2) +
               R"(,"faceid":0,"utype":0,"giftingStatus":)" + std::to_string(f.status) + R"(,"gold":)" +
               std::to_string(f.gold) + "}";
    }
    return out + "]}";
}

// Here gold is the new total, not the gain, and travels as a quoted string, unlike the bare number
// in the list. The text goes in unescaped, so emsg must not hold quotes.
std::string Exchange(int64_t gold, const std::string& emsg = "Done") {
    return R"({"type":"sendOrAcceptRsp","succ":0,"emsg":")" + emsg + R"(","gold":")" + std::to_string(gold) + "\"}";
}

class GiftTest : public lobbytest::LobbyDialogTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        // Each reply is handed over by the test.
        auto none = [](const std::string&) { return std::vector<std::string>{}; };
        // An empty answer still leaves the request on record, so tests can count it while choosing
        // the moment of the reply.
        peer.On("getGiftingListReq", none);
        peer.On("sendOrAcceptReq", none);
        peer.On("getFriendListReq", none);
    }
    // Sets the friends member on the way. ASSERT macros need a void function, so failures are
    // recorded with EXPECT and null is returned; callers must check for it.
    GiftGivingLayer* Open() {
        hub->enterFriendLayer();
        friends = dynamic_cast<FriendLayer*>(hub->getChildByTag(LobbyLayer::kTagFriend));
        EXPECT_NE(friends, nullptr);
        if (!friends) return nullptr;
        // The first tag is the menu, the second the item inside it. The dialog reuses the item's
        // tag, but as a direct child of the friend layer.
        EXPECT_TRUE(
            TestKit::tapNode(TestKit::findByTagPath(friends, {FriendLayer::kGiftsMenuTag, FriendLayer::kGiftsTag})));
        auto* gifts = dynamic_cast<GiftGivingLayer*>(friends->getChildByTag(FriendLayer::kGiftsTag));
        EXPECT_NE(gifts, nullptr);
        if (gifts) {
            EXPECT_EQ(gifts->getLocalZOrder(), 1000);
        }
        return gifts;
    }
    // Null when there is no table or no cell at that index. The pointer also serves as an
    // identity: a different row node means that the table was built again.
    static lm::Node* Row(GiftGivingLayer* gifts, int i) {
        lm::TableCell* cell = gifts->getTable() ? gifts->getTable()->cellAtIndex(i) : nullptr;
        return cell ? cell->getChildByTag(GiftGivingLayer::kTagRow) : nullptr;
    }
    // Menu and item carry the same tag, so row 2 is searched for kTagButton0 + 2 twice, one level
    // below the other. Null means the row offers no action.
    static lm::Node* Button(GiftGivingLayer* gifts, int i) {
        lm::Node* row = Row(gifts, i);
        return row ? TestKit::findByTagPath(row, {GiftGivingLayer::kTagButton0 + i, GiftGivingLayer::kTagButton0 + i})
                   : nullptr;
    }
    // The text node exists even while hidden, so callers test its visibility, not whether it was
    // found.
    static lm::Node* Empty(GiftGivingLayer* gifts) {
        return TestKit::findByTagPath(gifts, {GiftGivingLayer::kTagBody, GiftGivingLayer::kTagEmpty});
    }
    // Searched from the running scene, not from the dialog. The placeholder text lets a missing
    // rain be compared like an amount.
    static std::string Rain() {
        lm::Node* amount = TestKit::findByTagPath(lm::Stage::instance().getCurrentScene(),
                                                  {GoldFallLayer::kTag, GoldFallLayer::kAmountTag});
        return amount ? TestKit::textOf(amount) : "<no rain>";
    }
    // Stands in for a finished picture download of one user. The notice is made with new, so the
    // reference held here is given back after the hand-out.
    static void Picture(int id) {
        CCProtocol* notice = new CCProtocol(CCProtocol::kJson, HttpDownLoad::kNotice, id);
        MsgControl::getInstance()->handoutProtocol(HttpDownLoad::kNotice, notice);
        notice->release();
    }
    // Not owned: it points at the hub's child and stays null until a test opens the friend layer.
    FriendLayer* friends = nullptr;
};

TEST_F(GiftTest, StatusesOneToThreeHaveTheirButtonTheOthersNone) {
    // The captions are told apart by frame name, so the frames are put in before the rows are
    // built.
    addFrame("com_send.png", 40, 20);
    addFrame("com_accept.png", 40, 20);
    addFrame("com_accept_regift.png", 40, 20);
    GiftGivingLayer* gifts = Open();
    ASSERT_NE(gifts, nullptr);
    ASSERT_TRUE(TickUntilRequests("getGiftingListReq", 1));
    // Each status equals its row index, so captions[i] is what status i must show. 0 and 4 lie
    // just outside the range that has buttons.
    Deliver("getGiftingListRsp", List({{5000, 0, 0}, {5001, 1, 0}, {5002, 2, 300}, {5003, 3, 300}, {5004, 4, 0}}));
    ASSERT_EQ(gifts->entryCount(), 5u);
    const char* captions[] = {nullptr, "com_send.png", "com_accept.png", "com_accept_regift.png", nullptr};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        lm::Node* button = Button(gifts, i);
        if (!captions[i]) {
            EXPECT_EQ(button, nullptr);
            continue;
        }
        ASSERT_NE(button, nullptr);
        // Checked before back() is called, which is undefined on an empty container.
        ASSERT_FALSE(button->getChildren().empty());
        EXPECT_EQ(TestKit::frameNameOf(button->getChildren().back()), captions[i]);
    }
    // The friend's gold shows only when there is some.
    EXPECT_EQ(TestKit::textOf(Row(gifts, 2)->getChildByTag(GiftGivingLayer::kTagGold0 + 2)), "300");
    // With gold 0 the label is missing altogether; it is not a label reading "0".
    EXPECT_EQ(Row(gifts, 1)->getChildByTag(GiftGivingLayer::kTagGold0 + 1), nullptr);
    EXPECT_FALSE(TestKit::isShown(Empty(gifts)));
}

TEST_F(GiftTest, TheEmptyTextShowsOnlyOnceAnEmptyListCame) {
    GiftGivingLayer* gifts = Open();
    ASSERT_NE(gifts, nullptr);
    ASSERT_NE(Empty(gifts), nullptr);
    // Before a reply the list is unknown, which must not look like an empty one.
    EXPECT_FALSE(Empty(gifts)->isVisible());
    // A succ of 1 means failure here: the text goes to a toast and the list still counts as
    // unknown.
    Deliver("getGiftingListRsp", R"({"type":"getGiftingListRsp","succ":1,"emsg":"busy"})");
    EXPECT_FALSE(Empty(gifts)->isVisible());
    EXPECT_EQ(ToastText(), "busy");
    Deliver("getGiftingListRsp", List({}));
    EXPECT_TRUE(Empty(gifts)->isVisible());
    EXPECT_EQ(gifts->getTable()->cellAtIndex(0), nullptr);
    // The text is no one-way switch: a later list with a friend hides it again.
    Deliver("getGiftingListRsp", List({{5001, 1, 0}}));
    EXPECT_FALSE(Empty(gifts)->isVisible());
}

TEST_F(GiftTest, AcceptingAddsAndRainsTheGainClearsTheRedPointAndAsksAgain) {
    UserData* user = UserData::getInstance();
    user->setGold(10000);
    // Set before opening, so that the red point is there to be cleared.
    user->otherMessagePush->setHasGiftingPush(1);
    GiftGivingLayer* gifts = Open();
    ASSERT_NE(gifts, nullptr);
    EXPECT_TRUE(friends->getChildByTag(FriendLayer::kGiftRedTag)->isVisible());
    // Row 1 has status 2 and thus the accept button; row 0 could only send. The friendId below
    // must therefore be 5002.
    Deliver("getGiftingListRsp", List({{5001, 1, 0}, {5002, 2, 500}}));
    ASSERT_TRUE(TestKit::tapNode(Button(gifts, 1)));
    ASSERT_TRUE(TickUntilRequests("sendOrAcceptReq", 1));
    EXPECT_EQ(Json(RequestsOf("sendOrAcceptReq")[0]).str("friendId"), "5002");
    EXPECT_TRUE(WaitingLayer::getInstance()->isShown());
    // Taken before the reply, so the repeated request can be told from those sent on opening.
    const size_t lists = RequestsOf("getGiftingListReq").size();
    // The reply's total of 10500 less the 10000 held before gives the 500 that rains.
    Deliver("sendOrAcceptRsp", Exchange(10500, "Got 500"));
    EXPECT_EQ(user->getGold(), 10500);
    EXPECT_EQ(Rain(), "+500");
    EXPECT_EQ(ToastText(), "Got 500");
    EXPECT_EQ(user->otherMessagePush->getHasGiftingPush(), 0);
    EXPECT_FALSE(friends->getChildByTag(FriendLayer::kGiftRedTag)->isVisible());
    ASSERT_TRUE(TickUntilRequests("getGiftingListReq", lists + 1));
}

// The rain follows the sign of the difference between the reply's gold and the gold held before: a
// rise rains, a drop or no change does not. Both values pass 32 bits in some cases, since 2^32 is
// 4,294,967,296.
TEST_F(GiftTest, ASendSetsTheNewGoldAndRainsNothing) {
    struct Case {
        const char* name;
        int64_t before, after;
        std::string rain;
    };
    const std::vector<Case> cases = {
        {"a send lowers the gold", 10000, 9000, "<no rain>"},
        // A 32-bit difference would make this drop a gain of 500.
        {"a drop of 2^32 - 500 above 2^31", 5000000000LL, 5000000000LL - 4294966796LL, "<no rain>"},
        // ... and this gain of more than 2^32 one of 500.
        {"a gain above 2^32", 3000000000LL, 3000000000LL + 4294967796LL, "+4,294,967,796"},
        {"the same gold", 2147483648LL, 2147483648LL, "<no rain>"},
    };
    GiftGivingLayer* gifts = Open();
    ASSERT_NE(gifts, nullptr);
    // No further list is delivered in the loop, so this one row serves all cases.
    Deliver("getGiftingListRsp", List({{5001, 1, 0}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rain left by the case before would otherwise be read as this one's.
        GoldFallLayer::getInstance()->dismiss();
        UserData::getInstance()->setGold(c.before);
        ASSERT_TRUE(TestKit::tapNode(Button(gifts, 0)));
        Deliver("sendOrAcceptRsp", Exchange(c.after));
        EXPECT_EQ(UserData::getInstance()->getGold(), c.after);
        EXPECT_EQ(Rain(), c.rain);
    }
    // A failed exchange keeps the gold and shows the server's text.
    ASSERT_TRUE(TestKit::tapNode(Button(gifts, 0)));
    // The gold of "1" is bait: had the failed reply been applied, the user would drop from
    // 2147483648 to 1.
    Deliver("sendOrAcceptRsp", R"({"type":"sendOrAcceptRsp","succ":1,"emsg":"Not today","gold":"1"})");
    EXPECT_EQ(UserData::getInstance()->getGold(), cases.back().after);
    EXPECT_EQ(ToastText(), "Not today");
}

// A button can outlive its entry: its tag still says index 1 while the new list holds index 0
// alone, so the handler has to check the range before reading the friend.
TEST_F(GiftTest, APressPastTheListSendsNothing) {
    GiftGivingLayer* gifts = Open();
    ASSERT_NE(gifts, nullptr);
    Deliver("getGiftingListRsp", List({{5001, 1, 0}, {5002, 1, 0}}));
    lm::Node* stale = Button(gifts, 1);
    ASSERT_NE(stale, nullptr);
    // The reload may free the row's button, so a reference keeps it usable for the direct call.
    stale->retain();
    Deliver("getGiftingListRsp", List({{5001, 1, 0}}));
    // Called directly because a button taken off the table can't be tapped.
    gifts->itemMenuCallback(stale);
    stale->release();
    // Flushed before looking, so a request on its way would be counted.
    Flush();
    EXPECT_TRUE(RequestsOf("sendOrAcceptReq").empty());
}

TEST_F(GiftTest, TheTableReloadsOnceWhenTheLastPictureOfTheListCame) {
    GiftGivingLayer* gifts = Open();
    ASSERT_NE(gifts, nullptr);
    // 700 is a built-in account whose picture is never asked for: nothing to wait for.
    Deliver("getGiftingListRsp", List({{5001, 1, 0}, {700, 1, 0}, {5003, 1, 0}}));
    lm::Node* row = Row(gifts, 0);
    ASSERT_NE(row, nullptr);
    // Held, so a row built again cannot take the freed one's address.
    row->retain();
    // Two pictures are awaited, 5001 and 5003. This one leaves 5001 open, so the row must stay the
    // same node.
    Picture(5003);
    EXPECT_EQ(Row(gifts, 0), row);
    Picture(4242);  // another user's picture
    EXPECT_EQ(Row(gifts, 0), row);
    // The last awaited picture: now the table is built again and row 0 becomes a new node.
    Picture(5001);
    lm::Node* reloaded = Row(gifts, 0);
    EXPECT_NE(reloaded, row);
    row->release();
    // Nothing is awaited any more, so a repeated notice must not cause a second reload.
    Picture(5001);
    EXPECT_EQ(Row(gifts, 0), reloaded);
}

TEST_F(GiftTest, TheButtonOpensItOnceAndCloseRefreshesTheUserBar) {
    GiftGivingLayer* gifts = Open();
    ASSERT_NE(gifts, nullptr);
    // Asked for again while open, it must not add a second dialog; the tags are counted because a
    // lookup by tag would hide a duplicate.
    friends->openGifts();
    size_t n = 0;
    for (lm::Node* c : friends->getChildren()) n += c->getTag() == FriendLayer::kGiftsTag;
    EXPECT_EQ(n, 1u);
    // The dialog sits on the friend layer and is not pushed on the hub's stack.
    EXPECT_EQ(hub->getLayerStack(), std::deque<int>{LobbyLayer::kTagFriend});
    // The spinner covers everything until the list came.
    Deliver("getGiftingListRsp", List({{5001, 1, 0}}));
    // Changed without telling the bar, so the figure below can only come from the refresh on
    // closing.
    UserData::getInstance()->setGold(777777);
    ASSERT_TRUE(
        TestKit::tapNode(TestKit::findByTagPath(gifts, {GiftGivingLayer::kTagClose, GiftGivingLayer::kTagClose})));
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(friends->getChildByTag(FriendLayer::kGiftsTag), nullptr);
    EXPECT_EQ(TestKit::textOf(hub->getChildByTag(LobbyLayer::kTagGold)), "777,777");
    // A list reply arriving after the close must find no callback to a dialog that is gone.
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("getGiftingListRsp"), 0u);
}

TEST_F(GiftTest, AnAddFriendReplyKeepsTheFriendList) {
    hub->enterFriendLayer();
    friends = dynamic_cast<FriendLayer*>(hub->getChildByTag(LobbyLayer::kTagFriend));
    ASSERT_NE(friends, nullptr);
    // One handler gets both kinds of reply. It has to go by the type, since an add reply has no
    // list and reading it as one would empty the friends.
    MsgControl::getInstance()->regMsgCallback("getFriendListRsp", friends,
                                              protocol_selector(FriendLayer::friendRspNotify));
    Deliver("getFriendListRsp",
            R"({"type":"getFriendListRsp","succ":0,"list":[{"userId":601,"nickname":"Fay","online":1}]})");
    ASSERT_EQ(friends->getFriends().size(), 1u);
    // Flushed first, so requests from opening are in the count before the base value is taken.
    Flush();
    const size_t lists = RequestsOf("getFriendListReq").size();
    MsgControl::getInstance()->addFriend(77, friends, protocol_selector(FriendLayer::friendRspNotify));
    Deliver("addFriendRsp", R"({"type":"addFriendRsp","succ":0})");
    EXPECT_EQ(friends->getFriends().size(), 1u);
    EXPECT_EQ(ToastText(), Text("friend_add_succ"));
    ASSERT_TRUE(TickUntilRequests("getFriendListReq", lists + 1));
    // A refusal shows the server's text and likewise leaves the one friend in place.
    Deliver("addFriendRsp", R"({"type":"addFriendRsp","succ":1,"emsg":"full"})");
    EXPECT_EQ(ToastText(), "full");
    EXPECT_EQ(friends->getFriends().size(), 1u);
}

}  // namespace
