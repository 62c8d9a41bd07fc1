/*
 * Drives the lobby hub by hand-fed messages and checks what each one leaves behind in the shared
 * singletons and in the hub's node tree. A typical test enters the hub, sets up user data or the
 * pushed record, delivers a JSON text, moves the clock on and then reads labels, toasts, dialogs
 * or request counts. Table-driven tests rebuild the whole fixture for each row, because the
 * singletons would otherwise carry state from one row into the next. Later parts remove or replace
 * the hub and check that its registrations, hooks and dialogs go with the right owner.
 */
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "app/NativeCallbacks.h"
#include "core/ResourceLoader.h"
#include "lm/BitmapLabel.h"
#include "lm/EditBox.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/ProgressShape.h"
#include "lm/ScrollView.h"
#include "lobby/dialogs/BigWheelLayer.h"
#include "lobby/dialogs/ChatLayer.h"
#include "lobby/dialogs/EverydayReward.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/dialogs/InviteMeTip.h"
#include "lobby/dialogs/NoticeLayer.h"
#include "lobby/dialogs/RankLayer.h"
#include "lobby/dialogs/RewardLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "net/HttpDownLoad.h"
#include "net/SpeakerMsg.h"
#include "net/SpeakerMsgHelper.h"
#include "net/UserMsg.h"
#include "net/UserMsgHelper.h"
#include "support/TestPictures.h"
#include "utils/AnimatePacker.h"
#include "utils/GoldFallLayer.h"

namespace {

// Adds to the hub fixture the few shortcuts shared by the tests below. It holds no state of its
// own: the hub, scene and peers come from the base, and the rest is read from singletons, so the
// order of set-up, enter and deliver in a test decides what the hub sees.
struct LobbyPushes : HubTest {
    // These tests hand the replies over themselves: the peer's own answers would race them.
    void Script(peer::LobbyPeer& peer) override {
        // An empty list of replies keeps the peer silent on these four requests while they are
        // still counted. That lets a test wait for requestCount to rise and then choose the answer
        // itself with deliver.
        for (const char* type : {"hasOnlineRewardReq", "getOnlineRewardReq", "getFriendListReq", "returnToTheLobbyReq"})
            peer.On(type, [](const std::string&) { return std::vector<std::string>{}; });
    }
    // The pushed record is one object shared with the hub. Tests write to it before enter() to
    // shape the hub's first look, or afterwards to see the change picked up by a timer or a hook.
    static OtherMessagePush* record() { return UserData::getInstance()->otherMessagePush; }
    std::string shown(int tag) const { return lm::TestKit::textOf(hub->getChildByTag(tag)); }
    // A local notice of the store, as it announces a stored message.
    static void announce(const std::string& key, lm::Object* message, CCProtocol::ClassType type) {
        // Messages already waiting are dealt with before the new one is dispatched, and the queue
        // is emptied again after it. A caller can therefore assert on the hub as soon as announce
        // returns, and what it sees comes from its own message.
        handOutQueued();
        MsgControl::getInstance()->dispatchProtocol(new CCProtocol(CCProtocol::kJson, key, message, type));
        drainQueue();
    }
    // Builds a heap message that is passed on to announce, so the callers keep no pointer and
    // release nothing. The class decides how the bar writes the line: with 1 it reads "Bob:hello
    // all", with 0 the sender is left out.
    static SpeakerMsg* speaker(int cls, const std::string& sender, const std::string& content) {
        SpeakerMsg* m = new SpeakerMsg();
        m->setMsgClass(cls);
        m->setSenderName(sender);
        m->setMsgContent(content);
        m->setMsgContry("pl");
        return m;
    }
    // The text of the running line (a flag and a label in a box).
    std::string speakerLine() const {
        // The box sits two levels down, below the bar. When either level is absent the result is
        // an empty string, so a line that never appeared fails as a text mismatch instead of a
        // null access.
        lm::Node* box = lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagSpeakerBar, LobbyLayer::kTagSpeakerText});
        if (!box) return "";
        // The cast skips the flag, and the first label found gives the text, so the order of flag
        // and label in the box does not matter.
        for (lm::Node* c : box->getChildren())
            if (lm::Label* label = dynamic_cast<lm::Label*>(c)) return label->getString();
        return "";
    }
};

// ---- every push and reply the hub handles, each with the state it leaves ---------------------

