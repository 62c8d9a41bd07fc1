/*
 * Checks the chips from their value table to the row of five buttons and the clear, confirm and
 * re-bet buttons. The configuration sets what each button is worth, the chosen button decides what
 * a tap on an area places, and the menu then confirms, takes back or repeats those amounts. The
 * shared state is the unconfirmed bet of each area in logic(), which the piles and the gold on the
 * desk have to follow. Betting must be open for the buttons to act.
 */
#include <string>
#include <vector>

#include "HallBetFixture.h"
#include "hall/components/WrcChips.h"
#include "hall/components/WrcDeskInfo.h"
#include "lm/Sprite.h"
#include "utils/WaitingLayer.h"

namespace {

class WrcChipsTest : public HallBetFixture {
protected:
    std::string buttonPicture(int i) const { return lm::TestKit::frameNameOf(select()->getChip(i)); }
};

TEST_F(WrcChipsTest, TenValuesAndTheirPictures) {
    const int32_t values[] = {1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(WrcChips::getChipGold(i), values[i]);
    // An index past the ten values gives 0, an amount that can never be placed as a bet.
    EXPECT_EQ(WrcChips::getChipGold(10), 0);
    struct Case {
        long long amount;
        const char* big;
        const char* small;
    };
    // An amount takes the picture of the largest value not above it: 3000 lies between 2000 and
    // 5000 and gets the second. Amounts below 1000, negative ones included, get the first picture
    // and amounts over 1000000 the last.
    const Case cases[] = {
        {999, "wrc_cm_a_1.png", "wrc_cm_b_1.png"},
        {-5, "wrc_cm_a_1.png", "wrc_cm_b_1.png"},
        {3000, "wrc_cm_a_2.png", "wrc_cm_b_2.png"},
        {100000, "wrc_cm_a_7.png", "wrc_cm_b_7.png"},
        {5000000000LL, "wrc_cm_a_10.png", "wrc_cm_b_10.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lm::TestKit::frameNameOf(WrcChips::getBigChipByGold(c.amount)), c.big) << c.amount;
        EXPECT_EQ(lm::TestKit::frameNameOf(WrcChips::getSmallChipByGold(c.amount)), c.small) << c.amount;
    }
    EXPECT_EQ(lm::TestKit::frameNameOf(WrcChips::getBigChipByIndx(12)), "wrc_cm_a_10.png") << "above 9 gives 9";
    EXPECT_EQ(lm::TestKit::frameNameOf(WrcChips::getSmallChipByIndx(0)), "wrc_cm_b_1.png");
}

TEST_F(WrcChipsTest, TheButtonsShowTheConfigurationsValues) {
    // Picture numbers are positions in the value table plus one, so 1, 3, 4, 6 and 7 stand for
    // 1000, 5000, 10000, 50000 and 100000.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(buttonPicture(i), std::vector<std::string>({"wrc_cm_a_1.png", "wrc_cm_a_3.png", "wrc_cm_a_4.png",
                                                              "wrc_cm_a_6.png", "wrc_cm_a_7.png"})[i]);
    config(Areas{1000000, 100000, 1000000, 50000, 50000, 50000, 50000}, {1, 8, 1, 2, 3, 3, 2}, {1, 2, 3, 4, 5, 6, 7},
           {3000, 1000, 1000, 1000, 1000});
    EXPECT_EQ(buttonPicture(0), "wrc_cm_a_2.png") << "3000: the largest value not above it";
    const lm::Sprite* chip = select()->getChip(0);
    // Anchored at its lower edge, so a chip that is enlarged when chosen grows upwards and keeps
    // its foot on the row.
    EXPECT_FLOAT_EQ(chip->getAnchorPoint().y, 0);
    EXPECT_FLOAT_EQ(chip->getPositionX(), 238);
}

