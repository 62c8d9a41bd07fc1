/*
 * Tests the pop-up that invites a friend by SMS or adds one by user id, and the share pop-up
 * beside it. On opening, the add pop-up asks the peer for its SMS text and download link; until
 * these arrive, the string table and the configured address stand in for them. Sent messages are
 * read back from the recorded Java calls, friend requests from the peer. The pop-up closes when
 * its add button is pressed, so the reply is left to the friend list it was given.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/EditBox.h"
#include "lm/MenuItem.h"
#include "lobby/dialogs/FriendAddLayer.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/dialogs/ShareLayer.h"
#include "peer/lobby/LobbyReplies.h"
#include "protocol/SmsShareInitRsp.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

constexpr int kAddTag = 1042;  // the adder's choice

class FriendAddTest : public lobbytest::LobbyDialogTest {
protected:
    // Read only when the peer answers, so a test can change it as long as it does so before
    // opening the pop-up.
    std::string smsText = "Play with me: %s";

    // The handler captures the fixture and builds the reply from the smsText of that moment.
    void Script(peer::LobbyPeer& peer) override {
        peer.On("SmsShareInitReq", [this](const std::string&) {
            return std::vector<std::string>{peer::LobbyReplies::SmsShare(smsText, "http://dl.example/get")};
        });
        peer.On("getEventNotifyReq", [](const std::string&) { return std::vector<std::string>{}; });
        // The way back to the lobby asks for no rating.
        peer.On("returnToTheLobbyReq", [](const std::string&) {
            return std::vector<std::string>{R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":0})"};
        });
    }
    FriendAddLayer* Open() {
        FriendAddLayer* popup = FriendAddLayer::create();
        EXPECT_NE(popup, nullptr);
        hub->openLobbyDialog(popup, kAddTag);
        return popup;
    }
    // Waits for the server's SMS settings.
    bool ServerTexts(FriendAddLayer* popup) {
        // The link is a sign that the server's settings have arrived; a test that skips this wait
        // may still see the fallback texts.
        return lobbytest::WaitFor([&] {
            Tick();
            return popup->getSmsSettings().getDownurl() == "http://dl.example/get";
        });
    }
    // With onBody false the search starts at the pop-up itself, where the cross hangs outside the
    // body. The share pop-up's cross is reached in the same way.
    static void Press(lm::Node* popup, int tag, bool onBody = true) {
        lm::Node* root = onBody ? popup->getChildByTag(FriendAddLayer::kTagBody) : popup;
        lm::MenuItem* item = dynamic_cast<lm::MenuItem*>(TestKit::findByTagPath(root, {tag, tag}));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
};

TEST_F(FriendAddTest, TheServersTextTakesTheLinkAtItsFirstStringAndNothingElse) {
    // A text full of format marks. Only the first %s gives way to the link, so %n and the second
    // %s must come out as they stand, which they would not if the text were used as a printf
    // format.
    smsText = "%n%s%s";
    FriendAddLayer* popup = Open();
    ASSERT_TRUE(ServerTexts(popup));
    popup->box(FriendAddLayer::kTagPhone)->setText("13800000001");
    Press(popup, FriendAddLayer::kTagSms);
    ASSERT_EQ(JavaCalls("sendSms"), 1u);
    const platform::JavaCall sms = LastJava("sendSms");
    ASSERT_EQ(sms.args.size(), 2u);
    EXPECT_EQ(sms.args[0], "13800000001");
    EXPECT_EQ(sms.args[1], "%nhttp://dl.example/get%s");
    EXPECT_EQ(ToastText(), Text("friend_share_tips1"));
    // Once the message is handed over, the pop-up leaves both the hub and its stack.
    EXPECT_EQ(hub->getChildByTag(kAddTag), nullptr);
    EXPECT_TRUE(hub->getLayerStack().empty());
}

TEST_F(FriendAddTest, OnlyAPhoneOfElevenDigitsGetsTheInvitation) {
    FriendAddLayer* popup = Open();
    ASSERT_TRUE(ServerTexts(popup));
    // One digit too few and one too many: both are refused, and the pop-up stays open so that the
    // number can be corrected.
    for (const char* phone : {"1380000000", "138000000011"}) {
        SCOPED_TRACE(phone);
        popup->box(FriendAddLayer::kTagPhone)->setText(phone);
        Press(popup, FriendAddLayer::kTagSms);
        EXPECT_EQ(JavaCalls("sendSms"), 0u);
        EXPECT_EQ(ToastText(), Text("friend_share_tips"));
        EXPECT_EQ(hub->getChildByTag(kAddTag), popup);
    }
    popup->box(FriendAddLayer::kTagPhone)->setText("13800000001");
    Press(popup, FriendAddLayer::kTagSms);
    ASSERT_EQ(JavaCalls("sendSms"), 1u);
    EXPECT_EQ(LastJava("sendSms").args[1], "Play with me: http://dl.example/get");
    EXPECT_EQ(hub->getChildByTag(kAddTag), nullptr);
}

TEST_F(FriendAddTest, BeforeTheServersTextTheStringTableAndTheWebServersPageAreSent) {
    // Set before the pop-up opens, as it is the link used while the server has sent none.
    DravoConfig::getInstance()->setShareDownUrl("http://web.example:58082/dc/mv_d");
    FriendAddLayer* popup = Open();
    popup->box(FriendAddLayer::kTagPhone)->setText("13800000001");
    // There is no Tick between opening and sending, so the server's reply cannot have been handled
    // yet.
    popup->sendFrinedMsg();
    ASSERT_EQ(JavaCalls("sendSms"), 1u);
    std::string download = Text("lobby_content_download");
    // Puts the address where the two characters of %s stand, giving the text expected from the
    // pop-up.
    download.replace(download.find("%s"), 2, "http://web.example:58082/dc/mv_d");
    EXPECT_EQ(LastJava("sendSms").args[1], Text("lobby_content_share") + "<-" + download);
}

TEST_F(FriendAddTest, TheUserIdIsReadBoundedAndTheReplyGoesToTheFriendList) {
    hub->enterFriendLayer();
    FriendLayer* friends = dynamic_cast<FriendLayer*>(hub->getChildByTag(LobbyLayer::kTagFriend));
    ASSERT_NE(friends, nullptr);
    struct Case {
        const char* text;
        const char* sent;
    } cases[] = {{"", "0"}, {"12abc", "12"}, {"99999999999", "0"}, {"2147483647", "2147483647"}};
    // Digits are read up to the first other character, so "12abc" sends 12. 2147483647 still fits
    // an int, while 99999999999 does not and is sent as 0, not cut down to some other id.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FriendAddLayer* popup = Open();
        popup->setUpLayer(friends);
        popup->box(FriendAddLayer::kTagUserId)->setText(c.text);
        // Counted anew on each turn, as the peer keeps the requests of earlier turns.
        const size_t before = RequestsOf("addFriendReq").size();
        Press(popup, FriendAddLayer::kTagAdd);
        // Closed at once, whatever the reply.
        EXPECT_EQ(hub->getChildByTag(kAddTag), nullptr);
        // Registering again on each turn must replace the callback; a second one would handle the
        // same reply twice.
        EXPECT_EQ(MsgControl::getInstance()->callbackCount("addFriendRsp"), 1u);
        ASSERT_TRUE(TickUntilRequests("addFriendReq", before + 1));
        EXPECT_EQ(Json(RequestsOf("addFriendReq").back()).str("friendUserId"), c.sent);
    }
    // A leading space and a sign are accepted. INT_MIN is still read, one past INT_MAX gives 0,
    // and so does a text that starts with letters.
    EXPECT_EQ(FriendAddLayer::parseUserId(" -7x"), -7);
    EXPECT_EQ(FriendAddLayer::parseUserId("2147483648"), 0);
    EXPECT_EQ(FriendAddLayer::parseUserId("-2147483648"), INT_MIN);
    EXPECT_EQ(FriendAddLayer::parseUserId("abc12"), 0);
}

// With no friend list set, nobody is registered for the add reply, yet the request is sent. The
// SMS callback belongs to the pop-up and must go with it.
TEST_F(FriendAddTest, WithoutItsFriendListTheRequestGoesAloneAndTheTextsGoWithThePopUp) {
    FriendAddLayer* popup = Open();
    ASSERT_TRUE(ServerTexts(popup));
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("SmsShareInitRsp"), 1u);
    popup->box(FriendAddLayer::kTagUserId)->setText("601");
    // Unlike the add button, the direct call leaves the pop-up open, so the cross can close it
    // below.
    popup->sendAddFriendMsg();
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("addFriendRsp"), 0u);
    Press(popup, FriendAddLayer::kTagClose, false);
    // The callback is dropped when the closed pop-up is freed, so the pool is drained before
    // counting.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("SmsShareInitRsp"), 0u);
    ASSERT_TRUE(TickUntilRequests("addFriendReq", 1));
}

TEST_F(FriendAddTest, SharingTwicePublishesTwiceAndOnlyTheCrossCloses) {
    ShareLayer* share = ShareLayer::create();
    ASSERT_NE(share, nullptr);
    hub->addChild(share, 1000, 1043);
    lm::MenuItem* button = dynamic_cast<lm::MenuItem*>(TestKit::findByTagPath(
        share->getChildByTag(ShareLayer::kTagBody), {ShareLayer::kTagShare, ShareLayer::kTagShare}));
    ASSERT_NE(button, nullptr);
    // Pressed twice on purpose: sharing neither closes the pop-up nor blocks the button.
    button->activate();
    button->activate();
    ASSERT_EQ(JavaCalls("publish"), 2u);
    EXPECT_EQ(LastJava("publish").args, (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(hub->getChildByTag(1043), share);
    EXPECT_NE(share->getChildByTag(ShareLayer::kTagBody)->getChildByTag(ShareLayer::kTagCup), nullptr);
    Press(share, ShareLayer::kTagClose, false);
    EXPECT_EQ(hub->getChildByTag(1043), nullptr);
}

}  // namespace
