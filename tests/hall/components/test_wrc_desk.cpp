/*
 * Drives the desk's gold and gem labels, its gold count-up and its betting clock, and reads back
 * what the labels show. Time is moved by hand, so a test can look at the text between two steps of
 * an animation. Tests either call the desk's setters directly or go in through replies and the
 * session's game info, which end at the same labels. For a count-up the order is fixed: setMyGold
 * gives the starting value, addGoldEffect the target, and then the ticks run.
 */
#include <climits>
#include <string>
#include <vector>

#include "HallSceneFixture.h"
#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/Sprite.h"
#include "utils/StringFormat.h"

namespace {

class WrcDesk : public HallSceneFixture {
protected:
    std::string gold() const { return desk()->getGoldLabel()->getString(); }
    // The gold text after each tick of 0.1 s.
    std::vector<std::string> ticks(int n) {
        std::vector<std::string> out;
        // The text is read after the advance, so entry 0 is the state 0.1 s in and not the
        // starting value.
        for (int i = 0; i < n; ++i) {
            lm::TestKit::advance(0.1);
            out.push_back(gold());
        }
        return out;
    }
};

TEST_F(WrcDesk, GoldAndGemsWithCommas) {
    login();
    EXPECT_EQ(gold(), "50,000");
    EXPECT_EQ(desk()->getGemLabel()->getString(), "10");
    desk()->setMyGem(1234567);
    EXPECT_EQ(desk()->getGemLabel()->getString(), "1,234,567");
    // The row is centred on x 288: icon, 6 points, label.
    lm::Node* icon = desk()->getChildByTag(WrcDeskInfo::kTagGoldIcon);
    // Both widths are read from the live nodes, because the row's left edge depends on the digits
    // shown: a wider gold text moves the icon left by half the extra width. The x positions are
    // left edges here, hence icon x plus w1 plus 6 for the label.
    const float w1 = icon->getContentSize().width, w2 = desk()->getGoldLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(icon->getPositionX(), 288 - (w1 + 6 + w2) / 2);
    EXPECT_FLOAT_EQ(desk()->getGoldLabel()->getPositionX(), icon->getPositionX() + w1 + 6);
    EXPECT_EQ(desk()->getMyGoldPoint(), lm::Vec2(icon->getPositionX(), 28));
}

// A step is an eighth of the gain, rounded down, and one last jump makes up what the rounding
// leaves. For 85 the step is 85 >> 3 = 10, so eight ticks reach 1,080 and the ninth sets 1,085;
// for 80 the eighth tick is already on the target. A gain of 8 and a loss take no steps.
TEST_F(WrcDesk, TheCountUp) {
    struct Case {
        const char* name;
        int64_t from, target;
        std::vector<std::string> shown;  // after each of nine ticks
    };
    const std::vector<Case> all = {
        {"gain 8: at once", 1000, 1008, std::vector<std::string>(9, "1,008")},
        {"gain 80: eight steps of 10",
         1000,
         1080,
         {"1,010", "1,020", "1,030", "1,040", "1,050", "1,060", "1,070", "1,080", "1,080"}},
        {"a loss: at once", 1000, 900, std::vector<std::string>(9, "900")},
        {"gain 85: steps of 10, then the target",
         1000,
         1085,
         {"1,010", "1,020", "1,030", "1,040", "1,050", "1,060", "1,070", "1,080", "1,085"}},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        desk()->setMyGold(c.from);
        desk()->addGoldEffect(c.target);
        EXPECT_EQ(ticks(9), c.shown);
        // Nine ticks cover eight steps and the closing jump, so the label must have no action left
        // that could write to it again.
        EXPECT_EQ(desk()->getGoldLabel()->getNumberOfRunningActions(), 0u);
    }
}

// Under UBSan: no step of the count-up leaves the 64-bit range, and it ends on the target.
TEST_F(WrcDesk, TheCountUpAtTheEndsOfTheRange) {
    struct Case {
        const char* name;
        int64_t from, target;
        int64_t afterOneTick;
    };
    // The distance can pass the 64-bit range, so the expected step is worked out in __int128 and
    // narrowed after the shift. From INT64_MIN to INT64_MAX it is 2^64 - 1, and >> 3 gives 2^61 -
    // 1, which fits; eight such steps end 7 short of the target and the ninth tick covers those.
    const std::vector<Case> all = {
        {"the last 80", INT64_MAX - 80, INT64_MAX, INT64_MAX - 70},
        {"the last 87", INT64_MAX - 87, INT64_MAX, INT64_MAX - 77},
        {"the last 8: at once", INT64_MAX - 8, INT64_MAX, INT64_MAX},
        {"from the bottom to 1", INT64_MIN, 1,
         INT64_MIN + static_cast<int64_t>((static_cast<__int128>(1) - INT64_MIN) >> 3)},
        {"the whole range", INT64_MIN, INT64_MAX,
         INT64_MIN + static_cast<int64_t>((static_cast<__int128>(INT64_MAX) - INT64_MIN) >> 3)},
        {"top to bottom: at once", INT64_MAX, INT64_MIN, INT64_MIN},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        desk()->setMyGold(c.from);
        desk()->addGoldEffect(c.target);
        // One tick alone shows the size of the step; the nine after it leave room for the other
        // seven steps and the last jump.
        EXPECT_EQ(ticks(1), std::vector<std::string>{StringFormat::intsert(c.afterOneTick, 3, ",")});
        const std::vector<std::string> rest = ticks(9);
        EXPECT_EQ(rest.back(), StringFormat::intsert(c.target, 3, ","));
        EXPECT_EQ(desk()->getShownGold(), c.target);
        EXPECT_EQ(desk()->getGoldLabel()->getNumberOfRunningActions(), 0u) << "stopped at the target";
    }
}

// The same through the replies: a win of 80 collected into gold at the top of the range.
TEST_F(WrcDesk, TheCountUpOfAWinAtTheTopOfTheRange) {
    // The login gold is the top of the range less 80, so the win ends exactly on INT64_MAX.
    // R_GOLD_GEM brings the new account gold before the collection, and the label must hold the
    // old amount until then.
    feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(kMe, 10, INT64_MAX - 80));
    feed(R::R_LOGIN_FINISHED, R::LoginFinished(1));
    feed(R::R_GAME_DATA, round(1, 15, 24));
    feed(R::R_GAME_DATA, round(2, 15, 24));
    feed(R::R_GAME_RESULT, R::RoundResult(Areas{0, 0, 80, 0, 0, 0, 0}, 80, kMe, "me", 80));
    feed(R::R_GOLD_GEM, R::GoldGem(10, INT64_MAX));
    EXPECT_EQ(gold(), StringFormat::intsert(INT64_MAX - 80, 3, ",")) << "the win is not collected yet";
    lm::TestKit::advance(20.0);  // the result's steps, the collection and the count-up
    EXPECT_EQ(gold(), StringFormat::intsert(INT64_MAX, 3, ","));
    EXPECT_EQ(desk()->getShownGold(), INT64_MAX);
}