TEST_F(WrcChipsTest, TheRowSpreadsAroundTheChosenChipWhileBettingIsOpen) {
    EXPECT_EQ(select()->getCurSlelectChipIndx(), 2);
    EXPECT_FALSE(select()->getMenu()->isVisible()) << "closed betting: nothing to choose";
    EXPECT_FALSE(chooseChip(4));
    EXPECT_EQ(select()->getCurSlelectChipIndx(), 2);
    openBetting();
    lm::TestKit::advance(0.25);
    const float home[] = {238, 318, 400, 482, 562};
    // Chips left of the chosen one move 6 to the left and those on its right 6 to the right, while
    // the chosen one keeps its place. With chip 2 chosen, chip 1 stands at 318 - 6 = 312.
    const float spread[] = {-6, -6, 0, 6, 6};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(select()->getChip(i)->getPositionX(), home[i] + spread[i]) << i;
        EXPECT_FLOAT_EQ(select()->getChip(i)->getScale(), i == 2 ? 1.15f : 1.0f) << i;
    }
    lm::Node* light = select()->getChildByTag(WrcChipSelect::kTagLight);
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->getPositionX(), 400);
    EXPECT_FLOAT_EQ(light->getPositionY(), 62 - 14);
    EXPECT_GT(light->getOpacity(), 0) << "it blinks";

    ASSERT_TRUE(chooseChip(4));
    EXPECT_EQ(select()->getCurSlelectChipIndx(), 4);
    EXPECT_EQ(played("wrc_select_chip.ogg"), 1);
    lm::TestKit::advance(0.25);
    // With the last chip chosen all the others are on its left, so chip 3 swings from 488 to 476.
    EXPECT_FLOAT_EQ(select()->getChip(3)->getPositionX(), 482 - 6);
    EXPECT_FLOAT_EQ(select()->getChip(4)->getScale(), 1.15f);
    EXPECT_FLOAT_EQ(select()->getChip(2)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(light->getPositionX(), 562);
    // The current chip again: silent, nothing moves.
    ASSERT_TRUE(chooseChip(4));
    EXPECT_EQ(played("wrc_select_chip.ogg"), 1);

    // Leaving the select mode brings the row home and hides the light, but which chip was chosen
    // is not asked again here.
    select()->setSelectMode(false);
    lm::TestKit::advance(0.25);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(select()->getChip(i)->getPositionX(), home[i]) << i;
        EXPECT_EQ(select()->getSideMark(i), 0);
    }
    EXPECT_FLOAT_EQ(select()->getChip(4)->getScale(), 1.0f);
    EXPECT_EQ(light->getOpacity(), 0);
    EXPECT_FALSE(select()->getMenu()->isVisible());
}

TEST_F(WrcChipsTest, TheButtonsFollowTheBettingAndTheLastConfirmedBets) {
    EXPECT_FALSE(menu()->getClearButton()->isEnabled());
    EXPECT_FALSE(menu()->getConfirmButton()->isEnabled());
    EXPECT_FALSE(menu()->getReBetButton()->isEnabled());
    EXPECT_FALSE(menu()->getReBetButton()->isVisible());
    EXPECT_TRUE(menu()->getConfirmButton()->isVisible());
    openBetting();
    EXPECT_TRUE(menu()->getClearButton()->isEnabled());
    EXPECT_TRUE(menu()->getConfirmButton()->isEnabled());
    EXPECT_FALSE(menu()->getReBetButton()->isVisible()) << "no earlier confirmed bet";
    // Confirmed bets of a round show the re-bet button at the next start, even after a round without bets.
    feed(421, R::XZResult(Areas{}, Areas{0, 0, 0, 20000, 0, 0, 0}, 30000));
    EXPECT_FALSE(menu()->getConfirmButton()->isEnabled()) << "the confirmation ends betting for me";
    for (int round = 0; round < 2; ++round) {
        openBetting();
        EXPECT_TRUE(menu()->getReBetButton()->isVisible()) << round;
        EXPECT_FALSE(menu()->getConfirmButton()->isVisible()) << round;
    }
    // Confirm and re-bet end at the same right edge, 798, and take up one place between them, so
    // only one of the two may be visible at a time.
    const lm::Rect confirm = lm::TestKit::worldBox(menu()->getConfirmButton());
    const lm::Rect reBet = lm::TestKit::worldBox(menu()->getReBetButton());
    EXPECT_FLOAT_EQ(confirm.getMaxX(), 798);
    EXPECT_FLOAT_EQ(reBet.getMaxX(), 798);
    EXPECT_FLOAT_EQ(lm::TestKit::worldBox(menu()->getClearButton()).getMinX(), 2);
    // The first accepted chip gives way to the confirm button.
    ASSERT_TRUE(tapArea(1));
    EXPECT_TRUE(menu()->getConfirmButton()->isVisible());
    EXPECT_FALSE(menu()->getReBetButton()->isVisible());
}