TEST_F(LobbyPushes, EachMessageTypeLeavesItsState) {
    // One row of the table. The hub is entered first, then arrange runs, the JSON is delivered and
    // check looks at the result, so arrange can open dialogs on a live hub and can overwrite
    // values that entering has set.
    struct Case {
        const char* name;
        std::function<void(LobbyPushes&)> arrange;
        std::string json;
        std::function<void(LobbyPushes&)> check;
    };
    // For messages that need no dialog, no preset value and no registration beyond what entering
    // the hub has already made.
    auto none = [](LobbyPushes&) {};
    // The hub waits for a reply as the request that asks for it registers it.
    auto awaiting = [](const char* type) {
        // Only the pointer is captured, which is fine for the string literals passed in below, as
        // they live as long as the program. A type without this step must be registered by the hub
        // itself or by a call made in arrange, or the reply would reach nobody.
        return [type](LobbyPushes& t) {
            MsgControl::getInstance()->regMsgCallback(type, t.hub, protocol_selector(LobbyLayer::lobMsgNotice));
        };
    };
    // The user starts each row with 123456 gold, so that number in a check means "left alone".
    // Refused replies carry a different amount on purpose, which makes a handler that takes it
    // over by mistake visible.
    const std::vector<Case> cases = {
        {"olsPush", none, R"({"type":"olsPush","ols":1234567})",
         [](LobbyPushes& t) { EXPECT_EQ(t.shown(LobbyLayer::kTagOnlineNum), "1,234,567"); }},
        {"loudspeaker sent", awaiting("SendSpeakerMessageRsp"),
         R"({"type":"SendSpeakerMessageRsp","succ":0,"gold":"100000"})",
         [](LobbyPushes&) { EXPECT_EQ(UserData::getInstance()->getGold(), 100000); }},
        {"loudspeaker refused", awaiting("SendSpeakerMessageRsp"),
         R"({"type":"SendSpeakerMessageRsp","succ":3,"emsg":"Too poor","gold":"1"})",
         [](LobbyPushes&) {
             // The refusal names a gold of "1". Seeing 123456 still in place shows that a non-zero
             // succ stops the handler before it stores the amount, and the toast shows that emsg
             // is used as it came.
             EXPECT_EQ(UserData::getInstance()->getGold(), 123456);
             EXPECT_EQ(toastText(), "Too poor");
         }},
        {"announcement shown at once", none,
         R"({"type":"SystemPostPush","info":"Double gold today","autoShow":1,"postId":4})",
         [](LobbyPushes& t) {
             // The notice layer is attached under tag 0, the same tag the "announcement kept" row
             // expects to be empty when autoShow is 0.
             NoticeLayer* notice = dynamic_cast<NoticeLayer*>(t.hub->getChildByTag(0));
             ASSERT_NE(notice, nullptr);
             // The text is three steps down: panel, scroll view, then the view's container, where
             // it has tag 1. Asking the view itself for the child would miss the container that
             // moves when scrolling.
             lm::ScrollView* view = dynamic_cast<lm::ScrollView*>(
                 notice->getChildByTag(NoticeLayer::kTagPanel)->getChildByTag(NoticeLayer::kTagScroll));
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(lm::TestKit::textOf(view->getContainer()->getChildByTag(1)), "Double gold today");
             // The notice is not entered in the dialog stack, unlike the rate pop-up further down,
             // which is expected there under its own tag.
             EXPECT_TRUE(t.stack().empty());
             EXPECT_NE(t.hub->getChildByTag(LobbyLayer::kTagNoticeMenu), nullptr);
             EXPECT_TRUE(UserData::getInstance()->getHasNotice());
             // The push is also written to the settings. Only the presence of its text is checked,
             // so the stored form around it can change without touching this row.
             EXPECT_NE(Settings::getInstance()->getSysPostPush().find("Double gold today"), std::string::npos);
         }},
        {"announcement kept", none, R"({"type":"SystemPostPush","info":"Later","autoShow":0})",
         [](LobbyPushes& t) {
             // With autoShow at 0 no layer opens, but the notice menu still appears so that the
             // user can open the text later.
             EXPECT_EQ(t.hub->getChildByTag(0), nullptr);
             EXPECT_NE(t.hub->getChildByTag(LobbyLayer::kTagNoticeMenu), nullptr);
         }},
        {"hostess talk", none, R"({"type":"MMTalkPush","words":"Good luck!"})",
         [](LobbyPushes& t) {
             lm::Node* bubble = t.hub->getChildByTag(LobbyLayer::kTagBeautyTalk);
             ASSERT_NE(bubble, nullptr);
             // The bubble is added at once but hidden. It has to be visible after 0.8 s, and after
             // another 4.1 s, 4.9 s in all, it must have left the tree, so both ends of its life
             // are pinned.
             EXPECT_FALSE(bubble->isVisible());
             lm::TestKit::advance(0.8);
             EXPECT_TRUE(bubble->isVisible());
             EXPECT_NE(lm::TestKit::dump(bubble).find("Good luck!"), std::string::npos);
             EXPECT_EQ(t.hub->getBeautyContent(), "Good luck!");
             lm::TestKit::advance(4.1);
             EXPECT_EQ(t.hub->getChildByTag(LobbyLayer::kTagBeautyTalk), nullptr);
         }},
        {"session opened", none, R"({"type":"initSessionRsp","succ":0})",
         [](LobbyPushes&) { EXPECT_TRUE(UserData::getInstance()->getInitSession()); }},
        {"red points set the user's flags",
         [](LobbyPushes&) { lm::TestKit::advance(2.0); },  // the music starts and the red points are asked for
         R"({"type":"getEventNotifyRsp","succ":0,"hasTaskReward":1,"hasCupReward":1})",
         [](LobbyPushes&) {
             // The reply has no field for the VIP reward, and the flag must read false: a field
             // that is absent counts as no reward.
             UserData* u = UserData::getInstance();
             EXPECT_TRUE(u->getHasTaskReward());
             EXPECT_TRUE(u->getHasCupReward());
             EXPECT_FALSE(u->getHasVipReward());
         }},
        {"red points with the reward dialog open",
         [](LobbyPushes& t) {
             t.hub->enterRewardLayer(0);
             lm::TestKit::advance(2.0);  // the music starts and the red points are asked for
         },
         R"({"type":"getEventNotifyRsp","succ":0,"hasTaskReward":1})",
         [](LobbyPushes& t) {
             // The tasks tab's point shows, the VIP tabs' stay hidden.
             const std::vector<std::pair<int, bool>> points = {{RewardLayer::kTagRedPoint0, true},
                                                               {RewardLayer::kTagRedPoint1, false},
                                                               {RewardLayer::kTagRedPoint2, false}};
             // Checked tab by tab through the dialog's body. The reply mentions the task reward
             // alone, so the first point is visible and the two others exist but stay hidden.
             for (const auto& p : points) {
                 lm::Node* point =
                     lm::TestKit::findByTagPath(t.hub, {LobbyLayer::kTagRewardDialog, RewardLayer::kTagBody, p.first});
                 ASSERT_NE(point, nullptr) << p.first;
                 EXPECT_EQ(point->isVisible(), p.second) << p.first;
             }
         }},
        {"red points with the reward and rank dialogs open",
         [](LobbyPushes& t) {
             // Both dialogs are open when the reply arrives, so one message has to update both. A
             // handler that stopped after the first open dialog would leave the cups point dark.
             t.hub->enterRewardLayer(0);
             t.hub->enterRankLayer(0);
             lm::TestKit::advance(2.0);  // the music starts and the red points are asked for
         },
         R"({"type":"getEventNotifyRsp","succ":0,"hasTaskReward":1,"hasCupReward":1})",
         [](LobbyPushes& t) {
             lm::Node* task = lm::TestKit::findByTagPath(
                 t.hub, {LobbyLayer::kTagRewardDialog, RewardLayer::kTagBody, RewardLayer::kTagRedPoint0});
             ASSERT_NE(task, nullptr);
             EXPECT_TRUE(task->isVisible());
             // The cups tab's point, shown while a cup reward waits.
             lm::Node* point = lm::TestKit::findByTagPath(
                 t.hub, {LobbyLayer::kTagRank, RankLayer::kTagBody, RankLayer::kTagRedPoint});
             ASSERT_NE(point, nullptr);
             EXPECT_TRUE(point->isVisible());
         }},
        {"authentication failed", [](LobbyPushes&) { WaitingLayer::getInstance()->display(); },
         R"({"type":"AuthFailRsp","succ":1})",
         [](LobbyPushes&) {
             // The spinner was put up in arrange so that its removal can be seen. Left standing,
             // it would still be shown together with the dialog that tells the user the session is
             // over.
             EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
             EXPECT_EQ(dialogText(), text("lobby_out_time"));
             EXPECT_TRUE(ComDialog::getInstance()->checkDialogLev());
         }},
        {"online reward ready", awaiting("hasOnlineRewardRsp"),
         R"({"type":"hasOnlineRewardRsp","succ":0,"what":0,"onlineRewardGold":800})",
         [](LobbyPushes&) {
             // For this reply "what" 0 concerns the online reward and 1 the free spin. With succ 0
             // the gold is stored and the delay becomes 0, which means it can be claimed now.
             EXPECT_EQ(record()->getonlineRewardGold(), 800);
             EXPECT_EQ(record()->getonlineRewardDelay(), 0);
         }},
        {"online reward later", awaiting("hasOnlineRewardRsp"),
         R"({"type":"hasOnlineRewardRsp","succ":1,"what":0,"wait":65})",
         [](LobbyPushes&) {
             // With succ 1 the reply carries a waiting time instead of an amount: 65 goes into the
             // delay and the gold becomes 0, so the box has something to count down and nothing to
             // pay out.
             EXPECT_EQ(record()->getonlineRewardDelay(), 65);
             EXPECT_EQ(record()->getonlineRewardGold(), 0);
         }},
        {"free spin later", awaiting("hasOnlineRewardRsp"),
         R"({"type":"hasOnlineRewardRsp","succ":1,"what":1,"wait":40})",
         [](LobbyPushes&) { EXPECT_EQ(record()->getfreeBigwheelDelay(), 40); }},
        {"back with the rate pop-up", none, R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":1})",
         [](LobbyPushes& t) {
             // The pop-up field alone is enough to open the rate dialog, and that dialog is
             // entered in the stack.
             ASSERT_NE(t.hub->getChildByTag(LobbyLayer::kTagRateMe), nullptr);
             EXPECT_EQ(t.stack(), std::vector<int>{LobbyLayer::kTagRateMe});
         }},
        {"back after a big hand", [](LobbyPushes&) { Settings::getInstance()->setHaveBigCardType(true); },
         R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":0})",
         [](LobbyPushes& t) {
             // Here the pop-up field is 0 and the saved flag of a big hand opens the dialog
             // instead. The flag is cleared in doing so, so one big hand leads to one dialog.
             EXPECT_NE(t.hub->getChildByTag(LobbyLayer::kTagRateMe), nullptr);
             EXPECT_FALSE(Settings::getInstance()->getHaveBigCardType());
         }},
        {"back refused", [](LobbyPushes&) { Settings::getInstance()->setHaveBigCardType(true); },
         R"({"type":"returnToTheLobbyRsp","succ":2,"pop-up":1})",
         [](LobbyPushes& t) {
             // A refused reply opens nothing although both reasons are present, the field and the
             // flag. The flag has to survive, so that the next accepted return can still use it.
             EXPECT_EQ(t.hub->getChildByTag(LobbyLayer::kTagRateMe), nullptr);
             EXPECT_TRUE(Settings::getInstance()->getHaveBigCardType());
         }},
        {"online reward of gold",
         [](LobbyPushes& t) {
             // A non-zero amount is set beforehand so that the reset to 0 after the payout can be
             // told from a value that was never set.
             record()->setonlineRewardGold(500);
             t.hub->lobbyOnlineRewardClaim(nullptr);
         },
         R"({"type":"getOnlineRewardRsp","succ":0,"gold":"124956","award":{"gold":1500}})",
         [](LobbyPushes& t) {
             EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
             // The reply's total replaces the old one and the award is not added to it: 123456 +
             // 1500 is already 124956. Adding the award again would give 126456.
             EXPECT_EQ(UserData::getInstance()->getGold(), 124956);
             EXPECT_TRUE(GoldFallLayer::getInstance()->isShown());
             EXPECT_EQ(t.shown(LobbyLayer::kTagGold), "124,956");
             EXPECT_EQ(record()->getonlineRewardGold(), 0);
         }},
        {"online reward of card-change props", [](LobbyPushes& t) { t.hub->lobbyOnlineRewardClaim(nullptr); },
         R"({"type":"getOnlineRewardRsp","succ":0,"gold":"123456","award":{"dj_huanpai":3}})",
         [](LobbyPushes&) { EXPECT_EQ(toastText(), "You got 3 card-change props!"); }},
        {"online reward refused",
         [](LobbyPushes& t) {
             record()->setonlineRewardGold(500);
             t.hub->lobbyOnlineRewardClaim(nullptr);
         },
         R"({"type":"getOnlineRewardRsp","succ":5,"gold":"1","award":{"gold":1500}})",
         [](LobbyPushes& t) {
             // Gold and the boxes stay; the spinner goes; the server is asked again.
             EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
             // The refused reply carries both a gold total and an award, and neither may be used.
             // The claimable 500 stays in the record so that the box still offers it.
             EXPECT_EQ(UserData::getInstance()->getGold(), 123456);
             EXPECT_EQ(record()->getonlineRewardGold(), 500);
             EXPECT_FALSE(GoldFallLayer::getInstance()->isShown());
             // The new question travels over the connection to the peer, so it is waited for and
             // not read at once.
             EXPECT_TRUE(runUntil([&] { return t.requestCount("hasOnlineRewardReq") == 1; }));
         }},
        {"online reward with nothing won",
         [](LobbyPushes& t) {
             record()->setonlineRewardGold(500);
             t.hub->lobbyOnlineRewardClaim(nullptr);
         },
         R"({"type":"getOnlineRewardRsp","succ":0,"gold":"123999"})",
         [](LobbyPushes&) {
             // Success without an "award" object still closes the spinner and takes the new total,
             // but the 500 in the record is kept, since nothing says it was paid out.
             EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
             EXPECT_EQ(UserData::getInstance()->getGold(), 123999);
             EXPECT_EQ(record()->getonlineRewardGold(), 500);
         }},
        {"online reward refused without an award", [](LobbyPushes& t) { t.hub->lobbyOnlineRewardClaim(nullptr); },
         R"({"type":"getOnlineRewardRsp","succ":5,"gold":"1"})",
         [](LobbyPushes&) {
             // Refusal and a missing award together: the handler must get past the absent object
             // and still take the spinner away.
             EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
             EXPECT_EQ(UserData::getInstance()->getGold(), 123456);
         }},
        {"invitation", none, R"({"type":"invitePush","nickname":"Bob","gameId":77,"friendId":9,"timeout":30})",
         [](LobbyPushes& t) {
             // The tip sits at z-order 1001, one above the 1000 at which the wheel is added in
             // these tests, so an invitation is not hidden behind it.
             InviteMeTip* tip = dynamic_cast<InviteMeTip*>(t.hub->getChildByTag(LobbyLayer::kTagInviteTip));
             ASSERT_NE(tip, nullptr);
             EXPECT_EQ(tip->getLocalZOrder(), 1001);
             EXPECT_EQ(tip->getNickName(), "Bob");
             EXPECT_EQ(tip->getGameId(), 77);
         }},
        {"wheel won", none, R"({"type":"LotteryRunRsp","succ":0,"gold":"200000","gem":12,"ggold":500})",
         [](LobbyPushes& t) {
             // Two amounts with different roles: "gold" is the new total for the user and the bar,
             // "ggold" is what was won and appears only in the toast.
             EXPECT_EQ(UserData::getInstance()->getGold(), 200000);
             EXPECT_EQ(UserData::getInstance()->getGem(), 12);
             EXPECT_EQ(toastText(), "You got 500 gold!");
             EXPECT_EQ(t.shown(LobbyLayer::kTagGold), "200,000");
         }},
        {"wheel reply while the wheel is open",
         [](LobbyPushes& t) { t.hub->addChild(BigWheelLayer::create(), 1000, LobbyLayer::kTagBigWheel); },
         R"({"type":"LotteryRunRsp","succ":0,"gold":"200000","gem":12,"ggold":500})",
         [](LobbyPushes&) {
             // The same reply as in the row before, now with the wheel on the hub under its tag.
             // The hub leaves the figures and the toast alone, because the open wheel handles the
             // reply itself.
             EXPECT_EQ(UserData::getInstance()->getGold(), 123456);
             EXPECT_EQ(toastText(), "");
         }},
        {"text that is not JSON", none, "not json {",
         [](LobbyPushes&) { EXPECT_EQ(UserData::getInstance()->getGold(), 123456); }},
    };
    // Each row's name goes into the trace, so a failure inside a check tells which message it
    // belongs to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets up once per test, not per row. Tearing down first ends the fixture
        // left by the framework or by the previous row, and the last row's fixture is torn down by
        // the framework. Swapping the two calls would set up on top of a live fixture.
        TearDown();
        SetUp();
        // A failed ASSERT here ends the whole table, while one inside a check lambda returns from
        // that lambda only and the next row still runs.
        ASSERT_NE(enter(false), nullptr);
        lm::TestKit::advance(0.2);  // the user bar
        c.arrange(*this);
        deliver(c.json);
        c.check(*this);
    }
}

