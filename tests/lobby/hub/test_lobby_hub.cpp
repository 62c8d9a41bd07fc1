/*
 * Runs the lobby hub against a scripted lobby server and a web server and checks its entry, menus,
 * dialog stack, back key, quit dialog and carousel. A test enters with enter(true) for a first
 * entry or enter(false) for a return, acts through taps, keys or the hub's own methods, and lets
 * frames pass with runUntil() where a reply is needed. Results are read from the hub's children by
 * tag, the stack, the received requests and the next scene. The back key and carousel tables
 * rebuild the fixture for each row, so no pointer into the old hub may outlive its row.
 */
#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "app/GameScene.h"
#include "app/WrcScene.h"
#include "core/Audio.h"
#include "core/DravoConfig.h"
#include "lm/FrameCache.h"
#include "lm/MenuItem.h"
#include "lobby/dialogs/BigWheelLayer.h"
#include "lobby/dialogs/NoticeLayer.h"
#include "lobby/dialogs/PlainPopup.h"
#include "lobby/dialogs/QuitLayer.h"
#include "lobby/dialogs/RankLayer.h"
#include "lobby/dialogs/RateMeLayer.h"
#include "lobby/dialogs/RewardLayer.h"
#include "lobby/dialogs/SettingLayer.h"
#include "lobby/hub/RoomScrollView.h"
#include "lobby/profile/ProfileLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "net/HttpDownLoad.h"
#include "state/GameRoomInfo.h"
#include "utils/WaitingLayer.h"

namespace {

struct LobbyHub : HubTest {
    // Without this reply the session would not open, and the first entry test would wait in vain;
    // succ 0 stands for success here. A derived fixture that overrides Script has to call this one
    // to keep the reply.
    void Script(peer::LobbyPeer& peer) override {
        peer.On("initSessionReq",
                [](const std::string&) { return std::vector<std::string>{R"({"type":"initSessionRsp","succ":0})"}; });
    }
    // Null as long as the user stays in the lobby; a scene shows up here before the next frame
    // switches to it.
    static lm::Scene* next() { return lm::Stage::instance().getNextScene(); }
    // The dialog's own close: the built dialogs' dismiss, else the stand-in's.
    static void closeOwn(lm::Node* dialog) {
        // Tries the types one after another, as these dialogs close in different ways: some
        // through dismiss(), others through the menu callback of their close item. A type that
        // fits no branch fails the test, so a dialog added to the menu table below needs one that
        // matches it.
        if (ShopLayer* shop = dynamic_cast<ShopLayer*>(dialog))
            shop->dismiss();
        else if (SettingLayer* setting = dynamic_cast<SettingLayer*>(dialog))
            setting->dismiss();
        else if (ProfileLayer* profile = dynamic_cast<ProfileLayer*>(dialog))
            profile->dismiss();
        else if (NoticeLayer* notice = dynamic_cast<NoticeLayer*>(dialog))
            notice->dismiss();
        else if (BigWheelLayer* wheel = dynamic_cast<BigWheelLayer*>(dialog))
            wheel->menuCallback(
                lm::TestKit::findByTagPath(wheel, {BigWheelLayer::kTagClose, BigWheelLayer::kTagClose}));
        else if (RankLayer* rank = dynamic_cast<RankLayer*>(dialog))
            rank->menuCallBack(lm::TestKit::findByTagPath(rank, {RankLayer::kTagClose, RankLayer::kTagClose}));
        else if (RateMeLayer* rate = dynamic_cast<RateMeLayer*>(dialog))
            rate->dismiss();
        else if (RewardLayer* reward = dynamic_cast<RewardLayer*>(dialog))
            reward->menuCallBack(lm::TestKit::findByTagPath(reward, {RewardLayer::kTagClose, RewardLayer::kTagClose}));
        else if (PlainPopup* popup = dynamic_cast<PlainPopup*>(dialog))
            popup->dismiss();
        else
            ADD_FAILURE() << "no close for " << dialog->typeName();
    }
};

// A lobby that was not given the login's session is refused by the server, and the hub shows
// the re-login dialog for its failure record.
struct LobbyHubOtherSession : LobbyHub {
    void Script(peer::LobbyPeer& peer) override {
        // The base script comes first so that the request has its handler; after it the peer is
        // told to expect another session than the client sends. The user id stays right, so the
        // refusal rests on the session alone.
        LobbyHub::Script(peer);
        peer.ExpectSession("ffffffffffffffffffffffffffffffff", kUserId);
    }
};

TEST_F(LobbyHubOtherSession, TheServerRefusesASessionItDidNotIssue) {
    ASSERT_NE(enter(true), nullptr);
    // Two waits, as the peer notes the problem when the request arrives, and the client shows its
    // dialog once the answer has come back.
    ASSERT_TRUE(runUntil([this] { return lobby.ProblemCount() > 0; }));
    ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->getFrame() != nullptr; }));
    EXPECT_EQ(dialogText(), text("lobby_out_time"));
    EXPECT_FALSE(UserData::getInstance()->getInitSession());
    EXPECT_NE(lobby.Problems()[0].find("initSessionReq"), std::string::npos);
    // Seen here; the fixture would fail the test on it.
    lobby.Stop();
    m_expectProblems = true;
}

