/*
 * Plays numbered server records into the hall session and checks the state it keeps and the
 * requests it sends back. A record goes in through feed(), the result is read from logic(), and
 * sent() counts the outgoing requests of one command. Tests that need a signed-in player call
 * login() first; table-driven ones call newLayer() for each case, so that nothing carries over
 * from the case before. The round tests also read the journal, which they clear just before the
 * records they are about. The last tests cover how long a session lives compared with the layer
 * that owns it.
 */
#include <atomic>
#include <string>
#include <vector>

#include "HallFixture.h"
#include "hall/logic/WrcChatDataMgr.h"
#include "hall/logic/WrcHistoryData.h"
#include "hall/logic/WrcUserListData.h"
#include "hall/wire/WrcLoginFinished.h"
#include "lm/Journal.h"
#include "net/MsgControl.h"
#include "table/wire/DravoGameMsg.h"

namespace {

class WrcSession : public HallFixture {
protected:
    // The session's "round" journal events since the mark (the sequencer's
    // steps, which carry a step number, left out).
    std::vector<std::string> roundEvents() const {
        std::vector<std::string> out;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            // A negative t drops an entry whatever its kind.
            if (e.kind != "round" || e.t < 0) continue;
            std::string event, detail;
            bool step = false;
            for (const lm::Journal::Field& f : e.fields) {
                if (f.key == "event") event = f.value.s;
                if (f.key == "detail") detail = f.value.s;
                // Once true it stays true, so the step key may stand anywhere among the fields.
                // Its presence alone counts; the value isn't read.
                step = step || f.key == "step";
            }
            if (step) continue;
            // Gives strings such as "end: winner 0", the form the tests compare with. A field the
            // entry lacks leaves its half empty.
            out.push_back(event + ": " + detail);
        }
        return out;
    }
};

// Fresh or late depends on length minus clock. With a length of 24, a clock of 20 gives 4 and is
// still fresh, while 19 gives 5 and is late. A clock of 30 gives -6, which is fresh too; taken as
// unsigned it would be a huge number and count as late.
TEST_F(WrcSession, RoundStartFreshOrLate) {
    struct Case {
        uint16_t clock, length;
        bool fresh;
        WrcGameStatus status;
    };
    const std::vector<Case> all = {
        {20, 24, true, WRC_STATUS_NONE},      // the steps of the round set the state
        {19, 24, false, WRC_STATUS_BETTING},  // late, can bet at once
        {0, 24, false, WRC_STATUS_CLOSED},    // late, betting closed
        {24, 24, true, WRC_STATUS_NONE},      // the clock at the full length
        {30, 24, true, WRC_STATUS_NONE},      // a clock above the length: the difference is signed
    };
    for (const Case& c : all) {
        SCOPED_TRACE(std::to_string(c.clock) + " of " + std::to_string(c.length));
        newLayer();
        login();
        // Leftovers as if from an earlier round. Without them the zero and false checks after the
        // feed would pass even if the round start cleared nothing.
        logic()->setMyXZGoldTmp(2, 300);
        logic()->setMyXZOver(true);
        logic()->setBankruptcy(true);
        lm::Journal::instance().clear();
        feed(401, round(1, c.clock, c.length));
        EXPECT_EQ(logic()->getWrcStatus(), c.status);
        EXPECT_EQ(logic()->getGameStartData().clock, c.clock);
        EXPECT_EQ(logic()->getMyXZGoldTmp(2), 0) << "a new round clears the bets";
        EXPECT_FALSE(logic()->getMyXZOver());
        EXPECT_FALSE(logic()->getBankruptcy());
        EXPECT_EQ(logic()->getPushSpaceTime(), 2);
        EXPECT_TRUE(has(m_layer->calls(), "clearGamePlayData"));
        const std::vector<std::string> events = roundEvents();
        // An assert, not an expect, because the next line reads the first element.
        ASSERT_EQ(events.size(), 1u);
        // rfind with position 0 can match at the very start only, so this tests for a prefix and
        // leaves the rest of the detail open.
        EXPECT_EQ(events[0].rfind(c.fresh ? "start: " : "late join: ", 0), 0u) << events[0];
        // A fresh start isn't open for bets yet: its status is still NONE, and only BETTING allows
        // them.
        EXPECT_EQ(logic()->isCanXZ(), c.status == WRC_STATUS_BETTING);
    }
}