// A gain of 800 moves by 100 a tick, so three ticks show 1,300. setMyGold must end that count, or
// its next tick would overwrite 5,000 with a step towards 1,800.
TEST_F(WrcDesk, ANewGoldEndsTheCountUp) {
    desk()->setMyGold(1000);
    desk()->addGoldEffect(1800);
    ticks(3);
    EXPECT_EQ(gold(), "1,300");
    desk()->setMyGold(5000);
    EXPECT_EQ(ticks(6), std::vector<std::string>(6, "5,000"));
}

TEST_F(WrcDesk, TheSessionCountsMyWinUp) {
    login();
    // The session's gold changes first and refreashMyGold then carries it to the desk as a
    // count-up: 80 above the login's 50,000 gives steps of 10.
    logic()->getMyGameInfo().gold = 50080;
    logic()->refreashMyGold();
    EXPECT_EQ(ticks(1), std::vector<std::string>{"50,010"});
    lm::TestKit::advance(1.0);
    EXPECT_EQ(gold(), "50,080");
}

class WrcClock : public HallSceneFixture {
protected:
    // The clock's shown digits and which label shows them, once a second.
    std::vector<std::string> seconds(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            lm::TestKit::advance(1.0);
            // Exactly one of the two digit labels may be visible, and the picture goes with the
            // last-seconds one. A leading ! marks digits read from that label.
            const bool last = desk()->getLastClockLabel()->isVisible();
            EXPECT_NE(last, desk()->getClockLabel()->isVisible());
            EXPECT_EQ(desk()->getLastPicture()->isVisible(), last);
            out.push_back((last ? "!" : "") +
                          (last ? desk()->getLastClockLabel() : desk()->getClockLabel())->getString());
        }
        return out;
    }
};

