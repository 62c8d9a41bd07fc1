/*
 * Sends replies to the hall as raw bytes and checks what each changes in the logic, the chat, the
 * dialogs or the calls made on the layer. The main test takes a table with one case per registered
 * reply id and runs it at full size, one byte too short and empty, each time in a fresh session.
 * The tests after it cover what the table cannot: texts without a closing zero, records for other
 * users, the less common branches of the handlers and the dialogs that leave the hall. The effects
 * are functions evaluated after the feeding, so they see the state at that moment.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HallFixture.h"
#include "app/EventController.h"
#include "hall/logic/WrcChatDataMgr.h"
#include "hall/logic/WrcHistoryData.h"
#include "hall/logic/WrcUserListData.h"
#include "hall/wire/MSG_WRJH_VoiceChat.h"
#include "net/SocketWrapper.h"

namespace {

class WrcReplies : public HallFixture {
protected:
    // One reply with its data and a question about the result. The effect must be false in the
    // prepared session and true after the reply, because the short and the empty record are judged
    // by its absence.
    struct Case {
        uint32_t id;
        Bytes full;
        size_t least;                  // 0: a reply without a record
        std::function<bool()> effect;  // null: nothing to see but that it was handled
        std::function<void()> before;  // set-up after the login, if any
    };

    // Not static, because many effects capture this. They read m_layer when they are called and so
    // keep working after newLayer() has replaced the layer.
    std::vector<Case> cases() {
        const Areas mine{1000, 0, 0, 0, 0, 0, 0};
        Bytes users = R::User(5, "ann", 0, 1, 900);
        const Bytes second = R::User(6, "bob", 1, 0, 800);
        users.insert(users.end(), second.begin(), second.end());
        // The rows follow the order in which the ids are registered and not their numbers: 421
        // stands before 410.
        return {
            {100,
             {},
             0,
             [] { return logic()->getParentLayer()->getWrcHeart()->getReceiveCount() == 60; },
             [] { lm::TestKit::advance(5.0f); }},
            {101, R::Code(2), 4, [this] { return dialogText() == text("game_network_room_closed_tip"); }, nullptr},
            {109, R::LoginOtherPlace(kMe, "elsewhere"), 4, [this] { return dialogText() == "elsewhere"; }, nullptr},
            {110, R::OtherGame(1, 77), 44,
             [this] {
                 // Kind 1 offers two buttons, the second leading to the other match; kind 2,
                 // tested further down, has only the way back to the lobby.
                 return logic()->getUserInOtherGameInfo().matchId == 77 && dialog() && dialog()->getButtonCount() == 2;
             },
             nullptr},
            {302, R::Code(100), 4, [this] { return dialogText() == text("game_network_account_not_found_tip1"); },
             nullptr},
            {303, R::MyGameInfo(kMe, 3, 123456), 61,
             [] { return logic()->getMyGameInfo().gold == 123456 && UserData::getInstance()->getGold() == 123456; },
             nullptr},
            {304, R::LoginConfig(1, 5000, 200), 117, [] { return logic()->getLoginConfig().speakerLeastGold == 5000; },
             nullptr},
            {305, R::LoginFinished(1), 5, [this] { return logic()->getLoginFinished() && !m_layer->isLoadingShown(); },
             nullptr},
            {320, R::GoldGem(7, 999), 12,
             [] { return logic()->getMyGameInfo().gold == 999 && logic()->getDeskGold() == 999; }, nullptr},
            {321, {}, 0, nullptr, nullptr},
            {322, R::UserChat(5, "ann", 3), 40, [] { return lastChat() == "1 5 ann /dravo_emoji:03"; }, nullptr},
            {323, R::InputChat(5, "ann", "hello"), 37, [] { return lastChat() == "0 5 ann hello"; }, nullptr},
            {324, R::Voice(5, "ann", "abc"), 85, [] { return lastChat() == "2 5 ann abc"; }, nullptr},
            {341, R::QuickBuySuc(500), 8,
             [this] { return dialogText() == "You bought 500 gold. Gems: 10, gold: 50000."; }, nullptr},
            {342, R::QuickBuyFail(2), 1, [this] { return dialogText() == text("shop_buy_fail_tip_pay"); }, nullptr},
            {350, R::Bankrupt(kMe, 3000, 0, 20, 2), 20,
             [] { return logic()->getBankruptcy() && logic()->getBankruptData().presentGold == 3000; }, nullptr},
            {352, R::BankruptPresent(1, kMe, 300), 17, [] { return logic()->getLastPrompt() == "You got 300 gold!"; },
             nullptr},
            {360, R::OnlineNum(42), 4, [] { return logic()->getUserListData()->getonlinenum() == 42; }, nullptr},
            {362, R::HongBao(9, "red"), 8,
             [this] { return lastChat() == "0 0 Lorix red" && has(m_layer->calls(), "hongBaoMsgInfo 9"); }, nullptr},
            {363, R::HongBaoFail(kMe), 4, [] { return logic()->getLastPrompt() == text("wrc_send_hb_gold_fail"); },
             nullptr},
            {371,
             {},
             0,
             [] {
                 // 371 both empties the list and marks it as stale. The set-up below puts one user
                 // in and clears the mark, so that neither half is true beforehand.
                 return logic()->getUserListData()->getUserListNum() == 0 && logic()->getUserListData()->getisUpdate();
             },
             [] {
                 feed(372, R::User(3, "cy", 0, 0, 10));
                 logic()->getUserListData()->setisUpdate(false);
             }},
            {372, users, 49, [] { return logic()->getUserListData()->getUserListNum() == 2; }, nullptr},
            {373,
             {},
             0,
             [] {
                 // 373 sorts by gold: user 6 with 2,000 goes ahead of user 5 with 500, although
                 // the set-up fed them the other way round.
                 return userIds() == std::vector<int32_t>{6, 5};
             },
             [] {
                 Bytes two = R::User(5, "ann", 0, 1, 500);
                 const Bytes rich = R::User(6, "bob", 0, 1, 2000);
                 two.insert(two.end(), rich.begin(), rich.end());
                 feed(372, two);
             }},
            {381, R::InviteMe(301, 9, kMe, "ann", "come", 15), 96,
             [this] {
                 // The stored record alone is not enough; the layer must also have been told to
                 // show the invitation.
                 return logic()->getGameInviteMeData().gameId == 301 && has(m_layer->calls(), "displayInviteMeTip");
             },
             nullptr},
            {400, R::GameConfig({100, 500, 1000, 5000, 10000}, Areas{9, 9, 9, 9, 9, 9, 9}), 118,
             [] { return logic()->getGameConfig().chips[4] == 10000 && logic()->getGameConfig().maxBet[6] == 9; },
             nullptr},
            {401, round(1, 19, 24), 57, [] { return logic()->getWrcStatus() == WRC_STATUS_BETTING; }, nullptr},
            {402, R::AreaTotals(Areas{1, 2, 3, 4, 5, 6, 7}), 28, nullptr, nullptr},
            {403, {}, 0, nullptr, nullptr},
            {404, R::RoundResult(mine, 1500, 9, "big", 8000), 139,
             [] {
                 // Looks at three results of one record: the total win, the change of status and
                 // the name taken from the middle of the data.
                 return logic()->getMyWinGoldTmp() == 1500 && logic()->getWrcStatus() == WRC_STATUS_RESULT &&
                        logic()->getGameResultData().bigWinnerName == "big";
             },
             [] { logic()->getUserListData()->setisUpdate(false); }},
            {421, R::XZResult(Areas{5000, 0, 0, 0, 0, 0, 0}, mine, 49000), 64,
             [] {
                 // Area 0 has 5,000 in the first list and 1,000 in the second. The confirmed stake
                 // and the stake before must both come from the second, and the gold becomes the
                 // 49,000 of the record.
                 return logic()->getMyXZGoldConfirm(0) == 1000 && logic()->getMyXZGoldBefore(0) == 1000 &&
                        logic()->getMyXZOver() && logic()->getMyGameInfo().gold == 49000;
             },
             nullptr},
            {410, R::History({1, 2, 0}), 1, [] { return logic()->getGameHistoryData()->getNewHistoryNum() == 3; },
             nullptr},
        };
    }

    // A fresh session signed in as user 1, with the case's set-up.
    void fresh(const Case& c) {
        newLayer();
        // 305 is the reply that ends the login, so for this id alone the login is left unfinished.
        login(c.id != 305);
        // The loading circle is put up so that its removal by 305 can be seen.
        if (c.id == 305) logic()->getParentLayer()->displayLoading();
        // Runs after the login, which would otherwise overwrite what the set-up prepares.
        if (c.before) c.before();
    }
};

TEST_F(WrcReplies, EveryIdAtFullSizeOneByteShortAndEmpty) {
    const std::vector<Case> all = cases();
    // Asserted before the loop, because the index is also used on the array of registered ids. A
    // newly registered reply without a case fails here.
    ASSERT_EQ(all.size(), static_cast<size_t>(WrcGameMsg::kReplyIdCount));
    for (size_t i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        SCOPED_TRACE("reply " + std::to_string(c.id));
        EXPECT_EQ(static_cast<uint32_t>(WrcGameMsg::CommonWrcMsg[i]), c.id) << "registration order";
        EXPECT_EQ(WrcGameMsg::replies().minSize(static_cast<int32_t>(c.id)), c.least);

        // Each of the three runs needs its own session: an effect left over from the full record
        // would make the refused ones look accepted.
        fresh(c);
        EXPECT_TRUE(feedExact(c.id, c.full)) << "at full size";
        if (c.effect) {
            EXPECT_TRUE(c.effect()) << "at full size";
        }

        if (c.least > 0) {
            fresh(c);
            // Removes from the end until one byte less than the least size is left. The 410 case
            // has 4 bytes and a least size of 1, so all 4 go; a record of exactly its least size
            // loses a single byte.
            EXPECT_FALSE(feedExact(c.id, cut(c.full, c.full.size() - (c.least - 1)))) << "one byte short";
            if (c.effect) {
                // Being refused is not enough: nothing of the short record may have been applied.
                EXPECT_FALSE(c.effect()) << "one byte short";
            }
        }

        fresh(c);
        // A reply without a record is complete when empty and must still take effect; the others
        // must refuse it.
        EXPECT_EQ(feedExact(c.id, {}), c.least == 0) << "empty";
        if (c.effect) {
            EXPECT_EQ(c.effect(), c.least == 0) << "empty";
        }
    }
}

TEST_F(WrcReplies, ALongerRecordIsReadUpToItsSize) {
    login();
    Bytes config = R::LoginConfig(1, 5000, 200);
    // Fills up to 300 bytes with a value that would be noticed if it were read. The least gold for
    // a packet is the last field the reader takes, so it would be the first to show a slip.
    config.resize(300, 0xEE);
    EXPECT_TRUE(feedExact(304, config));
    EXPECT_EQ(logic()->getLoginConfig().hongBaoLeastGold, 2000);
    // The chat text has no field length of its own and ends with the data, so no zero is needed to
    // stop it.
    Bytes chat = R::InputChat(5, "ann", "hi");
    EXPECT_TRUE(feedExact(323, chat)) << "a text to the end of the data, without its zero";
    EXPECT_EQ(lastChat(), "0 5 ann hi");
}

TEST_F(WrcReplies, ATextFieldWithoutItsZeroEndsAtItsField) {
    login();
    const std::string full(32, 'n');
    Bytes voice = R::Voice(5, "", "abc");
    // The name has the 32 bytes from 4 to 35, now full and without a zero. The reader has to stop
    // at the end of the field and not run on into the bytes filled with x.
    std::fill(voice.begin() + 4, voice.begin() + 36, 'n');
    std::fill(voice.begin() + 36, voice.begin() + 85, 'x');  // the bytes not read
    EXPECT_TRUE(feedExact(324, voice));
    // The record is also read directly, because the chat line shows 6 characters and could not
    // tell 32 from 33.
    MSG_WRJH_VoiceChat read;
    ASSERT_TRUE(MSG_WRJH_VoiceChat::read(voice.data(), voice.size(), read));
    EXPECT_EQ(read.name, full);
    EXPECT_EQ(read.voice, "abc");
    EXPECT_EQ(lastChat(), "2 5 nnnnnn abc") << "the chat shows the first 6 characters";

    Bytes result = R::RoundResult(Areas{}, 0, 9, "", 8000);
    // Fills the name from 103 to 134. The win at 135 must still be 8,000, which shows that the
    // long name did not shift the field after it.
    std::fill(result.begin() + 103, result.begin() + 135, 'n');
    EXPECT_TRUE(feedExact(404, result));
    EXPECT_EQ(logic()->getGameResultData().bigWinnerName, full);
    EXPECT_EQ(logic()->getGameResultData().bigWinnerWin, 8000) << "the field after the name";

    Bytes invite = R::InviteMe(301, 9, kMe, "", "", 15);
    // Two names of 32 bytes lie side by side, 16 to 47 and 48 to 79. Without a zero between them
    // the first must not swallow the second.
    std::fill(invite.begin() + 16, invite.begin() + 80, 'n');
    EXPECT_TRUE(feedExact(381, invite));
    EXPECT_EQ(logic()->getGameInviteMeData().inviterName, full);
    EXPECT_EQ(logic()->getGameInviteMeData().extraName, full);
    EXPECT_EQ(logic()->getGameInviteMeData().closeSeconds, 15);
}

TEST_F(WrcReplies, AHistoryShorterThanItsCountIsDropped) {
    login();
    struct Case {
        const char* name;
        Bytes data;
        bool taken;
        std::vector<int32_t> winners;
    };
    // The order matters: the second row is refused and must leave the winners of the first in
    // place. In the last row the count of 2 decides, and the third code is ignored.
    const std::vector<Case> all = {
        {"count 3 with three codes", R::History({1, 2, 0}), true, {1, 2, 0}},
        {"count 3 with two codes", cut(R::History({1, 2, 0}), 1), false, {1, 2, 0}},
        {"count 0", R::History({}), true, {}},
        {"count 2 with three codes", Bytes{2, 2, 2, 1}, true, {2, 2}},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(feedExact(410, c.data), c.taken);
        EXPECT_EQ(winners(), c.winners) << "a dropped one keeps the last";
    }
}

TEST_F(WrcReplies, AUserListOfNinetyEightOrAHundredBytesIsTwoUsers) {
    login();
    Bytes users = R::User(5, "ann", 0, 1, 900);
    const Bytes second = R::User(6, "bob", 1, 0, 800);
    users.insert(users.end(), second.begin(), second.end());
    // One user takes 49 bytes, so two make 98. With 100 bytes, 100 / 49 is 2 with 2 left over, and
    // the rest is no third user.
    ASSERT_EQ(users.size(), 98u);
    EXPECT_TRUE(feedExact(371, {}));
    EXPECT_TRUE(feedExact(372, users));
    EXPECT_EQ(userIds(), (std::vector<int32_t>{5, 6}));
    users.resize(100, 7);
    // Empties the list again; otherwise the second 372 would be added to the two users already
    // held.
    EXPECT_TRUE(feedExact(371, {}));
    EXPECT_TRUE(feedExact(372, users));
    EXPECT_EQ(userIds(), (std::vector<int32_t>{5, 6}));
}

TEST_F(WrcReplies, QuickBuyTextHasTheTablesOrder) {
    login();
    // The user's gold stays at 50,000 in this text: the reply reports the 777 bought, it does not
    // add them.
    feed(341, R::QuickBuySuc(777));
    // gold bought, gems, gold (as the table fills the same string)
    EXPECT_EQ(dialogText(), "You bought 777 gold. Gems: 10, gold: 50000.");
    // The shop is told gold first and gems second, the reverse of the order in the text.
    EXPECT_TRUE(has(m_layer->calls(), "updateShopLayerInfo 50000 10"));
    ASSERT_NE(dialog(), nullptr);
    // The back key may close this one, unlike the dialogs that force the player out of the hall.
    EXPECT_TRUE(dialog()->getKeyCanClose());
}

TEST_F(WrcReplies, RecordsForAnotherUserChangeNothing) {
    login();
    // User 9 is not the one signed in. The reader accepts the record, and the handler compares the
    // user before it stores or shows anything.
    feed(350, R::Bankrupt(9, 3000, 1, 20, 2));
    EXPECT_FALSE(logic()->getBankruptcy());
    EXPECT_EQ(logic()->getBankruptData().userId, 0);
    feed(352, R::BankruptPresent(1, 9, 300));
    feed(363, R::HongBaoFail(9));
    EXPECT_EQ(logic()->getLastPrompt(), "");
    feed(109, R::LoginOtherPlace(9, "elsewhere"));
    EXPECT_EQ(dialog(), nullptr);
    feed(381, R::InviteMe(301, 9, 9, "ann", "come", 15));
    EXPECT_EQ(logic()->getGameInviteMeData().gameId, 0) << "an invitation to someone else is not kept";
    EXPECT_FALSE(has(m_layer->calls(), "displayInviteMeTip"));
    // These replies were handled and found to be for someone else, which is not the same as being
    // dropped.
    EXPECT_EQ(msg()->getDroppedCount(), 0);
}

TEST_F(WrcReplies, NoHallScreenNoReply) {
    login();
    // Takes the hall away while the logic lives on. A reply that arrives now is counted as dropped
    // before its handler can change the gold.
    logic()->setParentLayer(nullptr);
    feed(320, R::GoldGem(7, 999));
    EXPECT_EQ(logic()->getMyGameInfo().gold, 50000);
    EXPECT_EQ(msg()->getDroppedCount(), 1);
}

TEST_F(WrcReplies, TheOtherBranchesOfTheHandlers) {
    struct Case {
        const char* name;
        uint32_t id;
        Bytes data;
        std::function<bool()> effect;
        std::function<void()> before;
        // True for most rows, so the table states only the exceptions. For those the effect
        // describes a state that holds before the reply and must still hold after it.
        bool changes = true;  // false: the reply must leave things as they were
    };
    const std::vector<Case> all = {
        {"110 of another kind: back to the lobby only", 110, R::OtherGame(2, 77),
         [this] {
             // Kind 2 is stored like kind 1 but gets its own text and a single button.
             return logic()->getUserInOtherGameInfo().kind == 2 && dialogText() == text("game_match_goto_match_tip1") &&
                    dialog()->getButtonCount() == 1;
         },
         nullptr},
        {"342 of another code", 342, R::QuickBuyFail(1), [this] { return dialogText() == text("shop_buy_fail"); },
         nullptr},
        {"352 of another kind for me", 352, R::BankruptPresent(2, kMe, 300),
         [this] { return logic()->getLastPrompt().empty() && dialog() == nullptr; }, nullptr, false},
        {"362 from me: the toast, no animation", 362, R::HongBao(kMe, "mine"),
         [this] {
             // The user's own packet still goes into the chat as a system line, so the toast
             // replaces the animation alone.
             return logic()->getLastPrompt() == text("wrc_send_hb_gold_ok") && lastChat() == "0 0 Lorix mine" &&
                    !has(m_layer->calls(), "hongBaoMsgInfo 1");
         },
         nullptr},
        {"363 from another user", 363, R::HongBaoFail(9), [] { return logic()->getLastPrompt().empty(); }, nullptr,
         false},
        {"109: the text is shown as it came, never as a format", 109, R::LoginOtherPlace(kMe, "%s%n 100%d"),
         [this] { return dialogText() == "%s%n 100%d"; }, nullptr},
        {"305 without the switch byte still ends the login", 305, R::LoginFinished(0),
         [this] {
             // Whatever the byte says, the circle goes and the heartbeat starts, with its first
             // beat already sent.
             return logic()->getLoginFinished() && !m_layer->isLoadingShown() && m_layer->getWrcHeart()->isTicking() &&
                    m_layer->getWrcHeart()->getSentCount() == 1;
         },
         [this] { m_layer->displayLoading(); }},
        {"404 asks for the user list again", 404, R::RoundResult(Areas{}, 0, 0, "", 0),
         [] { return logic()->getUserListData()->getisUpdate(); },
         [] { logic()->getUserListData()->setisUpdate(false); }},
        {"373 marks the user list as current",
         373,
         {},
         [] { return !logic()->getUserListData()->getisUpdate(); },
         [] { logic()->getUserListData()->setisUpdate(true); }},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        newLayer();
        // As in the main table, 305 needs a login that has not been finished yet.
        login(c.id != 305);
        if (c.before) c.before();
        // Guards against a row that proves nothing: an effect that is true beforehand would pass
        // even if the reply did nothing.
        if (c.changes) {
            EXPECT_FALSE(c.effect()) << "not so before the reply";
        }
        EXPECT_TRUE(feedExact(c.id, c.data));
        EXPECT_TRUE(c.effect());
    }
}

TEST_F(WrcReplies, BankruptcyNoticesOneToThreeForMeAskForTheLoudspeaker) {
    login();
    struct Case {
        int32_t user;
        int32_t notices;
        size_t requests;
    };
    // 1, 2 and 3 lead to one request each; 0, -1 and 4 lie just outside the range or below it. The
    // last row has a number in the range but another user.
    const Case all[] = {{kMe, 0, 0}, {kMe, -1, 0}, {kMe, 4, 0}, {kMe, 1, 1}, {kMe, 2, 1}, {kMe, 3, 1}, {9, 2, 0}};
    for (const Case& c : all) {
        // The socket is shared and its queue is not emptied between the rows, so the growth is
        // compared and not the length.
        const size_t before = SocketWrapper::getInstance()->queuedLobbyTexts();
        feed(350, R::Bankrupt(c.user, 500, c.notices, 30, 1));
        EXPECT_EQ(SocketWrapper::getInstance()->queuedLobbyTexts() - before, c.requests)
            << "user " << c.user << " notices " << c.notices;
    }
    // 3 comes from the last record for this user; the one for user 9 carried 2.
    EXPECT_EQ(logic()->getBankruptData().noticeCount, 3) << "another user's record is not kept";
}

TEST_F(WrcReplies, TheDialogsLeaveForTheLobbyOrForANewLogin) {
    struct Case {
        const char* name;
        uint32_t id;
        Bytes data;
        bool relogin;  // the game-close dialog; otherwise the login-failed one
    };
    // Code 5 of 101, code 110 of 302 and a login from elsewhere ask for a new login. The other
    // rows lead back to the lobby, including a 302 with a code that has no special treatment.
    const std::vector<Case> all = {
        {"101 code 1", 101, R::Code(1), false},       {"101 code 5", 101, R::Code(5), true},
        {"302 code 100", 302, R::Code(100), false},   {"302 code 110", 302, R::Code(110), true},
        {"302 another code", 302, R::Code(7), false}, {"109 for me", 109, R::LoginOtherPlace(kMe, "x"), true},
    };
    EventController* ec = EventController::getInstance();
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        newLayer();
        login();
        // The flag lives in a shared instance, so the value left by the row before is cleared
        // first.
        ec->setReLogin(false);
        feed(c.id, c.data);
        ASSERT_NE(dialog(), nullptr);
        // The button is the only way out: a back key that closed the dialog would leave the player
        // in a hall that has ended the session.
        EXPECT_FALSE(dialog()->getKeyCanClose());
        ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
        EXPECT_EQ(sent(321), 1u) << "the leave goes out at once";
        // The request goes out with the press, but the change of scene comes later, so the clock
        // is moved before the flag and the scene are read.
        lm::TestKit::advance(1.0f);
        EXPECT_EQ(ec->getReLogin(), c.relogin);
        // The new scene may still be waiting to be switched in or may already be running; either
        // way it must not be the hall's.
        EXPECT_NE(lm::Stage::instance().getNextScene() ? lm::Stage::instance().getNextScene()
                                                       : lm::Stage::instance().getCurrentScene(),
                  m_scene)
            << "the hall scene is left";
        // Back to the hall scene for the next case.
        lm::Stage::instance().reset();
        // Frees the old scenes while the logic still exists, and then drops the logic so that the
        // next row starts with a new one. The layer pointer is cleared because its scene is gone.
        lm::ReleasePool::instance().drain();
        WrcGameLogic::desInstance();
        m_layer = nullptr;
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
    }
    // Otherwise later tests would start with the request for a new login still set.
    ec->setReLogin(false);
}

TEST_F(WrcReplies, LoginFailureTexts) {
    struct Case {
        int32_t code;
        std::string text;
        int buttons;
        bool loading;  // the loading circle stays
    };
    // 106 offers a second button, and 106 and 110 leave the loading circle in place. A code
    // without a text of its own gets the general one with the number behind it, so 7 ends in
    // "(7)".
    const std::vector<Case> all = {
        {100, text("game_network_account_not_found_tip1"), 1, false},
        {103, text("game_network_tracking_fail_tip"), 1, false},
        {106, text("game_slot_buy_gold_tip"), 2, true},
        {110, text("game_network_bind_room_tip"), 1, true},
        {111, text("game_network_fail_tip"), 1, false},
        {7, text("game_login_fail") + "(7)", 1, false},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.code);
        newLayer();
        // Sent without a login before it, since this reply is what refuses one; the circle is
        // judged in that state.
        feed(302, R::Code(c.code));
        EXPECT_EQ(dialogText(), c.text);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getButtonCount(), c.buttons);
        EXPECT_EQ(m_layer->isLoadingShown(), c.loading);
    }
}

}  // namespace
