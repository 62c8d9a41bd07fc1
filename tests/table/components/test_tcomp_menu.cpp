#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCompFixture.h"
#include "features/tutorial/GameNewHandTeach.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/wire/MSG_UserStartOP.h"

namespace {

class ActionMenuTest : public TableCompFixture {
protected:
    void SetUp() override {
        TableCompFixture::SetUp();
        seatAll(6, 0, {0, 1, 2}, 1000);
        m_menu->getJZMenu()->setMZGold(10, 20);
    }
    static MSG_UserStartOP turn(uint8_t mask, int32_t call, int32_t high, int32_t stack = 1000) {
        MSG_UserStartOP op;
        op.opMask = mask;
        op.toCall = call;
        op.highestBet = high;
        op.stack = stack;
        return op;
    }
    void setMyBet(int32_t bet) { m_seats->getXZChipByViewId(0)->setGold(bet); }
    // The operation sent by this turn, or 0 when none was.
    uint8_t fire(const MSG_UserStartOP& op) {
        const size_t before = sentOps().size();
        m_menu->startOperate(&op);
        const auto ops = sentOps();
        EXPECT_LE(ops.size(), before + 1);
        return ops.size() > before ? ops.back().op : 0;
    }
    bool noneTicked() const {
        for (int i = 0; i < 3; ++i)
            if (m_menu->isOptionSelected(i) || m_menu->getCheckBox(i, true)->isVisible() ||
                !m_menu->getCheckBox(i, false)->isVisible())
                return false;
        return true;
    }
};

struct PreCase {
    const char* name;
    int option;          // ticked before the turn (-1 none)
    uint8_t othersMask;  // mask of the other seat's turn shown before (0: none)
    int32_t othersHigh;  // that turn's highest bet
    uint8_t mask;        // my turn
    int32_t high;        // my turn's highest bet
    uint8_t sent;        // operation expected (0 none)
};

TEST_F(ActionMenuTest, PreSelectionsFireWhenTheTurnComes) {
    setMyBet(10);
    const std::vector<PreCase> cases = {
        {"check or fold, check allowed", 0, 0, 0, OP_PASS | OP_GIVEUP, 10, OP_PASS},
        {"check or fold, fold only", 0, 0, 0, OP_GIVEUP | OP_FOLLOW, 50, OP_GIVEUP},
        {"check or fold, neither", 0, 0, 0, OP_FOLLOW | OP_ALLIN, 50, 0},
        {"check, check allowed", 1, OP_PASS, 10, OP_PASS | OP_GIVEUP, 10, OP_PASS},
        {"check, a bet came", 1, OP_PASS, 10, OP_FOLLOW | OP_GIVEUP, 50, 0},
        {"call 40, same amount", 1, OP_FOLLOW, 50, OP_FOLLOW | OP_GIVEUP, 50, OP_FOLLOW},
        {"call 40, raised since", 1, OP_FOLLOW, 50, OP_FOLLOW | OP_GIVEUP, 80, 0},
        {"call 40, call not allowed", 1, OP_FOLLOW, 50, OP_ALLIN | OP_GIVEUP, 50, 0},
        {"call any, call", 2, 0, 0, OP_FOLLOW | OP_GIVEUP, 90, OP_FOLLOW},
        {"call any, check", 2, 0, 0, OP_PASS | OP_GIVEUP, 10, OP_PASS},
        {"call any, all-in", 2, 0, 0, OP_ALLIN | OP_GIVEUP, 5000, OP_ALLIN},
        {"call any, fold only", 2, 0, 0, OP_GIVEUP, 5000, 0},
        {"nothing ticked", -1, 0, 0, OP_PASS | OP_GIVEUP, 10, 0},
    };
    for (const PreCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_menu->hidePlayMenu();
        if (c.othersMask) {
            MSG_UserStartOP other = turn(c.othersMask, 0, c.othersHigh);
            m_menu->setOptionMenu(&other);
            EXPECT_TRUE(m_menu->getOptionMenu()->isVisible());
            EXPECT_FALSE(m_menu->getOperateMenu()->isVisible());
        }
        if (c.option >= 0) m_menu->optionSelect(c.option, true);
        EXPECT_EQ(fire(turn(c.mask, c.high - 10, c.high)), c.sent);
        EXPECT_TRUE(noneTicked());
        EXPECT_EQ(m_menu->getOptCallAmount(), 0);
        // Sent: every row hides; not sent: the operate row is up.
        EXPECT_EQ(m_menu->getOperateMenu()->isVisible(), c.sent == 0);
        EXPECT_FALSE(m_menu->getOptionMenu()->isVisible());
    }
}

TEST_F(ActionMenuTest, CallXIsCappedAtTheHandChipsAndFiresOnTheCappedAmount) {
    m_seats->getPlayerByViewId(0)->setHandChip(30);
    setMyBet(10);
    MSG_UserStartOP other = turn(OP_FOLLOW, 0, 100);
    m_menu->setOptionMenu(&other);
    EXPECT_EQ(m_menu->getOptMidMode(), CGamePlayMenu::kMidFollow);
    EXPECT_EQ(m_menu->getOptCallAmount(), 30);
    m_menu->optionPressMiddle();
    EXPECT_TRUE(m_menu->isOptionSelected(1));
    // The difference is 90, not the capped 30: nothing is sent.
    EXPECT_EQ(fire(turn(OP_FOLLOW | OP_ALLIN, 90, 100)), 0);
    m_menu->setOptionMenu(&other);
    EXPECT_EQ(m_menu->getOptCallAmount(), 30);
    m_menu->optionPressMiddle();
    setMyBet(70);
    EXPECT_EQ(fire(turn(OP_FOLLOW, 30, 100)), OP_FOLLOW);
}

TEST_F(ActionMenuTest, ANewCallAmountUnticksCallX) {
    setMyBet(0);
    MSG_UserStartOP first = turn(OP_FOLLOW, 0, 40);
    m_menu->setOptionMenu(&first);
    m_menu->optionPressMiddle();
    ASSERT_TRUE(m_menu->isOptionSelected(1));
    m_menu->setOptionMenu(&first);  // same X: the tick survives
    EXPECT_TRUE(m_menu->isOptionSelected(1));
    MSG_UserStartOP raised = turn(OP_FOLLOW, 0, 120);
    m_menu->setOptionMenu(&raised);
    EXPECT_FALSE(m_menu->isOptionSelected(1));
    EXPECT_EQ(m_menu->getOptCallAmount(), 120);
    // Another option's tick is kept by a change of X.
    m_menu->optionPressFollowAll();
    MSG_UserStartOP again = turn(OP_FOLLOW, 0, 200);
    m_menu->setOptionMenu(&again);
    EXPECT_TRUE(m_menu->isOptionSelected(2));
    // Nothing to call: the middle option reads check.
    MSG_UserStartOP check = turn(OP_PASS, 0, 0);
    m_menu->setOptionMenu(&check);
    EXPECT_EQ(m_menu->getOptMidMode(), CGamePlayMenu::kMidPass);
    EXPECT_EQ(frameOf(m_menu->getOptMidLabel()), "menu_auto_pass.png");
}

TEST_F(ActionMenuTest, TicksAreExclusiveAndPressingAgainUnticks) {
    m_menu->displayOptionMenu();
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOptionButton(0)));
    EXPECT_TRUE(m_menu->isOptionSelected(0));
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOptionButton(2)));
    EXPECT_FALSE(m_menu->isOptionSelected(0));
    EXPECT_TRUE(m_menu->isOptionSelected(2));
    EXPECT_TRUE(m_menu->getCheckBox(2, true)->isVisible());
    EXPECT_FALSE(m_menu->getCheckBox(0, true)->isVisible());
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOptionButton(2)));
    EXPECT_FALSE(m_menu->isOptionSelected(2));
}

