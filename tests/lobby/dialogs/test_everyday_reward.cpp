/*
 * Drives the daily reward pop-up from a settings record to the claim of its gold, first in the
 * lobby and then at the table. Push decodes a record into the shared UserData, and a pop-up
 * created afterwards draws its five day cards from it, so the push has to come first. The claim
 * follows the opener set on the pop-up: the hub, the table or nobody. The table tests replace the
 * hub with a game layer and follow the peer's own push through to the gold, the record and the
 * message callbacks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/EverydayReward.h"
#include "protocol/OtherMessagePush.h"
#include "table/logic/DravoGameLayer.h"
#include "utils/GoldFallLayer.h"
#include "utils/WaitingLayer.h"

namespace {

using lm::TestKit;

// Decodes a pushed settings record of the streak and the five awards (JSON objects) into UserData.
void Push(long long streak, const std::vector<std::string>& awards, int dailyGold = 900,
          const std::string& daily = "") {
    // The awards are joined with commas only between them, so two objects a and b give "a,b" and
    // the array stays valid JSON.
    std::string list;
    for (const std::string& a : awards) list += (list.empty() ? "" : ",") + a;
    const std::string text = R"({"type":"OtherMessagePush","succ":0,"dailyRewardGold":)" + std::to_string(dailyGold) +
                             R"(,"lianxu.count":)" + std::to_string(streak) + R"(,"freeLottery":1,"awards":[)" + list +
                             "]" + (daily.empty() ? "" : R"(,"dailyReward":)" + daily) + "}";
    // The parsed tree belongs to this function and is deleted after decoding. Malformed text gives
    // null and stops here, before the record is touched.
    cJSON* root = cJSON_Parse(text.c_str());
    ASSERT_NE(root, nullptr);
    OtherMessagePush* record = UserData::getInstance()->otherMessagePush;
    // Cleared before decoding, so that a flag raised by an earlier push cannot be taken for this
    // record's.
    record->setDailyRewardFlag(false);
    record->decode(root);
    cJSON_Delete(root);
}

// Five different amounts, one for each card.
std::vector<std::string> FiveGold() {
    return {R"({"gold":100})", R"({"gold":200})", R"({"gold":300})", R"({"gold":400})", R"({"gold":500})"};
}

// Counts direct children only. getChildByTag returns a single node, so it could not tell one tick
// from five under the same tag.
size_t CountTagged(const lm::Node* n, int tag) {
    size_t count = 0;
    for (const lm::Node* c : n->getChildren()) count += c->getTag() == tag;
    return count;
}

class DailyTest : public lobbytest::LobbyDialogTest {
protected:
    // The pop-up is put on the scene without an opener; a test that wants the claim sent has to
    // set one itself.
    EverydayReward* Open() {
        EverydayReward* daily = EverydayReward::create();
        if (daily) m_scene->addChild(daily, 1000);
        return daily;
    }
    static lm::Node* Panel(EverydayReward* d) { return d->getChildByTag(EverydayReward::kTagPanel); }
    // The claim's menu and its item share one tag, hence the repeated step in the path.
    static lm::Node* Claim(EverydayReward* d) {
        return TestKit::findByTagPath(
            d, {EverydayReward::kTagPanel, EverydayReward::kClaimTag, EverydayReward::kClaimTag});
    }
};

// Days before the streak are ticked and the day at its index is today. A streak of 2 ticks cards 0
// and 1 and rings card 2.
TEST_F(DailyTest, TicksTodayAndTheRingFollowTheStreakWithinTheFiveCards) {
    struct Case {
        long long streak;
        size_t ticks;
        int today;  // the card marked today, -1 none
    };
    // From 5 upwards all five cards are ticked and none is today; 9 and INT_MAX must not run past
    // the last card. At -1 nothing is ticked and no card is marked either, unlike 0, where the
    // first card is today.
    const std::vector<Case> cases = {{-1, 0, -1}, {0, 0, 0}, {2, 2, 2}, {5, 5, -1}, {9, 5, -1}, {INT_MAX, 5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        Push(c.streak, FiveGold());
        EverydayReward* daily = Open();
        ASSERT_NE(daily, nullptr);
        lm::Node* panel = Panel(daily);
        EXPECT_EQ(CountTagged(panel, EverydayReward::kTagTick), c.ticks);
        EXPECT_EQ(CountTagged(panel, EverydayReward::kTagCard0), 1u);
        // Only the card marked today hides its caption. When today is -1 no index matches, so all
        // five captions must be visible.
        for (int k = 0; k < EverydayReward::kDays; ++k)
            EXPECT_EQ(panel->getChildByTag(EverydayReward::kTagCaption0 + k)->isVisible(), k != c.today) << k;
        lm::Node* today = panel->getChildByTag(EverydayReward::kTagToday);
        lm::Node* ring = panel->getChildByTag(EverydayReward::kTagRing);
        EXPECT_EQ(today != nullptr, c.today >= 0);
        EXPECT_EQ(ring != nullptr, c.today >= 0);
        // The mark is missing for some streaks, and that was already checked above, so its place
        // is read only when it exists.
        if (today) EXPECT_FLOAT_EQ(today->getPositionX(), EverydayReward::dayX(c.today));
        if (ring) EXPECT_FLOAT_EQ(ring->getPositionX(), EverydayReward::dayX(c.today));
        // Removed before the next streak is pushed, so the pop-ups do not pile up on the scene.
        daily->removeFromParentAndCleanup(true);
    }
}

// The kinds are tried in the order gold, zhanbu, toushi, huanpai. The third day has toushi 2 and
// huanpai 3 and shows toushi; the fourth has zhanbu 4 and toushi 1 and shows zhanbu; the fifth has
// nothing above zero and shows no award.
TEST_F(DailyTest, EachDayShowsTheFirstAwardKindThatIsNotZero) {
    Push(0, {R"({"gold":2000})", R"({"gold":2001})", R"({"gold":0,"dj_zhanbu":0,"dj_toushi":2,"dj_huanpai":3})",
             R"({"gold":0,"dj_zhanbu":4,"dj_toushi":1})", R"({"gold":0})"});
    EverydayReward* daily = Open();
    ASSERT_NE(daily, nullptr);
    // The award of day k: the picture nearest its centre.
    auto dayOf = [&](int tag) {
        // Cards are 120 apart with the first centred at 88, and adding 0.5 before the cast rounds
        // to the nearest. A picture at 340 gives 2.1 + 0.5 and so day 2. Children at a height of
        // 150 or less are left out.
        std::vector<int> days;
        for (const lm::Node* c : Panel(daily)->getChildren())
            if (c->getTag() == tag && c->getPositionY() > 150)
                days.push_back(static_cast<int>((c->getPositionX() - 88) / 120 + 0.5f));
        return days;
    };
    EXPECT_EQ(dayOf(EverydayReward::kTagGold), (std::vector<int>{0, 1}));
    EXPECT_EQ(dayOf(EverydayReward::kTagToushi), std::vector<int>{2});
    EXPECT_EQ(dayOf(EverydayReward::kTagHuanpai), std::vector<int>{});
    EXPECT_EQ(dayOf(EverydayReward::kTagZhanbu), std::vector<int>{3});
    std::vector<std::string> amounts;
    // The tags of the amounts and of the pictures share one range, so the pictures' tags are taken
    // out by name and only labels with text remain, in the order of the days.
    for (const lm::Node* c : Panel(daily)->getChildren())
        if (c->getTag() >= EverydayReward::kTagGoldAmount && c->getTag() <= EverydayReward::kTagHuanpaiCount &&
            c->getTag() != EverydayReward::kTagZhanbu && c->getTag() != EverydayReward::kTagToushi &&
            c->getTag() != EverydayReward::kTagHuanpai && !TestKit::textOf(c).empty())
            amounts.push_back(TestKit::textOf(c));
    EXPECT_EQ(amounts, (std::vector<std::string>{"+2000", "+2001", "x2", "x4"}));
}

// The limit is strict: 2000 still gets the small picture and 2001 is the first to get the big one.
TEST_F(DailyTest, TheBigGoldPictureIsForMoreThanTwoThousand) {
    // Both frames are registered before the pop-up is built, so that its pictures can be told
    // apart by frame name.
    addFrame("everyday_gold_0.png", 40, 40);
    addFrame("everyday_gold_1.png", 60, 60);
    Push(0, {R"({"gold":2000})", R"({"gold":2001})"});
    EverydayReward* daily = Open();
    std::vector<std::string> frames;
    for (const lm::Node* c : Panel(daily)->getChildren())
        if (c->getTag() == EverydayReward::kTagGold) frames.push_back(TestKit::frameNameOf(c));
    EXPECT_EQ(frames, (std::vector<std::string>{"everyday_gold_0.png", "everyday_gold_1.png"}));
}

// The opener alone decides where the claim goes. The request must leave with the record's daily
// reward flag down as well as up.
TEST_F(DailyTest, TheClaimGoesToTheLobbyThatOpenedItWhateverTheFlag) {
    for (const char* daily : {"", R"({"gold":900})"}) {
        SCOPED_TRACE(daily);
        Push(1, FiveGold(), 900, daily);
        EXPECT_EQ(UserData::getInstance()->otherMessagePush->getDailyRewardFlag(), *daily != '\0');
        // The loop runs twice against the same peer, so the second turn has to look for one
        // request more than the first left behind.
        const size_t asked = RequestsOf("getOnlineRewardReq").size();
        EverydayReward* popup = Open();
        popup->setLobbyLayer(hub);
        ASSERT_TRUE(TestKit::tapNode(Claim(popup)));
        // Read straight after the tap, before a Tick, since a pop-up taken off its parent may be
        // freed by then.
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_TRUE(WaitingLayer::getInstance()->isShown());
        ASSERT_TRUE(TickUntilRequests("getOnlineRewardReq", asked + 1));
        // Waits until the reply has hidden the waiting layer; otherwise the next turn could find
        // it still shown from this one.
        lobbytest::WaitFor([] {
            Tick();
            return !WaitingLayer::getInstance()->isShown();
        });
    }
}

// The flag is up and the gold is there, but nobody was set as opener, so the tap closes the pop-up
// without a request or a waiting layer.
TEST_F(DailyTest, WithoutAnOpenerTheClaimOnlyCloses) {
    Push(1, FiveGold(), 900, R"({"gold":900})");
    EverydayReward* popup = Open();
    ASSERT_TRUE(TestKit::tapNode(Claim(popup)));
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    Flush();
    EXPECT_TRUE(RequestsOf("getOnlineRewardReq").empty());
}

// The table up instead of the hub: the peer pushes the settings and answers the claim.
class TableDailyTest : public DailyTest {
protected:
    void SetUp() override {
        DailyTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it has to be asked
        // about here before the hub is used.
        if (HasFatalFailure()) return;
        m_scene->removeChild(hub, true);
        // The base class's pointer is cleared along with the removal, so nothing can use the hub
        // afterwards.
        hub = nullptr;
        ComMsgReceiver::getInstance()->initMsgReceiver();
        table = DravoGameLayer::create();
        ASSERT_NE(table, nullptr);
        m_scene->addChild(table, 0, 5);
    }
    // Finds the pop-up by its type and returns null when there is none, so the tests use it both
    // to wait for the opening and to see the closing.
    EverydayReward* TablePopup() const {
        for (lm::Node* c : table->getChildren())
            if (EverydayReward* d = dynamic_cast<EverydayReward*>(c)) return d;
        return nullptr;
    }
    DravoGameLayer* table = nullptr;
};

TEST_F(TableDailyTest, ThePushedDailyRewardIsClaimedAtTheTable) {
    // A push reaches only open connections, so the client has to be connected first.
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return lobby.OpenConnections() > 0;
    }));
    // A starting amount unlike the one in the reply, so the wait for 12345678901 further down
    // cannot end early.
    UserData::getInstance()->setGold(10);
    ASSERT_EQ(lobby.PushType("OtherMessagePush"), 1u);
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return TablePopup() != nullptr;
    }));
    EverydayReward* popup = TablePopup();
    EXPECT_EQ(popup->getLocalZOrder(), 1000);
    EXPECT_EQ(popup->getGameLayer(), table);
    // Not on the table's stack of pop-ups.
    EXPECT_TRUE(table->getLayerStack().empty());
    // The peer's streak of 3: three ticks, today on the fourth card.
    lm::Node* panel = Panel(popup);
    EXPECT_EQ(CountTagged(panel, EverydayReward::kTagTick), 3u);
    EXPECT_FLOAT_EQ(panel->getChildByTag(EverydayReward::kTagToday)->getPositionX(), EverydayReward::dayX(3));
    ASSERT_TRUE(TestKit::tapNode(Claim(popup)));
    EXPECT_EQ(TablePopup(), nullptr);
    ASSERT_TRUE(TickUntilRequests("getOnlineRewardReq", 1));
    // 12345678901 does not fit in 32 bits, so a narrower variable anywhere on the way would spoil
    // the comparison.
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return UserData::getInstance()->getGold() == 12345678901LL;
    }));
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    // The table keeps its own copy of the player's gold, which has to follow UserData.
    EXPECT_EQ(DravoGameLogic::getInstance()->getMyGameInfo().gold, 12345678901LL);
    // The peer's award: 600 gold, rained.
    EXPECT_TRUE(GoldFallLayer::getInstance()->isShown());
    OtherMessagePush* record = UserData::getInstance()->otherMessagePush;
    // A claimed reward is taken out of the record, both its amount and its flag, so the same
    // record no longer offers it.
    EXPECT_EQ(record->getdailyRewardGold(), 0);
    EXPECT_FALSE(record->getDailyRewardFlag());
}

TEST_F(TableDailyTest, APopUpOpenedByTheTableClaimsThereWhateverTheFlag) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        Push(1, FiveGold());
        // Set after the push, so the flag is the only thing that differs between the two turns.
        UserData::getInstance()->otherMessagePush->setDailyRewardFlag(flag);
        const size_t asked = RequestsOf("getOnlineRewardReq").size();
        EverydayReward* popup = EverydayReward::create();
        popup->setGameLayer(table);
        table->addChild(popup, 1000);
        Tick();
        ASSERT_TRUE(TestKit::tapNode(Claim(popup)));
        EXPECT_EQ(TablePopup(), nullptr);
        EXPECT_TRUE(WaitingLayer::getInstance()->isShown());
        // Exactly one: the second turn must not add a second callback for the same reply.
        EXPECT_EQ(MsgControl::getInstance()->callbackCount("getOnlineRewardRsp"), 1u);
        ASSERT_TRUE(TickUntilRequests("getOnlineRewardReq", asked + 1));
        ASSERT_TRUE(lobbytest::WaitFor([] {
            Tick();
            return !WaitingLayer::getInstance()->isShown();
        }));
        GoldFallLayer::getInstance()->dismiss();  // the rain takes the next touch
    }
}

TEST_F(TableDailyTest, APushWithoutADailyRewardOpensNothingAndAsksForTheOnlineReward) {
    // A daily gold of 0 means there is nothing to claim, so the table asks whether there is an
    // online reward instead of opening the pop-up.
    Push(1, FiveGold(), 0);
    table->gameOtherMessagePush();
    EXPECT_EQ(TablePopup(), nullptr);
    ASSERT_TRUE(TickUntilRequests("hasOnlineRewardReq", 1));
    EXPECT_EQ(lobbytest::Json(RequestsOf("hasOnlineRewardReq")[0]).str("what"), "0");
}

// The table registers callbacks for its replies, and they must go when it does; a late reply would
// otherwise call into a freed layer.
TEST_F(TableDailyTest, AReplyAfterTheTableWentReachesNothing) {
    table->lobbyOnlineRewardClaim(nullptr);
    EXPECT_GT(MsgControl::getInstance()->callbackCount("getOnlineRewardRsp"), 0u);
    m_scene->removeChild(table, true);
    table = nullptr;
    lm::TestKit::frame();  // the table is freed
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("getOnlineRewardRsp"), 0u);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("hasOnlineRewardRsp"), 0u);
    // The request was already on its way when the table went, so it still arrives, and the reply
    // finds no callback left.
    ASSERT_TRUE(TickUntilRequests("getOnlineRewardReq", 1));
    Flush();
}

}  // namespace