// The binary command registered with the pushes is no JSON: the handler returns at once.
TEST_F(LobbyPushes, TheBinaryNoticeChangesNothing) {
    ASSERT_NE(enter(false), nullptr);
    lm::TestKit::advance(0.2);
    // Makes sure the command has a handler at all. Without it the unchanged count at the end would
    // hold for the wrong reason.
    EXPECT_EQ(MsgControl::getInstance()->callbackCount(LobbyLayer::kCmdLobbyNotice), 1u);
    const std::string body = R"({"type":"olsPush","ols":5})";  // even when it looks like JSON
    MsgControl::getInstance()->dispatchProtocol(new CCProtocol(CCProtocol::kBinary, 1u, LobbyLayer::kCmdLobbyNotice,
                                                               body.data(), static_cast<unsigned>(body.size())));
    lm::TestKit::advance(0.2);
    // The count shown on entering is still there. Had the body been read as JSON, the label would
    // say "5".
    EXPECT_EQ(shown(LobbyLayer::kTagOnlineNum), "2,000");
}

// The open wheel spins and its reply grants the gold; the wheel is still turning.
void spinAndWin(BigWheelLayer* wheel, int gold) {
    // Returns void because the ASSERT macros need it. A fatal failure leaves this helper but not
    // the calling test, so callers check the outcome themselves.
    ASSERT_NE(wheel, nullptr);
    // The tag is given twice because the holder and the item inside it carry the same one. The
    // callback is called directly, so the wheel's button need not be reachable by touch.
    wheel->menuCallback(lm::TestKit::findByTagPath(wheel, {BigWheelLayer::kTagSpin, BigWheelLayer::kTagSpin}));
    lm::TestKit::frame();
    ASSERT_FALSE(wheel->isStop());
    // The total equals the gold the user already has, so the amount won is the only thing that
    // tells this reply from no reply.
    const std::string reply =
        R"({"type":"LotteryRunRsp","succ":0,"gold":"123456","gem":7890,"gidx":3,"ggold":)" + std::to_string(gold) + "}";
    CCProtocol* message =
        new CCProtocol(CCProtocol::kJson, "LotteryRunRsp", reply.c_str(), static_cast<unsigned>(reply.size()));
    // The reply goes straight to the wheel and not through the message control, so the hub takes
    // no part in it. Releasing afterwards gives up the reference that came with new.
    wheel->wheelRspNotify(message);
    message->release();
    ASSERT_EQ(wheel->getGoldWon(), gold);
}

TEST_F(LobbyPushes, TheWheelsReplyIsLeftToTheOpenWheel) {
    ASSERT_NE(enter(false), nullptr);
    // A known delay makes the wheel button usable, and the explicit update applies it at once
    // instead of at the next tick. Without both, the tap would meet a hidden button.
    record()->setfreeBigwheelDelay(30);
    hub->updateBigwheelSmallState();
    ASSERT_TRUE(lm::TestKit::tapNode(
        lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagWheelButton, LobbyLayer::kTagWheelButton})));
    ASSERT_NE(hub->getChildByTag(LobbyLayer::kTagBigWheel), nullptr);
    deliver(R"({"type":"LotteryRunRsp","succ":0,"gold":"200000","gem":12,"ggold":500})");
    // The delivered reply gets past the hub without touching the user's gold or raising a toast,
    // as the wheel is open.
    EXPECT_EQ(UserData::getInstance()->getGold(), 123456);
    EXPECT_EQ(toastText(), "");
    // What it won is told when it goes, however it goes.
    spinAndWin(static_cast<BigWheelLayer*>(hub->getChildByTag(LobbyLayer::kTagBigWheel)), 700);
    // The back key closes the wheel while it is still turning, and the 700 must be announced all
    // the same, from the hub that is still there.
    ASSERT_TRUE(lm::TestKit::pressBack());
    EXPECT_EQ(toastText(), "You got 700 gold!");
}

// ---- the online-reward box ------------------------------------------------------------------

TEST_F(LobbyPushes, TheOnlineRewardBox) {
    // daily, online and delay are written into the record before the hub is built. A value of -1
    // means the server has said nothing yet, which differs from 0, meaning nothing to claim or no
    // time left.
    struct Case {
        const char* name;
        int daily, online, delay;
        bool shown;
        std::string label;
        size_t asked;  // "hasOnlineRewardReq" sent
    };
    // The delay is shown as minutes and seconds, so 65 becomes "01:05", and a claimable amount as
    // "$300". Unknown values hide the box and ask nothing. All zeros hide it too, but lead to one
    // question to the server.
    const std::vector<Case> cases = {
        {"nothing known yet", -1, -1, -1, false, "", 0},
        {"a minute and five seconds to wait", 0, 0, 65, true, "01:05", 0},
        {"online gold to claim", 0, 300, 0, true, "$300", 0},
        {"daily gold to claim", 900, 0, 0, true, "$900", 0},
        {"nothing to claim, nothing to wait for", 0, 0, 0, false, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The record is filled before enter() because the checks follow without moving the clock:
        // they cover the state the hub gives the box while it is being built.
        record()->setdailyRewardGold(c.daily);
        record()->setonlineRewardGold(c.online);
        record()->setonlineRewardDelay(c.delay);
        ASSERT_NE(enter(false), nullptr);
        lm::Node* item = lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagReward, LobbyLayer::kTagReward});
        ASSERT_NE(item, nullptr);
        // Button, coin and number are separate children of the hub and have to be switched
        // together. The number exists even when hidden, so it can be looked up in each row.
        EXPECT_EQ(item->isVisible(), c.shown);
        EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagRewardCoin)->isVisible(), c.shown);
        lm::Node* label = hub->getChildByTag(LobbyLayer::kTagRewardNum);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(lm::TestKit::textOf(label), c.label);
        }
        // For rows that expect no request this holds immediately. The half second that follows is
        // what catches an unwanted request or a second one, before the exact count is compared.
        ASSERT_TRUE(runUntil([&] { return requestCount("hasOnlineRewardReq") >= c.asked; }));
        runUntil([] { return false; }, 0.5);
        EXPECT_EQ(requestCount("hasOnlineRewardReq"), c.asked);
    }
}