TEST_F(WrcSession, RoundEndBeforeAndAfterTheLoginEnds) {
    // The false leaves the login unfinished; the 305 fed further down completes it. Both round
    // ends are stored and journalled, but only the one before the 305 is marked "shown at once".
    login(false);
    lm::Journal::instance().clear();
    feed(401, round(2, 10, 15, 2));
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_RESULT);
    EXPECT_EQ(logic()->getGameEndData().winner, 2);
    EXPECT_FALSE(logic()->getGameHistoryData()->getGetDataFinished())
        << "no trend before a 410: a round end keeps nothing";
    EXPECT_TRUE(winners().empty());
    feed(305, R::LoginFinished(0));
    feed(401, round(2, 9, 15, 0));
    const std::vector<std::string> events = roundEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "end: winner 2, shown at once") << "arrived during the result phase";
    EXPECT_EQ(events[1], "end: winner 0");
    EXPECT_TRUE(winners().empty());
    feed(410, R::History({1}));
    // The list becomes the 1 from the 410 plus this 0. The winners 2 and 0 fed earlier are missing
    // from it, because there was no trend to add them to when they came.
    feed(401, round(2, 9, 15, 0));
    EXPECT_EQ(winners(), (std::vector<int32_t>{1, 0})) << "after a 410 each round end adds its winner";
}

TEST_F(WrcSession, OtherRoundKindsAreIgnored) {
    login();
    lm::Journal::instance().clear();
    // Kind 1 starts a round and kind 2 ends one. A 3 must touch neither stored record, so both
    // keep kind 0, and it must not reach the journal.
    feed(401, round(3, 19, 24));
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_NONE);
    EXPECT_EQ(logic()->getGameStartData().kind, 0);
    EXPECT_EQ(logic()->getGameEndData().kind, 0);
    EXPECT_TRUE(roundEvents().empty());
}

// The pending bets are 1000 + 250 = 1250. Desk gold takes off the win and the bets, 60000 - 1500 -
// 1250 = 57250. Usable gold takes off the bets alone, 58750, so the two must not be swapped.
// UserData keeps the plain 60000.
TEST_F(WrcSession, GoldShownLeavesOutTheUncollectedWinAndTheUnconfirmedBets) {
    login();
    feed(404, R::RoundResult(Areas{}, 1500, 0, "", 0));
    logic()->setMyXZGoldTmp(0, 1000);
    logic()->setMyXZGoldTmp(6, 250);
    feed(320, R::GoldGem(11, 60000));
    EXPECT_EQ(logic()->getDeskGold(), 60000 - 1500 - 1250);
    EXPECT_EQ(UserData::getInstance()->getGold(), 60000);
    EXPECT_EQ(UserData::getInstance()->getGem(), 11);
    EXPECT_EQ(logic()->getMyCanUseGold(), 60000 - 1250);
}

// Each bet of 2,000,000,000 fits in 32 bits, but seven of them make 14,000,000,000, which doesn't.
// Usable gold is then 20,000,000,000 - 14,000,000,000 = 6,000,000,000.
TEST_F(WrcSession, BetSumsAreSixtyFourBit) {
    login();
    for (int area = 0; area < kWrcAreaCount; ++area) logic()->setMyXZGoldTmp(area, 2000000000);
    EXPECT_EQ(logic()->getMyXZGoldTmpTotal(), 14000000000LL);
    for (int area = 0; area < kWrcAreaCount; ++area) logic()->setMyXZGoldBefore(area, 2000000000);
    EXPECT_EQ(logic()->getMyXZGoldBeforeTotal(), 14000000000LL);
    feed(320, R::GoldGem(1, 20000000000LL));
    EXPECT_EQ(logic()->getMyCanUseGold(), 6000000000LL);
    // Areas run from 0 to 6. Setting index 7 is dropped and reading it gives 0, so a bad index
    // can't spoil a neighbouring value.
    logic()->setMyXZGoldTmp(7, 5);
    EXPECT_EQ(logic()->getMyXZGoldTmp(7), 0) << "no eighth area";
}

TEST_F(WrcSession, GoldAtTheEndsOfTheRangeStopsThereInsteadOfWrapping) {
    login();
    logic()->setMyXZGoldTmp(0, 1000);
    // Taking the 1000 of pending bets off the smallest value would wrap round to a large positive
    // number; both results stay at the minimum instead.
    feed(320, R::GoldGem(1, INT64_MIN));
    EXPECT_EQ(logic()->getDeskGold(), INT64_MIN);
    EXPECT_EQ(logic()->getMyCanUseGold(), INT64_MIN);
    // A negative win raises the desk gold: the maximum + 1500 - 1000 lies 500 above the range and
    // stops at the maximum. The order matters, since stopping after the + 1500 and only then
    // taking off the bets would end 1000 too low.
    feed(404, R::RoundResult(Areas{}, -1500, 0, "", 0));
    feed(320, R::GoldGem(1, INT64_MAX));
    EXPECT_EQ(logic()->getDeskGold(), INT64_MAX);
    EXPECT_EQ(logic()->getMyCanUseGold(), INT64_MAX - 1000);
}