TEST_F(ActionMenuTest, OperateRowFacesFollowTheMask) {
    setMyBet(0);
    m_menu->startOperate(nullptr);  // ignored
    MSG_UserStartOP t = turn(OP_GIVEUP | OP_FOLLOW | OP_ADD, 40, 40);
    m_menu->startOperate(&t);
    EXPECT_TRUE(lm::TestKit::isShown(m_menu->getOperateMenu()));
    EXPECT_EQ(m_menu->getMidMode(), CGamePlayMenu::kMidFollow);
    EXPECT_EQ(m_menu->getCallAmount(), 40);
    EXPECT_FALSE(m_menu->isRightAllIn());
    EXPECT_EQ(frameOf(m_menu->getRightLabel()), "menu_add.png");
    EXPECT_TRUE(m_menu->getOperateButton(2)->isEnabled());
    // A turn without raise dims and disables the right button, keeping its face.
    MSG_UserStartOP noRaise = turn(OP_PASS, 0, 0);
    m_menu->startOperate(&noRaise);
    EXPECT_EQ(m_menu->getMidMode(), CGamePlayMenu::kMidPass);
    EXPECT_FALSE(m_menu->getOperateButton(2)->isEnabled());
    EXPECT_EQ(m_menu->getOperateButton(2)->getOpacity(), 100);
    EXPECT_EQ(frameOf(m_menu->getRightLabel()), "menu_add.png");
    EXPECT_FALSE(m_menu->getOperateButton(0)->isEnabled());
    // Neither call, check nor all-in: the middle keeps its face.
    MSG_UserStartOP foldOnly = turn(OP_GIVEUP, 0, 0);
    m_menu->startOperate(&foldOnly);
    EXPECT_EQ(m_menu->getMidMode(), CGamePlayMenu::kMidPass);
    EXPECT_TRUE(m_menu->getOperateButton(1)->isEnabled());
    // The raise panel declines a stack at or below a quarter of the pot: all-in.
    MSG_UserStartOP shortStack = turn(OP_ALLIN | OP_ADD | OP_GIVEUP, 0, 0, 1000);
    m_pots->setTotalDiChi(5000);
    m_seats->getPlayerByViewId(0)->setHandChip(1000);
    m_menu->startOperate(&shortStack);
    EXPECT_TRUE(m_menu->isRightAllIn());
    EXPECT_EQ(frameOf(m_menu->getRightLabel()), "menu_all_in.png");
    EXPECT_EQ(m_menu->getMidMode(), CGamePlayMenu::kMidAllIn);
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(2)));
    ASSERT_FALSE(sentOps().empty());
    EXPECT_EQ(sentOps().back().op, OP_ALLIN);
}