TEST_F(LobbyPushes, TheBoxCountsDownAndClaimsWithTheSpinner) {
    // The record counts its delays down once it is decoded.
    cJSON* root = cJSON_Parse(R"({"type":"OtherMessagePush","dailyRewardGold":0,"onlineRewardDelay":3})");
    // Setting the delay through the setter would not start the countdown, so the value comes in by
    // decoding a record. The parsed tree belongs to the caller and is deleted after use.
    record()->decode(root);
    cJSON_Delete(root);
    // The decoded text does not mention the online gold. Setting it to 0 makes sure there is
    // nothing to claim, so the first tap gives the toast.
    record()->setonlineRewardGold(0);
    ASSERT_NE(enter(false), nullptr);
    // Nothing claimable: the toast, no request.
    ASSERT_TRUE(
        lm::TestKit::tapNode(lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagReward, LobbyLayer::kTagReward})));
    EXPECT_EQ(toastText(), text("lobby_online_reward_dis"));
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    // The extra 0.05 s puts the clock safely past the one-second tick: 3 becomes 2 and the label
    // reads "00:02".
    lm::TestKit::advance(1.05);
    EXPECT_EQ(lm::TestKit::textOf(hub->getChildByTag(LobbyLayer::kTagRewardNum)), "00:02");
    // At 0 the server is asked, once while the question is open.
    ASSERT_TRUE(runUntil([&] { return requestCount("hasOnlineRewardReq") == 1; }, 4));
    // While this flag is set the hub does not ask again, although the delay stays at 0. The 1.5 s
    // wait spans at least one more tick, which would otherwise repeat the question.
    EXPECT_TRUE(hub->getRewardPending());
    runUntil([] { return false; }, 1.5);
    EXPECT_EQ(requestCount("hasOnlineRewardReq"), 1u);
    deliver(R"({"type":"hasOnlineRewardRsp","succ":0,"what":0,"onlineRewardGold":250})");
    // The answer clears the flag, and the next tick turns the box from a countdown into the
    // amount. The same tap that gave a toast before now puts up the spinner and sends the claim.
    EXPECT_FALSE(hub->getRewardPending());
    lm::TestKit::advance(1.0);
    EXPECT_EQ(lm::TestKit::textOf(hub->getChildByTag(LobbyLayer::kTagRewardNum)), "$250");
    ASSERT_TRUE(
        lm::TestKit::tapNode(lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagReward, LobbyLayer::kTagReward})));
    EXPECT_TRUE(WaitingLayer::getInstance()->isShown());
    ASSERT_TRUE(runUntil([&] { return requestCount("getOnlineRewardReq") == 1; }));
}

// ---- the pushed settings record ---------------------------------------------------------------

TEST_F(LobbyPushes, ADailyRewardOpensItsPopUpWhoseClaimAsksTheHub) {
    ASSERT_NE(enter(false), nullptr);
    cJSON* root = cJSON_Parse(R"({"type":"OtherMessagePush","dailyRewardGold":900,"onlineRewardDelay":0,
        "freeLottery":1,"awards":[{"gold":900}]})");
    record()->decode(root);
    cJSON_Delete(root);
    // The hook carries no data itself: the hub reads the shared record when called, so the record
    // has to be decoded first.
    ComMsgReceiver::getInstance()->callOtherMessageNotify();
    EverydayReward* daily = nullptr;
    // The pop-up has no tag, so it is looked for by type. The assignment inside the condition
    // leaves a null pointer when no child matches, and the assertion after the loop then reports
    // it.
    for (lm::Node* c : hub->getChildren())
        if ((daily = dynamic_cast<EverydayReward*>(c))) break;
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->getTag(), -1);  // no tag
    EXPECT_EQ(daily->getLobbyLayer(), hub);
    ASSERT_TRUE(lm::TestKit::tapNode(lm::TestKit::findByTagPath(
        daily, {EverydayReward::kTagPanel, EverydayReward::kClaimTag, EverydayReward::kClaimTag})));
    EXPECT_TRUE(WaitingLayer::getInstance()->isShown());
    // Claiming takes the pop-up off the hub at once, without waiting for the server. The spinner
    // covers the time until the reply.
    EXPECT_EQ(daily->getParent(), nullptr);
    ASSERT_TRUE(runUntil([&] { return requestCount("getOnlineRewardReq") == 1; }));
}

TEST_F(LobbyPushes, ARecordWithoutADailyRewardAsksForTheRewardAndTheFreeSpin) {
    ASSERT_NE(enter(false), nullptr);
    cJSON* root = cJSON_Parse(R"({"type":"OtherMessagePush","dailyRewardGold":0,"onlineRewardDelay":0,
        "freeLottery":0})");
    record()->decode(root);
    cJSON_Delete(root);
    ComMsgReceiver::getInstance()->callOtherMessageNotify();
    // Two questions of the same type are expected, one for the online reward and one for the free
    // spin, so the count alone cannot tell them apart and the texts are searched below.
    ASSERT_TRUE(runUntil([&] { return requestCount("hasOnlineRewardReq") >= 2; }));
    bool online = false, wheel = false;
    for (const std::string& text : lobby.Received()) {
        if (peer::LobbyPeer::TypeOf(text) != "hasOnlineRewardReq") continue;
        // Both flags collect over all received texts, so the order of the two questions does not
        // matter. The search depends on the request being written without a space after the colon.
        online = online || text.find("\"what\":0") != std::string::npos;
        wheel = wheel || text.find("\"what\":1") != std::string::npos;
    }
    EXPECT_TRUE(online);
    EXPECT_TRUE(wheel);
}

// ---- the wheel icon ---------------------------------------------------------------------------

TEST_F(LobbyPushes, TheWheelIconMarksAFreeSpinWhenItsDelayRunsOut) {
    ASSERT_NE(enter(false), nullptr);
    lm::Node* button = hub->getChildByTag(LobbyLayer::kTagWheelButton);
    lm::Node* badge = hub->getChildByTag(LobbyLayer::kTagWheelBadge);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(badge, nullptr);
    // Not known yet: not usable.
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(badge->isVisible());
    // A known state, no free spin, together with a delay that has run out. The next one-second
    // tick has to turn this into a free spin by itself, with no message from the server.
    record()->setfreeLottery(0);
    record()->setfreeBigwheelDelay(0);
    lm::TestKit::advance(1.05);
    EXPECT_EQ(record()->getfreeLottery(), 1);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(badge->isVisible());
    EXPECT_TRUE(hub->getChildByTag(LobbyLayer::kTagWheelFree)->isVisible());
}

// The hub's frame animations, in a file of the test: two frames each, 0.1 s apart.
struct HubAnimations {
    // Puts the frames and the animation file in place for as long as an object of this type lives.
    // It must be created before the hub, because the wheel icon starts its animation while the hub
    // is being built.
    HubAnimations() {
        // The process number keeps test processes that run at the same time from writing to each
        // other's file.
        path = ::testing::TempDir() + "hub_animations_" + std::to_string(::getpid()) + ".xml";
        std::string xml = "<animations>";
        for (const char* name : {"bw_small_Light", "beautyMouth", "lobUpdating", "lobInstall"}) {
            const std::string a = std::string(name) + "_1.png", b = std::string(name) + "_2.png";
            // Each frame is put in the cache under the same name the file uses for it. The names
            // end in _1 and _2, which lets a test see which animation a node is playing.
            for (const std::string& f : {a, b})
                lm::FrameCache::instance().addFrame(f, lm::ImageFrame::create("test.png", lm::Rect(0, 0, 20, 20)));
            xml += std::string("<animation name=\"") + name + "\" delay=\"0.1\"><frame name=\"" + a +
                   "\"/><frame name=\"" + b + "\"/></animation>";
        }
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs((xml + "</animations>").c_str(), f);
        std::fclose(f);
        // EXPECT and not ASSERT, because the latter contains a return with a value expression that
        // a constructor does not allow.
        EXPECT_TRUE(AnimatePacker::getInstance()->loadAnimations(path));
    }
    ~HubAnimations() {
        // The animations are freed by the same path they were loaded under, so the path is kept as
        // a member until here.
        AnimatePacker::getInstance()->freeAnimations(path);
        std::remove(path.c_str());
    }
    std::string path;
};

