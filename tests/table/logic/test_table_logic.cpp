/*
 * Drives the table logic with server records and checks the state, the screen and the requests
 * that result. A record goes in through feed or play, changes the logic's state at once and may
 * queue display steps; settle is then awaited before the displayed end state is read. Tests
 * usually start with login, whose pairs are chair and user id, as {1, 7} puts user 7 on chair 1.
 * Besides whole hands, the cases cover rejected records, failure codes, leaving, buying in and the
 * keep-alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "lm/MenuItem.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayEnd.h"
#include "table/components/CGamePlayMenu.h"
#include "table/logic/CGameHeart.h"
#include "table/logic/CGamePlayExchange.h"
#include "table/logic/GameLoadingLayer.h"

namespace {

using Chips = peer::TableRecords::Chips;
using Flags = peer::TableRecords::Flags;

}  // namespace

// ---- receive guards ---------------------------------------------------------------

TEST_F(TableLogicFixture, RepliesWithoutALayerChangeNothing) {
    // Without a parent layer the login reply is counted as dropped, and the player limit keeps the
    // 9 it had before the reply.
    logic()->setParentLayer(nullptr);
    feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, 5, 10, 50000));
    EXPECT_EQ(logic()->getMaxPlayerNum(), 9);
    EXPECT_FALSE(msg()->getLoginSuccess());
    EXPECT_EQ(msg()->getDroppedCount(), 1);
}

TEST_F(TableLogicFixture, OneByteShortIsDroppedAndReadsNothing) {
    // Cutting one byte off an otherwise valid record must reject it as a whole, with no field
    // taken over from the part that did arrive.
    feed(R::R_LOGIN_SUCCESS, cut(R::MyGameInfo(1, "me", 0, 5, 10, 50000), 1));
    EXPECT_EQ(logic()->getMaxPlayerNum(), 9);
    EXPECT_FALSE(msg()->getLoginSuccess());
    login(6, {{0, 1}, {2, 7}});
    // The count is taken after the good login, so the check below measures the cut start record
    // alone.
    const int dropped = msg()->getDroppedCount();
    Chips bets{}, stacks{};
    Flags ops{}, in{};
    in[0] = in[2] = 1;
    play(cut(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 150, 100, 50), 1));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusFree);
    EXPECT_EQ(msg()->getDroppedCount(), dropped + 1);
    EXPECT_TRUE(queue()->isIdle());
}

TEST_F(TableLogicFixture, RepliesAfterTheLeaveRequestAreIgnored) {
    login(6, {{0, 1}, {3, 9}});
    ASSERT_TRUE(msg()->getLoginSuccess());
    EXPECT_TRUE(msg()->sendLeftMsg());
    // The second call returns false and sends nothing, which is why one 4007 request is counted at
    // the end.
    EXPECT_FALSE(msg()->sendLeftMsg());
    // User 12 would take chair 4 if this record were still handled.
    feed(R::R_USER_ENTER, R::UserBaseInfo(12, "late", 0, 1, 4, R::STATUS_SIT));
    EXPECT_FALSE(logic()->isUserOnDesk(12));
    EXPECT_EQ(sent(4007), 1u);
}

TEST_F(TableLogicFixture, EmptyKeepAliveAnswersAreAccepted) {
    login(6, {{0, 1}});
    CGameHeart* heart = m_layer->getGameHeart();
    ASSERT_NE(heart, nullptr);
    lm::TestKit::advance(5.f);
    // Five seconds without an answer must lower the count first; otherwise the refill to
    // kReceiveCount below would prove nothing.
    EXPECT_LT(heart->getReceiveCount(), CGameHeart::kReceiveCount);
    feed(R::R_HEART, Bytes());
    EXPECT_EQ(heart->getReceiveCount(), CGameHeart::kReceiveCount);
}

TEST_F(TableLogicFixture, UnknownAndUnhandledSubIdsChangeNothing) {
    login(6, {{0, 1}, {1, 5}});
    const int dropped = msg()->getDroppedCount();
    for (int sub : {11, 30}) {
        Bytes b(40, 0);
        // Byte 4 holds the sub id of a game record; the other 39 bytes stay zero.
        b[4] = static_cast<uint8_t>(sub);
        play(b);
    }
    feed(102, Bytes(8, 1));
    feed(4016, Bytes(8, 1));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusFree);
    EXPECT_TRUE(queue()->isIdle());
    // Two sub ids and two message ids were sent, and each of the four adds one to the dropped
    // count.
    EXPECT_EQ(msg()->getDroppedCount(), dropped + 4);
}

TEST_F(TableLogicFixture, ServerTextsAreShownAsTheyStandNeverAsAFormat) {
    // The text starts after four leading bytes, so its length follows from the record size.
    Bytes b(4, 0);
    b[0] = 1;
    // Used as a format string, these characters would read arguments that do not exist; prompt and
    // dialog must show them unchanged.
    const std::string text = "%s%n%d elsewhere";
    b.insert(b.end(), text.begin(), text.end());  // no terminating zero: bounded by the record
    feed(109, b);
    EXPECT_EQ(logic()->getLastPrompt(), text);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getText(), text);
}

// ---- the session-key switch ---------------------------------------------------------

TEST(TableKeySwitch, FirstLoginFinishedAsksOnceForTheSessionKey) {
    // Builds a login-finished body in which just one byte differs between cases, so the outcome
    // depends on that byte, the command and the armed flag.
    auto reply = [](unsigned command, uint8_t byte16) {
        peer::Bytes d = peer::TableRecords::LoginFinished(101, 0, byte16);
        return new CCProtocol(CCProtocol::kBinary, 1, command, reinterpret_cast<const char*>(d.data()),
                              static_cast<unsigned>(d.size()));
    };
    std::atomic<bool> armed{true};
    std::string key;
    CCProtocol* other = reply(3003, 1);
    // A reply with another command returns false and leaves the switch armed, even though its byte
    // is 1.
    EXPECT_FALSE(DravoGameMsg::sessionKeySwitch(*other, "session", armed, key));
    EXPECT_TRUE(armed.load());
    CCProtocol* first = reply(3005, 1);
    EXPECT_TRUE(DravoGameMsg::sessionKeySwitch(*first, "session", armed, key));
    EXPECT_EQ(key, "session");
    key.clear();
    // The same reply that switched before now returns false and leaves the cleared key empty,
    // because the first success disarmed the switch.
    EXPECT_FALSE(DravoGameMsg::sessionKeySwitch(*first, "session", armed, key));
    EXPECT_TRUE(key.empty());
    std::atomic<bool> armedOff{true};
    CCProtocol* off = reply(3005, 0);
    // A 3005 reply with byte 0 asks for no key but still uses up the arming, so the following
    // reply with byte 1 comes too late.
    EXPECT_FALSE(DravoGameMsg::sessionKeySwitch(*off, "session", armedOff, key));
    EXPECT_FALSE(DravoGameMsg::sessionKeySwitch(*first, "session", armedOff, key));  // first login only
    // The replies are made with new and released here once each, after their last use.
    other->release();
    first->release();
    off->release();
}

// ---- failure codes to texts and dialogs ---------------------------------------------------

namespace {

// How the failure appears: kPlain has one button and confirming keeps the table, kClosing has one
// button and confirming leaves, kCharge has two buttons and confirming does not leave.
enum Shown { kPlain, kClosing, kCharge };
struct FailCase {
    // Becomes part of the generated test name, so it must be unique in the list and consist of
    // letters, digits and underscores.
    const char* name;
    uint32_t reply;
    int32_t code;
    // Whether the player came by following a friend; it can change the text for the same code, and
    // even the dialog: conn_7 offers a charge, conn_7_follow closes.
    bool follow;
    const char* text;
    Shown shown;
};

FailCase F(const char* name, uint32_t reply, int32_t code, bool follow, const char* text, Shown shown) {
    return FailCase{name, reply, code, follow, text, shown};
}

// Joins the table fixture with the parameter interface, so every case runs on its own freshly set
// up table.
class TableFailCodes : public TableLogicFixture, public ::testing::WithParamInterface<FailCase> {};

}  // namespace

TEST_P(TableFailCodes, CodeGivesTextAndDialog) {
    const FailCase& c = GetParam();
    // Set before loginGame so that the flag is in place for the login attempt whose failure is fed
    // next.
    GameData::getInstance()->setFollowFriend(c.follow);
    logic()->loginGame();
    feed(c.reply, R::Code(c.code));
    EXPECT_EQ(logic()->getLastPrompt(), c.text);
    GameDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getText(), c.text);
    EXPECT_EQ(d->getButtonCount(), c.shown == kCharge ? 2 : 1);
    // The loading overlay must be gone after a failed login or connection; for sit-down failures
    // (3501) its state is left unchecked.
    if (c.reply != 3501) {
        EXPECT_FALSE(m_layer->isLoadingShown());
    }
    // Pressing confirm is the last step, since it may start the exit that tells a closing dialog
    // from the others.
    ASSERT_TRUE(d->press(GameDialog::kTagConfirm));
    EXPECT_EQ(m_layer->isExiting(), c.shown == kClosing);
}

// The same code can differ by reply: 106 offers a charge after 3004 but gives a plain dialog after
// 3501, while 110 closes the table after both. Codes without a text of their own mostly show the
// number, as 42 gives "game_login_fail(42)"; conn_other_follow shows a text without it.
INSTANTIATE_TEST_SUITE_P(
    Codes, TableFailCodes,
    ::testing::Values(F("login_100", 3004, 100, false, "game_network_account_not_found_tip1", kClosing),
                      F("login_100_follow", 3004, 100, true, "game_network_friend_out_tip", kClosing),
                      F("login_103", 3004, 103, false, "game_network_tracking_fail_tip", kClosing),
                      F("login_106", 3004, 106, false, "game_slot_buy_gold_tip", kCharge),
                      F("login_110", 3004, 110, true, "game_network_bind_room_tip", kClosing),
                      F("login_111", 3004, 111, false, "game_network_fail_tip", kClosing),
                      F("login_other", 3004, 42, false, "game_login_fail(42)", kClosing),
                      F("login_other_follow", 3004, 42, true, "game_network_tracking_fail_tip(42)", kClosing),
                      F("sit_100", 3501, 100, false, "game_network_account_overdue_tip", kPlain),
                      F("sit_103", 3501, 103, false, "game_network_tracking_fail_tip", kPlain),
                      F("sit_106", 3501, 106, false, "game_slot_buy_gold_tip", kPlain),
                      F("sit_110", 3501, 110, false, "game_network_bind_room_tip", kClosing),
                      F("sit_111", 3501, 111, false, "game_network_fail_tip", kPlain),
                      F("sit_other", 3501, 9, false, "game_sit_down_fail(9)", kPlain),
                      F("conn_1", 101, 1, false, "game_network_fail_tip", kClosing),
                      F("conn_2", 101, 2, true, "game_network_room_closed_tip", kClosing),
                      F("conn_3", 101, 3, false, "game_timeout_tips", kClosing),
                      F("conn_4", 101, 4, false, "game_network_account_not_found_tip", kClosing),
                      F("conn_4_follow", 101, 4, true, "game_network_friend_out_tip", kClosing),
                      F("conn_5", 101, 5, false, "game_network_bind_room_tip", kClosing),
                      F("conn_7", 101, 7, false, "game_slot_buy_gold_tip", kCharge),
                      F("conn_7_follow", 101, 7, true, "game_network_tracking_fail_tip", kClosing),
                      F("conn_other", 101, 12, false, "game_network_connect_fial_tip(12)", kClosing),
                      F("conn_other_follow", 101, 12, true, "game_network_tracking_fail_tip", kClosing)),
    [](const ::testing::TestParamInfo<FailCase>& i) { return std::string(i.param.name); });

TEST_F(TableLogicFixture, FollowingAFriendCountsOnlyForTheFirstLogin) {
    GameData::getInstance()->setFollowFriend(true);
    logic()->loginGame();
    login(6, {{0, 1}});
    EXPECT_FALSE(logic()->getFirstLogin());
    logic()->loginGame();
    feed(3004, R::Code(100));
    // The follow flag was not reset by the test, yet code 100 now gives the text of login_100 and
    // not that of login_100_follow, because one login has already succeeded.
    EXPECT_EQ(logic()->getLastPrompt(), "game_network_account_not_found_tip1");
}

// ---- a hand fed record by record ------------------------------------------------------------

namespace {

// Stacks as they stand after the opening bets: chair 0 has 950 after putting in 50, chair 1 has
// 900 after 100, chair 2 still has 1000. Each seat therefore began with 1000.
struct Hand3 {
    Chips stacks{};
    Flags in{};
    Hand3() {
        stacks[0] = 950;
        stacks[1] = 900;
        stacks[2] = 1000;
        in[0] = in[1] = in[2] = 1;
    }
};

}  // namespace

TEST_F(TableLogicFixture, ThreePlayersToTheShowdownConserveChipsAndEndIdle) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    ASSERT_TRUE(logic()->isMeOnDesk());
    EXPECT_EQ(logic()->getViewIdByChairId(0), 0);
    EXPECT_FALSE(m_layer->isLoadingShown());
    Hand3 h;
    Chips bets{};
    bets[0] = 50;
    bets[1] = 100;
    Flags ops{};
    play(R::GameStart(2, ops, {card(3, 1), card(2, 1)}, bets, h.stacks, h.in, 150, 100, 50));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusPlaying);
    EXPECT_TRUE(logic()->isMeInGame());
    // The last three numbers for chair 2 begin with its stack of 1000 and the 100 it needs to
    // call; for chair 0 below they are 950 and 50, for chair 1 they are 900 and 0.
    play(R::UserStartOP(1, 2, OP_GIVEUP | OP_FOLLOW | OP_ADD | OP_ALLIN, 1000, 100, 100));
    // The result gives the seat's bet this round, the stack left and the chips just added. Chair 0
    // later adds 50 to its 50, so it reports 100, 900 and 50.
    play(R::UserOPResult(2, OP_FOLLOW, 100, 900, 100));
    play(R::UserStartOP(1, 0, OP_GIVEUP | OP_FOLLOW | OP_ADD | OP_ALLIN, 950, 50, 100));
    EXPECT_TRUE(logic()->isMyTurn());
    play(R::UserOPResult(0, OP_FOLLOW, 100, 900, 50));
    EXPECT_FALSE(logic()->isMyTurn());
    play(R::UserStartOP(1, 1, OP_GIVEUP | OP_PASS | OP_ADD | OP_ALLIN, 900, 0, 100));
    play(R::UserOPResult(1, OP_PASS, 100, 900, 0));
    // Gives the chip display time to catch up, and must come before TurnEnd, after which the bets
    // in front of the seats go to zero.
    lm::TestKit::advance(1.5f);
    // Every plate shows its seat's bet.
    CGamePlayerManage* seats = m_layer->getGamePlayerManage();
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(seats->getXZChipByChairId(c)->getGold(), logic()->getHand().roundBet[c]) << c;
        EXPECT_EQ(logic()->getHand().roundBet[c], 100);
    }
    // Three bets of 100 make the 300 that the following TurnEnd records name as the pot.
    EXPECT_EQ(logic()->getHand().potTotal, 300);
    play(R::TurnEnd({300}));
    const std::array<uint8_t, 5> board{card(3, 13), card(2, 13), card(1, 5), card(0, 9), card(1, 2)};
    // All five cards are passed each time; the second argument, 3, then 4, then 5, says how many
    // are open in that round.
    play(R::NewTurn(2, 3, board));
    play(R::TurnEnd({300}));
    play(R::NewTurn(3, 4, board));
    play(R::TurnEnd({300}));
    play(R::NewTurn(4, 5, board));
    // The board, pot and bet displays are read once the queue has come to rest, since three rounds
    // were fed without waiting in between.
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_layer->getGameDeskPoker()->getOpenedPokerNum(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m_layer->getGameDeskPoker()->getPokerData(i), board[i]);
    EXPECT_EQ(m_layer->getGamePlayChizi()->getTotalDiChi(), 300);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(seats->getXZChipByChairId(c)->getGold(), 0);

    R::End end;
    end.kind = 2;
    end.pots = {300};
    // One list of winning chairs per pot: chair 0 alone takes the single pot of 300, which lifts
    // its stack from 900 to 1200.
    end.winners = {{0}};
    end.handType[0] = 8;
    end.handType[1] = 2;
    end.handType[2] = 1;
    end.cards[0] = {card(3, 1), card(2, 1)};
    end.cards[1] = {card(0, 3), card(0, 4)};
    end.cards[2] = {card(1, 10), card(1, 11)};
    end.win[0] = 300;
    end.left = {1200, 900, 900};
    play(R::GameEnd(end));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusEnded);
    ASSERT_TRUE(settle());
    // The last step run must be the wait for the next hand; any other would mean the queue stopped
    // halfway through the ending.
    EXPECT_EQ(queue()->getHistory().back(), PROCESS_NEXT_WAIT);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(seats->getPlayerByChairId(c)->getHandChip(), end.left[c]);
        EXPECT_EQ(logic()->getHand().stack[c], end.left[c]);
    }
    // Chips conserved: what left the stacks is what the winner took.
    long long before = 950 + 50 + 900 + 100 + 1000, after = 0;
    // The stacks left are 1200 + 900 + 900 = 3000, equal to the three starting stacks of 1000.
    for (int c = 0; c < 3; ++c) after += end.left[c];
    EXPECT_EQ(before, after);
}

TEST_F(TableLogicFixture, HandEndWhileAnimationsRunNeverStallsTheNextHand) {
    login(6, {{0, 1}, {1, 7}});
    Chips bets{}, stacks{};
    Flags ops{}, in{};
    in[0] = in[1] = 1;
    stacks[0] = stacks[1] = 1000;
    play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
    // Everything arrives at once, out of the animations' pace.
    play(R::UserOPResult(1, OP_GIVEUP, 0, 1000, 0));
    play(R::TurnEnd({150}));
    R::End end;
    end.kind = 1;
    end.pots = {150};
    end.winners = {{0}};
    end.win[0] = 150;
    end.left = {1100, 900};
    play(R::GameEnd(end));
    // The next hand starts before settle has been called for the first one, so its start must be
    // taken while steps of the finished hand may still be waiting.
    play(R::GameStart(1, ops, {card(0, 5), card(0, 6)}, bets, stacks, in, 0, 100, 50));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusPlaying);
    ASSERT_TRUE(settle());
    // Both starts have to be counted; a value of 1 would mean that the second was lost behind the
    // first hand's ending.
    EXPECT_EQ(logic()->getHand().handNumber, 2);
}

TEST_F(TableLogicFixture, HandEndKindDecidesTheShowdownAlikeForQueueAndDisplay) {
    // Only a kind of 2 or more is a showdown; 1 and anything below it is not.
    struct Case {
        int kind;
        bool showdown;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        // Rebuilds the table for every kind, so the history searched below holds no steps from the
        // previous case. The framework's own TearDown then closes the last table.
        TearDown();
        SetUp();
        startTwoSeatHand();
        ASSERT_TRUE(settle()) << c.kind;
        R::End end;
        end.kind = static_cast<uint8_t>(c.kind);
        end.pots = {150};
        end.winners = {{0}};
        end.handType[0] = 2;
        end.cards[0] = {card(3, 1), card(2, 1)};
        end.cards[1] = {card(0, 3), card(0, 4)};
        end.win[0] = 150;
        end.left = {1100, 900};
        play(R::GameEnd(end));
        ASSERT_TRUE(settle()) << c.kind;
        const std::vector<GameProcessStep>& h = queue()->getHistory();
        // Looks for a step anywhere in the history, so the checks say whether it ran and not when.
        auto ran = [&h](GameProcessStep s) { return std::find(h.begin(), h.end(), s) != h.end(); };
        EXPECT_EQ(ran(PROCESS_SHOW_CARDS), c.showdown) << c.kind;
        EXPECT_EQ(ran(PROCESS_END_SHOWDOWN), c.showdown) << c.kind;
        EXPECT_EQ(ran(PROCESS_END_NO_SHOWDOWN), !c.showdown) << c.kind;
        CGamePlayEnd* shown = m_layer->getGamePlayEnd();
        ASSERT_NE(shown, nullptr);
        // Display and queue must agree: a showdown has a first winner to show and no banner, any
        // other ending has the banner and no such winner.
        EXPECT_EQ(shown->getFirstWinPlayer(0) != nullptr, c.showdown) << c.kind;
        EXPECT_EQ(shown->getChildByTag(CGamePlayEnd::kTagWonBanner) != nullptr, !c.showdown) << c.kind;
    }
}

TEST_F(TableLogicFixture, LateJoinShowsTheRunningHandAndWaitsForTheNext) {
    feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, 6, 10, 50000));
    feed(R::R_USER_ENTER, R::UserBaseInfo(7, "a", 0, 1, 1, R::STATUS_PLAY));
    feed(R::R_USER_ENTER, R::UserBaseInfo(8, "b", 0, 1, 3, R::STATUS_PLAY));
    // The player's own status is looking on, so although the record names chair 0 the logic must
    // not count the player as seated.
    feed(R::R_USER_ENTER, R::UserBaseInfo(1, "me", 0, 1, 0, R::STATUS_LOOK_ON));
    feed(R::R_DESK_INFO, R::DeskInfo(true));
    feed(R::R_LOGIN_FINISHED, R::LoginFinished(101, 0, 1));
    EXPECT_FALSE(logic()->isMeOnDesk());
    Flags in{}, ops{};
    in[1] = in[3] = 1;
    Chips bets{}, stacks{};
    stacks[1] = 800;
    stacks[3] = 700;
    // The snapshot puts chairs 1 and 3 in a hand with a pot of 400 and three open cards; the
    // player's own two cards are 0.
    play(R::SceneGame(50, 100, in, bets, stacks, {400}, 1, {0, 0}, 3, {card(3, 13), card(2, 13), card(1, 5)}, ops));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusPlaying);
    EXPECT_FALSE(logic()->isMeInGame());
    EXPECT_EQ(logic()->getHand().boardCount, 3);
    EXPECT_EQ(m_layer->getGameDeskPoker()->getOpenedPokerNum(), 3);
    EXPECT_EQ(m_layer->getGamePlayChizi()->getTotalDiChi(), 400);
    // The board and pot were already right without a settle, so the snapshot is shown directly and
    // not replayed through queued steps.
    EXPECT_TRUE(queue()->isIdle());
}

TEST_F(TableLogicFixture, UserLeavingMidHandFreesTheSeat) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    EXPECT_TRUE(logic()->isUserOnDesk(8));
    feed(R::R_USER_STATUS, R::UserStatus(8, 2, R::STATUS_LEFT));
    EXPECT_FALSE(logic()->isUserOnDesk(8));
    EXPECT_EQ(logic()->getDeskUserInfo(8), nullptr);
    // User 7 must keep chair 1 when the user on chair 2 leaves.
    EXPECT_EQ(logic()->getChairIdByUserId(7), 1);
}

// ---- leaving ------------------------------------------------------------------------------------

TEST_F(TableLogicFixture, LeavingTwiceSendsOneLeaveRequest) {
    login(6, {{0, 1}});
    m_layer->exitGame();
    // The back key during the exit must neither cancel it nor send another request; the loading
    // overlay stays up.
    m_layer->keyBackClicked();
    m_layer->exitGame();
    EXPECT_EQ(sent(4007), 1u);
    EXPECT_TRUE(m_layer->isLoadingShown());
    EXPECT_TRUE(msg()->isLeftSent());
}

TEST_F(TableLogicFixture, BackKeyAsksBeforeLeaving) {
    login(6, {{0, 1}});
    m_layer->keyBackClicked();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getButtonCount(), 2);
    // With the question open, the back key acts on the dialog and counts as a refusal, so no 4007
    // request goes out.
    m_layer->keyBackClicked();  // closes the question
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(m_layer->isExiting());
    EXPECT_EQ(sent(4007), 0u);
}

TEST_F(TableLogicFixture, BuyInStaysInsideTheRoomRangeAndSendsTopUp) {
    login(6, {{0, 1}});
    m_layer->setBuyInRange(1000, 20000);
    m_layer->displayPlayExchange();
    auto* e = dynamic_cast<CGamePlayExchange*>(m_layer->getChildByTag(CGamePlayExchange::kTag));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(m_layer->getLayerStack().size(), 1u);
    // 5 lies below the range and is raised to its lower end, 1000; the huge value below must end
    // at 20000 or less.
    e->setAmount(5);
    EXPECT_EQ(e->getAmount(), 1000);
    e->setAmount(1 << 30);
    EXPECT_LE(e->getAmount(), 20000);
    e->toggleAutoTopUp();
    ASSERT_TRUE(e->confirm());
    ASSERT_EQ(sent(4085), 1u);
    const TableRequest& r = logic()->getSentRequests().back();
    // The size is asserted first, so that reading byte 45 stays inside the record. That byte
    // carries the auto top-up choice and is 1 after the toggle.
    ASSERT_EQ(r.data.size(), 50u);
    EXPECT_EQ(r.data[45], 1);
    EXPECT_TRUE(m_layer->getLayerStack().empty());
    EXPECT_EQ(m_layer->getChildByTag(CGamePlayExchange::kTag), nullptr);
}

TEST_F(TableLogicFixture, DeskMenuBackButtonAsksThenLeavesOnce) {
    login(6, {{0, 1}});
    CGameDeskMenu* deskMenu = m_layer->getGameDeskMenu();
    ASSERT_NE(deskMenu, nullptr);
    // Goes through a real tap on the button, and the short advance then lets the question appear
    // before it is read.
    ASSERT_TRUE(lm::TestKit::tapNode(deskMenu->getButton(CGameDeskMenu::kBack)));
    lm::TestKit::advance(0.05f);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_EQ(dialog()->getButtonCount(), 2);
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    m_layer->keyBackClicked();  // the back key while leaving
    EXPECT_TRUE(m_layer->isExiting());
    EXPECT_EQ(sent(4007), 1u);
}

TEST_F(TableLogicFixture, KeepAliveWithoutAnswersClosesTheTableAt61s) {
    login(6, {{0, 1}});
    CGameHeart* heart = m_layer->getGameHeart();
    ASSERT_TRUE(heart && heart->isTicking());
    // The two advances straddle the limit: 59.9 s must still be quiet, and 59.9 + 1.2 = 61.1 s is
    // just past the 61 s at which the dialog is due.
    lm::TestKit::advance(59.9f);
    EXPECT_EQ(dialog(), nullptr) << "no dialog at 60 s";
    lm::TestKit::advance(1.2f);
    ASSERT_NE(dialog(), nullptr) << "the closing dialog at 61 s";
    EXPECT_EQ(dialog()->getText(), "game_network_fail_tip");
    // The keep-alive stops ticking once the dialog is up, although the table is left only when the
    // player confirms.
    EXPECT_FALSE(heart->isTicking());
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    EXPECT_TRUE(m_layer->isExiting());
}

TEST_F(TableLogicFixture, BoardCardsGivenWithTheStartReachTheBoard) {
    login(6, {{0, 1}, {1, 7}});
    Bytes start = twoSeatStart();
    ASSERT_GE(start.size(), 122u);
    const uint8_t preset[4] = {3, card(0, 2), card(1, 3), card(2, 4)};  // the count, then the cards
    // Overwrites bytes 116 to 119, which the size check above keeps inside the record: the count
    // 3, then one byte for each card.
    std::copy(preset, preset + 4, start.begin() + 116);
    play(start);
    // The logic knows the three cards as soon as the record is handled; the displayed board is
    // read after settling.
    EXPECT_EQ(logic()->getHand().boardCount, 3);
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_layer->getGameDeskPoker()->getOpenedPokerNum(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_layer->getGameDeskPoker()->getPokerData(i), preset[1 + i]);
}

TEST_F(TableLogicFixture, ArbitraryBytesForEveryReplyNeverCrash) {
    login(6, {{0, 1}, {1, 7}, {4, 9}});
    // The fixed seed makes each run feed the same bytes, so a crash can be repeated. Unsigned
    // arithmetic wraps, which the generator relies on.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    // Runs from an empty body to 700 bytes, so handlers meet records that are too short as well as
    // long ones filled with nonsense.
    const size_t sizes[] = {0, 1, 4, 8, 9, 13, 17, 27, 45, 57, 65, 122, 142, 197, 646, 700};
    for (int round = 0; round < 3; ++round) {
        for (int32_t id : DravoGameMsg::CommonGameMsg) {
            for (size_t n : sizes) {
                Bytes b(n);
                for (uint8_t& x : b) x = static_cast<uint8_t>(next());
                // With random bytes most game records would carry an unknown sub id, so a listed
                // one is written to byte 4 and the next three bytes are cleared. The check for 8
                // bytes keeps these writes in bounds.
                if (id == 4003 && n >= 8) {
                    const int32_t subs[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21};
                    b[4] = static_cast<uint8_t>(subs[next() % 12]);
                    b[5] = b[6] = b[7] = 0;
                }
                if (id == 109 || id == 110 || id == 5403) continue;  // these end or leave the table
                feed(static_cast<uint32_t>(id), b);
            }
        }
        // Lets display work started by the random records run between rounds, so a crash that
        // shows up only in later frames is caught as well.
        lm::TestKit::advance(2.f);
    }
    // Not crashing is not enough: the display queue must also come to rest after all three rounds.
    EXPECT_TRUE(settle(60.f));
}
