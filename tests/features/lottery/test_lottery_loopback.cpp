/*
 * Runs the real table layer and logic against a scripted peer, so that requests and answers cross
 * a socket instead of being fed in. Each test fills a script, enters the table with it and then
 * alternates between acting on the layer and waiting, either for the peer to receive a request or
 * for the client to reach a state. Since bytes arrive at no fixed moment, the client's state is
 * polled with tickAllIn before it is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableLoopFixture.h"
#include "features/invite/GameInviteFriendLayer.h"
#include "features/invite/GameInviteMeTip.h"
#include "features/lottery/GameLotteryLayer.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "net/SocketWrapper.h"
#include "peer/table/TablePeer.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

// The lottery and the invitations against the test peer's table server over loopback:
// 5200 after the hand reaches the target, the draw (5201) brings the prizes (5202); the
// friend list (5350 .. 5353) fills the invite pop-up, whose send (5400) is answered by
// 5401 with result 5, passed on to the lobby server.
namespace {

class LotteryInviteLoopback : public TablePeerLoopFixture {
protected:
    LotteryInviteLoopback() : TablePeerLoopFixture("lottery") {}
    // The problems are reported after the base has shut down, from the copy each test takes as its
    // last step. A test stopped earlier by an ASSERT leaves the copy empty and reports just that
    // failure.
    void TearDown() override {
        TablePeerLoopFixture::TearDown();
        for (const std::string& p : problems) ADD_FAILURE() << p;
    }
    std::vector<std::string> problems;
};

TEST_F(LotteryInviteLoopback, TheTargetReachedOpensADrawAndTheFriendsAreInvited) {
    peer::TableScript script = peer::TableScript::Bust();
    script.bankrupt.offered = false;
    // A target of 1 lets the first finished hand allow a draw, hence the 1 of 1 checked below.
    script.lottery.target = 1;
    for (int i = 0; i < 7; ++i) script.friends.push_back({500 + i, "pal" + std::to_string(i), 0, 2});
    script.inviteResult = 5;
    script.inviteTimeout = 40;
    enter(script);
    CGameLotteryData* data = DravoGameLogic::getInstance()->getGameLotteryData();
    ASSERT_TRUE(tickAllIn([&] { return data->getChooseStatus() == 1; })) << "no 5200 at the target";
    EXPECT_EQ(data->getCurWinNums(), 1);
    EXPECT_EQ(data->getTotalGameNums(), 1);
    layer->displayLotteryView();
    GameLotteryLayer* lottery = layer->getLotteryLayer();
    ASSERT_NE(lottery, nullptr);
    const lm::Rect card = lm::TestKit::worldBox(lottery->getLotteryCard(1));
    // A tap is a press and a release at one point, which is what a draw needs.
    lm::TestKit::tap(lm::Vec2(card.getMidX(), card.getMidY()));
    ASSERT_TRUE(table.WaitRequests(5201, 1));
    // The drawn card takes the first prize of the peer's 5202, so a gold of 500 on card 1 shows
    // that the prizes have arrived.
    ASSERT_TRUE(tickAllIn([&] { return lottery->getCardGold(1) == 500; })) << "no 5202";

    layer->displayInviteFriend();
    ASSERT_TRUE(table.WaitRequests(5350, 1));
    GameInviteFriendLayer* invite = layer->getInviteFriendLayer();
    ASSERT_NE(invite, nullptr);
    // Both conditions are needed: the waiting also ends for an empty list, and the count shows
    // that all seven friends came through.
    ASSERT_TRUE(tickAllIn([&] { return !invite->getIsWaiting() && invite->shownFriends() == 7; }));
    // Taken just before the send, so that lobby texts queued earlier are not mistaken for the
    // inviteReq.
    const size_t before = SocketWrapper::getInstance()->queuedLobbyTexts();
    auto* send = dynamic_cast<lm::MenuItem*>(
        lm::TestKit::findByTagPath(invite, {GameInviteFriendLayer::kTagSendMenu, GameInviteFriendLayer::kTagSend}));
    ASSERT_NE(send, nullptr);
    send->activate();
    ASSERT_TRUE(table.WaitRequests(5400, 1));
    // No friend was tapped, so the send takes the first one, id 500.
    EXPECT_EQ(table.Requests(5400)[0].ints.at(0), 500);
    ASSERT_TRUE(tickAllIn([&] { return SocketWrapper::getInstance()->queuedLobbyTexts() > before; }))
        << "no inviteReq after 5401";
    const std::string text = SocketWrapper::getInstance()->queuedLobbyTextList().back();
    EXPECT_NE(text.find(R"("type":"inviteReq","friendId":500,"timeout":40)"), std::string::npos) << text;
    problems = table.Problems();
}

// The peer's invitation back: right after 5401 the invited friend's 5403 for a stranger, then
// for the client; the banner shows the client's, from that friend, to the friend's table.
TEST_F(LotteryInviteLoopback, TheInvitedFriendInvitesBackAfterAStranger) {
    peer::TableScript script = peer::TableScript::Bust();
    script.bankrupt.offered = false;
    script.friends = {{500, "pal0", 0, 2}, {501, "pal1", 1, 3}};
    // The first 5403 goes to user 4242, a stranger; the 0 stands for the client's own id.
    script.inviteBack = {4242, 0};
    script.inviteBackSeconds = 15;
    enter(script);
    ASSERT_TRUE(tickAllIn([] { return DravoGameLogic::getInstance()->isMeOnDesk(); })) << "not seated";
    layer->displayInviteFriend();
    ASSERT_TRUE(table.WaitRequests(5350, 1));
    GameInviteFriendLayer* invite = layer->getInviteFriendLayer();
    ASSERT_NE(invite, nullptr);
    ASSERT_TRUE(tickAllIn([&] { return !invite->getIsWaiting() && invite->shownFriends() == 2; }));
    auto* send = dynamic_cast<lm::MenuItem*>(
        lm::TestKit::findByTagPath(invite, {GameInviteFriendLayer::kTagSendMenu, GameInviteFriendLayer::kTagSend}));
    ASSERT_NE(send, nullptr);
    send->activate();
    ASSERT_TRUE(table.WaitRequests(5400, 1));
    GameInviteMeTip* tip = nullptr;
    ASSERT_TRUE(tickAllIn([&] {
        // The banner is looked up by its type among the layer's children, and the pointer found is
        // kept for the checks that follow.
        for (lm::Node* c : layer->getChildren())
            if ((tip = dynamic_cast<GameInviteMeTip*>(c))) return true;
        return false;
    })) << "no banner";
    EXPECT_EQ(tip->getRecord().inviterId, 500);
    EXPECT_EQ(tip->getRecord().invitedId, script.myUserId);
    EXPECT_EQ(tip->getRecord().gameId, script.roomGameId);
    EXPECT_EQ(tip->getRecord().inviterName, "pal0");
    size_t invitations = 0;
    // The comparison adds 0 or 1 per frame. Two frames prove that the stranger's invitation was
    // really sent, so the banner's invitedId above shows it was passed over and not just absent.
    for (const auto& f : table.SentFrames()) invitations += f.command == 5403;
    EXPECT_EQ(invitations, 2u);
    problems = table.Problems();
}

}  // namespace
