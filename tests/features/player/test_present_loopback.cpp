/*
 * Runs presents through a real client layer and a scripted table peer. seatedOther enters the
 * table and finds an opponent, then a test sends 4070 from the card or straight through the logic.
 * Results are read on both sides: the peer's received requests and problem list, and the flight
 * nodes the client creates. Waits that depend on the client must go through tickUntil, which moves
 * its clock.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableLoopFixture.h"
#include "features/player/CGamePlyerInfoLayer.h"
#include "features/player/CGamePresentSend.h"
#include "lm/TestKit.h"
#include "peer/lobby/LobbyReplies.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

// Presents against the test peer's table server over loopback: a present from the card
// is paid and comes back to every player as 4071; a wrong sender is the client's fault.

namespace {

using tableloop::kSessionKey;
using tableloop::WaitFor;

class PresentLoopback : public TablePeerLoopFixture {
protected:
    // The peer's complaints are judged after the base teardown, from the copy a test stores in
    // problems. A test that expects a complaint simply leaves that copy empty.
    PresentLoopback() : TablePeerLoopFixture("present_loop") {}
    void TearDown() override {
        TablePeerLoopFixture::TearDown();
        // front() is evaluated only when the check fails, so it is not called on an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    // Advances the manual clock by 0.05 s before each look at pred, so the client's timed work
    // proceeds while waiting.
    bool tickUntil(const std::function<bool()>& pred, int timeoutMs = 15000) {
        return WaitFor(
            [&] {
                lm::TestKit::advance(0.05);
                return pred();
            },
            timeoutMs);
    }
    DravoGameLogic* logic() const { return DravoGameLogic::getInstance(); }
    // Enters and waits until the local player and another sit; returns the other's id.
    int32_t seatedOther(const peer::TableScript& script = peer::TableScript::Showdown3()) {
        enter(script);
        int32_t other = 0;
        // The result of the wait is dropped: on a timeout other is still 0, which is why callers
        // assert on the returned id.
        tickUntil([&] {
            DravoGameLogic* l = DravoGameLogic::peekInstance();
            if (!l || !l->isMeOnDesk()) return false;
            // View 0 is the local player's, so the search starts at 1 and stops at the first
            // occupied view.
            for (int v = 1; v < l->getMaxPlayerNum() && !other; ++v) other = l->getUserIdByViewId(v);
            return other != 0;
        });
        return other;
    }

    std::vector<std::string> problems;
};

}  // namespace

TEST_F(PresentLoopback, ACardPresentComesBackAsItsFlight) {
    const int32_t other = seatedOther();
    ASSERT_NE(other, 0);
    const std::string reply =
        peer::LobbyReplies::Record("getUserInfoRsp", "{\"friendUserID\":" + std::to_string(other) + "}");
    cJSON* root = cJSON_Parse(reply.c_str());
    // Puts the profile straight into the logic in place of a lobby reply; displayPlayerInfo then
    // builds the card from it.
    logic()->userInfoRspGetJson(root);
    cJSON_Delete(root);
    layer->displayPlayerInfo();
    auto* card = dynamic_cast<CGamePlyerInfoLayer*>(layer->getChildByTag(102));
    ASSERT_NE(card, nullptr);
    card->setSelGift(0);
    card->buyGiftCallBack(nullptr);
    ASSERT_TRUE(table.WaitRequests(4070, 1));
    // Sender 1, the opponent, and present 1, which is selection 0 plus one. The flight tag below
    // uses the same number with the sender's view.
    EXPECT_EQ(table.Requests(4070)[0].ints, (std::vector<int32_t>{1, other, 1}));
    const int tag = CGamePresentSend::flightTag(1, 0);
    EXPECT_TRUE(tickUntil([&] { return layer->getPresentSend()->getChildByTag(tag) != nullptr; })) << "no 4071";
    problems = table.Problems();
}

TEST_F(PresentLoopback, AWrongSenderIsReported) {
    const int32_t other = seatedOther();
    ASSERT_NE(other, 0);
    // Bypasses the card, which would fill in the local user's own id.
    logic()->sendRequest(DravoGameMsg::sendPresentMsg(kSessionKey, 999, other, 0, true));
    ASSERT_TRUE(table.WaitRequests(4070, 1));
    // Plain WaitFor is enough, since the list is the peer's and needs no client clock.
    ASSERT_TRUE(WaitFor([&] { return !table.Problems().empty(); }));
    EXPECT_NE(table.Problems().front().find("sender 999"), std::string::npos) << table.Problems().front();
}

TEST_F(PresentLoopback, ABotAnswersAPresentWithARose) {
    peer::TableScript script = peer::TableScript::Showdown3();
    script.presentBots = true;
    const int32_t other = seatedOther(script);
    ASSERT_NE(other, 0);
    logic()->sendRequest(DravoGameMsg::sendPresentMsg(kSessionKey, 1, other, 3, false));
    ASSERT_TRUE(table.WaitRequests(4070, 1));
    // My beer flies from view 0, the bot's rose from its own view.
    const int mine = CGamePresentSend::flightTag(3, 0);
    const int answer = CGamePresentSend::flightTag(1, logic()->getViewIdByUserId(other));
    // Both flights must exist at the same poll; seeing one after the other has gone does not
    // count.
    EXPECT_TRUE(tickUntil([&] {
        lm::Node* send = layer->getPresentSend();
        return send->getChildByTag(mine) != nullptr && send->getChildByTag(answer) != nullptr;
    })) << "no answer";
    problems = table.Problems();
}