TEST_F(LobbyPushes, TheWheelIconGlowsAndTurnsFromTheStartAndTheHostessMovesHerMouthAsSheTalks) {
    HubAnimations animations;
    ASSERT_NE(enter(false), nullptr);
    lm::Node* light = hub->getChildByTag(LobbyLayer::kTagWheelLight);
    lm::Node* wheel = hub->getChildByTag(LobbyLayer::kTagWheel);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(wheel, nullptr);
    // Exactly one action on each node: glow and rotation run from the start, and neither was
    // started twice.
    EXPECT_EQ(light->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(wheel->getNumberOfRunningActions(), 1u);
    // Moves to the middle of the first 0.1 s frame. Another 0.1 s then lands in the middle of the
    // second one, at 0.15 s, so rounding at a frame's edge cannot change the result.
    lm::TestKit::advance(0.05);
    const std::string first = lm::TestKit::frameNameOf(light);
    const float turned = wheel->getRotation();
    lm::TestKit::advance(0.1);
    EXPECT_NE(lm::TestKit::frameNameOf(light), first);
    EXPECT_EQ(lm::TestKit::frameNameOf(light).rfind("bw_small_Light_", 0), 0u);
    // 3600 degrees in 20 s: 18 degrees in 0.1 s, with no free spin either.
    EXPECT_NEAR(wheel->getRotation() - turned, 18.f, 0.5f);
    // Longer than one 20 s run of the rotation, which shows that both actions repeat and do not
    // end after the first round.
    lm::TestKit::advance(30);
    EXPECT_EQ(wheel->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(light->getNumberOfRunningActions(), 1u);

    // A free spin restarts them, once each.
    record()->setfreeLottery(1);
    hub->updateBigwheelSmallState();
    EXPECT_EQ(light->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(wheel->getNumberOfRunningActions(), 1u);

    deliver(R"({"type":"MMTalkPush","words":"Hello"})");
    // The mouth is a child of the hostess and exists only while she speaks, which is why it is
    // looked up after the push.
    lm::Node* mouth = lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagBeauty, LobbyLayer::kTagBeautyMouth});
    ASSERT_NE(mouth, nullptr);
    EXPECT_FLOAT_EQ(mouth->getPositionX(), 112);
    EXPECT_FLOAT_EQ(mouth->getPositionY(), 325);
    EXPECT_EQ(lm::TestKit::frameNameOf(mouth).rfind("beautyMouth_", 0), 0u);
    // Played once, then gone; a second talk while the bubble shows moves nothing.
    lm::TestKit::advance(0.5);
    EXPECT_EQ(lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagBeauty, LobbyLayer::kTagBeautyMouth}), nullptr);
    deliver(R"({"type":"MMTalkPush","words":"Again"})");
    EXPECT_EQ(lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagBeauty, LobbyLayer::kTagBeautyMouth}), nullptr);
}

TEST_F(LobbyPushes, TheUpdateShowsItsRingShareAndLabelThenTheInstallButton) {
    HubAnimations animations;
    ASSERT_NE(enter(false), nullptr);
    ASSERT_EQ(hub->getChildByTag(LobbyLayer::kTagInstall), nullptr);
    // Called directly, so the view is built without a download behind it. All parts of the icon
    // are children of one node and go when that node is removed.
    hub->startUpdateView();
    lm::Node* icon = hub->getChildByTag(LobbyLayer::kTagUpdating);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getLocalZOrder(), 40);
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);  // lobUpdating, for ever
    lm::Node* label = icon->getChildByTag(LobbyLayer::kTagUpdatingLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(lm::TestKit::textOf(label), "0%");
    EXPECT_FLOAT_EQ(label->getPositionX(), 95);
    EXPECT_FLOAT_EQ(label->getPositionY(), icon->getContentSize().height / 2);
    lm::Node* ring = icon->getChildByTag(LobbyLayer::kTagUpdatingRing);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getLocalZOrder(), 10);
    // The share is drawn as a radial shape turning around its centre, above the ring: z-order 20
    // against 10. It begins at 0, in step with the "0%" on the label.
    lm::ProgressShape* share = dynamic_cast<lm::ProgressShape*>(icon->getChildByTag(LobbyLayer::kTagUpdatingTimer));
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->getLocalZOrder(), 20);
    EXPECT_EQ(share->getType(), lm::ProgressShape::Type::Radial);
    EXPECT_FLOAT_EQ(share->getPercentage(), 0);
    EXPECT_FLOAT_EQ(share->getMidpoint().x, 0.5f);
    EXPECT_FLOAT_EQ(share->getMidpoint().y, 0.5f);
    EXPECT_TRUE(hub->isScheduled("runUpdateTimer"));
    // At the timer's first run the icon gives way to the install button and its shine.
    lm::TestKit::advance(0.45);
    // Still there at 0.45 s and gone at 0.55 s, so the timer's first run lies between the two.
    EXPECT_NE(hub->getChildByTag(LobbyLayer::kTagUpdating), nullptr);
    lm::TestKit::advance(0.1);
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagUpdating), nullptr);
    EXPECT_NE(hub->getChildByTag(LobbyLayer::kTagInstall), nullptr);
    lm::Node* shine = hub->getChildByTag(LobbyLayer::kTagInstallIcon);
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->getNumberOfRunningActions(), 1u);
    // The timer has to stop itself once the install button is up. The further second shows that no
    // later run brings the icon back.
    EXPECT_FALSE(hub->isScheduled("runUpdateTimer"));
    lm::TestKit::advance(1);
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagUpdating), nullptr);
}

TEST_F(LobbyPushes, RedPointsFollowTheFlagsEveryFiveSeconds) {
    ASSERT_NE(enter(false), nullptr);
    // Setting the flag changes nothing on screen by itself. The points are refreshed in rounds, so
    // the clock has to pass the five-second mark before the shop's point lights.
    UserData::getInstance()->setHasExchangableItem(true);  // the shop's flag
    lm::TestKit::advance(5.05);
    ASSERT_NE(hub->getChildByTag(LobbyLayer::kTagRedShop), nullptr);
    EXPECT_TRUE(hub->getChildByTag(LobbyLayer::kTagRedShop)->isVisible());
    EXPECT_FALSE(hub->getChildByTag(LobbyLayer::kTagRedFriend)->isVisible());
    // A friend who wrote lights the friends' point.
    UserMsg unread;
    // Sender and receiver are enough for the message to count as unread for the user. The friends'
    // point was dark in the round before, so the stored message is what lights it.
    unread.setMsgSender(9);
    unread.setMsgReceiver(static_cast<int>(kUserId));
    UserMsgHelper::getInstance()->insertMessage(unread);
    lm::TestKit::advance(5.0);
    EXPECT_TRUE(hub->getChildByTag(LobbyLayer::kTagRedFriend)->isVisible());
}

// A gift pushed to the user lights the friends' point on the hub and the open list's own point
// at the next status round.
TEST_F(LobbyPushes, AGiftLightsTheFriendsPointAndTheOpenListsPoint) {
    ASSERT_NE(enter(false), nullptr);
    // The list is opened first and stays open through all three rounds, so its own point and the
    // hub's can be compared after each one.
    hub->enterFriendLayer();
    FriendLayer* friends = dynamic_cast<FriendLayer*>(hub->getChildByTag(LobbyLayer::kTagFriend));
    ASSERT_NE(friends, nullptr);
    lm::Node* listRed = friends->getChildByTag(FriendLayer::kGiftRedTag);
    ASSERT_NE(listRed, nullptr);
    EXPECT_FALSE(listRed->isVisible());
    lm::TestKit::advance(5.05);
    EXPECT_FALSE(hub->getChildByTag(LobbyLayer::kTagRedFriend)->isVisible());
    // The record's flag is followed in both directions: 1 lights both points at the next round and
    // 0 puts both out again at the one after.
    record()->setHasGiftingPush(1);
    lm::TestKit::advance(5.0);
    EXPECT_TRUE(hub->getChildByTag(LobbyLayer::kTagRedFriend)->isVisible());
    EXPECT_TRUE(listRed->isVisible());
    record()->setHasGiftingPush(0);
    lm::TestKit::advance(5.0);
    EXPECT_FALSE(hub->getChildByTag(LobbyLayer::kTagRedFriend)->isVisible());
    EXPECT_FALSE(listRed->isVisible());
}

// ---- the fee and gem hooks --------------------------------------------------------------------

TEST_F(LobbyPushes, APaymentRefreshesTheUserBarAndTheOpenShop) {
    ASSERT_NE(enter(false), nullptr);
    lm::TestKit::advance(0.2);
    hub->enterShopLayer(0);
    // The setters only store the figures. The labels follow when the hook is called, which is why
    // it comes after both values are set.
    UserData::getInstance()->setGold(999999);
    UserData::getInstance()->setGem(20);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(shown(LobbyLayer::kTagGold), "999,999");
    EXPECT_EQ(shown(LobbyLayer::kTagGem), "20");
    // The shop's own labels show the new figures: its refresh ran.
    lm::Node* panel = hub->getChildByTag(LobbyLayer::kTagShop)->getChildByTag(ShopLayer::kTagPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(lm::TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGoldLabel)), "999,999");
    EXPECT_EQ(lm::TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGemLabel)), "20");
    UserData::getInstance()->setGold(1000);
    UserData::getInstance()->setGem(7);
    // The gem hook refreshes the open shop as well, and for gold and gems alike. The panel found
    // before is still valid, so the labels are updated in place.
    ComMsgReceiver::getInstance()->callGetGemNotify();
    EXPECT_EQ(lm::TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGoldLabel)), "1,000");
    EXPECT_EQ(lm::TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGemLabel)), "7");
}

// ---- the hub gone -----------------------------------------------------------------------------