// ---- entry ----------------------------------------------------------------------------------

TEST_F(LobbyHub, FirstEntrySendsOneSessionRequestAndTheReplyOpensTheSession) {
    ASSERT_NE(enter(true), nullptr);
    EXPECT_EQ(LobbyLayer::getLobby(), hub);
    // The entry animation brings the menus and the user bar.
    EXPECT_EQ(menuItem(LobbyLayer::kMenuShop), nullptr);
    ASSERT_TRUE(runUntil([] { return UserData::getInstance()->getInitSession(); }));
    // The condition is never true, so this simply runs frames for the given time: a second session
    // request sent late would then be in the count below.
    runUntil([] { return false; }, 1);
    EXPECT_EQ(requestCount("initSessionReq"), 1u);
    EXPECT_EQ(requestCount("returnToTheLobbyReq"), 0u);
    // The session start goes out in the login's session, for the signed-in user.
    for (const std::string& text : lobby.Received()) {
        if (peer::LobbyPeer::TypeOf(text) != "initSessionReq") continue;
        cJSON* root = cJSON_Parse(text.c_str());
        ASSERT_NE(root, nullptr);
        // cJSON keeps members in the order of the text, so the first child being sid means that
        // the message begins with it.
        EXPECT_STREQ(root->child->string, "sid");
        EXPECT_STREQ(cJSON_GetObjectItem(root, "sid")->valuestring, kSession);
        // Read as a double, since valueint is limited to an int.
        EXPECT_EQ(cJSON_GetObjectItem(root, "uid")->valuedouble, kUserId);
        cJSON_Delete(root);
    }
    EXPECT_TRUE(lobby.Problems().empty());
    EXPECT_NE(menuItem(LobbyLayer::kMenuShop), nullptr);
    EXPECT_EQ(lm::TestKit::textOf(hub->getChildByTag(LobbyLayer::kTagGold)), "123,456");
    EXPECT_EQ(lm::TestKit::textOf(hub->getChildByTag(LobbyLayer::kTagGem)), "7,890");
    EXPECT_EQ(lm::TestKit::textOf(hub->getChildByTag(LobbyLayer::kTagName)), "Ann");
    // The lobby's extras: the sounds preloaded and the sheets added (those the package holds).
    ASSERT_NE(DravoDownRes::peekInstance(), nullptr);
    EXPECT_TRUE(DravoDownRes::peekInstance()->isFinished());
    for (const char* sheet : {"game_cup.plist", "game_cup_icon.plist", "shopItemImages.plist"})  // packaged
        EXPECT_TRUE(lm::FrameCache::instance().hasFramesFrom(sheet)) << sheet;
    // The preload may still be running; waiting here keeps the flag check from depending on
    // timing.
    Audio::getInstance()->waitPreload();
    EXPECT_TRUE(Audio::getInstance()->isEffectsLoaded());
}