TEST_F(ActionMenuTest, ButtonsSendTheirOperation) {
    MSG_UserStartOP t = turn(OP_GIVEUP | OP_FOLLOW | OP_ADD, 40, 40);
    m_menu->startOperate(&t);
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(0)));
    m_menu->startOperate(&t);  // each send takes a turn of its own
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(1)));
    const auto ops = sentOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].op, OP_GIVEUP);
    EXPECT_EQ(ops[1].op, OP_FOLLOW);
    EXPECT_EQ(ops[1].amount, 0);
    // The right button opens the raise panel instead of sending.
    m_menu->startOperate(&t);
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(2)));
    EXPECT_EQ(sentOps().size(), 2u);
    EXPECT_TRUE(m_menu->getJZMenu()->isVisible());
    m_menu->displayOptionMenu();
    EXPECT_FALSE(m_menu->getJZMenu()->isVisible());
}

// One action per turn: the first tap that sends ends the turn for the menu,
// whichever button, the raise panel included, until the next turn start.
TEST_F(ActionMenuTest, TwoTapsInOneTurnSendOneAction) {
    MSG_UserStartOP t = turn(OP_GIVEUP | OP_FOLLOW | OP_ADD, 40, 40);
    m_menu->startOperate(&t);
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(1)));
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(1)));
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(0)));
    m_menu->operateRight();
    EXPECT_FALSE(m_menu->getJZMenu()->isVisible());
    m_menu->getJZMenu()->jiaZhuConfirm();
    ASSERT_EQ(sentOps().size(), 1u);
    EXPECT_EQ(sentOps()[0].op, OP_FOLLOW);
    EXPECT_FALSE(m_menu->isTurnOpen());
    // The next turn may act again, once; the raise panel's confirm counts as its tap.
    m_menu->startOperate(&t);
    EXPECT_TRUE(m_menu->isTurnOpen());
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(2)));
    ASSERT_TRUE(m_menu->getJZMenu()->isVisible());
    m_menu->getJZMenu()->jiaZhuConfirm();
    ASSERT_TRUE(lm::TestKit::tapNode(m_menu->getOperateButton(0)));
    ASSERT_EQ(sentOps().size(), 2u);
    EXPECT_NE(sentOps()[1].op, OP_GIVEUP);
    // A hidden menu (own action result, round end) sends nothing either.
    m_menu->startOperate(&t);
    m_menu->hidePlayMenu();
    m_menu->operateGiveUp();
    EXPECT_EQ(sentOps().size(), 2u);
}

