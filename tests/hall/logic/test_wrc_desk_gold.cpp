/*
 * Compares two amounts through a round: the gold the session holds and the gold the desk shows.
 * The shown one is lower by chips not yet confirmed and by a win not yet collected, and both must
 * agree again once the round is over or a new one cuts it short. The tests play the server by
 * feeding the answer to the bet, the result and the new gold, and step the clock through the
 * animations. The last ones cover the wait between 420 and 421 and the warning sound of the
 * countdown.
 */
#include <string>
#include <vector>

#include "HallBetFixture.h"
#include "lm/BitmapLabel.h"
#include "net/ComMsgReceiver.h"
#include "utils/StringFormat.h"

// The desk's gold against the session's: a new round that cuts the result short, a payment
// push, the bet buttons while a 420 waits for its 421, the clock's last seconds.
namespace {

class WrcDeskGold : public HallBetFixture {
protected:
    std::string deskGold() const { return desk()->getGoldLabel()->getString(); }
    static std::string amount(int64_t v) { return StringFormat::intsert(v, 3, ","); }
    // 5000 on the banker through the chip button and the area, then the confirm button.
    void betAndConfirm() {
        // A failed ASSERT leaves this helper but not the test that called it, so the first failure
        // reported is the one to look at.
        openBetting();
        ASSERT_TRUE(chooseChip(1));
        ASSERT_TRUE(tapArea(2));
        lm::TestKit::advance(0.5);  // the chip's flight
        ASSERT_TRUE(press(menu()->getConfirmButton()));
        ASSERT_EQ(sent(420), 1u);
    }
};

TEST_F(WrcDeskGold, ANewRoundBeforeTheWinIsCountedInShowsTheWholeGold) {
    struct Case {
        const char* name;
        bool answered;  // 421 came
        double after;   // seconds from 404 to the next round's 401
        int64_t gold;   // as 320 gives it
    };
    // From 404: win boxes at 12.5 s, their flight at 14.5 s, the count-up from 15.8 s.
    const std::vector<Case> cases = {
        {"a win of 10,000, next round 0.5 s after", true, 0.5, 55000},
        {"a win of 10,000, next round 5 s after", true, 5, 55000},
        {"the win boxes shown", true, 13, 55000},
        {"the win boxes on their way", true, 15, 55000},
        {"counting up", true, 16, 55000},
        {"the bet never answered", false, 5, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newLayer();
        login();
        config();
        betAndConfirm();
        if (c.answered)
            feed(R::R_XZ_RESULT, R::XZResult(Areas{0, 0, 5000, 0, 0, 0, 0}, Areas{0, 0, 5000, 0, 0, 0, 0}, 45000));
        feed(R::R_GAME_DATA, round(2, 0, 24));
        // An unanswered bet counts as not placed: it wins nothing, and its 5,000 come back, from
        // 45,000 to 50,000.
        const int32_t win = c.answered ? 10000 : 0;
        feed(R::R_GAME_RESULT, R::RoundResult(Areas{0, 0, win, 0, 0, 0, 0}, win, kMe, "me", win));
        feed(R::R_GOLD_GEM, R::GoldGem(10, c.gold));
        // 320 already carries the final gold, but the desk holds part of it back: 55,000 less the
        // win of 10,000, or 50,000 less the unanswered 5,000, both 45,000.
        EXPECT_EQ(deskGold(), amount(45000)) << "the win and the bet not yet in";
        lm::TestKit::advance(c.after);
        feed(R::R_GAME_DATA, round(1, 20, 24));
        // The new round settles the amount at once; the label's text is checked a second later,
        // when it has had time to follow.
        EXPECT_EQ(desk()->getShownGold(), c.gold);
        EXPECT_EQ(collect()->getChildrenCount(), 0u) << "no win box stays";
        lm::TestKit::advance(1.0);
        EXPECT_EQ(deskGold(), amount(c.gold));
        // Even in the shortest case this runs past the count-up's start at 15.8 s (0.5 + 1 + 20 =
        // 21.5 s), so a leftover timer would show.
        lm::TestKit::advance(20.0);  // nothing left of the old round changes it
        EXPECT_EQ(deskGold(), amount(c.gold));
        EXPECT_EQ(logic()->getMyGameInfo().gold, c.gold);
    }
}

TEST_F(WrcDeskGold, APaymentPushRefreshesTheDeskWithTheShopOpenOrClosed) {
    struct Case {
        const char* name;
        bool shopOpen;
        bool bet;     // 5000 not yet confirmed
        int32_t win;  // not yet collected
    };
    const std::vector<Case> cases = {
        {"shop closed", false, false, 0},
        {"shop closed, a bet", false, true, 0},
        {"shop open, a bet", true, true, 0},
        {"shop open, a win not collected", true, false, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newLayer();
        login();
        config();
        openBetting();
        if (c.bet) {
            ASSERT_TRUE(chooseChip(1));
            ASSERT_TRUE(tapArea(2));
            lm::TestKit::advance(0.5);
        }
        logic()->setMyWinGoldTmp(c.win);
        if (c.shopOpen) {
            m_layer->displayQuickBuyGold(0);
            ASSERT_TRUE(shopOpen());
        }
        UserData::getInstance()->setGold(90000);
        UserData::getInstance()->setGem(33);
        ComMsgReceiver::getInstance()->callFeePushNotify();
        EXPECT_EQ(logic()->getMyGameInfo().gold, 90000);
        // The session takes the whole 90,000, while the desk still keeps the open bet or win back:
        // 85,000 with the bet, 80,000 with the win.
        EXPECT_EQ(deskGold(), amount(90000 - (c.bet ? 5000 : 0) - c.win));
        EXPECT_EQ(desk()->getGemLabel()->getString(), "33");
    }
}

TEST_F(WrcDeskGold, AfterThe420ClearConfirmAndReBetWaitForThe421) {
    openBetting();
    ASSERT_TRUE(chooseChip(1));
    ASSERT_TRUE(tapArea(2));
    ASSERT_TRUE(tapArea(2));
    lm::TestKit::advance(0.5);
    logic()->setMyXZGoldBefore(0, 1000);  // a re-bet would be possible
    ASSERT_TRUE(press(menu()->getConfirmButton()));
    ASSERT_EQ(sent(420), 1u);
    lm::SoundEngine::instance().clearHistory();
    const size_t pile = stack(2)->getChildByTag(WrcChipStack::kTagPile)->getChildrenCount();
    ASSERT_GT(pile, 0u);

    // Called directly, so a disabled button cannot hide a handler that still acts. Until the 421
    // the bet of 2 x 5,000 must stay as it was sent.
    menu()->menuXZClear();
    menu()->menuXZConfirm();
    menu()->menuXZReBet();
    lm::TestKit::advance(0.5);
    EXPECT_EQ(tmp(), (std::array<int32_t, 7>{0, 0, 10000, 0, 0, 0, 0}));
    EXPECT_EQ(stack(2)->getMyUnconfirmed(), 10000);
    EXPECT_EQ(stack(2)->getChildByTag(WrcChipStack::kTagPile)->getChildrenCount(), pile);
    EXPECT_EQ(deskGold(), amount(40000));
    EXPECT_EQ(sent(420), 1u);
    EXPECT_EQ(played("game_collectchip.ogg"), 0);
    EXPECT_EQ(played("wrc_add_chip.ogg"), 0);

    feed(R::R_XZ_RESULT, R::XZResult(Areas{0, 0, 10000, 0, 0, 0, 0}, Areas{0, 0, 10000, 0, 0, 0, 0}, 40000));
    EXPECT_EQ(logic()->getMyXZGoldConfirm(2), 10000);
    EXPECT_EQ(deskGold(), amount(40000));
}

TEST_F(WrcDeskGold, TheLastSecondsSoundAtThreeTwoAndOneNotAtZero) {
    logic()->setWrcStatus(WRC_STATUS_BETTING);
    desk()->setTimeClock(5);
    std::vector<std::string> heard;
    for (int i = 0; i < 6; ++i) {
        lm::SoundEngine::instance().clearHistory();
        lm::TestKit::advance(1.0);
        // An entry is the clock's value, with "!" if the sound played in that second; the history
        // is cleared at the start of each step so that a sound is not counted twice. The sixth
        // step shows the clock resting at 0.
        heard.push_back(std::to_string(desk()->getClock()) + (played("wrc_time_remain.ogg") ? "!" : ""));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"4", "3!", "2!", "1!", "0", "0"}));
}

}  // namespace