TEST_F(WrcClock, TheLastSecondsWhileBettingIsOpen) {
    login();
    logic()->setWrcStatus(WRC_STATUS_BETTING);
    desk()->setTimeClock(5);
    EXPECT_EQ(desk()->getClockLabel()->getString(), "5");
    // From 3 down the last-seconds label takes over. The sixth entry repeats 0 because the clock
    // has stopped there.
    EXPECT_EQ(seconds(6), (std::vector<std::string>{"4", "!3", "!2", "!1", "!0", "!0"}));
    EXPECT_FALSE(desk()->isClockRunning());
    // Betting closed once: step 4 runs, and no second time.
    EXPECT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_XZ_STOP);
    EXPECT_EQ(progress()->queuedCount(), 0u);
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_CLOSED);
}

TEST_F(WrcClock, BettingClosedKeepsTheNormalDigits) {
    for (WrcGameStatus status : {WRC_STATUS_CLOSED, WRC_STATUS_RESULT}) {
        SCOPED_TRACE(status);
        // A new layer for each status keeps the first pass's clock and steps out of the second.
        newLayer();
        login();
        logic()->setWrcStatus(status);
        desk()->setTimeClock(3);
        EXPECT_EQ(seconds(4), (std::vector<std::string>{"2", "1", "0", "0"}));
        EXPECT_TRUE(progress()->isIdle()) << "reaching 0 closes nothing";
    }
}

TEST_F(WrcClock, AboveNinetyNineTheClockStopsAndKeepsItsDigits) {
    login();
    desk()->setTimeClock(10);
    lm::TestKit::advance(2.0);
    EXPECT_EQ(desk()->getClockLabel()->getString(), "8");
    // A time above 99 is not taken over: the value and the digits stay at 8, which is the 10 set
    // before less two seconds.
    desk()->setTimeClock(120);
    EXPECT_FALSE(desk()->isClockRunning());
    EXPECT_EQ(desk()->getClock(), 8);
    lm::TestKit::advance(3.0);
    EXPECT_EQ(desk()->getClockLabel()->getString(), "8");
}

TEST_F(WrcClock, TheRoundStartSetsTheClockAndTheResetStopsIt) {
    login();
    feed(401, round(1, 18, 20));
    EXPECT_EQ(desk()->getClock(), 18);
    EXPECT_TRUE(desk()->isClockRunning());
    // Unlike a time above 99, the reset also puts the value back to 0.
    m_layer->clearGamePlayData();
    EXPECT_FALSE(desk()->isClockRunning());
    EXPECT_EQ(desk()->getClock(), 0);
}

TEST_F(WrcDesk, TheTotalBetBadgeHasItsOwnFont) {
    desk()->setTotalBetNum(1500);
    lm::Node* badge = desk()->getChildByTag(WrcDeskInfo::kTagTotalBet);
    ASSERT_NE(badge, nullptr);
    bool glyphs = false;
    for (const lm::Node* n : badge->getChildren())
        if (auto* a = dynamic_cast<const lm::AtlasLabel*>(n))
            glyphs = glyphs || (a->getCharMapFile() == "fonts/wrc_txt_04a.png" && a->getItemWidth() == 11);
    EXPECT_TRUE(glyphs);
}

}  // namespace