TEST_F(ActionMenuTest, TheTutorialOnlyAdvances) {
    GameData::getInstance()->setNewHandTeach(true);
    MSG_UserStartOP t = turn(OP_GIVEUP | OP_FOLLOW | OP_ADD, 40, 40);
    m_menu->startOperate(&t);
    m_menu->operateGiveUp();
    m_menu->operateMiddle();
    m_menu->operateRight();
    EXPECT_TRUE(sentOps().empty());
    // No table layer holds a tutorial here: the presses find none and do nothing
    // (the tutorial's own tests press through a running one).
    EXPECT_EQ(CGameTableLink::getNewHandTeach(), nullptr);
    EXPECT_FALSE(m_menu->getJZMenu()->isVisible());
    m_menu->setOptionMenu(&t);
    EXPECT_FALSE(m_menu->getOptionMenu()->isVisible());
    EXPECT_FALSE(m_menu->getOperateMenu()->isVisible());
    m_menu->setOpBtMidEnable(false);
    EXPECT_EQ(m_menu->getOperateButton(1)->getOpacity(), 100);
}

TEST_F(ActionMenuTest, LayoutOfTheRows) {
    const float W = lm::Stage::instance().getDisplaySize().width;
    lm::MenuItem* b0 = m_menu->getOperateButton(0);
    const float w = b0->getContentSize().width, h = b0->getContentSize().height;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(m_menu->getOperateButton(i)->getPosition().x, W - 10 - 206 - 1.5f * w - 20 + i * (w + 10));
        EXPECT_FLOAT_EQ(m_menu->getOperateButton(i)->getPosition().y, h / 2 + 6);
    }
    EXPECT_EQ(m_menu->getJZMenu()->getPosition(), lm::Vec2(W - 10 - 206, 6));
    EXPECT_EQ(m_menu->getJZMenu()->getLocalZOrder(), 3);
    EXPECT_FALSE(m_menu->getOperateMenu()->isVisible());
    EXPECT_FALSE(m_menu->getOptionMenu()->isVisible());
    EXPECT_EQ(frameOf(m_menu->getCheckBox(0, false)), "menu_option_s_0.png");
    EXPECT_FLOAT_EQ(m_menu->getCheckBox(2, false)->getPosition().x, 12);
    // The call label: the word, then the amount right of it.
    m_menu->setOpBtMid_Follow(1500);
    lm::Node* label = m_menu->getMidLabel();
    ASSERT_EQ(label->getChildrenCount(), 2u);
    EXPECT_EQ(frameOf(label->getChildren()[0]), "menu_follow.png");
    EXPECT_FLOAT_EQ(label->getContentSize().width,
                    label->getChildren()[0]->getContentSize().width + label->getChildren()[1]->getContentSize().width);
}