// The first entry of a newly registered user tells the analytics once and asks for the gem list;
// a return entry does neither.
TEST_F(LobbyHub, OnlyTheFirstEntryOfANewUserTellsTheAnalyticsAndAsksForTheGemList) {
    platform::CallLog& log = platform::JavaSide::instance().log();
    // The flag has to stand before enter(), as the event is already expected in the log when that
    // returns.
    UserData::getInstance()->setNewUser(1);
    const size_t before = log.count("trackEvent");
    ASSERT_NE(enter(true), nullptr);
    EXPECT_EQ(log.count("trackEvent"), before + 1);
    ASSERT_EQ(log.last("trackEvent").args.size(), 1u);
    EXPECT_EQ(log.last("trackEvent").args[0], DravoConfig::getInstance()->getRegisterEventToken());
    ASSERT_TRUE(runUntil([&] { return requestCount("getGemPackageReq") == 1; }));

    // A second lobby inside one test: closing before opening keeps the calls balanced with the
    // SetUp() that ran before the test and the TearDown() that follows it.
    TearDown();
    SetUp();
    // Set again, so that the silence afterwards is due to the return entry and not to a cleared
    // flag.
    UserData::getInstance()->setNewUser(1);
    const size_t again = log.count("trackEvent");
    // The peer's log outlives its restart.
    const size_t gemAsks = requestCount("getGemPackageReq");
    const size_t returns = requestCount("returnToTheLobbyReq");
    ASSERT_NE(enter(false), nullptr);
    ASSERT_TRUE(runUntil([&] { return requestCount("returnToTheLobbyReq") == returns + 1; }));
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(log.count("trackEvent"), again);
    EXPECT_EQ(requestCount("getGemPackageReq"), gemAsks);
}

TEST_F(LobbyHub, ReturnEntrySendsTheReturnRequestAndShowsTheStoredNotice) {
    // Stored before the entry, so the hub has the notice when it chooses between the notice button
    // and the card.
    UserData::getInstance()->setHasNotice(true);
    ASSERT_NE(enter(false), nullptr);
    ASSERT_TRUE(runUntil([&] { return requestCount("returnToTheLobbyReq") == 1; }));
    runUntil([] { return false; }, 1);
    EXPECT_EQ(requestCount("returnToTheLobbyReq"), 1u);
    // The two kinds of entry use different requests: the first sends initSessionReq, a return
    // sends returnToTheLobbyReq.
    EXPECT_EQ(requestCount("initSessionReq"), 0u);
    EXPECT_EQ(DravoDownRes::peekInstance(), nullptr);  // loaded at the first entry only
    // Everything in place at once, and the notice button instead of the card.
    EXPECT_NE(menuItem(LobbyLayer::kMenuShop), nullptr);
    EXPECT_NE(hub->getChildByTag(LobbyLayer::kTagNoticeMenu), nullptr);
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagBeautyCard), nullptr);
    EXPECT_NE(hub->getChildByTag(LobbyLayer::kTagCarousel), nullptr);
}

// ---- menus ----------------------------------------------------------------------------------

