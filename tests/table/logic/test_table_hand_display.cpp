#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayChizi.h"
#include "table/components/CGamePlayMenu.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/wire/TableConst.h"
#include "utils/AnimatePacker.h"

// What the desk shows as a hand goes: the bet plates at the collect, the
// board at an end without showdown, the menus at a round end, and the one
// action of a local turn; the replies as the test peer writes them.
namespace {

class HandDisplay : public TableLogicFixture {
protected:
    CGamePlayMenu* menu() const { return m_layer->getGamePlayMenu(); }
    CGamePlayerManage* seats() const { return m_layer->getGamePlayerManage(); }
    // The local player (chair 0) and chair 1 call and check to the end of the first round.
    void firstRoundCalled() {
        play(R::UserStartOP(1, 0, OP_GIVEUP | OP_FOLLOW | OP_ADD | OP_ALLIN, 1000, 50, 100));
        play(R::UserOPResult(0, OP_FOLLOW, 100, 900, 50));
        play(R::UserStartOP(1, 1, OP_GIVEUP | OP_PASS | OP_ADD | OP_ALLIN, 900, 0, 100));
        play(R::UserOPResult(1, OP_PASS, 100, 900, 0));
    }
    // Chair 0 wins the 200 without a showdown.
    static Bytes wonWithoutShowdown() {
        R::End end;
        end.kind = 1;
        end.pots = {200};
        end.winners = {{0}};
        end.win[0] = 200;
        end.left[0] = 1100;
        end.left[1] = 900;
        return R::GameEnd(end);
    }
    size_t operates() const { return sent(DravoGameMsg::REQ_OPERATE); }
    // The two-handed start with the blinds on the table: chair 0 50, chair 1 100.
    void startWithBlinds() {
        login(6, {{0, 1}, {1, 7}});
        Chips bets{}, stacks{};
        Flags ops{}, in{};
        in[0] = in[1] = 1;
        bets[0] = 50;
        bets[1] = 100;
        stacks[0] = 950;
        stacks[1] = 900;
        play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 150, 100, 50));
    }
};

}  // namespace

TEST_F(HandDisplay, BetPlatesAreHiddenWhenTheCollectStarts) {
    startWithBlinds();
    ASSERT_TRUE(settle());
    firstRoundCalled();
    lm::TestKit::advance(1.0f);  // the thrown chips have landed
    CGamePlayChip* mine = seats()->getXZChipByChairId(0);
    CGamePlayChip* other = seats()->getXZChipByChairId(1);
    ASSERT_TRUE(mine->isDisplayed());
    ASSERT_TRUE(other->isDisplayed());
    play(R::TurnEnd({200}));
    ASSERT_EQ(queue()->getCurrentStep(), PROCESS_COLLECT);
    // The amounts are down while the chips still fly.
    EXPECT_FALSE(mine->isDisplayed());
    EXPECT_FALSE(other->isDisplayed());
    EXPECT_EQ(mine->getGold(), 100);
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_layer->getGamePlayChizi()->getChizi(0)->getGold(), 200);
}

TEST_F(HandDisplay, AnEndWithoutShowdownHidesTheBoard) {
    startTwoSeatHand();
    ASSERT_TRUE(settle());
    firstRoundCalled();
    play(R::TurnEnd({200}));
    play(R::NewTurn(2, 3, {card(0, 2), card(1, 7), card(2, 9), 0, 0}));
    ASSERT_TRUE(settle());
    CGameDeskPoker* board = m_layer->getGameDeskPoker();
    ASSERT_TRUE(lm::TestKit::isShown(board));
    ASSERT_EQ(board->getOpenedPokerNum(), 3);
    play(wonWithoutShowdown());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(board->isVisible());
    // The next hand has its board back.
    play(twoSeatStart());
    EXPECT_TRUE(board->isVisible());
}

TEST_F(HandDisplay, AShowdownKeepsTheBoard) {
    startTwoSeatHand();
    ASSERT_TRUE(settle());
    play(R::NewTurn(2, 3, {card(0, 2), card(1, 7), card(2, 9), 0, 0}));
    ASSERT_TRUE(settle());
    R::End end;
    end.kind = 2;
    end.pots = {200};
    end.winners = {{0}};
    end.win[0] = 200;
    end.left[0] = 1100;
    end.left[1] = 900;
    play(R::GameEnd(end));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(m_layer->getGameDeskPoker()->isVisible());
}