TEST_F(LobbyPushes, AReplyAfterTheHubIsGoneReachesNothing) {
    ASSERT_NE(enter(false), nullptr);
    // Between them these calls open a dialog and leave replies outstanding, so there are
    // registrations beyond the hub's standing ones for the removal to clear.
    hub->enterFriendLayer();
    hub->lobbyOnlineRewardClaim(nullptr);
    hub->startRefreshPic();
    MsgControl* mc = MsgControl::getInstance();
    // Shows that there is something to clear. Without a count of at least 1 here, the zeros after
    // the removal would prove nothing.
    for (const char* type : {"returnToTheLobbyRsp", "getOnlineRewardRsp", "modifyProfileRsp", "initSessionRsp",
                             "olsPush", "getFriendListRsp"})
        EXPECT_GE(mc->callbackCount(type), 1u) << type;
    scene->removeChild(hub, true);
    // The fixture's pointer is cleared before the frame that may free the hub, so nothing later
    // can follow it.
    hub = nullptr;
    lm::TestKit::frame();  // the last reference goes with the frame's release pool
    EXPECT_EQ(LobbyLayer::getLobby(), nullptr);
    for (const char* type : {"returnToTheLobbyRsp", "getOnlineRewardRsp", "modifyProfileRsp", "initSessionRsp",
                             "olsPush", "getFriendListRsp", "SpeakerMessageNotice", "UserMessageNotice"})
        EXPECT_EQ(mc->callbackCount(type), 0u) << type;
    // The binary command is registered by number and not by name, so it needs its own check next
    // to the loop over the types.
    EXPECT_EQ(mc->callbackCount(LobbyLayer::kCmdLobbyNotice), 0u);
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    // The hooks remember their owner. An owner left behind would be called by the two notify calls
    // at the end.
    EXPECT_EQ(receiver->getFeePushOwner(), nullptr);
    EXPECT_EQ(receiver->getOtherMessageOwner(), nullptr);
    // Late replies and pushes find nobody (a freed hub would be a use after free here).
    deliver(R"({"type":"modifyProfileRsp","succ":0})");
    deliver(R"({"type":"getFriendListRsp","succ":0,"list":[{"userId":3,"nickname":"Cy"}]})");
    deliver(R"({"type":"olsPush","ols":5})");
    receiver->callFeePushNotify();
    receiver->callOtherMessageNotify();
}

// The dialogs on the hub go with it: their registrations and observers too, and a dialog whose
// destructor tells the hub something finds no hub.
TEST_F(LobbyPushes, TheHubGoingTakesItsOpenDialogsWithTheirRegistrations) {
    ASSERT_NE(enter(false), nullptr);
    lm::TestKit::advance(0.2);
    hub->enterFriendLayer();
    // Three dialogs with different duties are opened: the friend list and the chat hold
    // registrations, and the wheel holds a win that it announces when it goes.
    ChatLayer* chat = ChatLayer::create(9, "Bob");
    ASSERT_NE(chat, nullptr);
    hub->openLobbyDialog(chat, LobbyLayer::kTagChat);
    // Sending a line makes the chat wait for its reply, so the count checked below has something
    // to find.
    chat->sendText("see you");
    BigWheelLayer* wheel = BigWheelLayer::create();
    ASSERT_NE(wheel, nullptr);
    hub->addChild(wheel, 1000, LobbyLayer::kTagBigWheel);
    spinAndWin(wheel, 700);
    MsgControl* mc = MsgControl::getInstance();
    EXPECT_GE(mc->callbackCount("getFriendListRsp"), 1u);
    EXPECT_GE(mc->callbackCount("sendUserMessageRsp"), 1u);
    EXPECT_EQ(mc->callbackCount("UserMessageNotice"), 2u);  // the hub's and the chat's
    // One removal has to bring down the hub and all three dialogs. The order inside matters,
    // because the wheel's farewell looks for the hub and must find none.
    scene->removeChild(hub, true);
    hub = nullptr;
    lm::TestKit::frame();
    EXPECT_EQ(LobbyLayer::getLobby(), nullptr);
    EXPECT_EQ(toastText(), "");  // the wheel went after the hub: nobody to tell
    for (const char* type : {"getFriendListRsp", "sendUserMessageRsp", "UserMessageNotice", "SpeakerMessageNotice"})
        EXPECT_EQ(mc->callbackCount(type), 0u) << type;
    deliver(R"({"type":"sendUserMessageRsp","succ":0})");
    deliver(R"({"type":"getFriendListRsp","succ":0,"list":[{"userId":9,"nickname":"Bob"}]})");
    // A stored-message notice with a real message object, sent when neither the hub nor the chat
    // is listening any longer.
    UserMsg* incoming = new UserMsg();
    incoming->setMsgSender(9);
    incoming->setMsgReceiver(static_cast<int>(kUserId));
    incoming->setMsgContent("late");
    announce("UserMessageNotice", incoming, CCProtocol::kUserMsg);
}

// A text carrying markers of its own ("%s", "%n", "%%") is filled, never used as a format.
TEST_F(LobbyPushes, RewardTextsAreFilledNotUsedAsFormats) {
    const std::string file = testing::TempDir() + "lobby_marker_strings.xml";
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The two texts replace the usual ones and contain markers the hub does not fill, next to
        // the %d that it does.
        std::fputs(R"(<?xml version="1.0" encoding="utf-8"?>
<resources>
    <string name="lobby_get_gold">%s won %d gold, 100%% %n</string>
    <string name="lobby_every_reward_1">%d props for %s</string>
</resources>
)",
                   f);
        std::fclose(f);
    }
    ASSERT_TRUE(ResourceLoader::getInstance()->loadStringResource(file));
    ASSERT_NE(enter(false), nullptr);
    lm::TestKit::advance(0.2);
    deliver(R"({"type":"LotteryRunRsp","succ":0,"gold":"200000","gem":12,"ggold":500})");
    // %d becomes 500 and %% becomes a single %, while %s and %n stay as they are. Given to a
    // printf-style call, %s would read an argument that was not passed and %n would write through
    // one.
    EXPECT_EQ(toastText(), "%s won 500 gold, 100% %n");
    hub->lobbyOnlineRewardClaim(nullptr);
    deliver(R"({"type":"getOnlineRewardRsp","succ":0,"gold":"200000","award":{"dj_huanpai":3}})");
    EXPECT_EQ(toastText(), "3 props for %s");
    // The path the open wheel uses to announce its win fills the same text, so it is checked with
    // a second amount.
    hub->bigwheelWinLobbyDis(700);
    EXPECT_EQ(toastText(), "%s won 700 gold, 100% %n");
    std::remove(file.c_str());
}

// A hub built while the old one still lives (the old goes a frame later) keeps the pointer,
// the hooks and the registrations it set when the old one dies.
TEST_F(LobbyPushes, AHubBuiltBeforeTheOldOneDiesKeepsWhatItSet) {
    // The second enter builds another hub without removing the first, so for a while both are in
    // the scene and both have registered.
    LobbyLayer* old = enter(false);
    ASSERT_NE(old, nullptr);
    LobbyLayer* fresh = enter(false);
    ASSERT_NE(fresh, nullptr);
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    EXPECT_EQ(LobbyLayer::getLobby(), fresh);
    EXPECT_EQ(receiver->getFeePushOwner(), fresh);
    // The old hub's cleanup runs after the new one has set the shared pointer and the hooks. It
    // may clear only what still names itself as owner, otherwise the live hub would be cut off.
    scene->removeChild(old, true);
    lm::TestKit::frame();
    EXPECT_EQ(LobbyLayer::getLobby(), fresh);
    EXPECT_EQ(receiver->getFeePushOwner(), fresh);
    EXPECT_EQ(receiver->getGetGemOwner(), fresh);
    EXPECT_EQ(receiver->getOtherMessageOwner(), fresh);
    MsgControl* mc = MsgControl::getInstance();
    // Exactly one each: the old hub's entry has gone and the new one's has stayed. Removing by
    // type alone would give 0 and forgetting the old entry 2.
    for (const char* type : {"olsPush", "initSessionRsp", "SpeakerMessageNotice", "UserMessageNotice"})
        EXPECT_EQ(mc->callbackCount(type), 1u) << type;
    EXPECT_EQ(mc->callbackCount(HttpDownLoad::kNotice), 1u);
    deliver(R"({"type":"olsPush","ols":4242})");
    EXPECT_EQ(shown(LobbyLayer::kTagOnlineNum), "4,242");
    lm::TestKit::advance(0.2);
    UserData::getInstance()->setGold(555);
    // Goes through the kept hook to the new hub's bar, so the owner is shown to work and not just
    // to be set. The 0.2 s before it give the bar time to appear.
    receiver->callFeePushNotify();
    EXPECT_EQ(shown(LobbyLayer::kTagGold), "555");
}

// ---- the own picture -------------------------------------------------------------------------

TEST_F(LobbyPushes, AnUploadedPictureReachesTheLiveHubOnly) {
    ASSERT_NE(enter(false), nullptr);
    // A built-in head is chosen first, so that the switch to 0 after the upload can be seen.
    UserData::getInstance()->setSysFaceID(3);
    NativeCallbacks::instance().onPictureUploaded(true);
    EXPECT_EQ(UserData::getInstance()->getSysFaceID(), 0);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("modifyProfileRsp"), 1u);
    ASSERT_TRUE(runUntil([&] { return requestCount("modifyProfileReq") == 1; }));

    scene->removeChild(hub, true);
    hub = nullptr;
    lm::TestKit::frame();
    // The same upload without a hub: the head number stays 3 and no reply is awaited, so the
    // native callback must look for the live hub each time it is called.
    UserData::getInstance()->setSysFaceID(3);
    NativeCallbacks::instance().onPictureUploaded(true);  // nobody to reach
    EXPECT_EQ(UserData::getInstance()->getSysFaceID(), 3);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("modifyProfileRsp"), 0u);
}

