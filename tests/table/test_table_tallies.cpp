/*
 * Plays server replies into the table logic and checks what they leave behind: the toast and last
 * prompt, the game count and the day's win, and the number of texts queued for the lobby. A test
 * logs in first, with user 1 on chair 0, then plays a hand or feeds a raw bankruptcy reply and
 * reads the result. The fixture zeroes both tallies before and after each test, because the
 * singletons that hold them are shared between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableLogicFixture.h"
#include "app/Settings.h"
#include "app/UserData.h"
#include "lm/Label.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "utils/ComToastText.h"
#include "utils/SceneOverlay.h"

// What the table tells the user and keeps for later from a few replies: the
// tournament welcome, the hand counted into the user's games, the bankruptcy
// announced on the loudspeaker.
namespace {

using Chips = peer::TableRecords::Chips;
using Flags = peer::TableRecords::Flags;
using Bytes = peer::Bytes;

// Suit in the high four bits, rank in the low four: card(3, 1) is 0x31.
uint8_t card(int suit, int rank) { return static_cast<uint8_t>((suit << 4) | rank); }

struct Toast {
    std::string text;
    float size = 0;
};

// The toast on the running scene, empty when none is shown.
Bytes bankrupt(int32_t userId, int32_t notices) {
    Bytes b(20, 0);
    const int32_t words[] = {userId, 500, notices, 30, 1};  // user, present gold, notices, seconds, level
    // Each word goes out low byte first: 500 is 0x1F4, so bytes 4 to 7 are F4 01 00 00. The cast
    // to unsigned turns a notice count of -1 into four FF bytes.
    for (int w = 0; w < 5; ++w)
        for (int i = 0; i < 4; ++i) b[4 * w + i] = static_cast<uint8_t>((static_cast<uint32_t>(words[w]) >> (8 * i)) & 0xFF);
    return b;
}

// The cast gives null both when no node is found and when the node is not a label; the defaults,
// an empty text and size 0, are then returned.
Toast shownToast() {
    Toast t;
    if (auto* label = dynamic_cast<lm::Label*>(SceneOverlay::find(ComToastText::kTag))) {
        t.text = label->getString();
        t.size = label->getFontSize();
    }
    return t;
}

class TableTallies : public TableLogicFixture {
protected:
    void SetUp() override {
        TableLogicFixture::SetUp();
        Settings::getInstance()->setSlotTipDayWinGold(0);
        UserData::getInstance()->setGameCount(0);
    }
    void TearDown() override {
        Settings::getInstance()->setSlotTipDayWinGold(0);
        UserData::getInstance()->setGameCount(0);
        TableLogicFixture::TearDown();
        // Lobby texts queued here (no lobby connection runs) go with them.
        SocketWrapper::desInstance();
        MsgControl::desInstance();
    }
    static size_t lobbyQueued() { return SocketWrapper::getInstance()->queuedLobbyTexts(); }

    // One hand between chairs 0 and 1, won by chair 0 for `win`; `meIn`
    // says whether the local player (chair 0) is dealt in.
    void playHand(bool meIn, int32_t win) {
        Chips bets{}, stacks{};
        Flags ops{}, in{};
        in[0] = meIn ? 1 : 0;
        // Chairs 1 and 2 are in either way, so a hand without chair 0 still has two players, and
        // chair 1 then takes the pot.
        in[1] = in[2] = 1;
        stacks[0] = stacks[1] = stacks[2] = 1000;
        play(R::GameStart(1, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
        R::End end;
        end.kind = 1;
        end.pots = {win};
        end.winners = {{meIn ? 0 : 1}};
        end.win[meIn ? 0 : 1] = win;
        end.left = {1000 + win, 1000, 1000};
        play(R::GameEnd(end));
    }
};

}  // namespace

// ---- tournament login -----------------------------------------------------------------------

TEST_F(TableTallies, TournamentLoginWelcomesWithASize20Toast) {
    GameData::getInstance()->setEnterGameType(1);
    m_layer->enterTable();
    login(6, {{0, 1}, {1, 7}});
    const Toast t = shownToast();
    EXPECT_EQ(t.text, "game_match_welcome_tip");
    EXPECT_EQ(t.size, 20.f);
    EXPECT_EQ(logic()->getLastPrompt(), "game_match_welcome_tip");
}

TEST_F(TableTallies, NormalRoomLoginHasNoWelcome) {
    login(6, {{0, 1}, {1, 7}});
    EXPECT_NE(shownToast().text, "game_match_welcome_tip");
    EXPECT_EQ(Settings::getInstance()->getEnteredGameId(), 101);
}

// ---- the hand's end counts a game -----------------------------------------------------------

TEST_F(TableTallies, HandEndAddsTheWinAndOneGameForAPlayerInTheHand) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    // Starting from 41 shows that the hand adds one to the count and does not merely set it.
    UserData::getInstance()->setGameCount(41);
    playHand(true, 300);
    EXPECT_EQ(UserData::getInstance()->getGameCount(), 42);
    EXPECT_EQ(Settings::getInstance()->getSlotTipDayWinGold(), 300);
    playHand(true, 0);
    EXPECT_EQ(UserData::getInstance()->getGameCount(), 43) << "a lost hand is a game too";
    EXPECT_EQ(Settings::getInstance()->getSlotTipDayWinGold(), 300);
}

TEST_F(TableTallies, HandEndCountsNoGameForALookerOnOrInATournament) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    playHand(false, 300);
    EXPECT_EQ(UserData::getInstance()->getGameCount(), 0) << "not dealt in";

    // The type is set before enterTable, as in the welcome test. The count is still 0 from the
    // first half, so it needs no reset.
    GameData::getInstance()->setEnterGameType(1);
    m_layer->enterTable();
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    playHand(true, 300);
    EXPECT_EQ(UserData::getInstance()->getGameCount(), 0) << "a tournament";
    EXPECT_EQ(Settings::getInstance()->getSlotTipDayWinGold(), 0);
}

// ---- bankruptcy on the loudspeaker ---------------------------------------------------------

TEST_F(TableTallies, BankruptcyNoticesOneToThreeAskForTheLoudspeaker) {
    login(6, {{0, 1}, {1, 7}});
    struct Case {
        int32_t user;
        int32_t notices;
        size_t requests;
    };
    // User 1 is the local player. Row order matters: his last row, with 3 notices, comes just
    // before user 7's, whose 2 must not replace it in the kept record.
    const Case cases[] = {{1, 0, 0}, {1, -1, 0}, {1, 4, 0}, {1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {7, 2, 0}};
    for (const Case& c : cases) {
        // The queue is not emptied between rows, so a row is judged by how much it grows.
        const size_t before = lobbyQueued();
        feed(5300, bankrupt(c.user, c.notices));
        EXPECT_EQ(lobbyQueued() - before, c.requests) << "user " << c.user << " notices " << c.notices;
    }
    EXPECT_TRUE(logic()->isBankrupt());
    EXPECT_EQ(logic()->getBankruptData().noticeCount, 3) << "another user's record is not kept";
}
