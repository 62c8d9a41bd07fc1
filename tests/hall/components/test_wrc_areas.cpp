/*
 * Checks the betting areas of the table: what a tap on an area places or refuses, how labels and
 * ratios are drawn, and which areas blink after a round. A test opens betting or feeds a 404
 * result, acts through the touch items or the areas' own methods, and then reads back the
 * unconfirmed amounts in logic(), the chip nodes, the toast, the shop and the sounds. Animations
 * are stepped by hand, so where a test advances the clock decides whether it sees a chip in flight
 * or already landed.
 */
#include <limits>
#include <string>
#include <vector>

#include "HallBetFixture.h"
#include "hall/components/WrcDeskInfo.h"
#include "utils/WaitingLayer.h"

namespace {

class WrcAreas : public HallBetFixture {};

TEST_F(WrcAreas, AnAcceptedTapFliesAChipToThePileAndShowsTheUsableGold) {
    openBetting();
    ASSERT_TRUE(chooseChip(1));  // 5000
    ASSERT_TRUE(tapArea(0));
    EXPECT_EQ(logic()->getMyXZGoldTmp(0), 5000);
    // The round starts with 50000, so the 5000 just placed leave 45000, although nothing is
    // confirmed yet.
    EXPECT_EQ(desk()->getShownGold(), 45000) << "the desk shows the usable gold";
    EXPECT_TRUE(menu()->getConfirmButton()->isVisible());
    EXPECT_FALSE(menu()->getReBetButton()->isVisible());
    EXPECT_EQ(played("game_xz_0.ogg"), 1);
    lm::Node* flights = stacks()->getFlights();
    ASSERT_NE(flights, nullptr);
    ASSERT_EQ(flights->getChildrenCount(), 1u);
    lm::Node* chip = flights->getChildren()[0];
    EXPECT_EQ(chip->getTag(), 0) << "tagged with its area";
    // The flying chip takes its picture from the button index, the landed one from the amount.
    // Button 1 gives picture 2, while 5000 is the third chip value and gives picture 3, so the
    // same bet shows two different pictures.
    EXPECT_EQ(lm::TestKit::frameNameOf(chip), "wrc_cm_b_2.png") << "the small chip of the button's index";
    EXPECT_FLOAT_EQ(chip->getPositionX(), 318);
    EXPECT_FLOAT_EQ(chip->getPositionY(), 68 + 50);
    EXPECT_EQ(stack(0)->getChildByTag(WrcChipStack::kTagPile), nullptr) << "the pile waits for the flight";
    lm::TestKit::advance(0.4);
    EXPECT_EQ(flights->getChildrenCount(), 0u);
    // Looked up again after the flight, because the pile node comes into being only when the chip
    // lands.
    lm::Node* pile = stack(0)->getChildByTag(WrcChipStack::kTagPile);
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(pile->getChildrenCount(), 1u);
    EXPECT_EQ(lm::TestKit::frameNameOf(pile->getChildren()[0]), "wrc_cm_b_3.png") << "one 5000 chip";
    EXPECT_EQ(stack(0)->getMyUnconfirmed(), 5000);
    // The second touch rectangle of area 0 bets on it too.
    ASSERT_TRUE(tapArea(0, 1));
    EXPECT_EQ(logic()->getMyXZGoldTmp(0), 10000);
}

TEST_F(WrcAreas, TheTapTable) {
    // Limits, ratios and kinds are listed by area, chip values by button: area 3 has the limit
    // 50000, and buttons 0, 1 and 2 are worth 1000, 2000 and 5000.
    config(Areas{1000000, 100000, 1000000, 50000, 50000, 50000, 50000}, {1, 8, 1, 2, 3, 3, 2}, {1, 2, 3, 4, 5, 6, 7},
           {1000, 2000, 5000, 10000, 50000});
    openBetting();

    // Usable 4000 and chip 5000: the quick shop on its gold tab, nothing placed.
    setGold(4000);
    ASSERT_TRUE(chooseChip(2));
    ASSERT_TRUE(tapArea(4));
    EXPECT_TRUE(shopOpen());
    EXPECT_EQ(shopTab(), 0);
    EXPECT_EQ(tmp(), (std::array<int32_t, 7>{}));
    EXPECT_EQ(stacks()->getFlights(), nullptr);
    m_layer->closechargeLayerCallBack();
    // The shop's lists would answer and take its spinner, which swallows the touches.
    WaitingLayer::getInstance()->dismiss();

    // Limit 50000, 48000 placed: 2000 reaches it, 1000 more is refused.
    setGold(200000);
    // Written straight into the unconfirmed bets to come within one chip of the limit. 48000 +
    // 2000 = 50000 is still accepted, while 50000 + 1000 = 51000 is not, so the limit itself
    // belongs to the allowed range.
    logic()->setMyXZGoldTmp(3, 48000);
    ASSERT_TRUE(chooseChip(1));
    ASSERT_TRUE(tapArea(3));
    EXPECT_EQ(logic()->getMyXZGoldTmp(3), 50000);
    EXPECT_NE(toastText(), text("wrc_myxz_max_tip"));
    ASSERT_TRUE(chooseChip(0));
    // Uses the second rectangle of area 3, which has to obey the same limit as the first.
    ASSERT_TRUE(tapArea(3, 1));
    EXPECT_EQ(logic()->getMyXZGoldTmp(3), 50000);
    EXPECT_EQ(toastText(), text("wrc_myxz_max_tip"));
    EXPECT_FALSE(shopOpen());

    // After the confirmation, and in the result phase, a tap does nothing.
    logic()->setMyXZOver(true);
    ASSERT_TRUE(tapArea(0));
    EXPECT_EQ(logic()->getMyXZGoldTmp(0), 0);
    // Taken back so that the result phase alone has to refuse the next bet.
    logic()->setMyXZOver(false);
    logic()->setWrcStatus(WRC_STATUS_RESULT);
    // Calls the handler directly, so the refusal must come from its own check of the phase and
    // does not depend on whether a touch would reach the item.
    areas()->XZMenuCallBack(areas()->getAreaItems(0)[0]);
    EXPECT_EQ(logic()->getMyXZGoldTmp(0), 0);
    EXPECT_FALSE(shopOpen());
}

TEST_F(WrcAreas, AChipOfZeroOrLessIsNeverPlaced) {
    config(Areas{1000000, 100000, 1000000, 50000, 50000, 50000, 50000}, {1, 8, 1, 2, 3, 3, 2}, {1, 2, 3, 4, 5, 6, 7},
           {0, -1000, 5000, 10000, 50000});
    openBetting();
    for (int index : {0, 1}) {
        ASSERT_TRUE(chooseChip(index));
        ASSERT_TRUE(tapArea(2));
        EXPECT_EQ(logic()->getMyXZGoldTmp(2), 0) << "chip index " << index;
        // Were -1000 subtracted like an ordinary bet, 50000 would become 51000. The usable gold is
        // therefore checked as well as the amount on the area.
        EXPECT_EQ(logic()->getMyCanUseGold(), 50000) << "the usable gold is not raised";
    }
    EXPECT_EQ(stacks()->getFlights(), nullptr);
    EXPECT_FALSE(shopOpen());
}

TEST_F(WrcAreas, ALimitOfMinusOneStopsAnAreaAtTwoToTheThirtyOneMinusOne) {
    config(Areas{1000000, 100000, 1000000, 50000, 50000, 50000, -1});
    openBetting();
    // More gold than an int32 can hold, so that a lack of gold cannot be what stops the bet. After
    // the amount set below, well over two thousand million remain usable.
    setGold(5000000000LL);
    ASSERT_TRUE(chooseChip(0));  // 1000
    // Exactly one 1000 chip short of the bound: 2147482647 + 1000 = 2147483647. The first tap
    // lands on the bound, and the second would exceed it.
    logic()->setMyXZGoldTmp(6, 2147482647);
    ASSERT_TRUE(tapArea(6));
    EXPECT_EQ(logic()->getMyXZGoldTmp(6), std::numeric_limits<int32_t>::max()) << "up to the int32 bound";
    ASSERT_TRUE(tapArea(6));
    EXPECT_EQ(logic()->getMyXZGoldTmp(6), std::numeric_limits<int32_t>::max()) << "past it the bet would wrap";
    EXPECT_EQ(toastText(), text("wrc_myxz_max_tip"));
    // The 420 carries what the area holds, never a negative bet.
    logic()->myXZConfirm();
    ASSERT_EQ(sent(420), 1u);
    const TableRequest& bet = logic()->getSentRequests().back();
    // The amounts start at byte 45 with four bytes for each area, so area 6 begins at 45 + 24 =
    // 69.
    const uint8_t* at = bet.data.data() + 45 + 4 * 6;
    // The lowest byte comes first. The top byte is widened to unsigned before the shift, since
    // moving a value of 128 or more up by 24 bits would not fit a signed int.
    EXPECT_EQ(at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24, 2147483647u);
}

TEST_F(WrcAreas, LabelsByKindAndRatiosAsTheirIntegerPart) {
    auto label = [this](int area) {
        return lm::TestKit::frameNameOf(areas()->getChildByTag(WrcChipXZRect::kTagLabelBase + area));
    };
    EXPECT_EQ(label(3), "wrc_txt_11.png") << "kind 4 from the configuration";
    EXPECT_EQ(label(6), "wrc_txt_06.png") << "kind 7";
    EXPECT_EQ(label(0), "wrc_txt_05.png");
    // A second configuration has to replace the labels already on show: area 3 goes from kind 4 to
    // 5 and area 6 from kind 7 to 6. The ratio 0.95 is there for the truncation check below.
    config(Areas{1000000, 100000, 1000000, 50000, 50000, 50000, 50000}, {1, 8, 0.95f, 2, 3, 3, 2},
           {0, 0, 0, 5, 0, 0, 6});
    EXPECT_EQ(label(3), "wrc_txt_12.png");
    EXPECT_FLOAT_EQ(areas()->getChildByTag(WrcChipXZRect::kTagLabelBase + 3)->getPositionX(), 400 + 192);
    EXPECT_EQ(label(6), "wrc_txt_08.png");

    auto ratio = [this](int area) {
        std::vector<std::string> parts;
        for (lm::Node* n : areas()->getChildByTag(WrcChipXZRect::kTagRatioBase + area)->getChildren())
            parts.push_back(lm::TestKit::textOf(n).empty() ? lm::TestKit::frameNameOf(n) : lm::TestKit::textOf(n));
        return parts;
    };
    EXPECT_EQ(ratio(2), (std::vector<std::string>{"1", "wrc_txt_04e.png", "0"})) << "0.95 shows 1:0";
    EXPECT_EQ(ratio(1), (std::vector<std::string>{"1", "wrc_txt_04e.png", "8"}));
    lm::Node* r0 = areas()->getChildByTag(WrcChipXZRect::kTagRatioBase + 0);
    EXPECT_FLOAT_EQ(r0->getRotation(), 20);
    EXPECT_FLOAT_EQ(r0->getPositionX(), 400 - 217);
    EXPECT_EQ(WrcChipXZRect::getRatioNum(8.99f), "8");
    // Infinity has no integer part, and converting it to an integer is undefined in C++, so it
    // needs an answer of its own.
    EXPECT_EQ(WrcChipXZRect::getRatioNum(std::numeric_limits<float>::infinity()), "0");
}

TEST_F(WrcAreas, TheWinningAreasBlinkEightTimesWithTheSound) {
    // Two wins, one loss and four areas without a result. With wins and losses mixed, only the
    // winning sound may play.
    feed(404, R::RoundResult(Areas{2000, 0, -1000, 0, 0, 6000, 0}, 8000, 0, "", 0));
    areas()->gameEndWinLight();
    EXPECT_EQ(played("game_pokerdisplay.ogg"), 1);
    EXPECT_EQ(played("wrc_lose.ogg"), 0);
    lm::Node* light = areas()->getChildByTag(WrcChipXZRect::kTagLightBase + 0);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(lm::TestKit::frameNameOf(light), "wrc_zz_1.png");
    EXPECT_NE(areas()->getChildByTag(WrcChipXZRect::kTagLightBase + 5), nullptr);
    EXPECT_EQ(areas()->getChildByTag(WrcChipXZRect::kTagLightBase + 2), nullptr) << "a lost area stays dark";
    EXPECT_EQ(areas()->getChildByTag(WrcChipXZRect::kTagLightBase + 1), nullptr) << "no bet: dark";
    // A second start while it blinks changes nothing.
    areas()->XZRectLightStart(0);
    // 24 frames of 1/60 s make one blink of 0.4 s, so 168 frames end the seventh. Had the second
    // start begun the count again or run beside the first, the count of 7 would be off.
    for (int i = 0; i < 7 * 24; ++i) lm::TestKit::frame();  // seven blinks of 0.4 s
    ASSERT_NE(areas()->getChildByTag(WrcChipXZRect::kTagLightBase + 0), nullptr);
    EXPECT_EQ(areas()->getBlinkCount(0), 7);
    // The eighth blink needs 24 more frames; 30 leave a small margin for its removal.
    for (int i = 0; i < 30; ++i) lm::TestKit::frame();
    EXPECT_EQ(areas()->getBlinkCount(0), 8);
    EXPECT_EQ(areas()->getChildByTag(WrcChipXZRect::kTagLightBase + 0), nullptr) << "gone after the eighth";
}

TEST_F(WrcAreas, OnlyLossesPlayTheLoseSoundAndNoBetPlaysNothing) {
    feed(404, R::RoundResult(Areas{0, -1000, 0, 0, 0, 0, 0}, 0, 0, "", 0));
    areas()->gameEndWinLight();
    EXPECT_EQ(played("wrc_lose.ogg"), 1);
    EXPECT_EQ(played("game_pokerdisplay.ogg"), 0);
    // The losing sound of the first result would otherwise still be counted in the sum below.
    lm::SoundEngine::instance().clearHistory();
    feed(404, R::RoundResult(Areas{}, 0, 0, "", 0));
    areas()->gameEndWinLight();
    EXPECT_EQ(played("wrc_lose.ogg") + played("game_pokerdisplay.ogg"), 0);
}

// Positions are written as offsets from the screen centre (400, 240) and compared in world
// coordinates. Rectangle 0 of area 0, for example, starts at 400 - 196 - 105 = 99 and 240 + 44 =
// 284. Its second rectangle spans x 154 to 254, so the two overlap between 154 and 204.
TEST_F(WrcAreas, TouchRectanglesOfTheAreas) {
    struct Case {
        int area;
        size_t rect;
        float minX, minY, w, h;
    };
    const Case cases[] = {
        {0, 0, 400 - 196 - 105, 240 + 44, 105, 75},  {0, 1, 400 - 146 - 100, 240 + 15, 100, 76},
        {1, 0, 400 - 130, 240 - 12, 260, 90},        {3, 1, 400 + 225, 240 + 15 - 136, 125, 136},
        {5, 0, 400 - 155, 240 - 20 - 120, 155, 120}, {6, 0, 400 - 172 - 90, 240 - 125, 90, 125},
    };
    for (const Case& c : cases) {
        const std::vector<lm::MenuItem*> items = areas()->getAreaItems(c.area);
        // Stops before the index is used, as an area may have only one rectangle.
        ASSERT_GT(items.size(), c.rect);
        const lm::Rect box = lm::TestKit::worldBox(items[c.rect]);
        EXPECT_FLOAT_EQ(box.getMinX(), c.minX) << c.area;
        EXPECT_FLOAT_EQ(box.getMinY(), c.minY) << c.area;
        EXPECT_FLOAT_EQ(box.size.width, c.w) << c.area;
        EXPECT_FLOAT_EQ(box.size.height, c.h) << c.area;
    }
    for (int a : {0, 2, 3, 6}) EXPECT_EQ(areas()->getAreaItems(a).size(), 2u);
    for (int a : {1, 4, 5}) EXPECT_EQ(areas()->getAreaItems(a).size(), 1u);
}

}  // namespace
