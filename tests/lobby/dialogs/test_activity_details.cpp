/*
 * Takes the ActivityDetails dialog from opening to closing: the request for the details, the
 * picture download, claiming a reward with or without the prize form, and the join button. A test
 * opens the dialog on the fixture's hub, delivers a reply built by Detail(), presses a button, and
 * then looks at the requests the peer received or at the user data and the toast. The details have
 * to be delivered before a press, because they carry the reward type and action that the buttons
 * follow. The peer stays silent on details and claims, so the order of replies is fixed by the
 * test.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/MenuItem.h"
#include "lobby/dialogs/ActDetailGet.h"
#include "lobby/dialogs/ActivityDetails.h"
#include "lobby/shop/ShopLayer.h"
#include "support/TestPictures.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

// A successful details reply for activity 31, the default id of Open(). With canReceive 0 there is
// nothing to claim. A rewardType of 0 lets Get claim at once, while 1 and 2 open the prize form.
// actionId picks the dialog that Join opens.
std::string Detail(int canReceive, int rewardType, int actionId = 10001) {
    return "{\"type\":\"getActivityDetailRsp\",\"succ\":0,\"id\":31,\"pic\":\"act/31.png\",\"title\":\"Spring\","
           "\"info\":\"Play ten hands\",\"extInfo\":\"x\",\"details\":\"d\",\"activityTime\":\"May\",\"canReceive\":" +
           std::to_string(canReceive) + ",\"rewardType\":" + std::to_string(rewardType) +
           ",\"actionId\":" + std::to_string(actionId) + "}";
}

class ActivityDetailsTest : public lobbytest::LobbyDialogTest {
protected:
    // The tests hand the details and claims over themselves; the server's own answers (and the
    // rate pop-up of its way back to the lobby) would race with them.
    void Script(peer::LobbyPeer& peer) override {
        // An empty list means no answer; the peer still records the request, so tests can wait for
        // it.
        auto none = [](const std::string&) { return std::vector<std::string>{}; };
        peer.On("getActivityDetailReq", none);
        peer.On("receiveActivityAwardReq", none);
        peer.On("returnToTheLobbyReq", [](const std::string&) {
            return std::vector<std::string>{R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":0})"};
        });
    }
    ActivityDetails* Open(int id = 31) {
        ActivityDetails* details = ActivityDetails::create(id);
        // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_NE(details, nullptr);
        // Join's test looks for tag 1016 to see that the dialog has gone, so the two must agree.
        hub->addChild(details, 1000, 1016);
        return details;
    }
    static void Press(ActivityDetails* details, int tag) {
        // The item has the same tag as its parent below the panel, hence the tag twice in the
        // path. The ASSERT leaves just this helper; the calling test goes on.
        lm::Node* item = TestKit::findByTagPath(details->getChildByTag(ActivityDetails::kTagPanel), {tag, tag});
        ASSERT_NE(item, nullptr);
        dynamic_cast<lm::MenuItem*>(item)->activate();
    }
};

TEST_F(ActivityDetailsTest, TheDetailsAreAskedForShownAndTheirPictureFetched) {
    // The picture has to be on the web peer before the details are delivered, since that reply
    // names it and sets off the download.
    web.SetPicture("act/31.png", testpictures::Png(), 1767225600);
    ActivityDetails* details = Open();
    ASSERT_TRUE(TickUntilRequests("getActivityDetailReq", 1));
    // Opening the dialog is enough to send this request; nothing has been pressed yet.
    EXPECT_EQ(Json(RequestsOf("getActivityDetailReq")[0]).str("activityId"), "31");
    Deliver("getActivityDetailRsp", Detail(1, 0));
    lm::Node* panel = details->getChildByTag(ActivityDetails::kTagPanel);
    EXPECT_NE(TestKit::findByTag(panel->getChildByTag(ActivityDetails::kTagScroll), ActivityDetails::kTagPicture),
              nullptr);
    // The picture is fetched from the web server and kept as the details' picture of the activity.
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return std::ifstream(DravoConfig::getLocalActDetailImagePath(31)).good();
    }));
    ASSERT_FALSE(web.Received().empty());
    EXPECT_EQ(web.Received().back().method, "GET");
    EXPECT_EQ(web.Received().back().path, "/static/act/31.png");
    // Its notice redraws the picture; these bytes are no image, so the default one stays.
    Tick(3);
    EXPECT_NE(TestKit::findByTag(panel->getChildByTag(ActivityDetails::kTagScroll), ActivityDetails::kTagPicture),
              nullptr);
    // canReceive was 1 in the reply, so this item must be enabled.
    EXPECT_TRUE(dynamic_cast<lm::MenuItem*>(TestKit::findByTagPath(panel, {103, 103}))->isEnabled());
    // A refusal shows its message.
    Deliver("getActivityDetailRsp", "{\"type\":\"getActivityDetailRsp\",\"succ\":1,\"emsg\":\"over\"}");
    EXPECT_EQ(ToastText(), "over");
}

TEST_F(ActivityDetailsTest, PrizeFormTypesSendTheirKeys) {
    ActivityDetails* details = Open();
    // After the type come the two charge numbers, then phone, address and consignee. Type 1 sends
    // the first pair and type 2 the last three. Types 3 and 0 must send nothing, although all
    // their texts are filled.
    details->getActAwardType(1, "13800000000", "13800000001", "", "", "");
    details->getActAwardType(2, "", "", "5550100", "Main St 1", "Ann");
    details->getActAwardType(3, "a", "b", "c", "d", "e");
    details->getActAwardType(0, "a", "b", "c", "d", "e");
    ASSERT_TRUE(TickUntilRequests("receiveActivityAwardReq", 2));
    // Two requests having arrived does not show that no third follows. The queue is emptied first,
    // so that the exact count below means something.
    Flush();
    const std::vector<std::string> sent = RequestsOf("receiveActivityAwardReq");
    ASSERT_EQ(sent.size(), 2u);
    Json charge(sent[0]);
    EXPECT_EQ(charge.str("activityId"), "31");
    EXPECT_EQ(charge.str("chargeNo"), "13800000000");
    EXPECT_EQ(charge.str("chargeNoAgain"), "13800000001");  // the repeated number, not the third text
    // A field of the other form may be absent or sent empty; a filled one is a failure.
    EXPECT_FALSE(charge.has("phone") && charge.str("phone") != "");
    Json delivery(sent[1]);
    EXPECT_EQ(delivery.str("phone"), "5550100");
    EXPECT_EQ(delivery.str("address"), "Main St 1");
    EXPECT_EQ(delivery.str("consignee"), "Ann");
    EXPECT_FALSE(delivery.has("chargeNo") && delivery.str("chargeNo") != "");
}

TEST_F(ActivityDetailsTest, GetClaimsAtOnceOrOpensThePrizeForm) {
    ActivityDetails* details = Open();
    Deliver("getActivityDetailRsp", Detail(1, 0));
    Press(details, ActivityDetails::kTagGet);
    ASSERT_TRUE(TickUntilRequests("receiveActivityAwardReq", 1));
    Json claim(RequestsOf("receiveActivityAwardReq")[0]);
    EXPECT_EQ(claim.str("activityId"), "31");
    int refreshes = 0;
    // Counts the calls: the accepted claim below raises it to 1, and the refusal after it must
    // leave it there.
    details->setRefreshCallback([&] { ++refreshes; });
    Deliver("receiveActivityAwardRsp",
            "{\"type\":\"receiveActivityAwardRsp\",\"succ\":0,\"gold\":\"4000000000\",\"gem\":12,\"tikt\":77,"
            "\"addGold\":500}");
    // The gold comes as text and is larger than a signed 32-bit number can hold. It is the new
    // total: the 500 in "addGold" is not added on top.
    EXPECT_EQ(UserData::getInstance()->getGold(), 4000000000LL);
    EXPECT_EQ(UserData::getInstance()->getGem(), 12);
    EXPECT_EQ(UserData::getInstance()->getTicket(), 77);
    EXPECT_EQ(refreshes, 1);
    Deliver("receiveActivityAwardRsp", "{\"type\":\"receiveActivityAwardRsp\",\"succ\":4,\"emsg\":\"claimed\"}");
    EXPECT_EQ(ToastText(), "claimed");
    EXPECT_EQ(refreshes, 1);

    // The same open dialog takes a second details reply, and its reward type 2 now makes Get open
    // the form where it claimed directly before.
    Deliver("getActivityDetailRsp", Detail(1, 2));
    Press(details, ActivityDetails::kTagGet);
    ActDetailGet* form = dynamic_cast<ActDetailGet*>(hub->getChildByTag(ActivityDetails::kTagPrizeForm));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getRewardType(), 2);
    EXPECT_EQ(form->getActId(), 31);
    EXPECT_EQ(form->getActDetailLayer(), details);
    // The form's tag is on the hub's layer stack. The details are not, because Open() adds them
    // straight to the hub. Dismissing the form must take its tag off again.
    EXPECT_EQ(hub->getLayerStack(), std::deque<int>{ActivityDetails::kTagPrizeForm});
    form->dismiss();
    EXPECT_TRUE(hub->getLayerStack().empty());
}

TEST_F(ActivityDetailsTest, APrizeClaimedThroughTheFormShowsTheRewardMessageAPlainClaimDoesNot) {
    const std::string message = Text(ActivityDetails::kRewardMessageKey);
    // With an empty text the comparison after the plain claim would pass without proving anything.
    ASSERT_FALSE(message.empty());
    ActivityDetails* details = Open();
    Deliver("getActivityDetailRsp", Detail(1, 0));
    Deliver("receiveActivityAwardRsp",
            "{\"type\":\"receiveActivityAwardRsp\",\"succ\":0,\"gold\":\"10\",\"gem\":1,\"tikt\":2}");
    EXPECT_NE(ToastText(), message);
    Deliver("getActivityDetailRsp", Detail(1, 2));
    // Both success replies have the same shape, so this call is what makes the next one count as a
    // claim through the form, with its reward message.
    details->getActAwardType(2, "", "", "5550100", "Main St 1", "Ann");
    Deliver("receiveActivityAwardRsp",
            "{\"type\":\"receiveActivityAwardRsp\",\"succ\":0,\"gold\":\"20\",\"gem\":3,\"tikt\":77}");
    EXPECT_EQ(ToastText(), message);
    EXPECT_EQ(UserData::getInstance()->getGold(), 20);
    EXPECT_EQ(UserData::getInstance()->getGem(), 3);
    EXPECT_EQ(UserData::getInstance()->getTicket(), 77);
    // A refusal of a form's claim shows the server's text instead.
    Deliver("receiveActivityAwardRsp", "{\"type\":\"receiveActivityAwardRsp\",\"succ\":2,\"emsg\":\"sold out\"}");
    EXPECT_EQ(ToastText(), "sold out");
    // The refusal carries no totals, so the 77 of the last accepted claim has to stay.
    EXPECT_EQ(UserData::getInstance()->getTicket(), 77);
}

TEST_F(ActivityDetailsTest, APrizeFormThatOutlivesTheDetailsNoLongerPointsAtThem) {
    ActivityDetails* details = Open();
    Deliver("getActivityDetailRsp", Detail(1, 1));
    Press(details, ActivityDetails::kTagGet);
    ActDetailGet* form = dynamic_cast<ActDetailGet*>(hub->getChildByTag(ActivityDetails::kTagPrizeForm));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getRewardType(), 1);
    ASSERT_EQ(form->getActDetailLayer(), details);
    // The details are removed directly, without dismiss(), while the form stays open. Draining the
    // pool lets go of what is waiting there, so a pointer left in the form would now dangle.
    hub->removeChild(details, true);
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(form->getActDetailLayer(), nullptr);
}

TEST_F(ActivityDetailsTest, NothingToClaimSendsNothing) {
    ActivityDetails* details = Open();
    Deliver("getActivityDetailRsp", Detail(0, 0));
    // The handler is called directly and not through Press(), so the check holds whether or not
    // the item is enabled.
    details->menuCallBack(TestKit::findByTagPath(details->getChildByTag(ActivityDetails::kTagPanel), {103, 103}));
    // Without this the list would be empty even if a request were waiting in the queue.
    Flush();
    EXPECT_TRUE(RequestsOf("receiveActivityAwardReq").empty());
}

TEST_F(ActivityDetailsTest, JoinOpensTheDialogItsActionNames) {
    ActivityDetails* details = Open();
    Deliver("getActivityDetailRsp", Detail(1, 0, 10001));
    Press(details, ActivityDetails::kTagJoin);
    // Join closes the details and puts the shop in their place, opened at page 1 for action 10001.
    EXPECT_EQ(hub->getChildByTag(1016), nullptr);
    ShopLayer* shop = dynamic_cast<ShopLayer*>(hub->getChildByTag(1005));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getPage(), 1);
}

TEST_F(ActivityDetailsTest, RepliesAndPicturesAfterTheDialogClosedReachNothing) {
    ActivityDetails* details = Open();
    Deliver("getActivityDetailRsp", Detail(1, 0));
    // Sends a claim whose answer is still outstanding when the dialog closes.
    details->getActAwardType(1, "1", "1", "", "", "");
    MsgControl* control = MsgControl::getInstance();
    // Others may listen for the picture notice too, so its count is compared with this earlier
    // value and must drop by one. The two reply types must drop to 0.
    const size_t pictureReceivers = control->callbackCount(HttpDownLoad::kNotice);
    ASSERT_GE(pictureReceivers, 1u);
    details->dismiss();
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(control->callbackCount(HttpDownLoad::kNotice), pictureReceivers - 1);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("receiveActivityAwardRsp"), 0u);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("getActivityDetailRsp"), 0u);
    // A late picture notice and a late reply find nothing.
    control->dispatchProtocol(new CCProtocol(CCProtocol::kJson, HttpDownLoad::kNotice, 31));
    // The notice was queued, so it takes a tick to be handed out; the reply below goes to the
    // callbacks at once.
    Tick(2);
    Deliver("receiveActivityAwardRsp", "{\"type\":\"receiveActivityAwardRsp\",\"succ\":0,\"gold\":\"1\",\"gem\":1}");
    // The late reply says 1 gem, so a receiver that was still registered would show up here.
    EXPECT_EQ(UserData::getInstance()->getGem(), 0);
}

}  // namespace