TEST_F(WrcSession, ConfirmSendsOnceAndOnlyWithABet) {
    login();
    feed(401, round(1, 19, 24));
    // Drops the requests of the login, so the counts and the back() below concern the bets alone.
    logic()->clearSentRequests();
    logic()->myXZConfirm();
    EXPECT_EQ(sent(420), 0u) << "all zeros";
    EXPECT_FALSE(logic()->getMyXZOver()) << "a later confirm may still send";
    logic()->setMyXZGoldTmp(0, 1000);
    logic()->setMyXZGoldTmp(2, 5000);
    logic()->myXZConfirm();
    ASSERT_EQ(sent(420), 1u);
    EXPECT_TRUE(logic()->getMyXZOver());
    EXPECT_FALSE(logic()->isCanXZ());
    logic()->myXZConfirm();
    EXPECT_EQ(sent(420), 1u) << "a second confirm sends nothing";
    const TableRequest& bet = logic()->getSentRequests().back();
    // The seven bets are four bytes each from offset 45: 45 + 7 * 4 = 73. The low byte comes
    // first, so 1000 (0x03E8) puts 0xE8 at 45, and area 2 with 5000 (0x1388) puts 0x88 at 45 + 2 *
    // 4 = 53.
    EXPECT_EQ(bet.data.size(), 73u);
    EXPECT_EQ(bet.data[45], 0xE8);
    EXPECT_EQ(bet.data[53], 0x88);

    // The player's own bets are taken from the second list: area 2 ends at 5000, not at the 8000
    // of the first. The pending bets have to go to zero here, because desk gold subtracts them;
    // left standing, they would show 44000 - 6000 = 38000.
    feed(421, R::XZResult(Areas{9000, 0, 8000, 0, 0, 0, 0}, Areas{1000, 0, 5000, 0, 0, 0, 0}, 44000));
    for (int area = 0; area < kWrcAreaCount; ++area) EXPECT_EQ(logic()->getMyXZGoldTmp(area), 0);
    EXPECT_EQ(logic()->getMyXZGoldConfirm(2), 5000);
    EXPECT_EQ(logic()->getMyXZGoldBefore(2), 5000);
    EXPECT_EQ(logic()->getMyGameInfo().gold, 44000);
    EXPECT_EQ(logic()->getDeskGold(), 44000);

    // The next round clears the confirmed bets but keeps the last ones for the re-bet.
    feed(401, round(1, 20, 24));
    EXPECT_EQ(logic()->getMyXZGoldConfirm(2), 0);
    EXPECT_EQ(logic()->getMyXZGoldBefore(2), 5000);
    logic()->addMyXZGoldBeforeToTmp();
    EXPECT_EQ(logic()->getMyXZGoldTmp(0), 1000);
    EXPECT_EQ(logic()->getMyXZGoldTmp(2), 5000);
}

// A confirm looks for a single area above zero, not for a positive total. Bets of -100 and 1 sum
// to -99 and are still sent, while a lone -500 is not.
TEST_F(WrcSession, ConfirmNeedsABetAboveZero) {
    struct Case {
        const char* name;
        Areas bets;
        size_t sent;
    };
    const std::vector<Case> all = {
        {"all zero", Areas{}, 0},
        {"a negative bet only", Areas{0, 0, 0, -500, 0, 0, 0}, 0},
        {"negative and zero sum to below zero", Areas{-100, 0, 0, 0, 0, 0, 0}, 0},
        {"one positive among negatives", Areas{-100, 0, 0, 0, 0, 0, 1}, 1},
        {"the last area only", Areas{0, 0, 0, 0, 0, 0, 100}, 1},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        newLayer();
        login();
        feed(401, round(1, 19, 24));
        logic()->clearSentRequests();
        for (int area = 0; area < kWrcAreaCount; ++area) logic()->setMyXZGoldTmp(area, c.bets[area]);
        logic()->myXZConfirm();
        EXPECT_EQ(sent(420), c.sent);
        // When nothing is sent the round must stay open, or the player could no longer bet in it.
        EXPECT_EQ(logic()->getMyXZOver(), c.sent == 1);
    }
}

