/*
 * Sends a logged-in table layer server records built by hand and checks what logic, board, pots,
 * raise panel and desk info hold afterwards. A test logs in first, either as a looker or in a
 * seat, because the scene and hand records are read against that login. Several tests put an
 * out-of-range chair into an otherwise good record and expect the rest of it to take effect. Where
 * a check depends on the dealing or paying having run, settle() is asserted before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "lm/Journal.h"
#include "table/components/CGameDeskInfo.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayChizi.h"
#include "table/components/CGamePlayEnd.h"
#include "table/components/CGamePlayMenu.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/seats/CGamePlayerHandCard.h"

// The scene records a table sends on entry (4003 subs 20 and 21) and the desk
// info (4002), fed as the test peer writes them from their layouts.
namespace {

class TableScenes : public TableLogicFixture {
protected:
    // Logs in as a looker at a table of six where users 7 and 8 play chairs 1 and 3.
    void lookOn() {
        feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, 6, 10, 50000));
        feed(R::R_USER_ENTER, R::UserBaseInfo(7, "a", 0, 1, 1, R::STATUS_PLAY));
        feed(R::R_USER_ENTER, R::UserBaseInfo(8, "b", 0, 1, 3, R::STATUS_PLAY));
        // User 1 is the id given in MyGameInfo, so this is the local player, looking on although
        // the record carries chair 0. That chair stays out of the running hand.
        feed(R::R_USER_ENTER, R::UserBaseInfo(1, "me", 0, 1, 0, R::STATUS_LOOK_ON));
        feed(R::R_DESK_INFO, R::DeskInfo(true));
        feed(R::R_LOGIN_FINISHED, R::LoginFinished(101, 0, 1));
    }
    // The running hand of chairs 1 and 3 on the flop, with the pots given.
    static Bytes running(const std::vector<int32_t>& pots, const std::vector<uint8_t>& board, int dealer = 1) {
        // The bets stay zero, so the money in the middle comes from the pots argument alone.
        Flags in{}, ops{};
        in[1] = in[3] = 1;
        Chips bets{}, stacks{};
        stacks[1] = 800;
        stacks[3] = 700;
        return R::SceneGame(50, 100, in, bets, stacks, pots, dealer, {0, 0}, 3, board, ops);
    }
    CGameDeskPoker* board() const { return m_layer->getGameDeskPoker(); }
    CGamePlayChiziManage* pots() const { return m_layer->getGamePlayChizi(); }
    CGamePlayMenuJiaZhu* raisePanel() const { return m_layer->getGamePlayMenu()->getJZMenu(); }
    CGameDeskInfo* deskInfo() const { return m_layer->getGameDeskInfo(); }
    // The detail of the last hand event of that name in the journal ("" when none).
    static std::string lastHandEvent(const std::string& event) {
        // The loop has no early exit: a later match overwrites an earlier one, which leaves the
        // last.
        std::string detail;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            if (e.kind != "hand") continue;
            // Declared inside the loop so that an entry without a detail yields "" and not the
            // detail of the entry before it.
            std::string ev, d;
            for (const auto& f : e.fields) {
                if (f.key == "event") ev = f.value.s;
                if (f.key == "detail") d = f.value.s;
            }
            if (ev == event) detail = d;
        }
        return detail;
    }
};

}  // namespace

TEST_F(TableScenes, FreeSceneKeepsTheTablesBlinds) {
    // A real hand sets the blinds to 50 and 100 first. Without it there would be no values for the
    // free scene to keep.
    startTwoSeatHand();
    ASSERT_TRUE(settle());
    ASSERT_EQ(raisePanel()->getSmallBlind(), 50);
    play(R::SceneFree());  // 20 bytes: nothing beyond the sub id
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusFree);
    EXPECT_EQ(raisePanel()->getSmallBlind(), 50);
    EXPECT_EQ(raisePanel()->getBigBlind(), 100);
    // The desk info's limits follow the same blinds: 50 for the small, 100 for the big.
    EXPECT_EQ(deskInfo()->getMinMZGold(), 50);
    EXPECT_EQ(deskInfo()->getMaxMZGold(), 100);
}

TEST_F(TableScenes, LateJoinShowsTheCountedBoardAndEveryPot) {
    lookOn();
    play(running({400, 300}, {card(3, 13), card(2, 13), card(1, 5)}));
    // The count byte at 182 is not a card: three cards from 183.
    EXPECT_EQ(board()->getOpenedPokerNum(), 3);
    // The order of the record is kept. Reading one byte too early would put the count, 3, into
    // slot 0 and shift each card by one.
    EXPECT_EQ(board()->getPokerData(0), card(3, 13));
    EXPECT_EQ(board()->getPokerData(1), card(2, 13));
    EXPECT_EQ(board()->getPokerData(2), card(1, 5));
    // 0 marks a slot with no card yet; after a flop slots 3 and 4 are empty.
    EXPECT_EQ(board()->getPokerData(3), 0);
    EXPECT_TRUE(lm::TestKit::isShown(board()));
    EXPECT_EQ(logic()->getHand().boardCount, 3);
    // Two pots and their total.
    EXPECT_EQ(pots()->getShownCount(), 2);
    EXPECT_EQ(pots()->getChizi(0)->getGold(), 400);
    EXPECT_EQ(pots()->getChizi(1)->getGold(), 300);
    // The total is the sum of the pots shown, 400 + 300 = 700.
    EXPECT_EQ(pots()->getTotalDiChi(), 700);
    EXPECT_EQ(raisePanel()->getSmallBlind(), 50);
    EXPECT_EQ(raisePanel()->getBigBlind(), 100);
    // The late joiner gets the state at once with nothing left in the queue, so the checks above
    // need no settle().
    EXPECT_TRUE(queue()->isIdle());
}

TEST_F(TableScenes, LateJoinBoardCounts) {
    // Five different cards, so a swapped or shifted slot shows up as a wrong value.
    const std::vector<uint8_t> cards = {card(0, 2), card(1, 3), card(2, 4), card(3, 5), card(0, 6)};
    // Before the flop, the turn and the river; the flop's three cards have their own test above.
    // Each round logs in again on the same layer.
    for (size_t n : {0u, 4u, 5u}) {
        lookOn();
        play(running({100}, std::vector<uint8_t>(cards.begin(), cards.begin() + static_cast<long>(n))));
        EXPECT_EQ(board()->getOpenedPokerNum(), static_cast<int>(n)) << n;
        // All five slots are read, so cards beyond the count must be 0. For n = 4, slots 0 to 3
        // match the list and slot 4 is empty.
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(board()->getPokerData(static_cast<int>(i)), i < n ? cards[i] : 0) << n;
    }
}

TEST_F(TableScenes, TheJournalSaysWhatTheLateJoinerSees) {
    lookOn();
    play(running({400, 300}, {card(3, 13), card(2, 13), card(1, 5)}));
    // The detail is built from the same record: card(3, 13) reads Ks, card(2, 13) Kh and card(1,
    // 5) 5c, then each pot and their sum.
    EXPECT_EQ(lastHandEvent("join"), "board Ks Kh 5c; pots 400 300; total 700");
}

TEST_F(TableScenes, ARunningHandWithABadDealerByteIsStillShown) {
    lookOn();
    // Chair 9 does not exist at a table of six. The dealer becomes -1, while board and pots are
    // read as usual.
    play(running({400}, {card(3, 13), card(2, 13), card(1, 5)}, 9));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusPlaying);
    EXPECT_EQ(logic()->getHand().dealerChair, -1);
    EXPECT_EQ(board()->getOpenedPokerNum(), 3);
    EXPECT_EQ(pots()->getTotalDiChi(), 400);
}

TEST_F(TableScenes, AHandStartWithABadDealerByteStillDeals) {
    login(6, {{0, 1}, {1, 7}});
    Chips bets{}, stacks{};
    Flags ops{}, in{};
    in[0] = in[1] = 1;
    stacks[0] = stacks[1] = 1000;
    play(R::GameStart(9, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 150, 100, 50));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusPlaying);
    EXPECT_TRUE(logic()->isMeInGame());
    EXPECT_EQ(logic()->getHand().dealerChair, -1);
    EXPECT_EQ(raisePanel()->getBigBlind(), 100);
    ASSERT_TRUE(settle());
    // A step waiting for a dealer seat that does not exist would have to time out, so the count
    // must stay 0.
    EXPECT_EQ(queue()->getTimeoutCount(), 0);  // the deal ran to its end
    EXPECT_EQ(m_layer->getGamePlayerManage()->getHandCardByChairId(0)->getCardNum(), 2);
}

TEST_F(TableScenes, AHandEndWithABadWinnerChairStillPays) {
    startTwoSeatHand();
    ASSERT_TRUE(settle());
    R::End end;
    end.kind = 1;
    end.pots = {150};
    // Chair 9 is out of range and stands before the real winner. It is dropped and chair 0 moves
    // to the front, leaving a count of 1.
    end.winners = {{9, 0}};
    end.win[0] = 150;
    end.left[0] = 1100;
    end.left[1] = 950;
    play(R::GameEnd(end));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusEnded);
    EXPECT_EQ(logic()->getGameEndData().winners[0].count, 1);
    EXPECT_EQ(logic()->getGameEndData().winners[0].chairs[0], 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_layer->getGamePlayEnd()->getCatchPlayerChairId(0), 0);
    // The stack comes from the record's amount left for chair 0, 1100.
    EXPECT_EQ(logic()->getHand().stack[0], 1100);
}

TEST_F(TableScenes, DeskInfoBetweenHandsShowsTheSmallWaitingAnimation) {
    login(6, {{0, 1}, {1, 7}});
    m_layer->displayWaitNextHand(true);
    // With false the desk has no running hand, so the status is free; the looker's login above
    // passes true.
    feed(R::R_DESK_INFO, R::DeskInfo(false));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusFree);
    EXPECT_NE(m_layer->getChildByTag(DravoGameLayer::kTagSmallWaiting), nullptr);
    EXPECT_NE(deskInfo()->getChildByTag(CGameDeskInfo::kTagWaitNext), nullptr);  // the waiting text stays
    // The next hand takes it away.
    play(twoSeatStart());
    EXPECT_EQ(m_layer->getChildByTag(DravoGameLayer::kTagSmallWaiting), nullptr);
}

TEST_F(TableScenes, NoSmallWaitingAnimationInATournament) {
    // Type 1 is a tournament. It is set before the login, and the same desk info as in the test
    // above then brings no animation.
    GameData::getInstance()->setEnterGameType(1);
    login(6, {{0, 1}, {1, 7}});
    feed(R::R_DESK_INFO, R::DeskInfo(false));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusFree);
    EXPECT_EQ(m_layer->getChildByTag(DravoGameLayer::kTagSmallWaiting), nullptr);
}