// A picture notice redraws the own head only for the own id or the social network's picture;
// once the social picture of a social login arrives, the own picture is uploaded.
TEST_F(LobbyPushes, PictureNoticesRedrawTheOwnHeadAndTheSocialPictureIsUploaded) {
    web.SetPicture("social/fb77/picture", testpictures::Jpeg(), 1767225600);
    UserData* user = UserData::getInstance();
    user->setLoginType(1);
    user->setisGetFBChange(false);
    // The frames must be in the cache before the hub draws its head. The cache is shared by all
    // tests of the process, so they are taken out again at the end.
    ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("game_play_1.plist"));  // the built-in heads
    ASSERT_NE(enter(false), nullptr);
    lm::TestKit::advance(0.2);  // the user bar
    lm::Node* head = hub->getChildByTag(LobbyLayer::kTagHead);
    ASSERT_NE(head, nullptr);
    // Neither number is the user's own id. A redraw replaces the head node, so finding the same
    // pointer under the tag proves that nothing was redrawn.
    for (int other : {777, -1}) {
        CCProtocol notice(CCProtocol::kJson, HttpDownLoad::kNotice, other);
        MsgControl::getInstance()->handoutProtocol(HttpDownLoad::kNotice, &notice);
        EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagHead), head) << other;
    }
    lm::TestKit::advance(0.2);  // no social id yet: nothing asked
    EXPECT_TRUE(web.Received().empty());
    // Supplying the id is the only change here. The hub notices it by itself, fetches the picture,
    // redraws the head and uploads the bytes.
    user->setFBID("fb77");
    // Looks through everything the web peer has received for a method and the beginning of a path.
    // A prefix is enough, because the rest of the upload path is of no interest here.
    auto sent = [&](const std::string& method, const std::string& prefix) {
        for (const peer::WebPeer::Request& r : web.Received())
            if (r.method == method && r.path.rfind(prefix, 0) == 0) return true;
        return false;
    };
    ASSERT_TRUE(runUntil([&] { return sent("POST", "/dravo-img-up/fm/"); }));
    EXPECT_TRUE(sent("GET", "/social/fb77/picture"));
    EXPECT_NE(hub->getChildByTag(LobbyLayer::kTagHead), head);  // redrawn from the social picture
    EXPECT_TRUE(user->getisGetFBChange());
    for (const peer::WebPeer::Request& r : web.Received()) {
        // The upload must carry the picture byte for byte as it was served, without being encoded
        // again.
        if (r.method == "POST") {
            EXPECT_EQ(r.body, testpictures::Jpeg());
        }
    }
    lm::TestKit::advance(1.0);
    size_t socialAsks = 0;
    // Each comparison adds 0 or 1, so the sum is the number of requests below /social/. The second
    // that passed before would have shown a repeated fetch.
    for (const peer::WebPeer::Request& r : web.Received()) socialAsks += r.path.rfind("/social/", 0) == 0;
    EXPECT_EQ(socialAsks, 1u);  // asked once
    lm::FrameCache::instance().removeFramesFromFile("game_play_1.plist");
}

// ---- the loudspeaker line ---------------------------------------------------------------------

TEST_F(LobbyPushes, LoudspeakerLinesRunOnTheBar) {
    ASSERT_NE(enter(false), nullptr);
    // Class 1 is a player's line, shown with the sender and a colon in front of the content.
    announce("SpeakerMessageNotice", speaker(1, "Bob", "hello all"), CCProtocol::kSpeakerMsg);
    EXPECT_EQ(speakerLine(), "Bob:hello all");
    // The system's own lines show the content alone.
    announce("SpeakerMessageNotice", speaker(0, "System", "Server restarts at 5"), CCProtocol::kSpeakerMsg);
    EXPECT_EQ(speakerLine(), "Server restarts at 5");
    // Switched off in the settings: the line stays.
    Settings::getInstance()->setReceiveSpeaker(false);
    announce("SpeakerMessageNotice", speaker(1, "Bob", "again"), CCProtocol::kSpeakerMsg);
    EXPECT_EQ(speakerLine(), "Server restarts at 5");
}

TEST_F(LobbyPushes, AnEmojiMarkerWithoutItsCodeIsPlainText) {
    // Only one character follows the colon here, and two in the second text, which match no
    // picture. In both cases the marker must come out as written, with nothing lost or read past
    // the end. The function is static and needs no hub.
    lm::Node* plain = LobbyLayer::getFormatEmojStr("pl", "hi /dravo_emoji:a", 20, lm::Color3(1, 2, 3), 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(lm::TestKit::dump(plain).find("hi /dravo_emoji:a"), std::string::npos);
    lm::Node* unknown = LobbyLayer::getFormatEmojStr("pl", "/dravo_emoji:zz", 20, lm::Color3(1, 2, 3), 0);
    EXPECT_NE(lm::TestKit::dump(unknown).find("/dravo_emoji:zz"), std::string::npos);
}

TEST_F(LobbyPushes, TheDropDownShowsTheTenNewestNewestOnTop) {
    ASSERT_NE(enter(false), nullptr);
    for (int i = 0; i < 12; ++i) {
        SpeakerMsg m;
        m.setSenderName("P" + std::to_string(i));
        m.setMsgContent("line " + std::to_string(i));
        m.setMsgTimeStamp("2026-12-31 12:00:" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        m.setMsgClass(1);
        SpeakerMsgHelper::getInstance()->insertMessage(m);
    }
    // The same call opens and closes the view, which is why it is repeated at the end to see the
    // drop-down go.
    hub->changeSpeakerView();
    lm::Node* drop = hub->getChildByTag(LobbyLayer::kTagSpeakerDrop);
    ASSERT_NE(drop, nullptr);
    const std::string tree = lm::TestKit::dump(drop);
    EXPECT_EQ(tree.find("line 0"), std::string::npos);
    EXPECT_EQ(tree.find("line 1\""), std::string::npos);
    // Built from the oldest up: the newest has the highest y, so it comes last in the dump.
    const size_t oldest = tree.find("P2:line 2");
    const size_t newest = tree.find("P11:line 11");
    ASSERT_NE(oldest, std::string::npos);
    ASSERT_NE(newest, std::string::npos);
    EXPECT_LT(oldest, newest);
    hub->changeSpeakerView();
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagSpeakerDrop), nullptr);
}

TEST_F(LobbyPushes, AnEmptyLoudspeakerTextIsNotSent) {
    ASSERT_NE(enter(false), nullptr);
    // Opening the box sets the editing flag, and entering an empty text has to clear it, even
    // though nothing is sent.
    hub->initEditBox();
    lm::EditBox* box = dynamic_cast<lm::EditBox*>(hub->getChildByTag(LobbyLayer::kTagSpeakerEdit));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(hub->getSpeakerEditing());
    box->simulateInput("");
    EXPECT_FALSE(hub->getSpeakerEditing());
    hub->initEditBox();
    // The box is looked up again because initEditBox was called a second time, and the earlier
    // pointer may no longer be the one under the tag.
    box = dynamic_cast<lm::EditBox*>(hub->getChildByTag(LobbyLayer::kTagSpeakerEdit));
    box->simulateInput("Anyone for a game?");
    ASSERT_TRUE(runUntil([&] { return requestCount("SendSpeakerMessageReq") >= 1; }));
    // The wait gives a second request time to arrive. A count of 1 then shows both that the empty
    // text sent nothing and that the real one was sent once.
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(requestCount("SendSpeakerMessageReq"), 1u);
    lm::TestKit::advance(0.3);
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagSpeakerEdit), nullptr);
}

// ---- the friend list and the chat -------------------------------------------------------------

// A drag of the finger inside a node, by the given distance.
void drag(const lm::Vec2& from, const lm::Vec2& by) {
    // The finger moves in ten equal steps before it is lifted, so the view sees a drag and not one
    // jump. A drag by 300 arrives as moves of 30 each.
    lm::TestKit::touchBegan(from);
    for (int step = 1; step <= 10; ++step) lm::TestKit::touchMoved(from + by * (static_cast<float>(step) / 10));
    lm::TestKit::touchEnded(from + by);
}
// Checks two opposite corners, each moved inwards by one unit. For an upright box that is enough
// to know the whole of it lies in the window.
bool inside(const lm::Rect& window, const lm::Node* node) {
    // A point inside each corner, so that a box flush with the window's edge counts.
    const lm::Rect box = lm::TestKit::worldBox(node);
    return window.containsPoint(box.origin + lm::Vec2(1, 1)) &&
           window.containsPoint(lm::Vec2(box.origin.x + box.size.width - 1, box.origin.y + box.size.height - 1));
}

