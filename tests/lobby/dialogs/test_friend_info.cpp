/*
 * Opens a player's card from the friend list or the rankings and checks what it shows and does.
 * The scripted peer leaves the card's question unanswered, so each test delivers the replies by
 * hand and chooses their user and contents. A card fills its figures only from the reply for its
 * own user. Opened from the list, it offers to remove or add the player according to the stranger
 * mark set before it is shown; from the rankings it has neither button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/MenuItem.h"
#include "lobby/dialogs/FriendInfoLayer.h"
#include "lobby/dialogs/FriendLayer.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

// Builds a user info reply. The win rate goes into the JSON as it is, so it must not hold quotes
// or backslashes; vipZ is sent as hvip.
std::string Info(int userId, const std::string& winRate, int vip = 7, int vipZ = 0) {
    return "{\"type\":\"getUserInfoRsp\",\"succ\":0,\"userId\":" + std::to_string(userId) +
           ",\"nickname\":\"Bo\",\"location\":\"Rome\",\"winRate\":\"" + winRate +
           "\",\"sign\":\"hi\",\"vip\":" + std::to_string(vip) + ",\"hvip\":" + std::to_string(vipZ) +
           ",\"gold\":\"1234567\",\"gem\":9,\"gender\":1,\"maxWinDaily\":90000,\"cupsCount\":5,\"faceid\":3}";
}

class FriendInfoTest : public lobbytest::LobbyDialogTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        auto none = [](const std::string&) { return std::vector<std::string>{}; };
        // No reply at all: one from the peer could arrive between the hand-made ones and fill the
        // card first.
        peer.On("getUserInfoReq", none);
        peer.On("returnToTheLobbyReq", [](const std::string&) {
            return std::vector<std::string>{R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":0})"};
        });
    }
    // The friend list is entered first, so the card lies above it on the stack. The stranger mark
    // of 0 gives the card its remove button and has to be set before opening.
    FriendInfoLayer* OpenFromList(int userId) {
        hub->enterFriendLayer();
        FriendInfoLayer* card = FriendInfoLayer::create(userId);
        card->setStrangerButton(0);
        hub->openLobbyDialog(card, LobbyLayer::kTagFriendInfo);
        return card;
    }
    static lm::Node* Body(FriendInfoLayer* card) { return card->getChildByTag(FriendInfoLayer::kTagBody); }
    static std::string TextOn(lm::Node* parent, int tag) {
        lm::Node* n = parent ? parent->getChildByTag(tag) : nullptr;
        return n ? TestKit::textOf(n) : "<none>";
    }
};

TEST_F(FriendInfoTest, TheCardAsksForItsUserAndFillsOnlyFromItsOwnReply) {
    addFrame("game_user_bvip5.png", 40, 20);
    addFrame("game_user_bvip7.png", 40, 20);
    // The largest int, to see that the id goes out and is matched again without loss.
    FriendInfoLayer* card = OpenFromList(2147483647);
    ASSERT_TRUE(TickUntilRequests("getUserInfoReq", 1));
    EXPECT_EQ(Json(RequestsOf("getUserInfoReq").back()).str("friendUserID"), "2147483647");
    // A reply for another player must leave the card empty, as several cards may have asked.
    Deliver("getUserInfoRsp", Info(77, "x"));
    EXPECT_EQ(Body(card)->getChildByTag(FriendInfoLayer::kTagFigures), nullptr);
    Deliver("getUserInfoRsp", Info(2147483647, "52%"));
    lm::Node* figures = Body(card)->getChildByTag(FriendInfoLayer::kTagFigures);
    ASSERT_NE(figures, nullptr);
    EXPECT_EQ(TextOn(figures, FriendInfoLayer::kTagGold), "1,234,567");
    EXPECT_EQ(TextOn(figures, FriendInfoLayer::kTagWinRate), "52%");
    EXPECT_EQ(TextOn(figures, FriendInfoLayer::kTagDailyWin), "90,000");
    // VIP 7 shows level 5.
    EXPECT_EQ(TestKit::frameNameOf(Body(card)->getChildByTag(FriendInfoLayer::kTagVip)), "game_user_bvip5.png");
    // The reply says nothing of gifts, so the count shows 0.
    EXPECT_EQ(TextOn(Body(card), FriendInfoLayer::kTagGiftCount0), "0");
}

// The rate is cut out only when a full-width colon comes before a full-width opening parenthesis,
// and it is then the part between them. Otherwise the text is shown whole.
TEST_F(FriendInfoTest, TheWinRateTable) {
    struct Case {
        std::string text, shown;
    };
    // EF BC 9A is the full-width colon, EF BC 88 and EF BC 89 the parentheses. The literals are
    // split after the colon because a hex escape takes in all the hex digits that follow, so
    // \x9A55 would be read as one number.
    const std::vector<Case> cases = {
        {"Win rate\xEF\xBC\x9A"
         "55%\xEF\xBC\x88of 20\xEF\xBC\x89",
         "55%"},
        {"Win rate 55%\xEF\xBC\x88of 20\xEF\xBC\x89", "Win rate 55%\xEF\xBC\x88of 20\xEF\xBC\x89"},
        {"Win rate\xEF\xBC\x9A"
         "55%",
         "Win rate\xEF\xBC\x9A"
         "55%"},
        {"Win rate: 55% (of 20)", "Win rate: 55% (of 20)"},
        // The parenthesis before the colon: the whole text, never a negative length.
        {"\xEF\xBC\x88x\xEF\xBC\x89 rate\xEF\xBC\x9A"
         "55%",
         "\xEF\xBC\x88x\xEF\xBC\x89 rate\xEF\xBC\x9A"
         "55%"},
    };
    // One card serves all the rows, so each reply also has to replace the rate shown by the one
    // before.
    FriendInfoLayer* card = OpenFromList(9);
    for (const Case& c : cases) {
        Deliver("getUserInfoRsp", Info(9, c.text));
        EXPECT_EQ(TextOn(Body(card)->getChildByTag(FriendInfoLayer::kTagFigures), FriendInfoLayer::kTagWinRate),
                  c.shown);
    }
}

TEST_F(FriendInfoTest, RemoveClosesTheCardAndRefreshesTheListAddKeepsIt) {
    FriendInfoLayer* card = OpenFromList(9);
    EXPECT_EQ(hub->getLayerStack(), (std::deque<int>{LobbyLayer::kTagFriend, LobbyLayer::kTagFriendInfo}));
    // Lets the list's own first request reach the peer before it is counted, so the later increase
    // can come only from the refresh.
    Flush();
    const size_t lists = RequestsOf("getFriendListReq").size();
    // The callback is given the item as its sender and needs no touch.
    card->menuCallback(TestKit::findByTagPath(Body(card), {FriendInfoLayer::kTagRemove, FriendInfoLayer::kTagRemove}));
    ASSERT_TRUE(TickUntilRequests("removeFriendReq", 1));
    EXPECT_EQ(Json(RequestsOf("removeFriendReq")[0]).str("friendUserId"), "9");
    Deliver("removeFriendRsp", R"({"type":"removeFriendRsp","succ":0})");
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagFriendInfo), nullptr);
    EXPECT_EQ(hub->getLayerStack(), std::deque<int>{LobbyLayer::kTagFriend});
    EXPECT_EQ(ToastText(), Text("friend_delete_succ"));
    // Closing the card is not enough: the list below still shows the removed friend until it is
    // asked for again.
    ASSERT_TRUE(TickUntilRequests("getFriendListReq", lists + 1));

    // The add button is reached only here: the list never marks a stranger.
    FriendInfoLayer* other = FriendInfoLayer::create(10);
    // Set before the card is opened, so that it is built with the add button instead of the remove
    // button.
    other->setStrangerButton(1);
    hub->openLobbyDialog(other, LobbyLayer::kTagFriendInfo);
    other->menuCallback(TestKit::findByTagPath(Body(other), {FriendInfoLayer::kTagAdd, FriendInfoLayer::kTagAdd}));
    ASSERT_TRUE(TickUntilRequests("addFriendReq", 1));
    Deliver("addFriendRsp", R"({"type":"addFriendRsp","succ":0})");
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagFriendInfo), other);
    EXPECT_EQ(ToastText(), Text("friend_add_succ"));
    // A refusal shows the server's own text in place of the fixed message.
    Deliver("addFriendRsp", R"({"type":"addFriendRsp","succ":1,"emsg":"full"})");
    EXPECT_EQ(ToastText(), "full");
    // Takes only the card's tag off the stack; the friend list below it stays.
    other->dismiss();
    EXPECT_EQ(hub->getLayerStack(), std::deque<int>{LobbyLayer::kTagFriend});
}

TEST_F(FriendInfoTest, ACardFromTheRankingsHasNoButtonAndNoReplyTouchesTheRankings) {
    addFrame("game_user_bvipz.png", 40, 20);
    FriendInfoLayer* card = FriendInfoLayer::create(9);
    // The stranger mark is never set here, so the card has neither button, and it goes under a tag
    // of its own.
    hub->openLobbyDialog(card, LobbyLayer::kTagRankFriendInfo);
    EXPECT_EQ(TestKit::findByTag(card, FriendInfoLayer::kTagRemove), nullptr);
    EXPECT_EQ(TestKit::findByTag(card, FriendInfoLayer::kTagAdd), nullptr);
    // vip 0 with hvip 2 must give the z picture, so the second value counts even when the first is
    // zero.
    Deliver("getUserInfoRsp", Info(9, "1", 0, 2));
    EXPECT_EQ(TestKit::frameNameOf(Body(card)->getChildByTag(FriendInfoLayer::kTagVip)), "game_user_bvipz.png");
    card->dismiss();
    EXPECT_TRUE(hub->getLayerStack().empty());
}

}  // namespace