TEST_F(WrcChipsTest, ReBetIsCheckedAgainstTheWholeGoldNotTheLimits) {
    config(Areas{1000000, 20000, 1000000, 50000, 50000, 50000, 50000});
    // Set before betting opens, because the start of betting is when the re-bet button takes the
    // place of the confirm button.
    logic()->setMyXZGoldBefore(1, 30000);  // above area 1's limit of 20000
    openBetting();
    ASSERT_TRUE(menu()->getReBetButton()->isVisible());
    // 20000 do not cover the 30000 of the earlier bet. Nothing is placed, not even a part of it,
    // and the shop opens.
    setGold(20000);
    ASSERT_TRUE(press(menu()->getReBetButton()));
    EXPECT_TRUE(shopOpen());
    EXPECT_EQ(shopTab(), 0);
    EXPECT_EQ(logic()->getMyXZGoldTmp(1), 0);
    m_layer->closechargeLayerCallBack();
    // The shop's lists would answer and take its spinner, which swallows the touches.
    WaitingLayer::getInstance()->dismiss();

    // Exactly enough gold is accepted, and the area's limit of 20000 does not stop the 30000.
    setGold(30000);
    ASSERT_TRUE(press(menu()->getReBetButton()));
    EXPECT_FALSE(shopOpen());
    EXPECT_EQ(logic()->getMyXZGoldTmp(1), 30000);
    EXPECT_EQ(played("wrc_add_chip.ogg"), 1);
    EXPECT_TRUE(menu()->getConfirmButton()->isVisible());
    EXPECT_EQ(stack(1)->getMyUnconfirmed(), 30000) << "the pile shows it";
    lm::Node* pile = stack(1)->getChildByTag(WrcChipStack::kTagPile);
    ASSERT_NE(pile, nullptr);
    // The pile is split into chip values from the largest down: 30000 = 20000 + 10000.
    EXPECT_EQ(pile->getChildrenCount(), 2u) << "20000 and 10000";
    ASSERT_TRUE(press(menu()->getConfirmButton()));
    ASSERT_EQ(sent(420), 1u);
    ASSERT_TRUE(press(menu()->getConfirmButton()));
    EXPECT_EQ(sent(420), 1u) << "one 420 a round";
}

TEST_F(WrcChipsTest, ClearTakesBackTheUnconfirmedChips) {
    openBetting();
    // Nothing placed: silent, and the desk still shows the usable gold.
    desk()->setMyGold(1);
    ASSERT_TRUE(press(menu()->getClearButton()));
    EXPECT_EQ(played("game_collectchip.ogg"), 0);
    EXPECT_EQ(desk()->getShownGold(), 50000);

    ASSERT_TRUE(tapArea(0));
    ASSERT_TRUE(tapArea(0));
    lm::TestKit::advance(0.4);
    ASSERT_TRUE(tapArea(2));  // still in flight
    lm::Node* pile = stack(0)->getChildByTag(WrcChipStack::kTagPile);
    ASSERT_NE(pile, nullptr);
    // The default choice is button 2, worth 10000. Two taps make 20000, which is a chip value of
    // its own, so the pile holds one chip and not two.
    ASSERT_EQ(pile->getChildrenCount(), 1u);
    ASSERT_TRUE(press(menu()->getClearButton()));
    EXPECT_EQ(played("game_collectchip.ogg"), 1);
    EXPECT_EQ(tmp(), (std::array<int32_t, 7>{}));
    EXPECT_EQ(desk()->getShownGold(), 50000);
    // The chip on its way to area 2 is dropped at once; if it landed later, it would rebuild a
    // pile for a bet that no longer exists.
    EXPECT_EQ(stacks()->getFlights()->getChildrenCount(), 0u) << "flights cancelled";
    EXPECT_EQ(stack(0)->getChildByTag(WrcChipStack::kTagMyGold), nullptr);
    EXPECT_EQ(stack(0)->getMyUnconfirmed(), 0);
    lm::TestKit::advance(0.35);
    EXPECT_EQ(pile->getChildrenCount(), 0u) << "flown to (400, 80) and removed";
    // Only the chips leave; the container node is the same one as before, which is why the pointer
    // taken earlier is still valid here.
    EXPECT_EQ(stack(0)->getChildByTag(WrcChipStack::kTagPile), pile) << "the container stays";
    // Outside betting the buttons act not at all.
    logic()->setMyXZGoldTmp(0, 5000);
    logic()->setWrcStatus(WRC_STATUS_CLOSED);
    // Both handlers are called directly with the phase closed. The 5000 must stay and no 420 may
    // go out, so the check has to sit in the handlers and not only in the disabled buttons.
    menu()->menuXZClear();
    menu()->menuXZConfirm();
    EXPECT_EQ(logic()->getMyXZGoldTmp(0), 5000);
    EXPECT_EQ(sent(420), 0u);
}

}  // namespace