TEST_F(LobbyHub, EachMenuItemOpensItsDialogUnderItsTagAndPushesIt) {
    struct Case {
        int item;
        int tag;
        const char* type;
    };
    const std::vector<Case> cases = {
        {LobbyLayer::kMenuSetting, LobbyLayer::kTagSetting, "SettingLayer"},
        {LobbyLayer::kMenuReward, LobbyLayer::kTagRewardDialog, "RewardLayer"},
        {LobbyLayer::kMenuRank, LobbyLayer::kTagRank, "RankLayer"},
        {LobbyLayer::kMenuFriend, LobbyLayer::kTagFriend, "FriendLayer"},
        {LobbyLayer::kMenuShop, LobbyLayer::kTagShop, "ShopLayer"},
        {LobbyLayer::kMenuProfile, LobbyLayer::kTagProfile, "ProfileLayer"},
        {LobbyLayer::kTagWheelButton, LobbyLayer::kTagBigWheel, "BigWheelLayer"},
        {LobbyLayer::kTagNoticeMenu, LobbyLayer::kTagNotice, "NoticeLayer"},
    };
    ASSERT_NE(enter(false), nullptr);
    hub->pushNotcieMenu();
    // The wheel is usable once its delay is known.
    UserData::getInstance()->otherMessagePush->setfreeBigwheelDelay(30);
    hub->updateBigwheelSmallState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // These two are found by path, with the tag given twice, because the node on the hub and
        // the item inside it carry the same one.
        lm::Node* item = c.item == LobbyLayer::kTagWheelButton || c.item == LobbyLayer::kTagNoticeMenu
                             ? lm::TestKit::findByTagPath(hub, {c.item, c.item})
                             : menuItem(c.item);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(lm::TestKit::tapNode(item));
        lm::Node* dialog = hub->getChildByTag(c.tag);
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->typeName(), c.type);
        EXPECT_EQ(dialog->getLocalZOrder(), LobbyLayer::kDialogZ);
        EXPECT_EQ(stack(), std::vector<int>{c.tag});
        // The replies it waits for come back: the spinner would swallow the next tap.
        EXPECT_TRUE(runUntil([] { return !WaitingLayer::getInstance()->isShown(); }));
        // Its own close pops it.
        closeOwn(dialog);
        EXPECT_EQ(hub->getChildByTag(c.tag), nullptr);
        EXPECT_TRUE(stack().empty());
    }
    EXPECT_TRUE(counted("epay_1"));
}

TEST_F(LobbyHub, QuickStartPushesNothingAndLeavesForTheTable) {
    ASSERT_NE(enter(false), nullptr);
    ASSERT_TRUE(lm::TestKit::tapNode(menuItem(LobbyLayer::kMenuQuickStart)));
    EXPECT_TRUE(stack().empty());
    ASSERT_NE(dynamic_cast<GameScene*>(next()), nullptr);
    EXPECT_TRUE(counted("lbtn_4"));
    // This frame performs the switch and destroys the old scene with the hub, so the hub pointer
    // must not be used after it.
    lm::TestKit::frame();
    // The hub went with its scene: nothing reaches it any more.
    EXPECT_EQ(LobbyLayer::getLobby(), nullptr);
}

TEST_F(LobbyHub, TheShopClosesThroughTheHubAndTheEntersPassTheirTabs) {
    ASSERT_NE(enter(false), nullptr);
    hub->enterShopLayer(2);
    ShopLayer* shop = dynamic_cast<ShopLayer*>(hub->getChildByTag(LobbyLayer::kTagShop));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getPage(), 2);
    shop->dismiss();  // the selector: closeShopLayerCallBack removes it
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagShop), nullptr);
    EXPECT_TRUE(stack().empty());

    hub->enterRankLayer(3);
    hub->enterRewardLayer(1);
    EXPECT_EQ(static_cast<RankLayer*>(hub->getChildByTag(LobbyLayer::kTagRank))->getPage(), 3);
    EXPECT_EQ(static_cast<RewardLayer*>(hub->getChildByTag(LobbyLayer::kTagRewardDialog))->getPage(), 1);
    hub->enterRateMeLayer();
    // The stack keeps the order of opening. The outer parentheses stop the macro from reading the
    // commas in the list as separators between its arguments.
    EXPECT_EQ((stack()),
              (std::vector<int>{LobbyLayer::kTagRank, LobbyLayer::kTagRewardDialog, LobbyLayer::kTagRateMe}));
}

// A downloaded update shows the install button, which opens the store page and no dialog.
TEST_F(LobbyHub, TheInstallButtonOpensTheStorePageAndPushesNothing) {
    // Set before the entry, so that the hub knows of the update when it comes up.
    UserData::getInstance()->setGameUpdateFlag(1);
    ASSERT_NE(enter(false), nullptr);
    lm::Node* install = lm::TestKit::findByTagPath(hub, {LobbyLayer::kTagInstall, LobbyLayer::kTagInstall});
    ASSERT_NE(install, nullptr);
    const size_t before = platform::JavaSide::instance().log().count("openStoreRating");
    ASSERT_TRUE(lm::TestKit::tapNode(install));
    EXPECT_EQ(platform::JavaSide::instance().log().count("openStoreRating"), before + 1);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(next(), nullptr);
}

