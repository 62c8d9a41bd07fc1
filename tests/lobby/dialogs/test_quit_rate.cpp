/*
 * Checks leaving the lobby: the back key opens a quit dialog, the server's reply may change its
 * texts and ask for a rating, and OK then either exits or opens the rating pop-up. Exits and store
 * visits are counted in the log of the platform's Java side. Opening the dialog also posts the
 * click statistics, which one test follows through a refusal and a retry. Replies are handed over
 * by the test unless the fixture lets the peer answer. Several tests restart the fixture by hand
 * to give each case a new lobby.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "lm/FrameCache.h"
#include "lm/ReleasePool.h"
#include "lobby/dialogs/QuitLayer.h"
#include "lobby/dialogs/RateMeLayer.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "platform/JavaSide.h"

namespace {

using lm::TestKit;

// The quit texts as the server sends them, with the pop-up value given ("" leaves it out).
std::string QuitReply(const std::string& popUp, const std::string& msg2 = "Your daily reward waits",
                      const std::string& msg3 = "See you") {
    // The pop-up value goes in bare, as a number: "1" ends the reply with "pop-up":1.
    return R"({"type":"getQuitMsgRsp","succ":0,"msg1":"Leaving already?","msg2":")" + msg2 + R"(","msg3":")" + msg3 +
           "\"" + (popUp.empty() ? "" : ",\"pop-up\":" + popUp) + "}";
}

struct QuitTest : HubTest {
    // The texts come only when a test hands them over (or from the peer's own record).
    void Script(peer::LobbyPeer& peer) override {
        // Without this handler the peer answers from its own record, which would race with the
        // replies a test delivers.
        if (!m_peerAnswers) peer.On("getQuitMsgReq", [](const std::string&) { return std::vector<std::string>{}; });
    }
    // Enters the lobby when there is no hub yet, then goes the user's way through the back key.
    // Null if no quit dialog came up.
    QuitLayer* openQuit() {
        if (!hub) enter(false);
        hub->onKeyReleased(LobbyLayer::kKeyBack);
        return dynamic_cast<QuitLayer*>(hub->getChildByTag(LobbyLayer::kTagQuit));
    }
    static lm::Node* Box(QuitLayer* quit) {
        return TestKit::findByTagPath(quit, {QuitLayer::kTagPanel, QuitLayer::kTagTextBox});
    }
    static std::string Line(QuitLayer* quit, int tag) {
        lm::Node* box = Box(quit);
        lm::Node* line = box ? box->getChildByTag(tag) : nullptr;
        return line ? TestKit::textOf(line) : "<none>";
    }
    // A failed ASSERT leaves just this function; the calling test goes on.
    static void pressOk(QuitLayer* quit) {
        ASSERT_TRUE(TestKit::tapNode(
            TestKit::findByTagPath(quit, {QuitLayer::kTagPanel, QuitLayer::kQuitTag, QuitLayer::kQuitTag})));
    }
    RateMeLayer* rating() const { return dynamic_cast<RateMeLayer*>(hub->getChildByTag(LobbyLayer::kTagRateMe)); }
    // Menu and item share the tag, hence the same one twice in the path.
    static void press(RateMeLayer* rate, int tag) {
        ASSERT_TRUE(TestKit::tapNode(TestKit::findByTagPath(rate, {RateMeLayer::kTagBg, tag, tag})));
    }
    // Quitting is a call noted in the log, so the test survives it and can check how often it
    // happened.
    static size_t exits() { return platform::JavaSide::instance().log().count("exitApp"); }
    static size_t storePages() { return platform::JavaSide::instance().log().count("openStoreRating"); }
    // Read by Script while the fixture is set up, so setting it in a test body would be too late.
    bool m_peerAnswers = false;
};

TEST_F(QuitTest, TheServersTextsReplaceTheLinesAndTheSecondLineStaysOneCentredLine) {
    QuitLayer* quit = openQuit();
    ASSERT_NE(quit, nullptr);
    // Until a reply comes the lines hold the built-in texts.
    EXPECT_EQ(Line(quit, QuitLayer::kTagLine1), text("lobby_quit_text1"));
    EXPECT_EQ(Line(quit, QuitLayer::kTagLine2b), text("lobby_quit_text3"));
    EXPECT_TRUE(lm::FrameCache::instance().hasFramesFrom(QuitLayer::kSheet));
    // The reply is delivered once the request has really gone out.
    ASSERT_TRUE(runUntil([&] { return requestCount("getQuitMsgReq") == 1; }));
    deliver(QuitReply("0", "A much longer second line of the server", "ok"));
    EXPECT_TRUE(quit->hasServerTexts());
    EXPECT_EQ(Line(quit, QuitLayer::kTagLine1), "Leaving already?");
    EXPECT_EQ(Line(quit, QuitLayer::kTagLine2a), "A much longer second line of the server");
    EXPECT_EQ(Line(quit, QuitLayer::kTagLine2b), "ok");
    lm::Node* box = Box(quit);
    lm::Node* a = box->getChildByTag(QuitLayer::kTagLine2a);
    lm::Node* b = box->getChildByTag(QuitLayer::kTagLine2b);
    // 2b starts where 2a ends, the pair centred in the box.
    EXPECT_FLOAT_EQ(b->getPositionX(), a->getPositionX() + a->getContentSize().width);
    EXPECT_FLOAT_EQ(a->getPositionY(), b->getPositionY());
    // Positions are left edges. In a box 400 wide with parts of 200 and 20, the first starts at 90
    // and the second at 290, ending at 310, which leaves 90 on the right.
    const float left = a->getPositionX();
    const float rightGap = box->getContentSize().width - (b->getPositionX() + b->getContentSize().width);
    EXPECT_NEAR(left, rightGap, 0.01);
}

TEST_F(QuitTest, OkQuitsUnlessTheServerAsksForARating) {
    struct Case {
        const char* name;
        std::string reply;  // "" : no reply at all
        bool rates;
    };
    // A rating takes both a successful reply and the value 1; a missing value, 0 or 2 quits at
    // once. The failed reply carries a 1 to show that its fields are ignored.
    const std::vector<Case> cases = {
        {"no reply", "", false},
        {"pop-up missing", QuitReply(""), false},
        {"pop-up 0", QuitReply("0"), false},
        {"pop-up 1", QuitReply("1"), true},
        {"pop-up 2", QuitReply("2"), false},
        {"failed reply with pop-up 1", R"({"type":"getQuitMsgRsp","succ":1,"emsg":"x","msg1":"no","pop-up":1})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This pairs with the framework's own SetUp, and its final TearDown pairs with the last
        // SetUp here. The hub is nulled because openQuit enters a lobby only when there is none.
        TearDown();
        hub = nullptr;
        SetUp();
        QuitLayer* quit = openQuit();
        ASSERT_NE(quit, nullptr);
        if (!c.reply.empty()) deliver(c.reply);
        if (c.name == std::string("failed reply with pop-up 1"))
            EXPECT_EQ(Line(quit, QuitLayer::kTagLine1), text("lobby_quit_text1"));
        pressOk(quit);
        lm::ReleasePool::instance().drain();
        if (!c.rates) {
            EXPECT_EQ(exits(), 1u);
            continue;
        }
        EXPECT_EQ(exits(), 0u);
        // The rating takes the quit dialog's place: the quit dialog is gone and the stack holds
        // one tag.
        EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagQuit), nullptr);
        RateMeLayer* rate = rating();
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->getType(), 1);
        EXPECT_EQ(rate->getLocalZOrder(), LobbyLayer::kDialogZ);
        EXPECT_EQ(stack(), std::vector<int>{LobbyLayer::kTagRateMe});
    }
}

// The type remembers where the rating came from: 1 after OK in the quit dialog, 0 from the lobby.
// It decides whether No still has to quit.
TEST_F(QuitTest, NoAndYesPerRatingType) {
    struct Case {
        const char* name;
        int type;
        int button;
        size_t exits, storePages;
    };
    const std::vector<Case> cases = {
        {"type 1, No quits", 1, RateMeLayer::kTagNo, 1, 0},
        {"type 1, Yes opens the store and stays", 1, RateMeLayer::kTagYes, 0, 1},
        {"type 0, No only closes", 0, RateMeLayer::kTagNo, 0, 0},
        {"type 0, Yes opens the store", 0, RateMeLayer::kTagYes, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        hub = nullptr;
        SetUp();
        enter(false);
        // Type 1 is reached the real way, through a reply with pop-up 1 and OK, rather than set by
        // hand.
        if (c.type == 1) {
            QuitLayer* quit = openQuit();
            ASSERT_NE(quit, nullptr);
            deliver(QuitReply("1"));
            pressOk(quit);
        } else {
            hub->enterRateMeLayer();
        }
        RateMeLayer* rate = rating();
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->getType(), c.type);
        press(rate, c.button);
        lm::ReleasePool::instance().drain();
        EXPECT_EQ(exits(), c.exits);
        EXPECT_EQ(storePages(), c.storePages);
        // After an exit the pop-up's state is of no interest; in the other cases it must be closed
        // and off the stack.
        if (c.exits == 0) {
            EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagRateMe), nullptr);
            EXPECT_TRUE(stack().empty());
        }
    }
}

TEST_F(QuitTest, TheBackKeyOnlyClosesItAndReleasesItsSheet) {
    QuitLayer* quit = openQuit();
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(lm::FrameCache::instance().hasFramesFrom(QuitLayer::kSheet));
    hub->onKeyReleased(LobbyLayer::kKeyBack);
    // Releases are deferred, so the pool is drained before asking whether the sheet's frames are
    // gone.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(hub->getChildByTag(LobbyLayer::kTagQuit), nullptr);
    EXPECT_FALSE(lm::FrameCache::instance().hasFramesFrom(QuitLayer::kSheet));
    EXPECT_EQ(exits(), 0u);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("getQuitMsgRsp"), 0u);
    // A rating pop-up of type 1 closed by the back key does not quit either.
    hub->enterRateMeLayer();
    // In this type No would quit, so it shows that the back key is not treated as No.
    rating()->setType(1);
    hub->onKeyReleased(LobbyLayer::kKeyBack);
    EXPECT_EQ(rating(), nullptr);
    EXPECT_EQ(exits(), 0u);
}

TEST_F(QuitTest, ARefusedUploadKeepsTheStatisticsAnAcceptedOneEmptiesThem) {
    enter(false);
    DataStatistics* stats = DataStatistics::getInstance();
    stats->addLobBtnCount(2);
    // Armed before the dialog opens, because opening is what sends the post.
    web.RefuseNextStatistics();
    ASSERT_NE(openQuit(), nullptr);
    EXPECT_TRUE(stats->getAllDataStatistics().empty());  // emptied while the post is out
    // A click while it is out stays after the ones posted.
    stats->addLobBtnCount(3);
    // The refused click comes back in front of the newer one, so the list reaches two entries in
    // the order the clicks were made.
    ASSERT_TRUE(runUntil([&] { return stats->getLobBtnList().size() == 2; }));
    ASSERT_EQ(web.Statistics().size(), 1u);
    EXPECT_NE(web.Statistics()[0].find(R"("name":"lbtn_2")"), std::string::npos);
    EXPECT_EQ(stats->getLobBtnList()[0].name, "lbtn_2");
    EXPECT_EQ(stats->getLobBtnList()[1].name, "lbtn_3");
    // Closed and opened again: the server takes both now, and they are gone.
    hub->onKeyReleased(LobbyLayer::kKeyBack);
    ASSERT_NE(openQuit(), nullptr);
    ASSERT_TRUE(runUntil([&] { return web.Statistics().size() == 2; }));
    EXPECT_NE(web.Statistics()[1].find(R"("name":"lbtn_3")"), std::string::npos);
    // The condition never holds, so this just lets half a second pass for the answer to be
    // handled; the result is ignored on purpose.
    runUntil([] { return false; }, 0.5);
    EXPECT_TRUE(stats->getAllDataStatistics().empty());
}

TEST_F(QuitTest, TheHubGoneBeforeTheReplyLeavesNobodyToCall) {
    ASSERT_NE(openQuit(), nullptr);
    // One callback is registered while the dialog is open. It must go along with the dialog even
    // when nobody dismisses it.
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("getQuitMsgRsp"), 1u);
    // A new login replaces the hub without the pop-up's dismiss.
    scene->removeChild(hub, true);
    hub = nullptr;
    // Destroys the hub and what hangs on it before the count; until then the callback could still
    // be registered.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("getQuitMsgRsp"), 0u);
    // With a callback left behind, this late reply would call into a destroyed dialog.
    deliver(QuitReply("1"));
    EXPECT_EQ(exits(), 0u);
}

struct QuitOverLoopback : QuitTest {
    // The framework constructs the fixture before calling SetUp, so the flag is in place when
    // Script reads it.
    QuitOverLoopback() { m_peerAnswers = true; }
};

TEST_F(QuitOverLoopback, TheServersRecordAsksForTheRating) {
    QuitLayer* quit = openQuit();
    ASSERT_NE(quit, nullptr);
    // The reply now travels over the connection, so the test waits for it; pressing OK earlier
    // would quit without a rating.
    ASSERT_TRUE(runUntil([&] { return quit->hasServerTexts(); }));
    EXPECT_EQ(quit->getRateAfterQuit(), 1);
    EXPECT_EQ(Line(quit, QuitLayer::kTagLine2a), "Your daily reward waits");
    pressOk(quit);
    ASSERT_NE(rating(), nullptr);
    EXPECT_EQ(rating()->getType(), 1);
}

}  // namespace