TEST_F(WrcSession, A421WithoutA420ClosesTheRoundsBetsToo) {
    login();
    feed(401, round(1, 19, 24));
    // No 420 went out from here, yet the 421 marks the bets as over just as an own confirm does.
    // The 1000 set afterwards therefore stays unsent.
    feed(421, R::XZResult(Areas{}, Areas{0, 0, 700, 0, 0, 0, 0}, 49300));
    logic()->clearSentRequests();
    logic()->setMyXZGoldTmp(0, 1000);
    logic()->myXZConfirm();
    EXPECT_EQ(sent(420), 0u) << "the bets of this round are confirmed already";
    EXPECT_FALSE(logic()->isCanXZ());
}

// Needs no hall layer, as it calls the static check directly. The key is handed out only if the
// command is the expected one, the data reaches byte 4, that byte is set and the flag is still
// armed.
TEST(WrcKeySwitch, The305OfAConnectionSwitchesOnceByItsByteFour) {
    struct Case {
        const char* name;
        uint32_t command;
        peer::Bytes data;
        bool switches;
    };
    peer::Bytes longer = peer::HallRecords::LoginFinished(1);
    // resize only appends zeros, so byte 4 keeps its value and the case differs from the first one
    // in length alone.
    longer.resize(40, 0);
    const std::vector<Case> all = {
        {"305 with byte 4 set", 305, peer::HallRecords::LoginFinished(1), true},
        {"305 with byte 4 clear", 305, peer::HallRecords::LoginFinished(0), false},
        {"305 of four bytes", 305, peer::Bytes{1, 1, 1, 1}, false},
        {"305 longer than its record", 305, longer, true},
        {"the table's 3005", 3005, longer, false},
        {"another reply", 304, peer::HallRecords::LoginFinished(1), false},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        CCProtocol* p = new CCProtocol(CCProtocol::kBinary, 1, c.command, reinterpret_cast<const char*>(c.data.data()),
                                       static_cast<unsigned>(c.data.size()));
        // A new flag per case stands for a new connection. The first call uses it up, which is why
        // the same record gives no key the second time.
        std::atomic<bool> armed{true};
        std::string key;
        EXPECT_EQ(DravoGameMsg::sessionKeySwitch(*p, WrcGameMsg::RSP_LOGIN_FINISHED, WrcLoginFinished::kCipherSwitchAt,
                                                 "session", armed, key),
                  c.switches);
        EXPECT_EQ(key, c.switches ? "session" : "");
        // A second 305 on the same connection decides nothing.
        key.clear();
        EXPECT_FALSE(DravoGameMsg::sessionKeySwitch(*p, WrcGameMsg::RSP_LOGIN_FINISHED,
                                                    WrcLoginFinished::kCipherSwitchAt, "session", armed, key));
        EXPECT_TRUE(key.empty());
        p->release();
    }
}

TEST_F(WrcSession, LeaveBeforeTheLoginSendsNothingAndErrorsStillShow) {
    // With no login there is nothing to leave: the call returns false and the "left" flag stays
    // clear. That flag is what silences connection errors, so the 101 below still brings up its
    // dialog.
    EXPECT_FALSE(msg()->sendLeftMsg());
    EXPECT_FALSE(msg()->getSendLeft());
    EXPECT_EQ(sent(321), 0u);
    feed(101, R::Code(1));
    EXPECT_EQ(dialogText(), text("game_network_fail_tip"));
}

TEST_F(WrcSession, OnlyA303ItsHandlerTookMarksTheLogin) {
    struct Case {
        const char* name;
        Bytes data;
        bool loggedIn;
    };
    const std::vector<Case> all = {
        {"one byte short", cut(R::MyGameInfo(kMe, 10, 50000), 1), false},
        {"empty", {}, false},
        {"at full size", R::MyGameInfo(kMe, 10, 50000), true},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        newLayer();
        // A record even one byte short is refused as a whole: the user id stays 0 and the login
        // isn't marked. sendLeftMsg() depends on that mark, so no 321 goes out either.
        feed(303, c.data);
        EXPECT_EQ(msg()->getLoginSucess(), c.loggedIn);
        EXPECT_EQ(logic()->getMyGameInfo().userId, c.loggedIn ? kMe : 0);
        EXPECT_EQ(msg()->sendLeftMsg(), c.loggedIn);
        EXPECT_EQ(sent(321), c.loggedIn ? 1u : 0u);
    }
}

TEST_F(WrcSession, AConnectionErrorAfterTheLeaveShowsNothing) {
    login();
    EXPECT_TRUE(msg()->sendLeftMsg());
    EXPECT_TRUE(msg()->getSendLeft());
    EXPECT_EQ(sent(321), 1u);
    // The same 101 opens a dialog when no leave was sent. Here the connection is expected to end,
    // so neither a dialog nor a stored prompt may appear.
    feed(101, R::Code(1));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(logic()->getLastPrompt(), "");
}

