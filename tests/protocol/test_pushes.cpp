/*
 * Feeds JSON text through decodeInto into push records and compares what the getters return
 * afterwards. Most tests concern OtherMessagePush, which also counts down on a timer of the shared
 * Stage scheduler, so they move time with TestKit::advance instead of waiting. checkNewItem
 * carries the decoded event names on to the Settings singleton, so those tests read the outcome
 * there and not on the push. Order matters inside a test: decode first, then advance the clock or
 * call checkNewItem, then read.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "lm/Scheduler.h"
#include "lm/TestKit.h"
#include "protocol/FeePush.h"
#include "protocol/OtherMessagePush.h"

namespace {

// The adjacent raw literals join into one JSON object. It holds awkward values as well as plain
// ones: events of three JSON types, six awards for five slots, a daily reward whose gold is 0, and
// no key for the online reward gold.
const char* const kFullPush =
    R"({"type":"OtherMessagePush","currentActivity":4,"zrmm.show3rdfeeicon":1,"nofee":1,"firstFeeGiftDays":7,)"
    R"("firstFeeGiftGold":20000,"spkrPrice":500,"dailyRewardGold":3000,"feeway":5,"onlineRewardDelay":5,"hasGifting":1,)"
    R"("lianxu.count":3,"freeLottery":1,"dailyReward":{"gold":0,"dj_toushi":1},"events":["hasTaskReward",7,{"a":1}],)"
    R"("awards":[{"gold":100},{"gold":200,"dj_zhanbu":1},{"gold":300,"dj_huanpai":2},{"gold":400,"dj_toushi":3},{"gold":500},{"gold":600}]})";

class PushTest : public LobbyTest {};

TEST_F(PushTest, StartValuesBeforeTheFirstPush) {
    OtherMessagePush push;
    // -1 means not known yet and is distinct from 0, which is what a decode without the key gives
    // (see DecodedTwiceInPlace).
    EXPECT_EQ(push.getdailyRewardGold(), -1);
    EXPECT_EQ(push.getonlineRewardDelay(), -1);
    EXPECT_EQ(push.getonlineRewardGold(), -1);
    EXPECT_EQ(push.getfreeBigwheelDelay(), -1);
    EXPECT_EQ(push.getfreeLottery(), 0);
    EXPECT_EQ(push.getPayMode(), 0);
    EXPECT_FALSE(push.getDailyRewardFlag());
    EXPECT_TRUE(push.getNoticeEvents().empty());
    // Award slots start out null, so a caller has to check the pointer before the first push has
    // arrived.
    for (int slot = 0; slot < OtherMessagePush::kAwardSlots; ++slot) EXPECT_EQ(push.getAwardsItem(slot), nullptr);
    // Nothing counts before the first push.
    lm::TestKit::advance(3.0);
    EXPECT_EQ(push.getonlineRewardDelay(), -1);
}

TEST_F(PushTest, DecodesEveryKey) {
    OtherMessagePush push;
    decodeInto(push, kFullPush);
    EXPECT_EQ(push.getType(), "OtherMessagePush");
    EXPECT_EQ(push.getCurActivity(), 4);
    // The dot is part of the key: "zrmm.show3rdfeeicon" is one flat name, not a path into a nested
    // object. "lianxu.count", read by getcontinueLogin, works the same way.
    EXPECT_EQ(push.getShow3rdIcon(), 1);
    EXPECT_EQ(push.getNoFee(), 1);
    EXPECT_EQ(push.getFirstFeeGiftDays(), 7);
    EXPECT_EQ(push.getFirstFeeGiftGold(), 20000);
    EXPECT_EQ(push.getSpkPrice(), 500);
    EXPECT_EQ(push.getdailyRewardGold(), 3000);
    EXPECT_EQ(push.getPayMode(), 5);
    EXPECT_EQ(push.getonlineRewardDelay(), 5);
    EXPECT_EQ(push.getonlineRewardGold(), -1);  // not in the push
    EXPECT_EQ(push.getHasGiftingPush(), 1);
    EXPECT_EQ(push.getcontinueLogin(), 3);
    EXPECT_EQ(push.getfreeLottery(), 1);
    // True although the gold is 0, because dj_toushi is 1.
    EXPECT_TRUE(push.getDailyRewardFlag());
    // Every event is kept as printed JSON, so a string keeps its quotes and an object comes out in
    // cJSON's formatted layout with newlines and tabs. Code that compares event names has to allow
    // for the quotes.
    EXPECT_EQ(push.getNoticeEvents(), (std::vector<std::string>{"\"hasTaskReward\"", "7", "{\n\t\"a\":\t1\n}"}));
    // Slot 4 is the last of the five; the ASSERT ends the test before a null slot could be
    // dereferenced below.
    ASSERT_NE(push.getAwardsItem(4), nullptr);
    EXPECT_EQ(push.getAwardsItem(0)->getGold(), 100);
    EXPECT_EQ(push.getAwardsItem(1)->getDj_zhanbu(), 1);
    EXPECT_EQ(push.getAwardsItem(2)->getDj_huanpai(), 2);
    EXPECT_EQ(push.getAwardsItem(3)->getDj_toushi(), 3);
    EXPECT_EQ(push.getAwardsItem(4)->getGold(), 500);  // the sixth award is ignored
    EXPECT_EQ(push.getAwardsItem(5), nullptr);
    EXPECT_EQ(push.getAwardsItem(-1), nullptr);
}

TEST_F(PushTest, DailyRewardFlag) {
    struct Case {
        const char* text;
        bool flag;
    };
    // The flag needs "dailyReward" to be an object with at least one number in it that is not 0.
    // So -1 counts, while the string "1" reads as 0 and a bare 5 is no object.
    const std::vector<Case> cases = {
        {R"({})", false},
        {R"({"dailyReward":{}})", false},
        {R"({"dailyReward":{"gold":0,"dj_toushi":1}})", true},
        {R"({"dailyReward":{"gold":10}})", true},
        {R"({"dailyReward":{"dj_zhanbu":-1}})", true},
        {R"({"dailyReward":{"dj_huanpai":"1"}})", false},
        {R"({"dailyReward":5})", false},
    };
    // One push serves all rows, so a false after a true, as in the row with "1" after the row with
    // -1, shows that the flag is worked out anew by each decode.
    OtherMessagePush push;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        decodeInto(push, c.text);
        EXPECT_EQ(push.getDailyRewardFlag(), c.flag);
    }
}

TEST_F(PushTest, DecodedTwiceInPlace) {
    OtherMessagePush push;
    decodeInto(push, kFullPush);
    // Kept to prove by address that slot 1 survives a second decode whose array has only one
    // element.
    AwardsItem* second = push.getAwardsItem(1);
    decodeInto(
        push,
        R"({"type":"OtherMessagePush","succ":3,"emsg":"x","feeway":2,"events":["hasCupReward"],"awards":[{"gold":9}]})");
    // Decoded in full although "succ" is not 0.
    EXPECT_EQ(push.getSucc(), 3);
    EXPECT_EQ(push.getPayMode(), 2);
    EXPECT_EQ(push.getCurActivity(), 0);  // missing keys give 0
    EXPECT_EQ(push.getdailyRewardGold(), 0);
    EXPECT_EQ(push.getonlineRewardDelay(), 0);
    EXPECT_FALSE(push.getDailyRewardFlag());
    EXPECT_EQ(push.getNoticeEvents(), std::vector<std::string>{"\"hasCupReward\""});
    EXPECT_EQ(push.getAwardsItem(0)->getGold(), 9);
    EXPECT_EQ(push.getAwardsItem(1), second);  // slots the array does not reach keep their award
    EXPECT_EQ(push.getAwardsItem(1)->getGold(), 200);
    // One countdown timer however often it is pushed.
    EXPECT_EQ(lm::Stage::instance().getScheduler()->timerCount(), 1u);
}

TEST_F(PushTest, CountdownsRunOnTheClock) {
    OtherMessagePush push;
    decodeInto(push, R"({"onlineRewardDelay":5})");
    push.setfreeBigwheelDelay(2);
    // Slightly more than a second, so that exactly one tick has passed: 5 becomes 4 and 2 becomes
    // 1.
    lm::TestKit::advance(1.01);
    EXPECT_EQ(push.getonlineRewardDelay(), 4);
    EXPECT_EQ(push.getfreeBigwheelDelay(), 1);
    // 5.01 seconds in total make five ticks. The first counter just reaches 0; the second got
    // there after two and must not go on to -3.
    lm::TestKit::advance(4.0);
    EXPECT_EQ(push.getonlineRewardDelay(), 0);
    EXPECT_EQ(push.getfreeBigwheelDelay(), 0);
    lm::TestKit::advance(3.0);
    EXPECT_EQ(push.getonlineRewardDelay(), 0);  // stops at 0
    EXPECT_EQ(push.getfreeBigwheelDelay(), 0);

    // A plain decrement would turn -1 into -3 over the next two seconds, so only counters above 0
    // may be lowered.
    push.setonlineRewardDelay(-1);
    push.setfreeBigwheelDelay(-1);
    lm::TestKit::advance(2.0);
    EXPECT_EQ(push.getonlineRewardDelay(), -1);  // not known stays
    EXPECT_EQ(push.getfreeBigwheelDelay(), -1);
}

TEST_F(PushTest, APushWithoutDelayLeavesTheCountdownAtZero) {
    OtherMessagePush push;
    // The missing key gives 0 and not -1, and two further seconds must not take it below that.
    decodeInto(push, R"({"type":"OtherMessagePush"})");
    lm::TestKit::advance(2.0);
    EXPECT_EQ(push.getonlineRewardDelay(), 0);
}

TEST_F(PushTest, ThrowingTheRecordAwayStopsItsTimer) {
    {
        // The inner block destroys the push before the clock moves on, so a timer still registered
        // would fire into a dead object.
        OtherMessagePush push;
        decodeInto(push, R"({"onlineRewardDelay":5})");
        EXPECT_EQ(lm::Stage::instance().getScheduler()->timerCount(), 1u);
    }
    lm::TestKit::advance(2.0);  // no callback into the gone record
    EXPECT_EQ(lm::Stage::instance().getScheduler()->timerCount(), 0u);
}

TEST_F(PushTest, EventsSetTheMatchingRedPoints) {
    Settings* settings = Settings::getInstance();
    // Set by hand and left out of the events below, to show that checkNewItem only raises flags
    // and leaves the others as they are.
    settings->setHasCupReward(true);
    OtherMessagePush push;
    // The last name matches no flag and must not disturb the six before it.
    decodeInto(push,
               R"({"events":["hasTaskReward","hasVipReward","hasHVipReward","hasExchangableItem","newActivityItem",)"
               R"("hasActivityReward","hasSomethingElse"]})");
    push.checkNewItem();
    EXPECT_TRUE(settings->getHasTaskReward());
    EXPECT_TRUE(settings->getHasVipReward());
    EXPECT_TRUE(settings->getHasHVipReward());
    EXPECT_TRUE(settings->getHasExchangableItem());
    EXPECT_TRUE(settings->getNewActivityItem());
    EXPECT_TRUE(settings->getHasActivityReward());
    EXPECT_TRUE(settings->getHasCupReward());  // never cleared here
}

TEST_F(PushTest, EventNamesMatchOnlyAsStrings) {
    Settings* settings = Settings::getInstance();
    OtherMessagePush push;
    // Near misses: a number, the name as a key, the name inside a nested array, another case and a
    // leading blank. Since events are stored as JSON text, the object and the inner array do
    // contain the name, so a substring search would wrongly match; the whole quoted text has to be
    // equal.
    decodeInto(push, R"({"events":[1,{"hasTaskReward":1},["hasTaskReward"],"HasTaskReward"," hasTaskReward"]})");
    push.checkNewItem();
    // Nothing here lowers the flag beforehand, so the test relies on the fixture to start it with
    // the flag unset.
    EXPECT_FALSE(settings->getHasTaskReward());
    decodeInto(push, R"({"events":"hasTaskReward"})");  // not an array
    EXPECT_TRUE(push.getNoticeEvents().empty());
    push.checkNewItem();
    EXPECT_FALSE(settings->getHasTaskReward());
}

TEST_F(PushTest, AFeePushCarriesItsStatusTotalsAndAmount) {
    struct Case {
        const char* json;
        int status;
        int gem;
        int64_t gold;
        double amount;
    };
    // Gold may come as text and is held in 64 bits, since 3000000000 is beyond an int. Status must
    // be a real number: the string "0" gives -1, so it cannot pass for the 0 of the first row. Gem
    // and amount fall back to 0 instead. In the last row both totals are clamped, gem 1e12 to
    // 2147483647 and gold to INT64_MAX.
    const Case cases[] = {
        {R"({"type":"FeePush","status":0,"gold":"3000000000","gem":65,"amount":4.99})", 0, 65, 3000000000LL, 4.99},
        {R"({"type":"FeePush","status":3,"gold":"1","gem":1})", 3, 1, 1, 0},
        // Without a status no payment counts as received.
        {R"({"type":"FeePush","gold":"9","gem":9,"amount":1})", -1, 9, 9, 1},
        {R"({"type":"FeePush","status":"0","gold":[],"gem":"x"})", -1, 0, 0, 0},
        {R"({"type":"FeePush","status":0,"gold":"99999999999999999999999","gem":1e12})", 0, 2147483647, INT64_MAX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new record per row, so that a fallback value cannot be one left over from the row
        // before.
        FeePush push;
        decodeInto(push, c.json);
        EXPECT_EQ(push.getStatus(), c.status);
        EXPECT_EQ(push.getGem(), c.gem);
        EXPECT_EQ(push.getGold(), c.gold);
        EXPECT_DOUBLE_EQ(push.getAmount(), c.amount);
    }
}

}  // namespace
