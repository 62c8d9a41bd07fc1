/*
 * Checks the side effects a table has on state that outlives one hand: the toast, the game count,
 * the day's win, the texts queued for the lobby and the slot reminders already shown. The fixture
 * clears this shared state around each test, then plays whole hands or folds from records and
 * reads the singletons back. The reminder choice is tested twice, first as a plain rule over a
 * table of cases, then through real folds. Tournament tests set the game type and call
 * enterTable() before they log in.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>

#include "TableLogicFixture.h"
#include "core/Settings.h"
#include "features/slot/DravoSlotData.h"
#include "lm/Label.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "protocol/GetGemPackageRsp.h"
#include "state/UserData.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/SlotTipRules.h"
#include "table/wire/GameRoomOtherConfig.h"
#include "utils/ComToastText.h"
#include "utils/SceneOverlay.h"

// What the table tells the user and keeps for later from a few replies: the
// tournament welcome, the hand counted into the user's games, the bankruptcy
// announced on the loudspeaker, the slot machine offered after a fold.
namespace {

using Bytes = peer::Bytes;

// The defaults, an empty text and size 0, stand for no toast.
struct Toast {
    std::string text;
    float size = 0;
};

// The toast on the running scene, empty when none is shown.
Bytes bankrupt(int32_t userId, int32_t notices) {
    Bytes b(20, 0);
    const int32_t words[] = {userId, 500, notices, 30, 1};  // user, present gold, notices, seconds, level
    // Word w starts at byte 4 * w, lowest byte first. The notice count is word 2 and so fills
    // bytes 8 to 11.
    for (int w = 0; w < 5; ++w)
        for (int i = 0; i < 4; ++i)
            b[4 * w + i] = static_cast<uint8_t>((static_cast<uint32_t>(words[w]) >> (8 * i)) & 0xFF);
    return b;
}

// Overwrites four bytes in place, lowest byte first. The buffer is not grown, so the caller must
// pass one of at least at + 4 bytes.
void put32(Bytes& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

// Room configuration 3007 with the slot reminder switch at 118 and its
// thresholds: hands at 122, gold at 126, the day's win at 130.
Bytes slotConfig(int32_t on, int32_t hands, int32_t gold, int32_t dayWin) {
    // Starts from a complete record, so only the four reminder fields differ from what the peer
    // sends by default.
    Bytes b = peer::TableRecords::RoomOtherConfig();
    put32(b, 118, on);
    put32(b, 122, hands);
    put32(b, 126, gold);
    put32(b, 130, dayWin);
    return b;
}

// Returns the empty Toast when no node has the tag or the node is not a label, since the cast
// gives null in both cases.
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
        // The base set-up runs before the clearing, and TearDown clears before the base is torn
        // down, so the settings are written only while the fixture stands.
        TableLogicFixture::SetUp();
        clearSettings();
    }
    void TearDown() override {
        clearSettings();
        TableLogicFixture::TearDown();
        // Lobby texts queued here (no lobby connection runs) go with them.
        SocketWrapper::desInstance();
        MsgControl::desInstance();
    }
    // Resets the day's win, the three "already shown" flags and the game count. A flag left over
    // from another test would suppress its reminder here.
    static void clearSettings() {
        Settings* s = Settings::getInstance();
        s->setSlotTipDayWinGold(0);
        s->setSlotTipByGameInning(false);
        s->setSlotTipByGold(false);
        s->setSlotTipByDayWinGold(false);
        UserData::getInstance()->setGameCount(0);
    }
    // An offer is either the slot layer itself or, while the machine is not set up, the request to
    // set it up. Adding both counts offers whichever way they went.
    static int slotOffers() {
        return CGameTableLink::countLayerCalls(CGameTableLink::kSlot) +
               CGameTableLink::countLayerCalls(CGameTableLink::kSlotInitReq);
    }
    // A hand dealt to chairs 0..2 in which `chair` folds first.
    void foldIn(int chair) {
        // Each call starts a fresh hand, so calling it again gives another fold. The local player
        // sits in chair 0: foldIn(0) is the user's own fold, foldIn(1) somebody else's.
        Chips bets{}, stacks{};
        Flags ops{}, in{};
        in[0] = in[1] = in[2] = 1;
        stacks[0] = stacks[1] = stacks[2] = 1000;
        play(R::GameStart(1, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
        play(R::UserOPResult(chair, OP_GIVEUP, 0, 1000, 0));
    }
    // Nothing drains this queue during a test, so it only grows; callers compare it before and
    // after a step.
    static size_t lobbyQueued() { return SocketWrapper::getInstance()->queuedLobbyTexts(); }

    // One hand between chairs 0 and 1, won by chair 0 for `win`; `meIn`
    // says whether the local player (chair 0) is dealt in.
    void playHand(bool meIn, int32_t win) {
        Chips bets{}, stacks{};
        Flags ops{}, in{};
        in[0] = meIn ? 1 : 0;
        // Chairs 1 and 2 are dealt in either way, so there is still a hand of two when the local
        // player is left out.
        in[1] = in[2] = 1;
        stacks[0] = stacks[1] = stacks[2] = 1000;
        play(R::GameStart(1, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
        R::End end;
        end.kind = 1;
        end.pots = {win};
        // The win goes to chair 0 when it plays and otherwise to chair 1, so the winner is a
        // player in the hand.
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
    // No string resource is loaded here, and the text expected is the key itself.
    EXPECT_EQ(t.text, "game_match_welcome_tip");
    EXPECT_EQ(t.size, 20.f);
    EXPECT_EQ(logic()->getLastPrompt(), "game_match_welcome_tip");
}

TEST_F(TableTallies, NormalRoomLoginHasNoWelcome) {
    login(6, {{0, 1}, {1, 7}});
    // Only the welcome is ruled out; another toast may be showing.
    EXPECT_NE(shownToast().text, "game_match_welcome_tip");
    EXPECT_EQ(Settings::getInstance()->getEnteredGameId(), 101);
}

// ---- the hand's end counts a game -----------------------------------------------------------

TEST_F(TableTallies, HandEndAddsTheWinAndOneGameForAPlayerInTheHand) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    // A count other than zero shows that the hand adds to it: 41, then 42 after the win and 43
    // after the lost hand.
    UserData::getInstance()->setGameCount(41);
    playHand(true, 300);
    EXPECT_EQ(UserData::getInstance()->getGameCount(), 42);
    EXPECT_EQ(Settings::getInstance()->getSlotTipDayWinGold(), 300);
    // A win of 0 leaves the day's total at 300 but still counts as a game.
    playHand(true, 0);
    EXPECT_EQ(UserData::getInstance()->getGameCount(), 43) << "a lost hand is a game too";
    EXPECT_EQ(Settings::getInstance()->getSlotTipDayWinGold(), 300);
}

TEST_F(TableTallies, HandEndCountsNoGameForALookerOnOrInATournament) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    playHand(false, 300);
    EXPECT_EQ(UserData::getInstance()->getGameCount(), 0) << "not dealt in";

    GameData::getInstance()->setEnterGameType(1);
    m_layer->enterTable();
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    // The local player is dealt in and wins this time, so the tournament alone must keep both the
    // count and the day's win at 0.
    playHand(true, 300);
    EXPECT_EQ(UserData::getInstance()->getGameCount(), 0) << "a tournament";
    EXPECT_EQ(Settings::getInstance()->getSlotTipDayWinGold(), 0);
}

// ---- bankruptcy on the loudspeaker ---------------------------------------------------------

TEST_F(TableTallies, BankruptcyNoticesOneToThreeAskForTheLoudspeaker) {
    login(6, {{0, 1}, {1, 7}});
    // The relief pop-up finds its package of level 1, so it asks the lobby for nothing itself.
    cJSON* gems = cJSON_Parse(R"({"type":"getGemPackageRsp","succ":0,"list":[{"id":1,"gem":6,"price":"$0.99"}]})");
    // Stops here if the text did not parse, before decode() is handed a null pointer.
    ASSERT_NE(gems, nullptr);
    UserData::getInstance()->gemPackageRsp->decode(gems);
    // The parsed tree belongs to the test and is freed once decode() has read it.
    cJSON_Delete(gems);
    struct Case {
        int32_t user;
        int32_t notices;
        size_t requests;
    };
    // For user 1, counts 1, 2 and 3 each queue one request, while 0, -1 and 4 lie just outside the
    // range and queue none. User 7 has a valid count but is not the local player.
    const Case cases[] = {{1, 0, 0}, {1, -1, 0}, {1, 4, 0}, {1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {7, 2, 0}};
    for (const Case& c : cases) {
        // Taken anew for each case, because the requests of earlier cases are still in the queue.
        const size_t before = lobbyQueued();
        feed(5300, bankrupt(c.user, c.notices));
        EXPECT_EQ(lobbyQueued() - before, c.requests) << "user " << c.user << " notices " << c.notices;
    }
    EXPECT_TRUE(logic()->isBankrupt());
    // The last record for user 1 carried 3. The one for user 7 came after it with 2, which would
    // show here if it had been stored.
    EXPECT_EQ(logic()->getBankruptData().noticeCount, 3) << "another user's record is not kept";
}

// ---- slot-machine reminders -------------------------------------------------------------------

namespace {

// The reminders already shown, as the settings would answer.
class ShownTips : public Settings {
public:
    // Overriding the getters lets a case state which reminders were shown without changing the
    // flags in the shared Settings.
    ShownTips(bool hands, bool gold, bool day) : m_hands(hands), m_gold(gold), m_day(day) {}
    bool getSlotTipByGameInning() const override { return m_hands; }
    bool getSlotTipByGold() const override { return m_gold; }
    bool getSlotTipByDayWinGold() const override { return m_day; }

private:
    bool m_hands, m_gold, m_day;
};

// The counts in `now` stand in the order of the thresholds: hands, gold, day's win.
struct TipCase {
    const char* name;
    int32_t on, hands, gold, dayWin;  // the room's switch and thresholds
    bool shownHands, shownGold, shownDay;
    SlotTipRules::Counts now;
    SlotTipRules::Tip tip;
};

}  // namespace

// In the fixture: the settings stand-ins write to its own store.
TEST_F(TableTallies, SlotReminderRulesPickTheFirstDueNotYetShown) {
    using T = SlotTipRules;
    // Reaching a threshold exactly is enough: 10 hands at 10 is due, 999 gold at 1000 is not. A
    // zero threshold needs its own rule, since 0 reached against 0 would otherwise be due at once.
    // In the last case 5000000000 cut to 32 bits would be 705032704, below 2000000000, and the
    // gold reminder would be missed.
    const TipCase cases[] = {
        {"switch off", 0, 10, 1000, 500, false, false, false, {50, 9000, 900}, T::kNone},
        {"hands first", 1, 10, 1000, 500, false, false, false, {10, 9000, 900}, T::kByHands},
        {"hands shown: gold", 1, 10, 1000, 500, true, false, false, {10, 1000, 900}, T::kByGold},
        {"gold short: day win", 1, 10, 1000, 500, true, false, false, {10, 999, 500}, T::kByDayWin},
        {"all shown", 1, 10, 1000, 500, true, true, true, {99, 9000, 900}, T::kNone},
        {"nothing reached", 1, 10, 1000, 500, false, false, false, {9, 999, 499}, T::kNone},
        {"zero thresholds are off", 1, 0, 0, 0, false, false, false, {0, 0, 0}, T::kNone},
        {"gold above 32 bits", 1, 0, 2000000000, 0, false, false, false, {0, 5000000000LL, 0}, T::kByGold},
    };
    for (const TipCase& c : cases) {
        GameRoomOtherConfig room;
        room.slotReminder = c.on;
        room.slotHandThreshold = c.hands;
        room.slotGoldThreshold = c.gold;
        room.slotDayWinThreshold = c.dayWin;
        const ShownTips shown(c.shownHands, c.shownGold, c.shownDay);
        EXPECT_EQ(T::pick(room, shown, c.now), c.tip) << c.name;
    }
}

TEST_F(TableTallies, MyFoldOffersTheSlotMachineOncePerReminder) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});  // 3 hands played before, 50000 gold
    // With 50000 gold against 40000 and the fourth hand against 4, two reminders are due at the
    // first fold. Hands come first, gold waits for the next fold, and the day's win is off with 0.
    feed(R::R_ROOM_CONFIG, slotConfig(1, 4, 40000, 0));
    Settings* s = Settings::getInstance();
    foldIn(0);  // the fourth hand
    EXPECT_EQ(slotOffers(), 1);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kSlotInitReq), 1) << "not set up yet: its set-up first";
    EXPECT_TRUE(s->getSlotTipByGameInning());
    EXPECT_FALSE(s->getSlotTipByGold()) << "one reminder per fold";
    // The hands flag is now set, so the choice passes on to gold.
    foldIn(0);
    EXPECT_EQ(slotOffers(), 2);
    EXPECT_TRUE(s->getSlotTipByGold());
    foldIn(0);
    EXPECT_EQ(slotOffers(), 2) << "each reminder comes once";
    EXPECT_FALSE(s->getSlotTipByDayWinGold());
}

TEST_F(TableTallies, DayWinReminderOpensTheMachineWhenItIsSetUp) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    feed(R::R_ROOM_CONFIG, slotConfig(1, 0, 0, 250));
    // Exactly the threshold of 250. The hands and gold thresholds are 0, so only the day's win can
    // be due.
    Settings::getInstance()->setSlotTipDayWinGold(250);
    // With the set-up marked done, the fold opens the slot layer and no set-up request is needed.
    m_layer->getSlotData()->setInitSuccess(true);
    foldIn(0);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kSlot), 1);
    EXPECT_NE(m_layer->getSlotLayer(), nullptr);
    EXPECT_TRUE(Settings::getInstance()->getSlotTipByDayWinGold());
}

TEST_F(TableTallies, NoSlotReminderForOthersFoldsASwitchedOffRoomOrATournament) {
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    // A threshold of one hand is met by the first hand dealt, so only the reason each case names
    // can hold the offer back.
    feed(R::R_ROOM_CONFIG, slotConfig(1, 1, 0, 0));
    foldIn(1);
    EXPECT_EQ(slotOffers(), 0) << "another player's fold";
    feed(R::R_ROOM_CONFIG, slotConfig(0, 1, 0, 0));
    foldIn(0);
    EXPECT_EQ(slotOffers(), 0) << "switched off";

    GameData::getInstance()->setEnterGameType(1);
    m_layer->enterTable();
    login(6, {{0, 1}, {1, 7}, {2, 8}});
    feed(R::R_ROOM_CONFIG, slotConfig(1, 1, 0, 0));
    foldIn(0);
    EXPECT_EQ(slotOffers(), 0) << "a tournament";
    // An offer that was not made must not use up its reminder, so the flag stays unset.
    EXPECT_FALSE(Settings::getInstance()->getSlotTipByGameInning());
}