TEST_F(WrcSession, ConnectionErrorTexts) {
    const std::vector<std::pair<int32_t, const char*>> all = {
        {1, "game_network_fail_tip"},      {2, "game_network_room_closed_tip"},
        {3, "game_timeout_tips"},          {4, "game_network_account_not_found_tip"},
        {5, "game_network_bind_room_tip"}, {9, "game_network_tracking_fail_tip"},
    };
    for (const auto& c : all) {
        SCOPED_TRACE(c.first);
        newLayer();
        login();
        // Checked beforehand, so that the false below proves the error stopped the heartbeat and
        // not that it never ran.
        ASSERT_TRUE(m_layer->getWrcHeart()->isTicking());
        feed(101, R::Code(c.first));
        EXPECT_EQ(dialogText(), text(c.second));
        EXPECT_FALSE(m_layer->getWrcHeart()->isTicking());
        EXPECT_FALSE(m_layer->isLoadingShown());
    }
}

TEST_F(WrcSession, LoginGoesOutOnlyWithAHallScreen) {
    logic()->clearSentRequests();
    logic()->loginGame();
    ASSERT_EQ(sent(300), 1u);
    EXPECT_EQ(logic()->getSentRequests().back().type, 0u);
    // Without a parent layer loginGame() sends nothing, so the count stays at the 1 of the first
    // call.
    logic()->setParentLayer(nullptr);
    logic()->loginGame();
    EXPECT_EQ(sent(300), 1u);
    // The session ends with its layer.
    m_scene->removeChildByTag(6, true);
    // The layer may be destroyed by now, so the pointer is dropped. The drain carries out releases
    // still waiting in the pool; before it the session could still be there.
    m_layer = nullptr;
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(WrcGameLogic::peekInstance(), nullptr);
}

TEST_F(WrcSession, EachVisitRegistersAndTheSessionEndsWithTheLayer) {
    MsgControl* mc = MsgControl::getInstance();
    for (int32_t id : WrcGameMsg::CommonWrcMsg) EXPECT_EQ(mc->callbackCount(id), 1u) << id;
    WrcGameMsg* first = msg();
    EXPECT_TRUE(first->isRegistered());
    first->close();
    EXPECT_FALSE(first->isRegistered());
    for (int32_t id : WrcGameMsg::CommonWrcMsg) EXPECT_EQ(mc->callbackCount(id), 0u) << id;
    // The count must be 1 again, not 2: a second registration would have each message handled
    // twice.
    newLayer();
    for (int32_t id : WrcGameMsg::CommonWrcMsg) EXPECT_EQ(mc->callbackCount(id), 1u) << id;
    // The messenger goes with the session, its registrations with it.
    m_scene->removeChildByTag(6, true);
    m_layer = nullptr;
    lm::ReleasePool::instance().drain();
    for (int32_t id : WrcGameMsg::CommonWrcMsg) EXPECT_EQ(mc->callbackCount(id), 0u) << id;
    newLayer();
    EXPECT_TRUE(msg()->isRegistered());
    login();
    feed(322, R::UserChat(5, "ann", 3));
    feed(360, R::OnlineNum(9));
    feed(410, R::History({1, 2}));
    // The chat, user-list and trend stores die with the session: the next visit starts empty.
    newLayer();
    EXPECT_TRUE(logic()->getWrcChatDataPtr()->getRoomChatItems().empty());
    EXPECT_EQ(logic()->getUserListData()->getonlinenum(), 0);
    EXPECT_TRUE(winners().empty());
    EXPECT_FALSE(logic()->getGameHistoryData()->getGetDataFinished());
    login();
    EXPECT_EQ(logic()->getMyGameInfo().userId, kMe);
}

}  // namespace

namespace {

// The retain keeps the first layer alive past its removal, so it is destroyed only after the
// second has become the session's parent. Its teardown may end the session only while it is itself
// that parent; otherwise the newer layer would lose the session it is using.
TEST_F(WrcSession, AnOlderLayerGoingLateLeavesTheNewerLayersSession) {
    WrcGameLayer* old = m_layer;
    old->retain();  // still held somewhere while the hall is entered again
    m_scene->removeChildByTag(6, true);
    m_layer = WrcGameLayer::create();
    m_scene->addChild(m_layer, 0, 6);
    ASSERT_EQ(logic()->getParentLayer(), m_layer);
    old->release();
    lm::ReleasePool::instance().drain();
    ASSERT_NE(WrcGameLogic::peekInstance(), nullptr);
    login();
    EXPECT_EQ(logic()->getMyGameInfo().userId, kMe);
}

}  // namespace
