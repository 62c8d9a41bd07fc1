/*
 * Tests the lobby's prize wheel from opening to closing: costs, levels, spin timing, prizes and
 * the free spin. The base fixture's peer leaves the list and spin requests unanswered, so a test
 * delivers those replies itself and decides at which moment of the spin they arrive. Time advances
 * in simulated frames of 1/60 s, which lets the tests measure how long the wheel holds full speed
 * and when it stops. The derived fixture sends both replies over a real connection instead. A spin
 * needs enough gems for the chosen level, so tests set the gem total before they press the button.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "features/slot/SlotBigWin.h"
#include "lm/MenuItem.h"
#include "lobby/dialogs/BigWheelLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "protocol/GetWheelListRsp.h"
#include "protocol/OtherMessagePush.h"
#include "utils/GameRandom.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

// Builds the list reply. Each amount encodes its place as 1000 * (level + 1) + sector, so level 0
// sector 2 is 1002 and level 3 sector 15 is 4015; a prize shown in the wrong place is recognised
// by its number. Levels 0 to 3 cost 1, 10, 100 and 0 gems.
std::string WheelList(bool freeMode, bool firstRun) {
    std::string items;
    for (int level = 0; level < 4; ++level) {
        items += level ? ",[" : "[";
        for (int s = 0; s < 16; ++s) items += (s ? "," : "") + std::to_string(1000 * (level + 1) + s);
        items += "]";
    }
    return std::string("{\"type\":\"LotteryInitRsp\",\"succ\":0,\"freeMode\":") + (freeMode ? "1" : "0") +
           ",\"firstRun\":" + (firstRun ? "1" : "0") + ",\"gemCost\":{\"0\":1,\"1\":10,\"2\":100,\"3\":0},\"items\":[" +
           items + "]}";
}

// Builds a successful spin reply. The totals are fixed at 5000000 gold and 3 gems, so a gem total
// of 3 afterwards shows that the reply's totals were taken. The index is not checked here, which
// lets a test send one outside the wheel.
std::string Spin(int gidx, int gold, int big = 0) {
    return "{\"type\":\"LotteryRunRsp\",\"succ\":0,\"gold\":\"5000000\",\"gem\":3,\"gidx\":" + std::to_string(gidx) +
           ",\"ggold\":" + std::to_string(gold) + ",\"bigAward\":" + std::to_string(big) + "}";
}

// Opens the wheel the way the lobby does and offers helpers that press its buttons and run frames
// until a given state.
class BigWheelTest : public lobbytest::LobbyDialogTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        // An empty vector means no answer: the request is recorded, and the test delivers the
        // reply when it suits.
        peer.On("LotteryInitReq", [](const std::string&) { return std::vector<std::string>{}; });
        peer.On("LotteryRunReq", [](const std::string&) { return std::vector<std::string>{}; });
        // Echoes the request's "what" as a bare number and reports no free spin for another 3600
        // s, so the wheel does not slip into free mode unasked.
        peer.On("hasOnlineRewardReq", [](const std::string& req) {
            return std::vector<std::string>{"{\"type\":\"hasOnlineRewardRsp\",\"succ\":0,\"what\":" +
                                            Json(req).str("what") + ",\"freeLottery\":0,\"wait\":3600}"};
        });
        peer.On("returnToTheLobbyReq", [](const std::string&) {
            return std::vector<std::string>{R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":0})"};
        });
    }
    // Goes through the lobby's menu callback with a stand-alone item that carries the wheel
    // button's tag, so the hub creates the layer and puts it on its stack. The list is then
    // delivered by hand; without a wheel the test has already failed and nothing is sent.
    BigWheelLayer* Open(bool freeMode = false, bool firstRun = false) {
        lm::MenuItem* icon = lm::MenuItem::create();
        icon->setTag(LobbyLayer::kTagWheelButton);
        hub->lobbyMenuCallback(icon);
        BigWheelLayer* wheel = dynamic_cast<BigWheelLayer*>(hub->getChildByTag(LobbyLayer::kTagBigWheel));
        EXPECT_NE(wheel, nullptr);
        if (wheel) Deliver("LotteryInitRsp", WheelList(freeMode, firstRun));
        return wheel;
    }
    // The item sits under a parent with the same tag, hence the path with the tag twice.
    static lm::MenuItem* Button(BigWheelLayer* wheel, int tag) {
        return dynamic_cast<lm::MenuItem*>(TestKit::findByTagPath(wheel, {tag, tag}));
    }
    // Calls the layer's callback directly, past touch handling and the button's enabled state. A
    // press that must be ignored therefore has to be refused by the layer itself.
    static void Press(BigWheelLayer* wheel, int tag) { wheel->menuCallback(Button(wheel, tag)); }
    // Frames until the wheel leaves full speed; the seconds that took (or -1).
    static double FullSpeedFor(BigWheelLayer* wheel, double limit, const std::function<void(double)>& at = nullptr) {
        double t = 0;
        while (t < limit) {
            // Runs before the frame, so a reply delivered at time t is already there when that
            // frame is computed.
            if (at) at(t);
            TestKit::frame();
            t += 1.0 / 60;
            // Leaving full speed ends the count just when the request state is 3 as well; in any
            // other request state the loop goes on.
            if (wheel->getSpin().getState() != WheelSpin::kFull && wheel->getRequestState() == 3) return t;
        }
        // -1 lies below every lower bound the callers check, so a wheel that never brakes fails
        // there.
        return -1;
    }
    // Gives up after 3600 frames, one minute of simulated time, and does not report it; a test
    // that depends on the stop checks isStop itself.
    static void UntilStopped(BigWheelLayer* wheel) {
        for (int i = 0; i < 60 * 60 && !wheel->isStop(); ++i) TestKit::frame();
    }
    std::string Label(BigWheelLayer* wheel, int tag) { return TestKit::textOf(wheel->getChildByTag(tag)); }
};

TEST_F(BigWheelTest, OpeningAsksForTheListAndTheFreeSpinAndShowsCostsAndPrizes) {
    BigWheelLayer* wheel = Open();
    ASSERT_TRUE(TickUntilRequests("LotteryInitReq", 1));
    ASSERT_TRUE(TickUntilRequests("hasOnlineRewardReq", 1));
    // "what" 1 is the wheel's free spin; the same value is expected whenever the wheel asks again.
    EXPECT_EQ(Json(RequestsOf("hasOnlineRewardReq")[0]).str("what"), "1");
    EXPECT_EQ(hub->getLayerStack(), std::deque<int>{LobbyLayer::kTagBigWheel});
    EXPECT_EQ(Label(wheel, BigWheelLayer::kTagCost0 + 1), "10");
    EXPECT_EQ(Label(wheel, BigWheelLayer::kTagCost0 + 2), "100");
    lm::Node* box = wheel->getWheel()->getChildByTag(BigWheelLayer::kTagSector0 + 2);
    // Level 0 is selected at the start, so sector 2 shows 1000 * 1 + 2 = 1002, formatted.
    EXPECT_EQ(TestKit::textOf(box->getChildByTag(BigWheelLayer::kTagPrize0 + 2)), StringFormat::llbformatString(1002));
    // The tab node of the selected level is visible and the others are hidden.
    EXPECT_TRUE(wheel->getChildByTag(BigWheelLayer::kTagTab0)->isVisible());
    EXPECT_FALSE(wheel->getChildByTag(BigWheelLayer::kTagTab0 + 1)->isVisible());
}

TEST_F(BigWheelTest, GemsEqualToTheCostSpinOneLessOpensThePayDialogAndItsShop) {
    BigWheelLayer* wheel = Open();
    // One gem short of level 1's cost of 10.
    UserData::getInstance()->setGem(9);
    // Level 1 costs 10: the tab is pressed where the touch began.
    lm::Node* tab = wheel->getChildByTag(BigWheelLayer::kTagTab0 + 1);
    // Tab 1 is hidden while level 0 is selected, yet a touch at its place must still select it.
    ASSERT_TRUE(TestKit::tapNode(tab));
    EXPECT_EQ(wheel->getLevel(), 1);
    Press(wheel, BigWheelLayer::kTagSpin);
    EXPECT_EQ(DialogText(), Text("wheel_play_tip_pay"));
    lm::Node* menu =
        TestKit::findByTagPath(nullptr, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kBottomMenuTag});
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    Flush();
    // The spin is refused before anything reaches the server.
    EXPECT_TRUE(RequestsOf("LotteryRunReq").empty());
    // The first of the two buttons closes the dialog and opens the shop as a child of the wheel,
    // not of the hub.
    dynamic_cast<lm::MenuItem*>(menu->getChildren()[0])->activate();
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    ShopLayer* shop = dynamic_cast<ShopLayer*>(wheel->getChildByTag(BigWheelLayer::kTagShop));
    ASSERT_NE(shop, nullptr);
    wheel->closeShopLayerCallBack();
    EXPECT_EQ(wheel->getChildByTag(BigWheelLayer::kTagShop), nullptr);
    // Exactly the cost: the comparison must let equality through.
    UserData::getInstance()->setGem(10);
    Press(wheel, BigWheelLayer::kTagSpin);
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    ASSERT_TRUE(TickUntilRequests("LotteryRunReq", 1));
    EXPECT_EQ(Json(RequestsOf("LotteryRunReq")[0]).str("level"), "1");
    // 10 - 10 = 0 is shown at once, although the peer has sent no reply.
    EXPECT_EQ(Label(wheel, BigWheelLayer::kTagGems), "0");
    EXPECT_FALSE(Button(wheel, BigWheelLayer::kTagSpin)->isEnabled());
}

TEST_F(BigWheelTest, TheResultDecidesWhenBrakingBegins) {
    struct Case {
        double replyAt;  // -1 never
        double from, to;
    };
    // An early reply waits for the minimum: sent at 0.5 s, braking still begins at 3 s. A reply
    // after the minimum acts at once: sent at 5 s, braking follows within 0.3 s.
    for (const Case c : {Case{0.5, 3.0, 3.1}, Case{5.0, 5.0, 5.3}}) {
        SCOPED_TRACE(c.replyAt);
        BigWheelLayer* wheel = Open();
        UserData::getInstance()->setGem(100);
        Press(wheel, BigWheelLayer::kTagSpin);
        // The callback runs on every frame, so the flag keeps the reply to a single delivery.
        bool sent = false;
        const double braking = FullSpeedFor(wheel, 10, [&](double t) {
            if (!sent && t >= c.replyAt) {
                sent = true;
                Deliver("LotteryRunRsp", Spin(4, 500));
            }
        });
        EXPECT_GE(braking, c.from);
        EXPECT_LE(braking, c.to);
        UntilStopped(wheel);
        ASSERT_TRUE(wheel->isStop());
        // Sector 4 lies at 4 * 24 = 96 degrees, as 15 sectors share 360, and the wheel stops at
        // -96 plus whole turns. Adding 96 leaves the error; adding 720 keeps fmod's argument
        // positive for rotations down to -816. The error may be 10.5 degrees to either side,
        // inside the half sector of 12, so the pointer cannot rest on a neighbour.
        const float off = std::fmod(wheel->getWheel()->getRotation() + 96 + 720, 360.0f);
        EXPECT_TRUE(off <= 10.5f || off >= 349.5f) << wheel->getWheel()->getRotation();
        EXPECT_TRUE(wheel->getWheel()->getChildByTag(BigWheelLayer::kTagHighlight)->isVisible());
        EXPECT_NE(wheel->getChildByTag(BigWheelLayer::kTagCoin0 + 7), nullptr);  // a small win's coins
        // After a win the button is given up to 3 s to come back; after a spin without a result it
        // is expected as soon as the wheel stands.
        TestKit::advance(3);
        EXPECT_TRUE(Button(wheel, BigWheelLayer::kTagSpin)->isEnabled());
        // Removing the layer directly skips its close path, so the tag is popped by hand. The next
        // case then starts with an empty stack and no old wheel.
        hub->removeChild(wheel, true);
        hub->popLayerStack(LobbyLayer::kTagBigWheel);
        lm::ReleasePool::instance().drain();
    }
}

TEST_F(BigWheelTest, NoReplyIn15SecondsStopsWithNothingAndTheCloseWorks) {
    BigWheelLayer* wheel = Open();
    UserData::getInstance()->setGem(100);
    Press(wheel, BigWheelLayer::kTagSpin);
    // 14.5 s is just short of the limit, and the 0.6 s below brings the total to 15.1 s, just past
    // it.
    TestKit::advance(14.5);
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    EXPECT_EQ(wheel->getSpin().getState(), WheelSpin::kFull);
    TestKit::advance(0.6);
    EXPECT_EQ(DialogText(), Text("lobby_bigwheel_connect_fail"));
    UntilStopped(wheel);
    EXPECT_TRUE(wheel->isStop());
    EXPECT_FALSE(wheel->getWheel()->getChildByTag(BigWheelLayer::kTagHighlight)->isVisible());
    EXPECT_TRUE(Button(wheel, BigWheelLayer::kTagSpin)->isEnabled());
    // The dialog is put away before the wheel is closed, so the close is tried on the wheel alone.
    ComDialog::getInstance()->dismiss();
    Press(wheel, BigWheelLayer::kTagClose);
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagBigWheel), nullptr);
    EXPECT_TRUE(hub->getLayerStack().empty());
    ASSERT_TRUE(TickUntilRequests("LotteryLeaveReq", 1));
}

TEST_F(BigWheelTest, AStopIndexOutsideTheWheelOrAFailureBrakesWithNoResult) {
    // Valid stop indexes run from 0 to 14, so -1 and 15 miss by one on either side. The third
    // reply is a plain failure with a message.
    for (const std::string& reply :
         {Spin(-1, 500), Spin(15, 500), std::string(R"({"type":"LotteryRunRsp","succ":2,"emsg":"busy"})")}) {
        SCOPED_TRACE(reply);
        BigWheelLayer* wheel = Open();
        UserData::getInstance()->setGem(100);
        Press(wheel, BigWheelLayer::kTagSpin);
        TestKit::advance(0.5);
        Deliver("LotteryRunRsp", reply);
        // Holds for the first two replies as well, although they carry a prize of 500.
        EXPECT_EQ(wheel->getGoldWon(), 0);
        UntilStopped(wheel);
        EXPECT_TRUE(wheel->isStop());
        EXPECT_FALSE(wheel->getWheel()->getChildByTag(BigWheelLayer::kTagHighlight)->isVisible());
        EXPECT_TRUE(Button(wheel, BigWheelLayer::kTagSpin)->isEnabled());
        if (reply.find("busy") != std::string::npos) {
            EXPECT_EQ(ToastText(), "busy");
            // A failed spin costs nothing: the level's 1 gem is not missing from the 100.
            EXPECT_EQ(UserData::getInstance()->getGem(), 100);
        } else {
            EXPECT_EQ(UserData::getInstance()->getGem(), 3);  // the totals are taken
        }
        // A spin after a failed one still turns 3 s at full speed, even answered at 1 s.
        UserData::getInstance()->setGem(100);
        // Spins again on the same layer, so anything left over from the failed spin, such as its
        // timing, would show up here.
        Press(wheel, BigWheelLayer::kTagSpin);
        bool sent = false;
        const double braking = FullSpeedFor(wheel, 10, [&](double t) {
            if (!sent && t >= 1.0) {
                sent = true;
                Deliver("LotteryRunRsp", Spin(2, 0));
            }
        });
        EXPECT_GE(braking, 3.0);
        EXPECT_LE(braking, 3.1);
        UntilStopped(wheel);
        // The close works once it stands.
        Press(wheel, BigWheelLayer::kTagClose);
        lm::ReleasePool::instance().drain();
        EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagBigWheel), nullptr);
    }
}

TEST_F(BigWheelTest, TheCloseDoesNothingWhileTheWheelTurns) {
    BigWheelLayer* wheel = Open();
    UserData::getInstance()->setGem(100);
    Press(wheel, BigWheelLayer::kTagSpin);
    // One frame gets the spin under way before the close is tried.
    TestKit::frame();
    Press(wheel, BigWheelLayer::kTagClose);
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagBigWheel), wheel);
    // Tabs are ignored mid-spin.
    ASSERT_TRUE(TestKit::tapNode(wheel->getChildByTag(BigWheelLayer::kTagTab0 + 2)));
    EXPECT_EQ(wheel->getLevel(), 0);
}

TEST_F(BigWheelTest, AFreeSpinGoesToLevelZeroAndAsksAgainAPaidOneClearsTheFirstRunMarker) {
    // In free mode the wheel opens on kFreeLevel, whose cost of 0 lets a player without gems spin.
    BigWheelLayer* wheel = Open(true, false);
    EXPECT_EQ(wheel->getLevel(), BigWheelLayer::kFreeLevel);
    UserData::getInstance()->setGem(0);
    Press(wheel, BigWheelLayer::kTagSpin);
    EXPECT_FALSE(ComDialog::getInstance()->isShown());  // the free level costs 0
    // Flushed before counting, so that the request made on opening is not mistaken for the new one
    // below.
    Flush();
    const size_t asked = RequestsOf("hasOnlineRewardReq").size();
    TestKit::frame();
    // The reply uses up the free spin: the level goes back to 0, the list's free mode is cleared
    // and the server is asked when the next one is due.
    Deliver("LotteryRunRsp", Spin(1, 0));
    EXPECT_EQ(wheel->getLevel(), 0);
    EXPECT_FALSE(wheel->getWheelList()->getfreeMode());
    ASSERT_TRUE(TickUntilRequests("hasOnlineRewardReq", asked + 1));
    EXPECT_EQ(Json(RequestsOf("hasOnlineRewardReq").back()).str("what"), "1");
    // The first spin must be over and its button back before a paid spin can start.
    UntilStopped(wheel);
    TestKit::advance(3);

    // A second list on the same layer replaces the first and turns the first-run marker on.
    Deliver("LotteryInitRsp", WheelList(false, true));
    EXPECT_TRUE(wheel->getChildByTag(BigWheelLayer::kTagFirstRun)->isVisible());
    UserData::getInstance()->setGem(5);
    Press(wheel, BigWheelLayer::kTagSpin);
    // The marker is hidden on the press itself; the list's own flag is looked at after the reply.
    EXPECT_FALSE(wheel->getChildByTag(BigWheelLayer::kTagFirstRun)->isVisible());
    TestKit::frame();
    Deliver("LotteryRunRsp", Spin(1, 0));
    EXPECT_FALSE(wheel->getWheelList()->getfirstRun());
}

TEST_F(BigWheelTest, ABigAwardShowsTheOverlayForFourSeconds) {
    BigWheelLayer* wheel = Open();
    UserData::getInstance()->setGem(100);
    Press(wheel, BigWheelLayer::kTagSpin);
    TestKit::frame();
    // Index 14 is the last valid sector, and bigAward 1 selects the overlay instead of the small
    // win's coins.
    Deliver("LotteryRunRsp", Spin(14, 900000, 1));
    UntilStopped(wheel);
    TestKit::frame();
    ASSERT_NE(dynamic_cast<SlotBigWin*>(wheel->getChildByTag(BigWheelLayer::kTagBigWin)), nullptr);
    // 3.9 s is inside the four seconds; 0.2 s more makes 4.1 s and the overlay must be gone.
    TestKit::advance(3.9);
    EXPECT_NE(wheel->getChildByTag(BigWheelLayer::kTagBigWin), nullptr);
    TestKit::advance(0.2);
    EXPECT_EQ(wheel->getChildByTag(BigWheelLayer::kTagBigWin), nullptr);
}

TEST_F(BigWheelTest, TheBackKeyAfterTheReplyBeforeTheStopTellsThePrizeOnTheLobby) {
    BigWheelLayer* wheel = Open();
    UserData::getInstance()->setGem(100);
    Press(wheel, BigWheelLayer::kTagSpin);
    TestKit::frame();
    Deliver("LotteryRunRsp", Spin(3, 700));
    // The back key leaves in the middle of a spin, where the close button does nothing. The prize
    // has already been paid, so the lobby has to tell it.
    ASSERT_TRUE(TestKit::pressBack());
    lm::ReleasePool::instance().drain();
    char expected[128];
    // The text is a printf format that takes the amount won.
    std::snprintf(expected, sizeof expected, Text("lobby_get_gold").c_str(), 700);
    EXPECT_EQ(ToastText(), expected);

    // Removes the first toast, so the final check cannot find it by mistake.
    SceneOverlay::remove(ComToastText::kTag);
    wheel = Open();
    // No gems are set here: the first reply left 3, enough for level 0's cost of 1.
    Press(wheel, BigWheelLayer::kTagSpin);
    TestKit::frame();
    Deliver("LotteryRunRsp", Spin(3, 800));
    UntilStopped(wheel);
    // Here the wheel has stopped and shown the prize itself, so leaving must not announce it a
    // second time.
    TestKit::advance(6);
    ASSERT_TRUE(TestKit::pressBack());
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(ToastText(), "<no toast>");
}

TEST_F(BigWheelTest, TheFreeSpinCountDownAsksAgainAtZero) {
    // 3725 s = 1 h + 2 min + 5 s, which gives 01:02:05. It is set before opening, because the
    // label is read straight afterwards.
    UserData::getInstance()->otherMessagePush->setfreeBigwheelDelay(3725);
    BigWheelLayer* wheel = Open();
    EXPECT_EQ(Label(wheel, BigWheelLayer::kTagCountdown), "01:02:05");
    Flush();
    const size_t asked = RequestsOf("hasOnlineRewardReq").size();
    UserData::getInstance()->otherMessagePush->setfreeBigwheelDelay(0);
    // A little over one second, so at least one tick of the countdown sees the zero.
    TestKit::advance(1.1);
    EXPECT_EQ(Label(wheel, BigWheelLayer::kTagCountdown), "00:00:00");
    ASSERT_TRUE(TickUntilRequests("hasOnlineRewardReq", asked + 1));
    // Delivered by hand, because the scripted answer always reports no free spin.
    Deliver("hasOnlineRewardRsp", R"({"type":"hasOnlineRewardRsp","succ":0,"what":1,"freeLottery":1,"wait":0})");
    EXPECT_EQ(wheel->getLevel(), BigWheelLayer::kFreeLevel);
    EXPECT_TRUE(wheel->getChildByTag(BigWheelLayer::kTagFreeOverlay0)->isVisible());
    EXPECT_FALSE(wheel->getChildByTag(BigWheelLayer::kTagCountdown)->isVisible());
}

// Over loopback: the server sends the costs 1, 10, 100, 0 and holds the spin's reply, which
// it pushes half a second or more into the spin.
class BigWheelServedTest : public BigWheelTest {
protected:
    // The base script is registered first; the answer added after it must take the place of the
    // silent one for LotteryInitReq.
    void Script(peer::LobbyPeer& peer) override {
        BigWheelTest::Script(peer);
        peer.On("LotteryInitReq", [](const std::string&) { return std::vector<std::string>{WheelList(false, true)}; });
    }
};

TEST_F(BigWheelServedTest, AHeldSpinReplyPushedAtHalfASecondStillTurnsThreeSecondsAndStopsOnItsSector) {
    // Opens the wheel without the Open helper, which would deliver the list by hand; here it has
    // to arrive through the socket.
    lm::MenuItem* icon = lm::MenuItem::create();
    icon->setTag(LobbyLayer::kTagWheelButton);
    hub->lobbyMenuCallback(icon);
    BigWheelLayer* wheel = dynamic_cast<BigWheelLayer*>(hub->getChildByTag(LobbyLayer::kTagBigWheel));
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        // The cost label proves that the served list was handled; a spin before that would have no
        // costs to check.
        return Label(wheel, BigWheelLayer::kTagCost0 + 2) == "100";
    }));
    // Exactly level 0's cost.
    UserData::getInstance()->setGem(1);
    Press(wheel, BigWheelLayer::kTagSpin);
    bool pushed = false;
    const double full = FullSpeedFor(wheel, 20, [&](double t) {
        // The server holds the connection the request came on: the reply goes back on it.
        if (t >= 0.5 && !pushed && !RequestsOf("LotteryRunReq").empty()) pushed = lobby.Push(Spin(7, 4000, 1)) > 0;
        // Give the sockets their moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(pushed) << full << " " << wheel->getSpin().getState() << " " << wheel->getRequestState();
    // The reply came well before 3 s, so the minimum at full speed must still hold.
    EXPECT_GE(full, 3.0);
    ASSERT_EQ(RequestsOf("LotteryRunReq").size(), 1u);
    EXPECT_EQ(Json(RequestsOf("LotteryRunReq")[0]).str("level"), "0");
    UntilStopped(wheel);
    // The stop index comes from the pushed reply, so the result survived the wait for braking.
    EXPECT_EQ(wheel->getSpin().getStopIndex(), 7);
}

}  // namespace