TEST_F(HandDisplay, ARoundEndKeepsThePropButtons) {
    startTwoSeatHand();
    ASSERT_TRUE(settle());
    menu()->displayMenuDJHP();  // the change-card prop, offered with the hole cards
    ASSERT_NE(menu()->getDJHPButton(), nullptr);
    ASSERT_TRUE(menu()->getDJHPButton()->isVisible());
    play(R::UserStartOP(1, 0, OP_GIVEUP | OP_FOLLOW | OP_ADD | OP_ALLIN, 1000, 50, 100));
    ASSERT_TRUE(lm::TestKit::isShown(menu()->getOperateMenu()));
    play(R::UserOPResult(0, OP_FOLLOW, 100, 900, 50));
    play(R::UserStartOP(1, 1, OP_GIVEUP | OP_PASS | OP_ADD | OP_ALLIN, 900, 0, 100));
    ASSERT_TRUE(lm::TestKit::isShown(menu()->getOptionMenu()));
    play(R::UserOPResult(1, OP_PASS, 100, 900, 0));
    play(R::TurnEnd({200}));
    // The action menu goes, the prop button stays.
    EXPECT_FALSE(menu()->getOperateMenu()->isVisible());
    EXPECT_FALSE(menu()->getOptionMenu()->isVisible());
    EXPECT_TRUE(menu()->getDJHPButton()->isVisible());
    // The hand end takes it away.
    play(wonWithoutShowdown());
    EXPECT_FALSE(menu()->getDJHPButton()->isVisible());
}

TEST_F(HandDisplay, TwoTapsInOneTurnSendOneAction) {
    startTwoSeatHand();
    ASSERT_TRUE(settle());
    play(R::UserStartOP(1, 0, OP_GIVEUP | OP_FOLLOW | OP_ADD | OP_ALLIN, 1000, 50, 100));
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(menu()->getOperateButton(1)));
    lm::TestKit::tapNode(menu()->getOperateButton(1));
    lm::TestKit::tapNode(menu()->getOperateButton(0));
    EXPECT_EQ(operates(), 1u);
    EXPECT_FALSE(logic()->isMyTurn());
    // The server's answer and the next turn: one more.
    play(R::UserOPResult(0, OP_FOLLOW, 100, 900, 50));
    play(R::UserStartOP(1, 1, OP_GIVEUP | OP_PASS | OP_ADD | OP_ALLIN, 900, 0, 100));
    play(R::UserOPResult(1, OP_PASS, 100, 900, 0));
    play(R::TurnEnd({200}));
    play(R::NewTurn(2, 3, {card(0, 2), card(1, 7), card(2, 9), 0, 0}));
    ASSERT_TRUE(settle());
    play(R::UserStartOP(2, 0, OP_GIVEUP | OP_PASS | OP_ADD | OP_ALLIN, 900, 0, 0));
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(menu()->getOperateButton(1)));
    lm::TestKit::tapNode(menu()->getOperateButton(1));
    EXPECT_EQ(operates(), 2u);
}

// Five board cards dealt with the hand start and a flip of 0.4 s: the board's
// step runs past its time limit, the collect starts, and the last flip that
// lands then must not end the collect before the pots have moved.
TEST_F(HandDisplay, ALateFlipLeavesTheCollectAlone) {
    const std::string anim = ::testing::TempDir() + "slow_flip_" + std::to_string(::getpid()) + ".xml";
    {
        std::ofstream f(anim);
        f << "<animations><sheet file=\"game_poker.plist\"/>"
             "<animation name=\"zmfanpai\" delay=\"0.05\" loops=\"2\" restore=\"true\">"
             "<frame name=\"fanpai_1.png\"/><frame name=\"fanpai_2.png\"/>"
             "<frame name=\"fanpai_3.png\"/><frame name=\"fanpai_4.png\"/>"
             "</animation></animations>";
    }
    ASSERT_TRUE(AnimatePacker::getInstance()->loadAnimations(anim));
    login(6, {{0, 1}, {1, 7}});
    Chips bets{}, stacks{};
    Flags ops{}, in{};
    in[0] = in[1] = 1;
    bets[0] = 50;
    bets[1] = 100;
    stacks[0] = 950;
    stacks[1] = 900;
    Bytes start = R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 150, 100, 50);
    const uint8_t preset[6] = {5, card(0, 2), card(1, 7), card(2, 9), card(3, 11), card(0, 13)};
    for (int i = 0; i < 6; ++i) start[116 + i] = preset[i];  // the preset board: count, then cards
    play(start);
    play(R::UserOPResult(0, OP_FOLLOW, 100, 900, 50));
    play(R::UserOPResult(1, OP_PASS, 100, 900, 0));
    play(R::TurnEnd({200}));
    CGameDeskPoker* board = m_layer->getGameDeskPoker();
    float t = 0;
    while (board->getNextSlot() < 5 && t < 10.f) {
        lm::TestKit::advance(0.05f);
        t += 0.05f;
    }
    ASSERT_EQ(board->getNextSlot(), 5);
    ASSERT_EQ(queue()->getCurrentStep(), PROCESS_COLLECT);     // the board's step timed out meanwhile
    lm::TestKit::advance(CGameDeskPoker::kRiverWait + 0.05f);  // the board signals its end now
    EXPECT_EQ(queue()->getCurrentStep(), PROCESS_COLLECT);
    EXPECT_GE(queue()->getStaleCount(), 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_layer->getGamePlayChizi()->getShownCount(), 1);
    EXPECT_EQ(m_layer->getGamePlayChizi()->getChizi(0)->getGold(), 200);
    AnimatePacker::getInstance()->freeAnimations(anim);
    std::remove(anim.c_str());
}
