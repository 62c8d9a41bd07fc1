/*
 * Drives the community cards through a hand and checks at chosen times which cards are down and
 * when the queue may go on. Cards come in through newTurnData and gameStartData, which flip them
 * and step the queue, or through gameSceneData, which lays them out at once and steps nothing.
 * shownCards reads the result from the child nodes, while queue.next counts the steps. The
 * remaining tests cover what hangs on the open cards: the dimming masks, the divination button on
 * the next free slot, and the candidate cards shown there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCompFixture.h"
#include "lm/MenuItem.h"
#include "table/cards/CardCode.h"
#include "table/wire/MSG_NewTurnStart.h"
#include "utils/AnimatePacker.h"

namespace {

class BoardTest : public TableCompFixture {
protected:
    // The base fixture goes first, since the seats and the board used by the tests come from it.
    void SetUp() override {
        TableCompFixture::SetUp();
        seatAll(6, 0, {0, 1}, 1000);
    }
    static uint8_t card(int suit, int rank) { return CardCode::make(suit, rank); }
    // All five cards go into the message whatever the count, so openCount alone decides how many
    // may be shown: turn(3) already carries the last two.
    MSG_NewTurnStart turn(int count) const {
        MSG_NewTurnStart m;
        m.openCount = static_cast<uint8_t>(count);
        for (int i = 0; i < 5; ++i) m.cards[i] = m_cards[i];
        return m;
    }
    // Counts the card nodes that exist under their tags, visible or not, so a card still in its
    // flip is not counted until its own node is added.
    int shownCards() const {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += m_board->getChildByTag(CGameDeskPoker::kTagCard + i) != nullptr;
        return n;
    }
    // Meets the three conditions the button needs together: the player is in the hand, the item is
    // on offer, and the seat at view 0 is playing. NoDivinationForALookerOrAFoldedPlayer takes
    // them away one at a time.
    void enableDivination() {
        logic()->setMeInGame(true);
        logic()->getGameDJData()->addDJInfo(DJ_DIVINATION, 1, 0, 1, 1, 0, 0);  // offered once a hand
        m_seats->getPlayerByViewId(0)->setPlaying(true);
    }
    const uint8_t m_cards[5] = {card(2, 1), card(3, 13), card(0, 7), card(1, 2), card(2, 9)};
};

TEST_F(BoardTest, FlopFlipsThreeCardsATenthApartAndStepsOnce) {
    const MSG_NewTurnStart m = turn(3);
    m_board->newTurnData(&m);
    EXPECT_EQ(m_board->getOpenedPokerNum(), 3);
    EXPECT_TRUE(m_board->isTurnStarted());
    lm::Node* flip = m_board->getChildByTag(CGameDeskPoker::kTagFlip);
    ASSERT_NE(flip, nullptr);
    EXPECT_TRUE(flip->isVisible());
    EXPECT_EQ(flip->getPosition(), m_board->getPokerPosition(0));
    // Card i lands 0.06 s after its flip starts; flips follow 0.1 s apart
    // (0.06, 0.22, 0.38 s, give or take a frame each).
    const struct {
        double at;
        int cards;
        int next;
    } steps[] = {{0.03, 0, 0}, {0.14, 1, 0}, {0.30, 2, 0}, {0.48, 3, 1}};
    // The table holds times since the start, while advance takes a difference, so t remembers the
    // last sample: from 0.03 to 0.14 the clock moves by 0.11 s.
    double t = 0;
    for (const auto& s : steps) {
        lm::TestKit::advance(s.at - t);
        t = s.at;
        EXPECT_EQ(shownCards(), s.cards) << s.at;
        EXPECT_EQ(queue.next, s.next) << s.at;
    }
    EXPECT_EQ(queue.next, 1);
    EXPECT_FALSE(flip->isVisible());
    lm::Node* c0 = m_board->getChildByTag(CGameDeskPoker::kTagCard);
    EXPECT_EQ(c0->getPosition(), m_board->getPokerPosition(0));
    EXPECT_EQ(c0->getLocalZOrder(), 2);
    // A further second with nothing left to flip shows that the step came once and is not
    // repeated.
    lm::TestKit::advance(1.0);
    EXPECT_EQ(queue.next, 1);
}

TEST_F(BoardTest, RunOutOfFiveWaitsBeforeTheTurnTheRiverAndAfter) {
    // The first byte is the number of open cards and the cards follow it. gameSceneData takes the
    // same layout.
    const uint8_t preset[6] = {5, m_cards[0], m_cards[1], m_cards[2], m_cards[3], m_cards[4]};
    m_board->gameStartData(preset);
    struct Step {
        double at;
        int cards;
        int next;
    };
    // Fourth card near 0.38 + 0.4 + 0.06 s, fifth near 0.84 + 0.6 + 0.06 s, the
    // step 0.2 s after it (each give or take a frame per flip).
    const Step steps[] = {{0.30, 2, 0}, {0.48, 3, 0}, {0.78, 3, 0}, {0.95, 4, 0},
                          {1.40, 4, 0}, {1.62, 5, 0}, {1.90, 5, 1}};
    // The samples enclose each wait from both sides: 0.78 lies before the fourth card at 0.84,
    // 1.40 before the fifth at 1.50, and 1.62 between that landing and the step at 1.70.
    double t = 0;
    for (const Step& s : steps) {
        lm::TestKit::advance(s.at - t);
        t = s.at;
        EXPECT_EQ(shownCards(), s.cards) << s.at;
        EXPECT_EQ(queue.next, s.next) << s.at;
    }
    lm::TestKit::advance(1.0);
    EXPECT_EQ(queue.next, 1);
    EXPECT_EQ(m_board->getPokerData(4), m_cards[4]);
}

TEST_F(BoardTest, StepsWithoutANewCardGoOnAtOnce) {
    // A count of 0 has nothing to flip, yet the queue must still be stepped or the hand would wait
    // forever. The numbers below add up from this first step.
    const uint8_t none[6] = {0};
    m_board->gameStartData(none);
    EXPECT_EQ(queue.next, 1);
    const MSG_NewTurnStart flop = turn(3);
    m_board->newTurnData(&flop);
    lm::TestKit::advance(0.5);
    ASSERT_EQ(queue.next, 2);
    m_board->newTurnData(&flop);  // nothing new
    EXPECT_EQ(queue.next, 3);
    const MSG_NewTurnStart fewer = turn(2);  // a board never shrinks
    m_board->newTurnData(&fewer);
    EXPECT_EQ(queue.next, 4);
    EXPECT_EQ(m_board->getOpenedPokerNum(), 3);
    const MSG_NewTurnStart turnCard = turn(4);
    // A single new card has no wait in front of it and lands about 0.06 s later, so 0.05 s is just
    // too early and 0.10 s is enough. The step comes with the landing.
    m_board->newTurnData(&turnCard);
    lm::TestKit::advance(0.05);
    EXPECT_EQ(queue.next, 4);
    lm::TestKit::advance(0.05);
    EXPECT_EQ(shownCards(), 4);
    EXPECT_EQ(queue.next, 5);
}

TEST_F(BoardTest, SceneDataShowsTheBoardWithoutAStep) {
    const uint8_t board[6] = {4, m_cards[0], m_cards[1], m_cards[2], m_cards[3], 0};
    m_board->gameSceneData(board);
    EXPECT_EQ(shownCards(), 4);
    EXPECT_EQ(m_board->getOpenedPokerNum(), 4);
    EXPECT_EQ(m_board->getNextPokerPosition(), m_board->getPokerPosition(4));
    lm::TestKit::advance(1.0);
    EXPECT_EQ(queue.next, 0);
    // A count beyond the board is held to five cards, and the next position then stays on the last
    // slot instead of running past the row.
    const uint8_t tooMany[6] = {9, m_cards[0], m_cards[1], m_cards[2], m_cards[3], m_cards[4]};
    m_board->gameSceneData(tooMany);
    EXPECT_EQ(m_board->getOpenedPokerNum(), 5);
    EXPECT_EQ(m_board->getNextPokerPosition(), m_board->getPokerPosition(4));
    m_board->clear();
    EXPECT_EQ(shownCards(), 0);
    EXPECT_EQ(m_board->getOpenedPokerNum(), 0);
    // Clearing also wipes the card data; 0 stands for no card.
    EXPECT_EQ(m_board->getPokerData(0), 0);
}

TEST_F(BoardTest, SlotsLieInARowAroundTheCentre) {
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    // The middle one of the five slots sits on the centre of the display, and neighbours are one
    // card width plus 10 apart.
    EXPECT_FLOAT_EQ(m_board->getPokerPosition(2).x, v.width / 2);
    EXPECT_FLOAT_EQ(m_board->getPokerPosition(2).y, v.height / 2);
    EXPECT_FLOAT_EQ(m_board->getPokerPosition(1).x - m_board->getPokerPosition(0).x, m_board->getCardSize().width + 10);
}

TEST_F(BoardTest, DimmingOnlyPastThreeCards) {
    const uint8_t three[6] = {3, m_cards[0], m_cards[1], m_cards[2]};
    m_board->gameSceneData(three);
    // Only the first two board cards belong to this best hand; the other three are not on the
    // board. With four cards open each one gets a mask, but it shows only on the third and the
    // fourth. With three open no mask is made at all.
    const uint8_t best[5] = {m_cards[0], m_cards[1], card(0, 1), card(1, 1), card(3, 1)};
    m_board->displayMaxCom(best);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_board->getChildByTag(CGameDeskPoker::kTagCard + i)->getChildByTag(CGameDeskPoker::kTagMask),
                  nullptr);
    const uint8_t four[6] = {4, m_cards[0], m_cards[1], m_cards[2], m_cards[3]};
    m_board->gameSceneData(four);
    m_board->displayMaxCom(best);
    for (int i = 0; i < 4; ++i) {
        lm::Node* mask = m_board->getChildByTag(CGameDeskPoker::kTagCard + i)->getChildByTag(CGameDeskPoker::kTagMask);
        ASSERT_NE(mask, nullptr) << i;
        EXPECT_EQ(frameOf(mask), "porkerbg1_m.png");
        EXPECT_EQ(mask->isVisible(), i >= 2) << i;
    }
}

TEST_F(BoardTest, DivinationButtonOnTheNextSlotOnlyBeforeTheRiver) {
    enableDivination();
    const MSG_NewTurnStart flop = turn(3);
    m_board->newTurnData(&flop);
    lm::TestKit::advance(0.5);
    lm::MenuItem* b = m_board->getZBButton();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->getPosition(), m_board->getPokerPosition(3));
    ASSERT_NE(m_board->getChildByTag(CGameDeskPoker::kTagZBBadge), nullptr);
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(b));
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kDJZBLayer), 1);
    // The river: the button goes and does not come back.
    const MSG_NewTurnStart turnCard = turn(4);
    m_board->newTurnData(&turnCard);
    // The button hides as soon as the next card starts to flip, then returns one slot further on,
    // here the fifth, after that card is down.
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kDJZBLayerDismiss), 2);  // one per round
    lm::TestKit::advance(0.6);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->getPosition(), m_board->getPokerPosition(4));
    const MSG_NewTurnStart river = turn(5);
    m_board->newTurnData(&river);
    lm::TestKit::advance(1.0);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(m_board->getChildByTag(CGameDeskPoker::kTagZBBadge), nullptr);
}

TEST_F(BoardTest, NoDivinationForALookerOrAFoldedPlayer) {
    logic()->getGameDJData()->addDJInfo(DJ_DIVINATION, 1, 0, 1, 1, 0, 0);  // offered once a hand
    logic()->setMeInGame(false);
    const MSG_NewTurnStart flop = turn(3);
    m_board->newTurnData(&flop);
    lm::TestKit::advance(0.5);
    EXPECT_EQ(m_board->getZBButton(), nullptr);
    // Without the clear the same flop would bring no new card, and the second attempt would not
    // deal anything.
    m_board->clear();
    enableDivination();
    m_seats->getPlayerByViewId(0)->setPlayStatus(PLAY_STATUS_GIVEUP);
    m_board->newTurnData(&flop);
    lm::TestKit::advance(0.5);
    EXPECT_EQ(m_board->getZBButton(), nullptr);
    m_board->clear();
    // The status is put back so that only the spent use can keep the button away.
    m_seats->getPlayerByViewId(0)->setPlayStatus(PLAY_STATUS_NONE);
    logic()->getGameDJData()->addDJUsedTime(DJ_DIVINATION);  // the one use of the hand
    m_board->newTurnData(&flop);
    lm::TestKit::advance(0.5);
    EXPECT_EQ(m_board->getZBButton(), nullptr);
}

TEST_F(BoardTest, DivinationResultShowsTheCandidatesInTurn) {
    const uint8_t three[6] = {3, m_cards[0], m_cards[1], m_cards[2]};
    m_board->gameSceneData(three);
    // Slots count from 0, so slot 2 is the third card, which is already open.
    const uint8_t dealt[3] = {m_cards[3], 0, 0};
    m_board->useDJZBResult(2, dealt);  // slot already dealt: ignored
    EXPECT_EQ(m_board->getChildByTag(CGameDeskPoker::kTagZBPoker), nullptr);
    const uint8_t cands[3] = {m_cards[3], m_cards[4], card(3, 3)};
    m_board->useDJZBResult(3, cands);
    // These pointers are good only until the next result replaces the candidates, so they are not
    // touched after the full cycle.
    lm::Node* c[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = m_board->getChildByTag(CGameDeskPoker::kTagZBPoker + i);
        ASSERT_NE(c[i], nullptr);
        EXPECT_EQ(c[i]->getPosition(), m_board->getPokerPosition(3));
    }
    // Each candidate has one second. The later samples fall about 0.1 s into a turn, at 1.1, 2.1
    // and 3.1 s, clear of the moment of change.
    lm::TestKit::frame();
    EXPECT_TRUE(c[0]->isVisible());
    EXPECT_FALSE(c[1]->isVisible());
    lm::TestKit::advance(1.1);
    EXPECT_FALSE(c[0]->isVisible());
    EXPECT_TRUE(c[1]->isVisible());
    lm::TestKit::advance(1.0);
    EXPECT_TRUE(c[2]->isVisible());
    EXPECT_FALSE(c[1]->isVisible());
    lm::TestKit::advance(1.0);  // period 3 s
    EXPECT_TRUE(c[0]->isVisible());
    // Zeros mark unused places, so a single candidate gets one card, and the cards left over from
    // the earlier result are gone.
    const uint8_t one[3] = {m_cards[3], 0, 0};
    m_board->useDJZBResult(3, one);
    EXPECT_NE(m_board->getChildByTag(CGameDeskPoker::kTagZBPoker), nullptr);
    EXPECT_EQ(m_board->getChildByTag(CGameDeskPoker::kTagZBPoker + 1), nullptr);
    EXPECT_TRUE(m_board->getChildByTag(CGameDeskPoker::kTagZBPoker)->isVisible());
    m_board->hide();
    EXPECT_FALSE(m_board->isVisible());
    EXPECT_EQ(m_board->getChildByTag(CGameDeskPoker::kTagZBPoker), nullptr);
}

}  // namespace

// The stand-in animation file names the flips as the board asks for them, so
// a flip plays its real length: four frames of 0.05 s after the 0.06 s wait.
TEST_F(BoardTest, TheStandInFlipPlaysItsLength) {
    ASSERT_TRUE(AnimatePacker::getInstance()->loadAnimations("action/gameAnimations/fanpai.xml"));
    ASSERT_TRUE(AnimatePacker::getInstance()->hasAnimation("zmfanpai"));
    ASSERT_TRUE(AnimatePacker::getInstance()->hasAnimation("grfanpai"));
    const MSG_NewTurnStart m = turn(3);
    m_board->newTurnData(&m);
    // The flip now ends at 0.06 + 4 x 0.05 = 0.26 s, between the two samples at 0.2 and 0.3 s.
    lm::TestKit::advance(0.2);
    EXPECT_EQ(shownCards(), 0);  // without the animation the first card would be down at 0.06 s
    lm::TestKit::advance(0.1);
    EXPECT_EQ(shownCards(), 1);
    // The packer is one shared instance, and the other timings in these tests rely on flips that
    // last only 0.06 s, so the file is freed again.
    AnimatePacker::getInstance()->freeAnimations("action/gameAnimations/fanpai.xml");
}
