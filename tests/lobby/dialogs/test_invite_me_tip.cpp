/*
 * Checks the banner that an invitation push drops on the lobby hub: its replacement, its time-out,
 * its texts, how it shares touches with what lies below, and accepting it. Most tests deliver the
 * push themselves and move time by hand, while the last takes it from the peer over a connection.
 * The banner is looked up by tag on the hub, so a null result means it has closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/TouchListener.h"
#include "lobby/dialogs/InviteMeTip.h"

namespace {

using lm::TestKit;

// The timeout is in seconds. Names go into the JSON unescaped, so they must not hold quotes.
std::string Invite(const std::string& nickname, int friendId, int gameId, int timeout,
                   const std::string& room = "Beginners 6") {
    return R"({"type":"invitePush","friendId":)" + std::to_string(friendId) + R"(,"nickname":")" + nickname +
           R"(","gameId":)" + std::to_string(gameId) + R"(,"roomName":")" + room + R"(","timeout":)" +
           std::to_string(timeout) + "}";
}

class InviteTipTest : public lobbytest::LobbyDialogTest {
protected:
    // Looked up afresh on each call, so after a replacement it gives the new banner.
    InviteMeTip* Tip() const { return dynamic_cast<InviteMeTip*>(hub->getChildByTag(LobbyLayer::kTagInviteTip)); }
    static lm::Node* Bg(InviteMeTip* tip) { return tip->getChildByTag(InviteMeBanner::kTagBg); }
    // Small steps let timers and the slide run as in real frames. Adding 0.1 repeatedly rounds, so
    // there may be one step more than expected; callers leave a margin around a deadline.
    static void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) TestKit::advance(0.1);
    }
};

TEST_F(InviteTipTest, ASecondInvitationReplacesTheFirstAndRestartsTheTimeOut) {
    Deliver("invitePush", Invite("Fay", 601, 101, 3));
    InviteMeTip* first = Tip();
    ASSERT_NE(first, nullptr);
    // Held, so a new banner cannot take the freed one's address.
    first->retain();
    EXPECT_EQ(first->getLocalZOrder(), 1001);
    // The banner is not a dialog on the hub's layer stack.
    EXPECT_TRUE(hub->getLayerStack().empty());
    Advance(2);
    // The second banner comes at 2 s with 3 s of its own, so it ends at 5 s. It must live at 4 s,
    // when the first would have ended, and be gone at 5.5 s.
    Deliver("invitePush", Invite("Gus", 602, 102, 3));
    InviteMeTip* second = Tip();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    EXPECT_EQ(second->getFriendId(), 602);
    EXPECT_EQ(second->getGameId(), 102);
    size_t tips = 0;
    for (lm::Node* c : hub->getChildren()) tips += c->getTag() == LobbyLayer::kTagInviteTip;
    EXPECT_EQ(tips, 1u);
    Advance(2);  // past the first one's time
    EXPECT_EQ(Tip(), second);
    Advance(1.5);
    EXPECT_EQ(Tip(), nullptr);
    Flush();
    // Refusing or timing out tells the server nothing.
    EXPECT_TRUE(RequestsOf("inviteReq").empty());
}

TEST_F(InviteTipTest, ALongNicknameIsCutTheRoomNameShownWhole) {
    Deliver("invitePush", Invite("Christopher", 601, 101, 30, "High rollers of the north"));
    InviteMeTip* tip = Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getNickName(), "Christopher");
    EXPECT_EQ(tip->getRoomName(), "High rollers of the north");
    // The sentence takes the first 8 characters, so "Christopher" becomes "Christop", while the
    // getter keeps the whole name.
    EXPECT_EQ(TestKit::textOf(Bg(tip)->getChildByTag(InviteMeBanner::kTagText)),
              "Christop invites you to High rollers of the north.");
}

TEST_F(InviteTipTest, ATouchOutsideReachesTheLobbyOneOnItDoesNot) {
    Deliver("invitePush", Invite("Fay", 601, 101, 30));
    ASSERT_NE(Tip(), nullptr);
    Advance(0.5);  // slid in
    int below = 0;
    lm::Node* under = lm::Node::create();
    lm::TouchListener* listener = lm::TouchListener::create();
    // Counts touches that get through to a node at z 1000, right below the banner at 1001. It
    // claims and swallows them, as a lobby control would.
    listener->onBegan = [&below](const lm::Touch&) {
        ++below;
        return true;
    };
    listener->setSwallow(true);
    under->addTouchListener(listener);
    hub->addChild(under, 1000, -1);
    TestKit::tap(lm::Vec2(400, 100));
    EXPECT_EQ(below, 1);
    // On the banner, beside its buttons.
    TestKit::tap(lm::Vec2(66 + 100, 480 - 43));
    EXPECT_EQ(below, 1);
    EXPECT_NE(Tip(), nullptr);
}

TEST_F(InviteTipTest, AcceptFollowsTheFriendOnceAndStopsTheTimeOut) {
    Deliver("invitePush", Invite("Fay", 601, 101, 2));
    InviteMeTip* tip = Tip();
    ASSERT_NE(tip, nullptr);
    // Accepting may take the banner away, yet it is called twice more below, so a reference keeps
    // it alive.
    tip->retain();
    EXPECT_TRUE(tip->isScheduled(InviteMeBanner::kTimeOutKey));
    tip->acceptInvite();
    EXPECT_FALSE(tip->isScheduled(InviteMeBanner::kTimeOutKey));
    GameData* game = GameData::getInstance();
    EXPECT_TRUE(game->getFollowFriend());
    EXPECT_EQ(game->getFollowUserID(), 601);
    EXPECT_EQ(game->getEnterGameID(), 101);
    EXPECT_NE(EventController::getInstance()->getGameScene(), nullptr);
    // Cleared as a marker: if a second accept went through, it would write 601 again.
    game->setFollowUserID(0);
    tip->acceptInvite();
    tip->refuseInvite();
    EXPECT_EQ(game->getFollowUserID(), 0);
    tip->release();
}

// Zero means no time at all, not an invitation without limit.
TEST_F(InviteTipTest, ATimeOutOfZeroClosesOnTheNextFrame) {
    Deliver("invitePush", Invite("Fay", 601, 101, 0));
    ASSERT_NE(Tip(), nullptr);
    TestKit::advance(0.02);
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(InviteTipTest, TheServersPushShowsItsBanner) {
    // Nothing can be pushed until a connection is open. The banner's values then come from the
    // peer's own record.
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return lobby.OpenConnections() > 0;
    }));
    ASSERT_GE(lobby.PushType("invitePush"), 1u);
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return Tip() != nullptr;
    }));
    EXPECT_EQ(Tip()->getNickName(), "Friend Fay");
    EXPECT_EQ(Tip()->getFriendId(), 601);
    EXPECT_EQ(Tip()->getTimeOut(), 30);
}

}  // namespace