TEST_F(LobbyHub, NoInstallButtonWithoutAnUpdate) {
    ASSERT_NE(enter(false), nullptr);
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagInstall), nullptr);
}

// ---- the dialog stack and the back key --------------------------------------------------------

TEST_F(LobbyHub, BackKeyTable) {
    // arrange brings a new hub into a state, one press of the back key follows, and check looks at
    // the result. Both take the fixture as an argument, as the lambdas capture nothing and hub
    // differs from row to row.
    struct Case {
        const char* name;
        std::function<void(LobbyHub&)> arrange;
        std::function<void(LobbyHub&)> check;
    };
    const std::vector<Case> cases = {
        {"spinner",
         [](LobbyHub& t) {
             t.hub->enterRankLayer(0);
             WaitingLayer::getInstance()->display();
         },
         [](LobbyHub& t) {
             // The spinner goes, and the key goes on to the dialog on top.
             EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
             EXPECT_TRUE(t.stack().empty());
             EXPECT_EQ(t.hub->getChildByTag(LobbyLayer::kTagRank), nullptr);
         }},
        {"protected dialog",
         [](LobbyHub& t) {
             t.hub->enterRankLayer(0);
             // The failed authorization brings up the re-login dialog, which the back key does not
             // close; the key is used up all the same, so the rank dialog beneath stays open.
             deliver(R"({"type":"AuthFailRsp","succ":1})");
         },
         [](LobbyHub& t) {
             EXPECT_TRUE(ComDialog::getInstance()->isShown());
             EXPECT_EQ(dialogText(), text("lobby_out_time"));
             EXPECT_EQ(t.stack(), std::vector<int>{LobbyLayer::kTagRank});
             EXPECT_NE(t.hub->getChildByTag(LobbyLayer::kTagRank), nullptr);
         }},
        {"shared dialog",
         [](LobbyHub& t) {
             t.hub->enterRankLayer(0);
             // This dialog does close, but it takes the whole press: the rank dialog keeps its
             // stack entry.
             ComDialog::getInstance()->display("hello", 0);
         },
         [](LobbyHub& t) {
             EXPECT_FALSE(ComDialog::getInstance()->isShown());
             EXPECT_EQ(t.stack(), std::vector<int>{LobbyLayer::kTagRank});
             EXPECT_NE(t.hub->getChildByTag(LobbyLayer::kTagRank), nullptr);
         }},
        {"quit dialog open",
         [](LobbyHub& t) {
             t.hub->onKeyReleased(LobbyLayer::kKeyBack);  // empty stack: the quit dialog
             // A fatal failure in a lambda returns from the lambda only; the row still goes on to
             // the press and its check.
             ASSERT_NE(t.hub->getChildByTag(LobbyLayer::kTagQuit), nullptr);
         },
         [](LobbyHub& t) {
             EXPECT_EQ(t.hub->getChildByTag(LobbyLayer::kTagQuit), nullptr);
             EXPECT_TRUE(t.stack().empty());
         }},
        {"stack [1005, 1010]",
         [](LobbyHub& t) {
             t.hub->enterShopLayer(0);
             t.hub->enterFriendLayer();
         },
         [](LobbyHub& t) {
             EXPECT_EQ(t.stack(), std::vector<int>{LobbyLayer::kTagShop});
             EXPECT_EQ(t.hub->getChildByTag(LobbyLayer::kTagFriend), nullptr);
             EXPECT_NE(t.hub->getChildByTag(LobbyLayer::kTagShop), nullptr);
             t.hub->onKeyReleased(LobbyLayer::kKeyBack);
             EXPECT_TRUE(t.stack().empty());
             EXPECT_EQ(t.hub->getChildByTag(LobbyLayer::kTagShop), nullptr);
         }},
        {"a dialog opened twice",
         [](LobbyHub& t) {
             t.hub->enterRankLayer(0);
             // The second opening is not refused, so the hub now has two children with the same
             // tag and the stack two entries of it.
             t.hub->enterRankLayer(1);
             EXPECT_EQ(t.childrenTagged(LobbyLayer::kTagRank), 2u);
         },
         [](LobbyHub& t) {
             // One entry and one child per press: the dialog's own dismiss (which would pop
             // again) did not run.
             EXPECT_EQ(t.stack(), std::vector<int>{LobbyLayer::kTagRank});
             EXPECT_EQ(t.childrenTagged(LobbyLayer::kTagRank), 1u);
             t.hub->onKeyReleased(LobbyLayer::kKeyBack);
             EXPECT_TRUE(t.stack().empty());
             EXPECT_EQ(t.childrenTagged(LobbyLayer::kTagRank), 0u);
         }},
        {"a dialog closing while not at the back",
         [](LobbyHub& t) {
             t.hub->enterRewardLayer(0);
             t.hub->enterRankLayer(0);
             // Closing a dialog that is not last leaves the stack as it is, with its tag still
             // ahead of the rank dialog's; the key press then removes the last entry.
             static_cast<RewardLayer*>(t.hub->getChildByTag(LobbyLayer::kTagRewardDialog))->dismiss();
             EXPECT_EQ((t.stack()), (std::vector<int>{LobbyLayer::kTagRewardDialog, LobbyLayer::kTagRank}));
         },
         [](LobbyHub& t) {
             EXPECT_EQ(t.stack(), std::vector<int>{LobbyLayer::kTagRewardDialog});
             EXPECT_EQ(t.hub->getChildByTag(LobbyLayer::kTagRank), nullptr);
         }},
        {"empty stack", [](LobbyHub&) {},
         [](LobbyHub& t) {
             // With nothing to close, the press brings up the quit dialog. It stays off the stack
             // and is found by its tag; a further press would close it, as the row with the open
             // quit dialog shows.
             lm::Node* quit = t.hub->getChildByTag(LobbyLayer::kTagQuit);
             ASSERT_NE(quit, nullptr);
             EXPECT_STREQ(quit->typeName(), "QuitLayer");
             EXPECT_EQ(quit->getLocalZOrder(), LobbyLayer::kDialogZ);
             EXPECT_TRUE(t.stack().empty());  // not pushed
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows leave dialogs and stack entries behind, so each starts on a new fixture. Tearing
        // down first keeps the calls paired with those gtest makes around the test.
        TearDown();
        SetUp();
        ASSERT_NE(enter(false), nullptr);
        c.arrange(*this);
        // Goes in through the test kit's key press rather than the hub's handler, so the way of
        // the key to the hub is tested too.
        ASSERT_TRUE(lm::TestKit::pressBack());
        c.check(*this);
    }
}

TEST_F(LobbyHub, TheQuitDialogPostsTheStatisticsAndItsButtonQuits) {
    ASSERT_NE(enter(false), nullptr);
    // Gives the statistics something to send: button 2 appears as lbtn_2 in the posted text.
    DataStatistics::getInstance()->addLobBtnCount(2);
    hub->onKeyReleased(LobbyLayer::kKeyBack);
    lm::Node* quit = hub->getChildByTag(LobbyLayer::kTagQuit);
    ASSERT_NE(quit, nullptr);
    // The counters are already empty once the dialog is open, before the wait for the post, so
    // what is sent does not stay behind to be counted again.
    EXPECT_TRUE(DataStatistics::getInstance()->getAllDataStatistics().empty());
    ASSERT_TRUE(runUntil([&] { return !web.Statistics().empty(); }));
    ASSERT_EQ(web.Statistics().size(), 1u);
    EXPECT_NE(web.Statistics()[0].find(R"("name":"lbtn_2")"), std::string::npos) << web.Statistics()[0];
    lm::Node* button =
        lm::TestKit::findByTagPath(quit, {QuitLayer::kTagPanel, QuitLayer::kQuitTag, QuitLayer::kQuitTag});
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(lm::TestKit::tapNode(button));
    EXPECT_EQ(platform::JavaSide::instance().log().count("exitApp"), 1u);
    EXPECT_EQ(MsgControl::peekInstance(), nullptr);  // the services went down
}

TEST_F(LobbyHub, OtherKeysDoNothing) {
    ASSERT_NE(enter(false), nullptr);
    // With an empty stack the back key would open the quit dialog, so its absence shows that this
    // key was ignored.
    hub->onKeyReleased(LobbyLayer::kKeyBack + 1);
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagQuit), nullptr);
}

