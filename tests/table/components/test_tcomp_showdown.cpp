/*
 * Checks the end of a hand: who is listed as a winner, what is shown for them, and how the pots
 * are paid out. An end record goes to setGameEndData, which builds the payee list and each pot's
 * share; winPlayerDisplay and winTypeDisplay then draw frames, board cards and banner, and
 * catchBCToPlayer starts the timed payout. Winners are paid one after another, 1.5 s apart, and
 * the queue advances once after the last. The pots must be shown before the record is set, since
 * the shares are written into them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCompFixture.h"
#include "lm/ColorLayer.h"
#include "table/cards/CardCode.h"
#include "table/components/CGamePlayChizi.h"
#include "table/components/CGamePlayEndWinPlayer.h"
#include "table/components/CGamePlayEndWinType.h"
#include "table/wire/MSG_GS_GAME.h"

namespace {

// Chairs that share one pot. The position in the vector passed to end() is the pot's index.
struct PotSpec {
    std::vector<int> chairs;
};

class ShowdownTest : public TableCompFixture {
protected:
    void SetUp() override {
        TableCompFixture::SetUp();
        seatAll(6, 0, {0, 1, 2, 3}, 1000);
        // The scene format puts the number of open cards first and the cards after it. The tests
        // compare the enlarged board cards and the best five with these.
        const uint8_t board[6] = {5,
                                  CardCode::make(2, 1),
                                  CardCode::make(3, 13),
                                  CardCode::make(0, 7),
                                  CardCode::make(1, 2),
                                  CardCode::make(2, 9)};
        m_board->gameSceneData(board);
    }
    // Sets the pots through a scene record, as for a player who joins a running hand, then lets
    // 0.2 s pass before the test goes on.
    void showPots(const std::vector<int32_t>& pots) {
        MSG_GS_GAME scene;
        scene.potCount = static_cast<uint8_t>(pots.size());
        for (size_t i = 0; i < pots.size(); ++i) scene.pots[i] = pots[i];
        m_pots->gameSceneData(&scene);
        lm::TestKit::advance(0.2);
    }
    // Builds an end record from pots and (chair, amount) pairs. The amounts are not derived from
    // the pots, so a test can list a chair without a win. Chairs left out of wins keep the
    // record's default, and all nine chairs get the same hand type and hole cards.
    static MSG_GameEnd end(int kind, const std::vector<PotSpec>& pots, const std::vector<std::pair<int, int32_t>>& wins,
                           int handType = 5) {
        MSG_GameEnd e;
        e.endKind = static_cast<uint8_t>(kind);
        e.potCount = static_cast<uint8_t>(pots.size());
        for (size_t p = 0; p < pots.size(); ++p) {
            e.winners[p].count = static_cast<uint8_t>(pots[p].chairs.size());
            for (size_t k = 0; k < pots[p].chairs.size(); ++k)
                e.winners[p].chairs[k] = static_cast<uint8_t>(pots[p].chairs[k]);
        }
        for (const auto& w : wins) e.win[w.first] = w.second;
        for (int c = 0; c < 9; ++c) {
            e.handType[c] = static_cast<uint8_t>(handType);
            e.holeCards[c][0] = CardCode::make(3, 1);
            e.holeCards[c][1] = CardCode::make(3, 5);
        }
        return e;
    }
    int endChipsFlying() const {
        int n = 0;
        // Chips in flight are recognised by their z-order of 3 among the showdown node's children.
        // The comparison adds 1 or 0.
        for (const lm::Node* c : m_end->getChildren()) n += c->getLocalZOrder() == 3;
        return n;
    }
};

TEST_F(ShowdownTest, AWinnerOfSeveralPotsIsPaidOnceWithAFlightPerPot) {
    showPots({300, 200, 100});
    // Chair 1 wins pots 0 and 2 alone and splits pot 1 with chair 2: 300 + 200 / 2 + 100 = 500,
    // which leaves 100 for chair 2. Chair 1 is in three pots but must appear only once among the
    // payees.
    const MSG_GameEnd e = end(2, {{{1}}, {{1, 2}}, {{1}}}, {{1, 500}, {2, 100}});
    m_end->setGameEndData(&e);
    EXPECT_EQ(m_end->getWinPlayerCount(), 2);
    EXPECT_EQ(m_end->getCatchPlayerChairId(0), 1);
    EXPECT_EQ(m_end->getCatchPlayerChairId(1), 2);
    EXPECT_EQ(m_end->getPotListCount(1), 3);
    EXPECT_EQ(m_end->getPotListCount(2), 1);
    EXPECT_EQ(m_pots->getChizi(1)->getWinnerCount(), 2);
    EXPECT_EQ(m_pots->getChizi(1)->getShare(), 100);
    EXPECT_TRUE(m_end->isPlayerFirstWinByViewId(1));
    // Only winners of pot 0 count as first winners, so chair 2 is paid but gets no winner frame.
    EXPECT_FALSE(m_end->isPlayerFirstWinByViewId(2));
    m_end->winPlayerDisplay();
    EXPECT_TRUE(m_end->isVisible());
    EXPECT_NE(dynamic_cast<lm::ColorLayer*>(m_end->getChildByTag(CGamePlayEnd::kTagDim)), nullptr);
    ASSERT_NE(m_end->getFirstWinPlayer(1), nullptr);
    EXPECT_EQ(m_end->getFirstWinPlayer(2), nullptr);
    EXPECT_EQ(m_end->getFirstWinPlayer(1)->getPosition(), m_seats->getPlayerPos(1));
    EXPECT_EQ(frameOf(m_end->getFirstWinPlayer(1)->getChildByTag(CGamePlayEndWinPlayer::kTagFrame)),
              "game_play_jiesuan_kuang1.png");
    for (int i = 0; i < 5; ++i) {
        lm::Node* big = m_end->getChildByTag(CGamePlayEnd::kTagBigCard + i);
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(big->getPosition(), m_board->getPokerPosition(i));
    }
    m_end->winTypeDisplay();
    lm::Node* banner = m_end->getChildByTag(CGamePlayEnd::kTagWinType);
    ASSERT_NE(banner, nullptr);
    lm::Node* holder = banner->getChildByTag(CGamePlayEndWinType::kTagHolder);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(frameOf(holder->getChildren()[0]), "game_play_jiesuan_px_06.png");

    m_end->catchBCToPlayer();
    EXPECT_GT(endChipsFlying(), 0);
    EXPECT_EQ(m_pots->getChizi(0)->getGold(), 0);
    // The first payee takes only its own half of the shared pot. The other 100 stays until chair 2
    // is paid.
    EXPECT_EQ(m_pots->getChizi(1)->getGold(), 100);
    EXPECT_EQ(m_pots->getChizi(2)->getGold(), 0);
    lm::TestKit::advance(0.85);
    EXPECT_NE(m_end->getFirstWinPlayer(1)->getChildByTag(CGamePlayEndWinPlayer::kTagGold), nullptr);
    EXPECT_EQ(m_end->getCatchIndex(), 1);
    lm::TestKit::advance(0.7);  // 1.5 s: the second winner
    EXPECT_EQ(m_pots->getChizi(1)->getGold(), 0);
    EXPECT_EQ(queue.next, 0);
    // 0.85 + 0.7 + 1.6 = 3.15 s, just past two payouts of 1.5 s. Waiting 3 s more shows that the
    // queue does not advance a second time.
    lm::TestKit::advance(1.6);  // 3 s: the loop ends
    EXPECT_EQ(m_end->getCatchIndex(), 2);
    EXPECT_EQ(queue.next, 1);
    lm::TestKit::advance(3.0);
    EXPECT_EQ(queue.next, 1);
}

TEST_F(ShowdownTest, WinnerFrameDimsTheCardsOutsideItsBestFive) {
    showPots({300});
    MSG_GameEnd e = end(2, {{{1}}}, {{1, 300}});
    // Replaces the hole cards from end() before the record is handed on, so one of the two is in
    // the best five below and the other is not.
    e.holeCards[1][0] = CardCode::make(3, 1);
    e.holeCards[1][1] = CardCode::make(0, 4);
    m_seats->gameEnd(&e);
    m_end->setGameEndData(&e);
    m_end->winPlayerDisplay();
    CGamePlayEndWinPlayer* w = m_end->getFirstWinPlayer(1);
    ASSERT_NE(w, nullptr);
    // The dimming cover is the child with tag 6, and null means the card is shown bright.
    auto dimOf = [w](int i) { return w->getHandCard(i)->getChildByTag(6); };
    w->handCardHide();
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(dimOf(i), nullptr) << i;
        EXPECT_EQ(frameOf(dimOf(i)), "porkerbg1_m.png");
        EXPECT_EQ(dimOf(i)->getLocalZOrder(), 10);
        EXPECT_EQ(dimOf(i)->getAnchorPoint(), lm::Vec2(0, 0));
    }
    w->handCardHide();  // made once
    EXPECT_EQ(w->getHandCard(0)->getChildrenCount(), w->getHandCard(1)->getChildrenCount());
    const float y = w->getHandCard(0)->getPositionY();
    // Holds (3,1), the winner's first hole card, but not (0,4). The first card loses its cover and
    // rises by 10, while the second stays dimmed where it was.
    const uint8_t best[5] = {CardCode::make(3, 1), CardCode::make(2, 1), CardCode::make(1, 13), CardCode::make(0, 7),
                             CardCode::make(1, 2)};
    w->handWinComDisplay(best);
    EXPECT_EQ(dimOf(0), nullptr);
    EXPECT_FLOAT_EQ(w->getHandCard(0)->getPositionY(), y + 10);
    ASSERT_NE(dimOf(1), nullptr);
    EXPECT_FLOAT_EQ(w->getHandCard(1)->getPositionY(), y);
}

TEST_F(ShowdownTest, AListedChairWithNoWinCountsInItsPotButIsNotPaid) {
    showPots({300});
    // Chair 3 is listed for the pot but has no win. It still counts in the division, so the share
    // is 300 / 2 = 150, yet only chair 1 is paid.
    const MSG_GameEnd e = end(2, {{{1, 3}}}, {{1, 300}});
    m_end->setGameEndData(&e);
    EXPECT_EQ(m_end->getWinPlayerCount(), 1);
    EXPECT_EQ(m_end->getCatchPlayerChairId(0), 1);
    EXPECT_EQ(m_pots->getChizi(0)->getWinnerCount(), 2);
    EXPECT_EQ(m_pots->getChizi(0)->getShare(), 150);
    m_end->winPlayerDisplay();
    EXPECT_NE(m_end->getFirstWinPlayer(1), nullptr);
    EXPECT_EQ(m_end->getFirstWinPlayer(3), nullptr);  // flagged but no win above 0
}

TEST_F(ShowdownTest, NoWinnersResumeAtOnce) {
    const MSG_GameEnd e = end(2, {}, {});
    m_end->setGameEndData(&e);
    m_end->catchBCToPlayer();
    // No time has been advanced: with nobody to pay, the queue must move on within the call
    // itself, or the table would wait for a payout that never starts.
    EXPECT_EQ(queue.next, 1);
    EXPECT_EQ(m_end->getWinType(), 0);
    m_end->winTypeDisplay();
    EXPECT_EQ(m_end->getChildByTag(CGamePlayEnd::kTagWinType), nullptr);
}

TEST_F(ShowdownTest, WithoutShowdownOnlyTheSeatsAndTheWonBanner) {
    showPots({300});
    // Kind 1 ends the hand without a showdown. A hand type is passed all the same, to show that it
    // brings up no type banner.
    const MSG_GameEnd e = end(1, {{{0}}}, {{0, 300}}, 7);
    m_end->setGameEndData(&e);
    EXPECT_TRUE(m_end->isLocalWon());
    EXPECT_FALSE(m_end->isPlayerFirstWinByViewId(0));
    m_end->winPlayerDisplay();
    EXPECT_EQ(m_end->getChildByTag(CGamePlayEnd::kTagDim), nullptr);
    EXPECT_EQ(m_end->getFirstWinPlayer(0), nullptr);
    EXPECT_EQ(m_end->getChildByTag(CGamePlayEnd::kTagBigCard), nullptr);
    lm::Node* won = m_end->getChildByTag(CGamePlayEnd::kTagWonBanner);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(frameOf(won), "game_play_jiesuan_px_11.png");
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    EXPECT_EQ(won->getPosition(), lm::Vec2(v.width / 2, v.height / 2 + 20));
    EXPECT_EQ(won->getChildrenCount(), 3u);  // the stars
    lm::TestKit::advance(0.6);
    // The three stars remove themselves within 0.6 s, while the banner stays.
    EXPECT_EQ(won->getChildrenCount(), 0u);
    m_end->winTypeDisplay();
    EXPECT_EQ(m_end->getChildByTag(CGamePlayEnd::kTagWinType), nullptr);
    // The pot goes to the seat, not to the showdown node.
    m_end->catchBCToPlayer();
    EXPECT_EQ(endChipsFlying(), 0);
    lm::TestKit::advance(1.6);
    EXPECT_EQ(queue.next, 1);
}

TEST_F(ShowdownTest, AWinnerOfAFifthPotIsShownAndPaid) {
    showPots({100, 100, 100, 100, 100});
    // The first four pots go to chair 1 (4 x 100 = 400). Chair 2 wins only the fifth, and just
    // four pots are drawn, so its pot list is empty. It must still be a payee with its own turn in
    // the payout.
    const MSG_GameEnd e = end(2, {{{1}}, {{1}}, {{1}}, {{1}}, {{2}}}, {{1, 400}, {2, 100}});
    m_end->setGameEndData(&e);
    ASSERT_EQ(m_end->getWinPlayerCount(), 2);
    EXPECT_EQ(m_end->getCatchPlayerChairId(1), 2);
    EXPECT_EQ(m_end->getPotListCount(2), 0);  // no drawn pot to fly from
    m_end->winPlayerDisplay();
    m_end->catchBCToPlayer();
    lm::TestKit::advance(1.55);
    EXPECT_EQ(m_end->getCatchIndex(), 1);
    lm::TestKit::advance(1.5);
    EXPECT_EQ(m_end->getCatchIndex(), 2);
    EXPECT_EQ(queue.next, 1);
}

TEST_F(ShowdownTest, AWinnerWithoutASeatIsSkipped) {
    showPots({300});
    const MSG_GameEnd e = end(2, {{{7, 1}}}, {{7, 150}, {1, 150}});  // chair 7 on a six-seat table
    m_end->setGameEndData(&e);
    // Chair 7 has no seat, but it does not disturb the amount kept for chair 1.
    EXPECT_EQ(m_end->getFirstWin(1), 150);
    m_end->winPlayerDisplay();
    EXPECT_NE(m_end->getFirstWinPlayer(1), nullptr);
    m_end->catchBCToPlayer();
    // Long enough for two payouts of 1.5 s, so the queue has moved on whether or not the skipped
    // winner uses up a turn.
    lm::TestKit::advance(3.1);
    EXPECT_EQ(queue.next, 1);
}

TEST_F(ShowdownTest, BestFiveBoardCardsRiseOnce) {
    showPots({300});
    // Hand type 8 selects the second frame picture and marks the winner as big; type 5 in the
    // first test uses the plain one.
    const MSG_GameEnd e = end(2, {{{1}}}, {{1, 300}}, 8);
    m_end->setGameEndData(&e);
    m_end->winPlayerDisplay();
    EXPECT_EQ(frameOf(m_end->getFirstWinPlayer(1)->getChildByTag(CGamePlayEndWinPlayer::kTagFrame)),
              "game_play_jiesuan_kuang2.png");
    EXPECT_TRUE(m_end->getFirstWinPlayer(1)->isBig());
    // Three board cards, at places 0, 2 and 4, and the two hole cards that end() gives each chair.
    const uint8_t best[5] = {m_board->getPokerData(0), m_board->getPokerData(2), CardCode::make(3, 1),
                             CardCode::make(3, 5), m_board->getPokerData(4)};
    m_end->deskPokerUpMaxCom(best);
    lm::TestKit::advance(0.35);
    for (int i = 0; i < 5; ++i) {
        lm::Node* big = m_end->getChildByTag(CGamePlayEnd::kTagBigCard + i);
        const bool member = i == 0 || i == 2 || i == 4;
        // Members rise by 15 and lose their cover. The cards at 1 and 3 keep their place and stay
        // dimmed.
        EXPECT_FLOAT_EQ(big->getPositionY(), m_board->getPokerPosition(i).y + (member ? 15.f : 0.f)) << i;
        EXPECT_EQ(big->getChildByTag(6)->isVisible(), !member) << i;
    }
    m_end->deskPokerUpMaxCom(best);  // raised at most once
    lm::TestKit::advance(0.35);
    EXPECT_FLOAT_EQ(m_end->getChildByTag(CGamePlayEnd::kTagBigCard)->getPositionY(),
                    m_board->getPokerPosition(0).y + 15);
    // Clearing has to drop the cards, the winner frames and the payee list together, so nothing of
    // this hand is left for the next.
    m_end->clear();
    EXPECT_FALSE(m_end->isVisible());
    EXPECT_EQ(m_end->getChildByTag(CGamePlayEnd::kTagBigCard), nullptr);
    EXPECT_EQ(m_end->getFirstWinPlayer(1), nullptr);
    EXPECT_EQ(m_end->getWinPlayerCount(), 0);
}

TEST_F(ShowdownTest, BannersByType) {
    // Runs one past each end of the valid range 1 to 10. Types 0 and 11 still show the background
    // but build no holder, so there is no picture to ask for.
    for (int type = 0; type <= 11; ++type) {
        CGamePlayEndWinType* t = CGamePlayEndWinType::create(m_end, type);
        m_end->addChild(t);
        t->startDisplay();
        lm::Node* holder = t->getChildByTag(CGamePlayEndWinType::kTagHolder);
        EXPECT_TRUE(t->getBack()->isVisible());
        if (type < 1 || type > 10) {
            EXPECT_EQ(holder, nullptr) << type;
            continue;
        }
        ASSERT_NE(holder, nullptr) << type;
        EXPECT_EQ(frameOf(holder->getChildren()[0]), CGamePlayEndWinType::bannerFrame(type));
    }
    // The number in the picture's name does not follow the type: 7 uses 01, 10 uses 02 and type 5
    // uses 06. These fixed names catch a changed mapping, which the loop cannot, as it compares
    // bannerFrame with itself.
    EXPECT_STREQ(CGamePlayEndWinType::bannerFrame(7), "game_play_jiesuan_px_01.png");
    EXPECT_STREQ(CGamePlayEndWinType::bannerFrame(10), "game_play_jiesuan_px_02.png");
}

}  // namespace
