/*
 * Plays prop records through the table logic and checks both the stored state and the nodes on
 * screen. A catalogue arrives between a start and an end record and is followed by the owned
 * counts; only then does a hand begin. A use record updates counts, chair marks and cards when the
 * acting chair is the local player's, and the see-through button follows from what is left. Result
 * records set the owned count, which is apart from the uses made. feed() hands a record over
 * directly, while play() and settle() are used where dealing and animations are involved.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CardFrames.h"
#include "TableLogicFixture.h"
#include "features/props/GameDJData.h"
#include "lm/MenuItem.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayMenu.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/wire/TableConst.h"
#include "utils/ComToastText.h"

// The table logic's prop handlers, fed the records as the test peer writes them.
namespace {

// The local player is user 1 at chair 0. Owned units differ from prop to prop (2, 4 and 6), so a
// count read from the wrong prop would show.
class PropHandlers : public TableLogicFixture {
protected:
    // Logs in at a table of six with user 7 at chair 1 and user 9 at chair 4, and the
    // catalogue: change card once, see-through twice, divination once a hand.
    void SetUp() override {
        TableLogicFixture::SetUp();
        CardFrames::addAll();
        login(6, {{0, 1}, {1, 7}, {4, 9}});
        feed(R::R_DJ_CONFIG_START, {});
        feed(R::R_DJ_CONFIG_DATA, R::DJConfig(1, 1, 0, 3, {1, 0, 0}));
        feed(R::R_DJ_CONFIG_DATA, R::DJConfig(2, 1, 0, 3, {1, 1, 0}));
        // One use costing two units: the entry is a price in units, and the number of entries
        // above zero is the number of uses.
        feed(R::R_DJ_CONFIG_DATA, R::DJConfig(3, 1, 0, 3, {2, 0, 0}));
        feed(R::R_DJ_CONFIG_END, {});
        feed(R::R_DJ_LIST, R::DJList({{1, 2}, {2, 4}, {3, 6}}));
    }
    // A hand of chairs 0, 1 and 4 (the local player's cards: two aces).
    void startHand() {
        // Everything is zeroed first, so chairs 2, 3 and 5 stay out of the hand and have no stack.
        Chips bets{}, stacks{};
        Flags ops{}, in{};
        in[0] = in[1] = in[4] = 1;
        stacks[0] = stacks[1] = stacks[4] = 1000;
        play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
    }
    // Builds a use with at most one card; the other two card bytes are zero. Divination, which
    // tells two cards, builds its record itself.
    static peer::Bytes use(int32_t type, uint8_t chair, uint8_t target, uint8_t index, uint8_t c0 = 0) {
        return R::UseDJAction(type, chair, target, index, {c0, 0, 0});
    }
    GameDJData* dj() const { return logic()->getGameDJData(); }
    CGamePlayMenu* menu() const { return m_layer->getGamePlayMenu(); }
    lm::MenuItem* tsButton() const { return menu()->getDJTSButton(); }
    // Takes a chair, not a view. The two agree here only because the local player sits at chair 0.
    CGamePlayerHandCard* cardsAt(int chair) const {
        return m_layer->getGamePlayerManage()->getHandCardByChairId(chair);
    }
};

TEST_F(PropHandlers, CatalogueBuildsTheSeeThroughButtonDisabledAndTheHandStartEnablesIt) {
    EXPECT_TRUE(dj()->isDJEnable(1) && dj()->isDJEnable(2) && dj()->isDJEnable(3));
    EXPECT_EQ(dj()->getDJNum(3), 6);
    // The button exists as soon as the catalogue is complete, but stays disabled until there are
    // cards to look at.
    ASSERT_NE(tsButton(), nullptr);
    EXPECT_FALSE(tsButton()->isEnabled());
    EXPECT_EQ(lm::TestKit::textOf(tsButton()->getChildByTag(5)), "4");  // the see-through counter
    startHand();
    EXPECT_TRUE(tsButton()->isEnabled());
    // A new catalogue drops the old one: prop 2 not sent again is not offered.
    feed(R::R_DJ_CONFIG_START, {});
    feed(R::R_DJ_CONFIG_DATA, R::DJConfig(1, 1, 0, 3, {1, 0, 0}));
    // No end record has been fed yet, so it is the start record that empties the catalogue; prop 2
    // is gone although nothing replaced it.
    EXPECT_FALSE(dj()->isDJEnable(2));
    EXPECT_TRUE(dj()->isDJEnable(1));
}

// With two opponents in the hand and two uses allowed, the first use leaves the button on and the
// second turns it off. At that point the allowance is spent as well; the next test covers that
// reason alone.
TEST_F(PropHandlers, SeeThroughMarksTheChairUntilTheNextHandAndTheLastTargetHidesTheButton) {
    startHand();
    settle();  // dealt
    play(use(DJ_SEE_THROUGH, 0, 4, 1, card(1, 12)));
    EXPECT_FALSE(dj()->isChairIdCanTS(4));
    EXPECT_TRUE(dj()->isChairIdCanTS(1));
    EXPECT_EQ(dj()->getDJUserdTime(DJ_SEE_THROUGH), 1);
    EXPECT_TRUE(tsButton()->isEnabled());  // chair 1 is left
    // The seen card is a child tagged by its index in the hand, here card 1.
    lm::Node* seen = cardsAt(4)->getChildByTag(CGamePlayerHandCard::kTagCard + 1);
    ASSERT_NE(seen, nullptr);
    // The stored value stays 0, the mark of an unknown card, so the display cannot be mistaken for
    // dealt data.
    EXPECT_EQ(cardsAt(4)->getCardData(1), 0);  // seen, not stored
    play(use(DJ_SEE_THROUGH, 0, 1, 0, card(0, 5)));
    EXPECT_FALSE(dj()->isChairIdCanTS(1));
    EXPECT_FALSE(tsButton()->isEnabled());  // nobody left to see through
    // Starting a hand clears the uses and the chair marks together, which brings the button back.
    startHand();
    EXPECT_TRUE(dj()->isChairIdCanTS(4));
    EXPECT_TRUE(dj()->isChairIdCanTS(1));
    EXPECT_EQ(dj()->getDJUserdTime(DJ_SEE_THROUGH), 0);
    EXPECT_TRUE(tsButton()->isEnabled());
}

TEST_F(PropHandlers, UsedUpSeeThroughHidesTheButtonWithTargetsLeft) {
    // A data record outside a start and end pair replaces just its own prop; the others keep
    // theirs.
    feed(R::R_DJ_CONFIG_DATA, R::DJConfig(2, 1, 0, 3, {1, 0, 0}));  // once a hand now
    startHand();
    play(use(DJ_SEE_THROUGH, 0, 4, 0, card(1, 12)));
    // A target is still there, so the disabled button below can only come from the spent
    // allowance.
    EXPECT_TRUE(dj()->isChairIdCanTS(1));
    EXPECT_FALSE(tsButton()->isEnabled());
}

TEST_F(PropHandlers, MyChangeCardTakesTheNewCardAndHidesTheUsedUpButton) {
    startHand();
    settle();
    // The change button is not shown by the hand start alone; it is brought up first so that its
    // hiding can be observed.
    menu()->displayMenuDJHP();
    ASSERT_TRUE(menu()->getDJHPButton()->isVisible());
    play(use(DJ_CHANGE_CARD, 0, 0, 1, card(0, 9)));
    // The card is held twice, by the seat that draws it and by the logic's hand, and both must
    // change or the screen and the hand would disagree.
    EXPECT_EQ(cardsAt(0)->getCardData(1), card(0, 9));
    EXPECT_EQ(logic()->getHand().myCards[1], card(0, 9));
    EXPECT_EQ(dj()->getDJUserdTime(DJ_CHANGE_CARD), 1);
    // One use per hand is allowed, so the first change already hides the button.
    EXPECT_FALSE(menu()->getDJHPButton()->isVisible());
}

TEST_F(PropHandlers, DivinationShowsTheForetoldCardsOnTheBoard) {
    startHand();
    settle();
    // The record holds five cards with a count of 3; the two foretold below are the fourth and
    // fifth of them.
    play(R::NewTurn(2, 3, {card(0, 2), card(1, 3), card(2, 4), card(3, 5), card(0, 6)}));
    settle();
    play(R::UseDJAction(DJ_DIVINATION, 0, 0, 3, {card(3, 5), card(0, 6), 0}));
    EXPECT_EQ(dj()->getDJUserdTime(DJ_DIVINATION), 1);
    // The unit list {2, 0, 0} allows a single use, so one divination uses the prop up.
    EXPECT_TRUE(dj()->isDJUsedTimeOut(DJ_DIVINATION));
    // The foretold cards are separate nodes on the board with consecutive tags, one for each card
    // told.
    EXPECT_NE(m_layer->getGameDeskPoker()->getChildByTag(CGameDeskPoker::kTagZBPoker), nullptr);
    EXPECT_NE(m_layer->getGameDeskPoker()->getChildByTag(CGameDeskPoker::kTagZBPoker + 1), nullptr);
}

// Counts and marks belong to the local player. Chair 1 acts here, and even when its change names
// chair 0, that hand keeps its card.
TEST_F(PropHandlers, AnotherActorsUseChangesNoCountAndNoCard) {
    startHand();
    play(use(DJ_CHANGE_CARD, 1, 0, 0, card(0, 9)));
    play(use(DJ_SEE_THROUGH, 1, 4, 0, card(0, 9)));
    EXPECT_EQ(dj()->getDJUserdTime(DJ_CHANGE_CARD), 0);
    EXPECT_EQ(dj()->getDJUserdTime(DJ_SEE_THROUGH), 0);
    EXPECT_TRUE(dj()->isChairIdCanTS(4));
    EXPECT_EQ(cardsAt(0)->getCardData(0), card(3, 1));
}

// The use is counted before target and index are looked at, so the two see-through records count 2
// and the change counts 1, while cards with an index outside the hand stay as dealt.
TEST_F(PropHandlers, HostileBytesOfMyUseIndexNothingOutside) {
    startHand();
    // Target chair 200 and card index 9: the use counts, no seat or card is touched.
    play(use(DJ_SEE_THROUGH, 0, 200, 0, card(0, 9)));
    play(use(DJ_SEE_THROUGH, 0, 4, 9, card(0, 9)));
    play(use(DJ_CHANGE_CARD, 0, 0, 9, card(0, 9)));
    // Type 7 is outside the props 1 to 3 and changes none of the counts checked below.
    play(use(7, 0, 0, 0, card(0, 9)));  // no such prop
    EXPECT_EQ(dj()->getDJUserdTime(DJ_SEE_THROUGH), 2);
    EXPECT_EQ(dj()->getDJUserdTime(DJ_CHANGE_CARD), 1);
    // The chair is marked even though card index 9 does not exist: the target was valid, and it is
    // the chair that is spent.
    EXPECT_FALSE(dj()->isChairIdCanTS(4));
    EXPECT_EQ(cardsAt(0)->getCardData(0), card(3, 1));
    EXPECT_EQ(cardsAt(0)->getCardData(1), card(2, 1));
    // An acting chair off the table is dropped by the reader.
    play(use(DJ_CHANGE_CARD, 9, 0, 0, card(0, 9)));
    EXPECT_EQ(dj()->getDJUserdTime(DJ_CHANGE_CARD), 1);
}

TEST_F(PropHandlers, AnotherUsersChangeMarksTheSeatAndChangesNoCount) {
    startHand();
    // The record names a user, a prop and the new count. For someone else the seat is marked, and
    // my own count of 2 stays.
    feed(R::R_DJ_RESULT, R::DJResult(7, DJ_CHANGE_CARD, 0));
    CGamePlayer* seven = m_layer->getGamePlayerManage()->getPlayerByChairId(1);
    EXPECT_NE(seven->getChildByTag(CGamePlayer::kTagDJHP), nullptr);
    EXPECT_EQ(dj()->getDJNum(DJ_CHANGE_CARD), 2);
    // Mine: the count, and the see-through counter for prop 2; nobody's seat for prop 2.
    feed(R::R_DJ_RESULT, R::DJResult(1, DJ_CHANGE_CARD, 1));
    EXPECT_EQ(dj()->getDJNum(DJ_CHANGE_CARD), 1);
    EXPECT_NE(m_layer->getGamePlayerManage()->getPlayerByChairId(0)->getChildByTag(CGamePlayer::kTagDJHP), nullptr);
    // The owned count is stored in full, while the label on the button stops at 99.
    feed(R::R_DJ_RESULT, R::DJResult(1, DJ_SEE_THROUGH, 150));
    EXPECT_EQ(dj()->getDJNum(DJ_SEE_THROUGH), 150);
    EXPECT_EQ(lm::TestKit::textOf(tsButton()->getChildByTag(5)), "99");
    // User 9 sits at chair 4, so the missing mark is due to the prop and not to an unknown user.
    feed(R::R_DJ_RESULT, R::DJResult(9, DJ_SEE_THROUGH, 3));
    EXPECT_EQ(m_layer->getGamePlayerManage()->getPlayerByChairId(4)->getChildByTag(CGamePlayer::kTagDJHP), nullptr);
    // A user who is not seated: nothing.
    feed(R::R_DJ_RESULT, R::DJResult(55, DJ_CHANGE_CARD, 3));
    EXPECT_EQ(dj()->getDJNum(DJ_CHANGE_CARD), 1);
}

// Code 7 goes through a text that takes the number as its argument, while codes 5 and 1 have texts
// of their own.
TEST_F(PropHandlers, RefusalShowsTheFailureTexts) {
    feed(R::R_DJ_FAIL, R::DJFail(7));
    EXPECT_EQ(logic()->getLastPrompt(), "game_dj_fail_d(7)");  // the keys stand for their texts here
    feed(R::R_DJ_FAIL, R::DJFail(5));
    EXPECT_EQ(logic()->getLastPrompt(), "game_dj_fail_5");
    feed(R::R_DJ_FAIL, R::DJFail(1));
    EXPECT_EQ(logic()->getLastPrompt(), "game_dj_fail_1");
}

TEST_F(PropHandlers, MyFoldClosesThePropPopups) {
    startHand();
    // Opens the change-card and divination pop-ups, found below under tags 80 and 83.
    m_layer->displayGameDJHPLayer();
    m_layer->displayGameDJZBLayer();
    ASSERT_NE(m_layer->getChildByTag(80), nullptr);
    play(R::UserOPResult(1, R::OP_GIVEUP, 0, 1000, 0));  // another's fold: they stay
    EXPECT_NE(m_layer->getChildByTag(80), nullptr);
    play(R::UserOPResult(0, R::OP_GIVEUP, 0, 1000, 0));
    EXPECT_EQ(m_layer->getChildByTag(80), nullptr);
    EXPECT_EQ(m_layer->getChildByTag(83), nullptr);
    // The layer stack is kept apart from the children, so closing has to remove the tag there too.
    // The whole range 80 to 83 is checked.
    for (int tag : m_layer->getLayerStack()) EXPECT_TRUE(tag < 80 || tag > 83) << tag;
}

// After leaving, the user's chair is -1, and that value goes straight into the check, which must
// answer false for it without using it as an index.
TEST_F(PropHandlers, ADepartedTargetCannotBeSeenThrough) {
    startHand();
    feed(R::R_USER_STATUS, R::UserStatus(9, 4, R::STATUS_LEFT));
    EXPECT_EQ(logic()->getChairIdByUserId(9), -1);
    EXPECT_FALSE(dj()->isChairIdCanTS(logic()->getChairIdByUserId(9)));
}

}  // namespace