// ---- the carousel ---------------------------------------------------------------------------

TEST_F(LobbyHub, TheCarouselsThreeRoomsAndTheToastWithoutTournaments) {
    struct Case {
        int type;
        bool withTournament;
        std::function<bool(lm::Scene*)> leftFor;  // null: the user stays in the lobby
        std::string counted;                      // the statistics entry, empty: none
    };
    const std::vector<Case> cases = {
        {RoomScrollView::kPoker, false, [](lm::Scene* s) { return dynamic_cast<GameScene*>(s) != nullptr; }, "lbtn_2"},
        {RoomScrollView::kHall, false, [](lm::Scene* s) { return dynamic_cast<WrcScene*>(s) != nullptr; }, "lbtn_3"},
        {RoomScrollView::kTournament, true,
         [](lm::Scene* s) {
             GameScene* g = dynamic_cast<GameScene*>(s);
             // Poker and tournament both lead to a GameScene; type 1 is what the tournament row
             // asks for, and the test of g comes first because the cast gives null for another
             // kind of scene.
             return g && g->getSceneType() == 1;
         },
         "lbtn_1"},
        {RoomScrollView::kTournament, false, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        // Added after SetUp() and before enter(), so the room belongs to this row's lobby and is
        // there when the user taps. The last row runs without it and gets the toast.
        if (c.withTournament) {
            GameRoomInfo room;
            room.kind = 1;
            room.gameId = 30;
            GameData::getInstance()->addRoomInfo(&room);
        }
        ASSERT_NE(enter(false), nullptr);
        RoomScrollView* view = dynamic_cast<RoomScrollView*>(hub->getChildByTag(LobbyLayer::kTagCarousel));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getDelegate(), hub);
        // A tap on a side card brings it to the front; a tap on the front card enters.
        if (view->getFrontType() != c.type) {
            ASSERT_TRUE(lm::TestKit::tapNode(view->getRoom(c.type)));
            EXPECT_EQ(view->getFrontType(), c.type);
            EXPECT_EQ(next(), nullptr);
        }
        ASSERT_TRUE(lm::TestKit::tapNode(view->getRoom(c.type)));
        if (c.leftFor) {
            EXPECT_TRUE(c.leftFor(next()));
            EXPECT_EQ(toastText(), "");
        } else {
            EXPECT_EQ(next(), nullptr);
            EXPECT_EQ(toastText(), text("match_room_closed"));
        }
        if (c.counted.empty()) {
            EXPECT_EQ(DataStatistics::getInstance()->getAllDataStatistics(), "");
        } else {
            EXPECT_TRUE(counted(c.counted));
        }
    }
}

TEST_F(LobbyHub, ASwipeTurnsTheCarousel) {
    ASSERT_NE(enter(false), nullptr);
    RoomScrollView* view = static_cast<RoomScrollView*>(hub->getChildByTag(LobbyLayer::kTagCarousel));
    ASSERT_EQ(view->getFrontType(), RoomScrollView::kPoker);
    const lm::Vec2 from = lm::TestKit::worldPosition(view->getRoom(RoomScrollView::kPoker));
    ASSERT_TRUE(lm::TestKit::touchBegan(from));
    // The finger ends 80 to the left without a move in between, so the turn has to follow from
    // where the touch begins and ends. In this direction the hall comes after poker.
    lm::TestKit::touchEnded(lm::Vec2(from.x - 80, from.y));
    EXPECT_EQ(view->getFrontType(), RoomScrollView::kHall);
    // The touch began on the front card, where a tap would enter; a swipe has to turn the carousel
    // without doing so.
    EXPECT_EQ(next(), nullptr);
}

}  // namespace