TEST_F(LobbyPushes, ALongFriendListScrollsSoThatEveryFriendIsReachedByTouch) {
    ASSERT_NE(enter(false), nullptr);
    hub->enterFriendLayer();
    FriendLayer* friends = dynamic_cast<FriendLayer*>(hub->getChildByTag(LobbyLayer::kTagFriend));
    ASSERT_NE(friends, nullptr);
    // Twenty friends with ids 701 to 720 and names F1 to F20, more than the window can show. The
    // comma goes before each entry but the first, which keeps the array valid JSON.
    std::string list;
    for (int i = 1; i <= 20; ++i)
        list += std::string(i > 1 ? "," : "") + R"({"userId":)" + std::to_string(700 + i) + R"(,"nickname":"F)" +
                std::to_string(i) + "\"}";
    deliver(R"({"type":"getFriendListRsp","succ":0,"list":[)" + list + "]}");
    ASSERT_EQ(friends->getFriends().size(), 20u);
    lm::ScrollView* view = dynamic_cast<lm::ScrollView*>(friends->getChildByTag(FriendLayer::kListTag));
    ASSERT_NE(view, nullptr);
    const lm::Rect window = view->getViewRect();
    // Finds the chat button of a row by its tags. It is looked up anew for each tap, so the
    // position used is the one after the last scroll.
    auto chatItem = [&](size_t i) {
        return lm::TestKit::findByTagPath(friends->getRow(i), {FriendLayer::kRowMenuTag, FriendLayer::kRowChatTag});
    };
    // The first friend shows at the top; the last one lies below the window, and a tap where
    // its button is reaches nothing.
    EXPECT_TRUE(inside(window, friends->getRow(0)));
    EXPECT_FALSE(inside(window, friends->getRow(19)));
    // The result of the tap is not asserted. What counts is that no chat opened, since a button
    // outside the window must not react.
    lm::TestKit::tapNode(chatItem(19));
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagChat), nullptr);
    // A drag up on the names brings it into view, and its button opens the chat with that friend.
    const lm::Vec2 names(window.origin.x + 100, window.origin.y + 40);
    // Together the three drags move 900 units, more than the list needs, so the end is reached
    // whatever the exact row height. The pause then lets the list settle at its edge.
    drag(names, lm::Vec2(0, 300));
    drag(names, lm::Vec2(0, 300));
    drag(names, lm::Vec2(0, 300));
    lm::TestKit::advance(0.2);  // the bounce back inside the edges
    ASSERT_TRUE(inside(window, friends->getRow(19))) << view->getContentOffset().y;
    EXPECT_FALSE(inside(window, friends->getRow(0)));
    ASSERT_TRUE(lm::TestKit::tapNode(chatItem(19)));
    ChatLayer* chat = dynamic_cast<ChatLayer*>(hub->getChildByTag(LobbyLayer::kTagChat));
    ASSERT_NE(chat, nullptr);
    // Row 19 is the twentieth friend, 700 + 20 = 720, so the button belongs to the row that is
    // seen and not to the one that was there before scrolling.
    EXPECT_EQ(chat->getFriendId(), 720);
    // The chat is closed before the next drag, as it lies above the list and the touches are meant
    // for the list.
    chat->dismiss();
    // And back down to the first.
    drag(lm::Vec2(window.origin.x + 100, window.origin.y + window.size.height - 40), lm::Vec2(0, -900));
    lm::TestKit::advance(0.2);
    EXPECT_TRUE(inside(window, friends->getRow(0)));
    ASSERT_TRUE(lm::TestKit::tapNode(chatItem(0)));
    chat = dynamic_cast<ChatLayer*>(hub->getChildByTag(LobbyLayer::kTagChat));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getFriendId(), 701);
}

TEST_F(LobbyPushes, ALongChatShowsItsNewestLineAndScrollsBackToTheOldest) {
    ASSERT_NE(enter(false), nullptr);
    for (int i = 1; i <= 30; ++i) {
        UserMsg line;
        line.setMsgSender(i % 2 ? 9 : static_cast<int>(kUserId));
        line.setMsgReceiver(i % 2 ? static_cast<int>(kUserId) : 9);
        line.setMsgContent("line " + std::to_string(i));
        char when[32];
        std::snprintf(when, sizeof when, "2020-01-01 12:%02d:00", i);
        line.setMsgTimeStamp(when);
        UserMsgHelper::getInstance()->insertMessage(line);
    }
    ChatLayer* chat = ChatLayer::create(9, "Bob");
    ASSERT_NE(chat, nullptr);
    hub->openLobbyDialog(chat, LobbyLayer::kTagChat);
    lm::ScrollView* view = dynamic_cast<lm::ScrollView*>(chat->getChildByTag(ChatLayer::kLinesTag));
    ASSERT_NE(view, nullptr);
    const lm::Rect window = view->getViewRect();
    lm::Node* lines = view->getContainer();
    ASSERT_EQ(lines->getChildrenCount(), 30u);
    // Lines are tagged from 1 in order of age, so tag 30 is the newest and the one that must be
    // visible when the chat opens.
    lm::Node* oldest = lines->getChildByTag(1);
    lm::Node* newest = lines->getChildByTag(30);
    EXPECT_EQ(lm::TestKit::textOf(oldest), "line 1");
    EXPECT_EQ(lm::TestKit::textOf(newest), "line 30");
    EXPECT_TRUE(inside(window, newest));
    EXPECT_FALSE(inside(window, oldest));
    // Above the newest the one before it.
    EXPECT_GT(lm::TestKit::worldBox(lines->getChildByTag(29)).origin.y, lm::TestKit::worldBox(newest).origin.y);
    // The finger moves down by more than the text is long, which brings the older lines into view
    // from above and ends at the oldest.
    drag(lm::Vec2(window.origin.x + 300, window.origin.y + window.size.height - 20), lm::Vec2(0, -1200));
    lm::TestKit::advance(0.2);
    EXPECT_TRUE(inside(window, oldest));
    EXPECT_FALSE(inside(window, newest));
    // A line written now shows at the bottom, on screen again.
    chat->sendText("line 31");
    // Looked up after sending, as the new line gets the next tag, 31. The view was scrolled to the
    // top just before, so seeing it also shows that sending jumps back to the end.
    newest = view->getContainer()->getChildByTag(31);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(lm::TestKit::textOf(newest), "line 31");
    EXPECT_TRUE(inside(window, newest));
}

TEST_F(LobbyPushes, TheFriendListShowsTheReplyAndMarksWhoWrote) {
    ASSERT_NE(enter(false), nullptr);
    hub->enterFriendLayer();
    FriendLayer* friends = dynamic_cast<FriendLayer*>(hub->getChildByTag(LobbyLayer::kTagFriend));
    ASSERT_NE(friends, nullptr);
    // The peer is silent on this request, so the list stays empty until the reply below is
    // delivered. That leaves time to store the unread message first.
    ASSERT_TRUE(runUntil([&] { return requestCount("getFriendListReq") == 1; }));
    UserMsg unread;
    unread.setMsgSender(9);
    unread.setMsgReceiver(static_cast<int>(kUserId));
    unread.setMsgContent("are you there?");
    unread.setMsgTimeStamp("2026-12-31 12:00:00");
    // Stored before the list arrives, so the rows are built with the message already known and the
    // mark can be right from the start.
    UserMsgHelper::getInstance()->insertMessage(unread);
    deliver(
        R"({"type":"getFriendListRsp","succ":0,"list":[{"userId":8,"nickname":"Ada"},{"userId":9,"nickname":"Bob"}]})");
    ASSERT_EQ(friends->getFriends().size(), 2u);
    EXPECT_EQ(lm::TestKit::textOf(friends->getRow(0)->getChildByTag(FriendLayer::kRowNameTag)), "Ada");
    // The first friend has written nothing and stays unmarked, while the second has the id of the
    // stored message's sender. The mark therefore goes by friend and not by whether any message is
    // waiting.
    EXPECT_FALSE(friends->getRow(0)->getChildByTag(FriendLayer::kRowUnreadTag)->isVisible());
    EXPECT_TRUE(friends->getRow(1)->getChildByTag(FriendLayer::kRowUnreadTag)->isVisible());
    EXPECT_TRUE(FriendLayer::hasUnreadMessages());

    // The speaker line reaches the open list too.
    announce("SpeakerMessageNotice", speaker(1, "Bob", "hey"), CCProtocol::kSpeakerMsg);
    EXPECT_EQ(lm::TestKit::textOf(friends->getChildByTag(FriendLayer::kSpeakerTag)), "Bob:hey");

    // The chat with Bob marks his lines read; what the user writes is stored and sent.
    friends->openChat(1);
    ChatLayer* chat = dynamic_cast<ChatLayer*>(hub->getChildByTag(LobbyLayer::kTagChat));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ((stack()), (std::vector<int>{LobbyLayer::kTagFriend, LobbyLayer::kTagChat}));
    EXPECT_FALSE(FriendLayer::hasUnreadMessages());
    EXPECT_NE(lm::TestKit::dump(chat).find("are you there?"), std::string::npos);
    chat->getEditBox()->simulateInput("yes!");
    EXPECT_NE(lm::TestKit::dump(chat).find("yes!"), std::string::npos);
    ASSERT_TRUE(runUntil([&] { return requestCount("sendUserMessageReq") == 1; }));
    // Reads the conversation back from the store. Two entries are expected, the friend's question
    // and the user's answer, so the answer was saved as well as sent.
    UserMsgHelper::getInstance()->searchMessage(9, false);
    ASSERT_EQ(UserMsgHelper::getInstance()->getUserMsgs().size(), 2u);

    // A new line from Bob while the chat is open shows at once, read.
    UserMsg* incoming = new UserMsg();
    incoming->setMsgSender(9);
    incoming->setMsgReceiver(static_cast<int>(kUserId));
    incoming->setMsgContent("great");
    incoming->setMsgTimeStamp("2026-12-31 12:00:05");
    // The message is stored first and announced afterwards, in that order, so that a chat reading
    // the store on the notice finds it. The open chat also marks it read, and no unread message is
    // left.
    UserMsgHelper::getInstance()->insertMessage(*incoming);
    announce("UserMessageNotice", incoming, CCProtocol::kUserMsg);
    EXPECT_NE(lm::TestKit::dump(chat).find("great"), std::string::npos);
    EXPECT_FALSE(FriendLayer::hasUnreadMessages());

    // The back key closes the chat, then the list; both leave the registry.
    ASSERT_TRUE(lm::TestKit::pressBack());
    ASSERT_TRUE(lm::TestKit::pressBack());
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("getFriendListRsp"), 0u);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("sendUserMessageRsp"), 0u);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("UserMessageNotice"), 1u);  // the hub's own
}

}  // namespace