TEST_F(ActionMenuTest, PropButtons) {
    m_menu->setDJTSCardNum(5);  // no button yet: nothing
    m_menu->displayMenuDJHP();
    ASSERT_NE(m_menu->getDJHPButton(), nullptr);
    EXPECT_TRUE(m_menu->getDJHPButton()->isVisible());
    const lm::Vec2 seat = m_seats->getPlayerPos(0);
    EXPECT_EQ(m_menu->getDJHPButton()->getPosition(), lm::Vec2(seat.x + 43.5f, seat.y - 28.5f));
    m_menu->displayMenuDJTS(false);
    lm::MenuItem* ts = m_menu->getDJTSButton();
    ASSERT_NE(ts, nullptr);
    EXPECT_FALSE(ts->isEnabled());
    m_menu->displayMenuDJTS(true);
    EXPECT_TRUE(ts->isEnabled());
    m_menu->setDJTSCardNum(250);
    EXPECT_EQ(lm::TestKit::textOf(ts->getChildByTag(5)), "99");
    // Change card: used up hides the button, else the layer's pop-up opens.
    m_menu->menuDJ_HP();
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kDJHPLayer), 1);
    logic()->getGameDJData()->addDJInfo(DJ_CHANGE_CARD, 1, 0, 1, 1, 0, 0);
    logic()->getGameDJData()->addDJUsedTime(DJ_CHANGE_CARD);  // the one use of the hand
    m_menu->menuDJ_HP();
    EXPECT_FALSE(m_menu->getDJHPButton()->isVisible());
    // See-through: no target disables it.
    m_seats->getPlayerByChairId(1)->setPlaying(false);
    m_seats->getPlayerByChairId(2)->setPlaying(false);
    m_menu->menuDJ_TS();
    EXPECT_FALSE(ts->isEnabled());
    // Someone else in the hand, not folded, not seen through yet.
    m_seats->getPlayerByChairId(2)->setPlaying(true);
    m_menu->menuDJ_TS();
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kDJTSMode), 1);
    m_menu->displayMenuDJHP();
    m_menu->displayMenuDJTS(true);
    m_menu->hideAllMenu();
    EXPECT_FALSE(m_menu->getDJHPButton()->isVisible());
    EXPECT_FALSE(ts->isEnabled());
    m_menu->hideDJMenu(7);  // other kinds: nothing
}

TEST_F(ActionMenuTest, PropButtonsWithoutTheirFrames) {
    for (const char* f : {"game_dj_hp_07.png", "game_dj_hp_06.png", "game_dj_ts_01.png", "game_dj_ts_01a.png",
                          "game_dj_ts_01b.png", "game_dj_ts_01d.png"})
        lm::FrameCache::instance().removeFrame(f);
    m_menu->displayMenuDJHP();
    ASSERT_NE(m_menu->getDJHPButton(), nullptr);
    EXPECT_TRUE(m_menu->getDJHPButton()->isVisible());
    const lm::Vec2 seat = m_seats->getPlayerPos(0);
    EXPECT_EQ(m_menu->getDJHPButton()->getPosition(), lm::Vec2(seat.x + 43.5f, seat.y - 28.5f));
    m_menu->displayMenuDJTS(true);
    ASSERT_NE(m_menu->getDJTSButton(), nullptr);
    m_menu->setDJTSCardNum(3);
    EXPECT_EQ(lm::TestKit::textOf(m_menu->getDJTSButton()->getChildByTag(5)), "3");
    // The blank button still opens the pop-up.
    m_menu->menuDJ_HP();
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kDJHPLayer), 1);
}

}  // namespace
