/*
 * Feeds hand-built server replies to the table logic and checks what the layer, its dialogs and
 * the outgoing requests make of them. The first tests play one hand to a chosen point and remove
 * the layer while the process queue is still busy, then run the clock on to flush out late
 * callbacks. The others each take one rule, such as a total at the top of its range or a leave
 * request that must go out before the table ends. Singletons such as GameData, UserData and
 * Settings carry state between the steps, so a test sets what it depends on before the reply that
 * reads it.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "app/EventController.h"
#include "core/Settings.h"
#include "lm/ReleasePool.h"
#include "state/NormalRoomInfo.h"
#include "state/UserData.h"
#include "table/components/CGameDeskInfo.h"
#include "table/logic/CGamePlayExchange.h"

// The table layer closing while the hand's animations run: nothing is left
// behind that reaches the freed layer (run under the address sanitizer).
namespace {

class TableClose : public TableLogicFixture {
protected:
    // A three-handed hand fed up to the point `upTo` names.
    void playTo(const std::string& upTo) {
        login(6, {{0, 1}, {1, 7}, {2, 8}});
        Chips bets{}, stacks{};
        Flags ops{}, in{};
        in[0] = in[1] = in[2] = 1;
        // Stacks are given after the blinds: 950 + 50, 900 + 100 and 1000 + 0 all make 1000, and
        // the two blinds are the 150 passed to GameStart.
        stacks[0] = 950;
        stacks[1] = 900;
        stacks[2] = 1000;
        bets[0] = 50;
        bets[1] = 100;
        play(R::GameStart(2, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 150, 100, 50));
        if (upTo == "deal") return;
        play(R::UserStartOP(1, 2, OP_GIVEUP | OP_FOLLOW | OP_ADD | OP_ALLIN, 1000, 100, 100));
        // The amounts are the seat's bet this round, its stack afterwards and what it just added.
        // Chair 2 adds a full 100; chair 0 below has 50 in already, so it adds 50 and also stands
        // at 100 bet and 900 left.
        play(R::UserOPResult(2, OP_FOLLOW, 100, 900, 100));
        play(R::UserStartOP(1, 0, OP_GIVEUP | OP_FOLLOW | OP_ADD | OP_ALLIN, 950, 50, 100));
        play(R::UserOPResult(0, OP_FOLLOW, 100, 900, 50));
        if (upTo == "chips") return;
        play(R::TurnEnd({300}));
        const std::array<uint8_t, 5> board{card(3, 13), card(2, 13), card(1, 5), card(0, 9), card(1, 2)};
        play(R::NewTurn(2, 3, board));
        if (upTo == "flop") return;
        R::End end;
        end.kind = 2;
        end.pots = {300};
        end.winners = {{0}};
        end.handType[0] = 8;
        end.cards[0] = {card(3, 1), card(2, 1)};
        end.cards[1] = {card(0, 3), card(0, 4)};
        end.cards[2] = {card(1, 10), card(1, 11)};
        end.win[0] = 300;
        // Every seat has put in 100 and holds 900, so the winner of the 300 pot ends at 1200.
        end.left = {1200, 900, 900};
        play(R::GameEnd(end));
    }
    // Removes the layer mid-animation and lets the clock run on.
    void closeAndRun(float after) {
        lm::TestKit::advance(after);
        // Proves that the close falls into a running animation; with an idle queue the rest would
        // pass without testing anything. A failed ASSERT returns from this helper only, so a test
        // should call it last.
        ASSERT_FALSE(queue()->isIdle());
        m_layer->removeFromParent();
        // The pointer is cleared before the pool is drained, since the layer may be freed there
        // and must not be touched through the fixture afterwards.
        m_layer = nullptr;
        // The pool can hold a removed node until it is drained. Draining here makes the layer
        // really go before the clock runs on, so a callback that still points at it shows up.
        lm::ReleasePool::instance().drain();
        EXPECT_EQ(logic()->getParentLayer(), nullptr);
        EXPECT_TRUE(queue()->isIdle());
        // 200 steps of 0.1 s are 20 s of table time, enough for delayed steps of the hand to come
        // due after the close.
        for (int i = 0; i < 200; ++i) lm::TestKit::advance(0.1f);
        // Replies after the close change nothing and reach no freed node.
        play(R::UserOPResult(1, OP_PASS, 100, 900, 0));
        EXPECT_TRUE(queue()->isIdle());
    }
};

}  // namespace

TEST_F(TableClose, WhileTheCardsAreDealt) {
    playTo("deal");
    closeAndRun(0.3f);
}

TEST_F(TableClose, WhileTheBetsFly) {
    playTo("chips");
    closeAndRun(0.2f);
}

// TurnEnd and NewTurn are played back to back, so the collect and the board cards are both queued
// when the layer goes.
TEST_F(TableClose, WhileTheBetsGoToThePotAndTheFlopTurns) {
    playTo("flop");
    closeAndRun(0.5f);
}

// "end" matches none of the early returns in playTo, so the whole hand is fed, up to GameEnd with
// kind 2.
TEST_F(TableClose, WhileTheShowdownPays) {
    playTo("end");
    closeAndRun(0.5f);
}

// Does not use closeAndRun, because here the exit's own timer is pending as well. The layer goes
// 0.1 s after exitGame, before that timer is due, and the 5 s that follow take the clock well past
// it.
TEST_F(TableClose, WhileLeavingWithTheExitStillTimed) {
    playTo("flop");
    m_layer->exitGame();
    ASSERT_TRUE(m_layer->isExiting());
    lm::TestKit::advance(0.1f);
    m_layer->removeFromParent();
    m_layer = nullptr;
    lm::ReleasePool::instance().drain();
    for (int i = 0; i < 50; ++i) lm::TestKit::advance(0.1f);
    EXPECT_EQ(logic()->getParentLayer(), nullptr);
}

// ---- amounts at the ends of their range -------------------------------------------------

TEST_F(TableLogicFixture, HugeAmountsFromTheServerAddUpWithoutOverflow) {
    login(6, {{0, 1}, {1, 7}});
    Chips bets{}, stacks{};
    Flags ops{}, in{};
    in[0] = in[1] = 1;
    stacks[0] = stacks[1] = 1000;
    // The starting pot and the two all-ins add up to 2147483632 + 2 * 2147483647 = 6442450926,
    // which needs a 64-bit total.
    play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0x7FFFFFF0, 100, 50));
    play(R::UserOPResult(1, OP_ALLIN, 0x7FFFFFFF, 0, 0x7FFFFFFF));
    play(R::UserOPResult(0, OP_ALLIN, 0x7FFFFFFF, 0, 0x7FFFFFFF));
    EXPECT_GT(logic()->getHand().potTotal, 0x7FFFFFFFLL);
    R::End end;
    end.kind = 2;
    end.pots = {0x7FFFFFFF};
    end.winners = {{0}};
    end.win[0] = 0x7FFFFFFF;
    end.left = {0x7FFFFFFF, 0};
    play(R::GameEnd(end));
    play(R::GameStart(1, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
    // The same win is fed a second time after a new start. Two wins of 2147483647 do not fit in 32
    // bits, so the day's total has to stop at the maximum instead of wrapping to a negative
    // number.
    play(R::GameEnd(end));
    EXPECT_EQ(Settings::getInstance()->getSlotTipDayWinGold(), 0x7FFFFFFF) << "held at the top";
    EXPECT_TRUE(settle(60.f));
}

// ---- logged in elsewhere ------------------------------------------------------------------

TEST_F(TableLogicFixture, LoggedInElsewhereLeavesForTheLoginScreen) {
    login(6, {{0, 1}});
    // Four leading bytes, then the text up to the end of the reply without a terminator, so its
    // length has to come from the size of the reply.
    Bytes b(4, 0);
    const std::string text = "signed in on another phone";
    b.insert(b.end(), text.begin(), text.end());
    feed(109, b);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getText(), text);
    EXPECT_EQ(dialog()->getButtonCount(), 1);
    // Cleared first, so that the true seen below can only have been set by the confirm and the
    // exit it starts.
    EventController::getInstance()->setReLogin(false);
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    EXPECT_TRUE(m_layer->isExiting());
    EXPECT_EQ(sent(4007), 1u);
    // The leave request goes out at the press, but the table ends on a timer; 0.6 s takes the
    // clock past it.
    lm::TestKit::advance(0.6f);
    EXPECT_TRUE(EventController::getInstance()->getReLogin());
    EXPECT_EQ(logic()->getParentLayer(), nullptr);
}

// ---- the buy-in ---------------------------------------------------------------------------

TEST_F(TableLogicFixture, BuyInOutOfReachOfTheGoldSendsNothing) {
    login(6, {{0, 1}});
    // 500 is under the lower limit of 1000, so no amount is both allowed and affordable: confirm
    // fails and the popup stays open.
    UserData::getInstance()->setGold(500);
    m_layer->setBuyInRange(1000, 20000);
    m_layer->displayPlayExchange();
    auto* e = dynamic_cast<CGamePlayExchange*>(m_layer->getChildByTag(CGamePlayExchange::kTag));
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->confirm());
    EXPECT_EQ(sent(4085), 0u);
    EXPECT_NE(m_layer->getChildByTag(CGamePlayExchange::kTag), nullptr);
    UserData::getInstance()->setGold(1500);
    // The popup was opened with 500 gold and is still the same one, so it is told of the new
    // amount before the second confirm.
    e->refreshGold();
    ASSERT_TRUE(e->confirm());
    ASSERT_EQ(sent(4085), 1u);
    const TableRequest& r = logic()->getSentRequests().back();
    ASSERT_EQ(r.data.size(), 50u);
    // The amount is the last four of the 50 bytes, low byte first: 1500 would be DC 05 00 00, or
    // 220 + 5 * 256. The upper bound checked below is the gold, not the range's 20000.
    const int32_t amount = r.data[46] | (r.data[47] << 8) | (r.data[48] << 16) | (r.data[49] << 24);
    EXPECT_GE(amount, 1000);
    EXPECT_LE(amount, 1500);
}

// ---- a second table visit -------------------------------------------------------------------

TEST_F(TableLogicFixture, ATournamentAfterANormalTableShowsItsStartBannerAtItsFirstHand) {
    login(6, {{0, 1}, {1, 7}});
    Chips bets{}, stacks{};
    Flags ops{}, in{};
    in[0] = in[1] = 1;
    stacks[0] = stacks[1] = 1000;
    play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
    EXPECT_EQ(logic()->getHand().handNumber, 1);
    constexpr int kTagMatchStart = 50;
    EXPECT_EQ(m_layer->getChildByTag(kTagMatchStart), nullptr);

    GameData::getInstance()->setEnterGameType(1);
    m_layer->enterTable();
    login(6, {{0, 1}, {1, 7}});
    play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
    // The count starts again at 1 for the second visit. Going on to 2 would mean that the
    // tournament's opening hand no longer counts as the first.
    EXPECT_EQ(logic()->getHand().handNumber, 1);
    EXPECT_NE(m_layer->getChildByTag(kTagMatchStart), nullptr);
}

// ---- a cup won during the hand --------------------------------------------------------------

TEST_F(TableLogicFixture, ACupWonShowsAtTheHandsEndAndClosesAtTheNextStart) {
    login(6, {{0, 1}, {1, 7}});
    // Writes just the low byte of each id into a zeroed record, so ids passed here must stay below
    // 256.
    auto cup = [](int32_t userId, int32_t cupId) {
        Bytes b(24, 0);
        b[0] = static_cast<uint8_t>(userId);
        b[4] = static_cast<uint8_t>(cupId);
        b[8] = 2;
        b[16] = 100;
        return b;
    };
    constexpr int kTagCupAward = 45;
    Chips bets{}, stacks{};
    Flags ops{}, in{};
    in[0] = in[1] = 1;
    stacks[0] = stacks[1] = 1000;
    R::End end;
    end.kind = 1;
    end.pots = {150};
    end.winners = {{0}};
    end.win[0] = 150;
    end.left = {1100, 900};
    // Ids 0 and 28 must show no award, 5 must. The 5 has to come last: the checks after the loop
    // expect it to be the cup kept, and its award to be on screen for the next start to close.
    for (int32_t cupId : {0, 28, 5}) {
        play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 150, 100, 50));
        EXPECT_EQ(m_layer->getChildByTag(kTagCupAward), nullptr);
        feed(5000, cup(7, 3));  // someone else's: not kept
        feed(5000, cup(1, cupId));
        play(R::UserOPResult(1, OP_GIVEUP, 0, 900, 0));
        play(R::TurnEnd({150}));
        play(R::GameEnd(end));
        ASSERT_TRUE(settle());
        EXPECT_EQ(m_layer->getChildByTag(kTagCupAward) != nullptr, cupId == 5) << cupId;
    }
    EXPECT_EQ(logic()->getCupData().cupId, 5);
    play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 150, 100, 50));
    EXPECT_EQ(m_layer->getChildByTag(kTagCupAward), nullptr);
}

TEST_F(TableLogicFixture, TheHandsEndClosesThePropPopups) {
    startTwoSeatHand(150);
    m_layer->displayGameDJHPLayer();
    m_layer->displayGameDJZBLayer();
    ASSERT_NE(m_layer->getChildByTag(80), nullptr);
    // A stack of two confirms that both popups are open. After GameEnd the tags and the stack are
    // checked before settle, so the closing may not wait for the hand's animations.
    ASSERT_EQ(m_layer->getLayerStack().size(), 2u);
    R::End end;
    end.kind = 1;
    end.pots = {150};
    end.winners = {{0}};
    end.win[0] = 150;
    end.left = {1100, 900};
    play(R::GameEnd(end));
    EXPECT_EQ(m_layer->getChildByTag(80), nullptr);
    EXPECT_EQ(m_layer->getChildByTag(83), nullptr);
    EXPECT_TRUE(m_layer->getLayerStack().empty());
    EXPECT_TRUE(settle());
}

// ---- another table in the same room ---------------------------------------------------------

TEST_F(TableLogicFixture, ChangingDeskShowsTheRoomsBlindsOrTheWaitText) {
    NormalRoomInfo* room = new NormalRoomInfo();
    room->setGameId(101);
    room->setXm(25);
    room->setDm(50);
    room->setSg(1000);
    room->setMg(20000);
    GameData::getInstance()->addNormalRoom(room);
    room->release();
    login(6, {{0, 1}});
    CGameDeskInfo* info = m_layer->getGameDeskInfo();
    ASSERT_NE(info, nullptr);
    feed(4061, Bytes());
    EXPECT_FALSE(logic()->isMeOnDesk());
    // Zeroes the blinds shown, so that the 25 and 50 read next must come from the room's entry
    // through reply 4062.
    info->setNormalInfo(6, 0, 0);
    feed(4062, Bytes());
    EXPECT_EQ(info->getMinMZGold(), 25);
    EXPECT_EQ(info->getMaxMZGold(), 50);
    feed(4002, R::DeskInfo(true));  // a hand runs there without me
    // Zeroed again. This time the 0 has to survive 4062, because with a hand running the desk
    // shows the wait text instead of the blinds.
    info->setNormalInfo(6, 0, 0);
    feed(4062, Bytes());
    EXPECT_EQ(info->getMinMZGold(), 0);
}

// ---- a connection error in a tournament ---------------------------------------------------------

TEST_F(TableLogicFixture, ConnectionErrorOneTellsTheTournamentEndedOnlyAfterItsRankingSaidSo) {
    GameData::getInstance()->setEnterGameType(1);
    m_layer->enterTable();
    login(6, {{0, 1}, {1, 7}});
    feed(101, R::Code(1));
    EXPECT_EQ(logic()->getLastPrompt(), "game_network_fail_tip");
    Bytes sort(144, 0);
    sort[4] = 9;   // sub id
    sort[93] = 1;  // the tournament is over
    play(sort);
    // The same error code as before, so the different prompt can only come from the ranking
    // remembered in between.
    feed(101, R::Code(1));
    EXPECT_EQ(logic()->getLastPrompt(), "game_network_match_end_tip");
    m_layer->enterTable();  // the next visit starts without that ranking
    feed(101, R::Code(1));
    EXPECT_EQ(logic()->getLastPrompt(), "game_network_fail_tip");
}

// ---- a long session ---------------------------------------------------------------------------

TEST_F(TableLogicFixture, TheListOfSentRequestsStaysBounded) {
    login(6, {{0, 1}});
    const std::string key = GameData::getInstance()->getLoginReplyBlock().getSessionKey();
    // Five times the limit forces old entries out; the last one must still be the chat request, so
    // it is the oldest that go.
    for (size_t i = 0; i < 5 * DravoGameLogic::kSentKept; ++i)
        logic()->sendRequest(DravoGameMsg::sendGameChatEmojAndMsgIndex(key, 1));
    EXPECT_LE(logic()->getSentRequests().size(), DravoGameLogic::kSentKept);
    EXPECT_EQ(logic()->getSentRequests().back().command, 4009u);
}

// ---- a running tournament elsewhere (110) -------------------------------------------------------

TEST_F(TableLogicFixture, GoingBackToARunningTournamentLeavesFirstThenEntersIt) {
    login(6, {{0, 1}});
    Bytes other(44, 0);
    other[0] = 1;   // a running tournament
    other[8] = 77;  // its id
    feed(110, other);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getButtonCount(), 2);
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    EXPECT_EQ(sent(4007), 1u);
    EXPECT_TRUE(m_layer->isExiting());
    EXPECT_TRUE(m_layer->isLoadingShown()) << "the leave request has time to go out first";
    // The target is not switched at the press. If it were, the table being left would already
    // carry the new tournament's id while its leave request is still pending.
    EXPECT_NE(GameData::getInstance()->getEnterGameID(), 77);
    lm::TestKit::advance(0.6f);
    EXPECT_EQ(GameData::getInstance()->getEnterGameType(), 1);
    EXPECT_EQ(GameData::getInstance()->getEnterGameID(), 77);
}
