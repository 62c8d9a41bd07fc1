/*
 * Drives the player card from the seat tap to the request it sends. Most tests go through
 * openCard, which presses a seat and hands in a lobby profile, and then find the card by its tag
 * 102. Buttons are pressed or their callbacks called directly, and the outcome is read from the
 * sent requests, the toast, the dialog and the layer stack. Gold, gems and game status are set by
 * hand just before the step that depends on them.
 */
#include <gtest/gtest.h>

#include "PlayerCardFixture.h"
#include "lm/TestKit.h"

// The seat buttons and the player card: the profile request, the card's buttons by who is
// shown and who sits, the quick present against the gold, the friend request.
namespace {

using PlayerCard = PlayerCardFixture;

// Compares whole field texts, not parts, over everything recorded since the fixture's SetUp
// cleared the journal. An old entry therefore still counts later in the same test.
bool journalHas(const std::string& kind, const std::string& text) {
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries())
        if (e.kind == kind)
            for (const auto& f : e.fields)
                if (f.value.s == text) return true;
    return false;
}

}  // namespace

TEST_F(PlayerCard, SeatButtonsCoverTheTableSeatsOnly) {
    CGamePlayerInfoMenu* seats = seatButtons();
    ASSERT_NE(seats, nullptr);
    // Runs over all views the menu has, not just the six in use, so the surplus buttons are
    // checked as hidden yet still tagged and placed.
    for (int v = 0; v < CGamePlayerInfoMenu::kViews; ++v) {
        EXPECT_EQ(seats->getItem(v)->isVisible(), v < 6) << v;
        EXPECT_EQ(seats->getItem(v)->getTag(), 10 + v);
        EXPECT_EQ(seats->getItem(v)->getPosition(), m_layer->getGamePlayerManage()->getPlayerPos(v)) << v;
    }
    EXPECT_EQ(seats->getItem(0)->getContentSize(), lm::Size(82, 106));
}

TEST_F(PlayerCard, TapAsksTheLobbyForTheSeatedPlayerOnly) {
    const int view = logic()->getViewIdByUserId(7);
    // Passes whether the empty seat refuses the press or takes it without asking the lobby; only a
    // press followed by a request fails.
    EXPECT_FALSE(press(seatButtons()->getItem(view + 1)) && sentCount("getUserInfoReq") > 0);  // an empty seat
    EXPECT_EQ(sentCount("getUserInfoReq"), 0u);
    ASSERT_TRUE(press(seatButtons()->getItem(view)));
    EXPECT_NE(lastSent("getUserInfoReq").find("\"friendUserID\":7"), std::string::npos) << lastSent("getUserInfoReq");
    // The tutorial's seats do nothing.
    GameData::getInstance()->setNewHandTeach(true);
    // The button still accepts the press, so it is the missing second request, a count that stays
    // at 1, that shows the tutorial's effect.
    ASSERT_TRUE(press(seatButtons()->getItem(view)));
    EXPECT_EQ(sentCount("getUserInfoReq"), 1u);
}

TEST_F(PlayerCard, RefusedProfileShowsTheServerMessageAndNoCard) {
    ASSERT_TRUE(press(seatButtons()->getItem(logic()->getViewIdByUserId(7))));
    deliver(R"({"type":"getUserInfoRsp","succ":1,"emsg":"No such player"})");
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(journalHas("dialog", "No such player"));
    // Only succ 1 brings up the server's text. This reply needs a text of its own, because the
    // first one is still in the journal.
    deliver(R"({"type":"getUserInfoRsp","succ":2,"emsg":"Other"})");
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(journalHas("dialog", "Other"));
}

TEST_F(PlayerCard, AnotherPlayersProfileStaysOutOfTheUsersOwn) {
    const std::string before = UserData::getInstance()->userInfoRsp->getNickName();
    CGamePlyerInfoLayer* c = openCard(logic()->getViewIdByUserId(7));
    ASSERT_NE(c, nullptr);
    // The profile lands in the table logic's own record; the one in UserData belongs to the local
    // user and must keep its name.
    EXPECT_EQ(logic()->getUserInfoRsp().getUserId(), 7);
    EXPECT_EQ(UserData::getInstance()->userInfoRsp->getNickName(), before);
    EXPECT_EQ(lm::TestKit::textOf(c->getChildByTag(CGamePlyerInfoLayer::kTagName)), "Lobby An");  // 8 characters
    EXPECT_EQ(lm::TestKit::textOf(c->getChildByTag(CGamePlyerInfoLayer::kTagDailyWin)), "90,000");
    const std::vector<int>& stack = m_layer->getLayerStack();
    EXPECT_NE(std::find(stack.begin(), stack.end(), 102), stack.end());
}

TEST_F(PlayerCard, WinRateShowsThePartBetweenColonAndParenthesis) {
    // UTF-8 for the full-width colon and opening parenthesis, three bytes each. They are joined
    // with + because a hex escape takes every hex digit after it: \x9A would swallow the 61, and
    // \x88 the a of "all".
    const std::string colon = "\xEF\xBC\x9A", open = "\xEF\xBC\x88";
    CGamePlyerInfoLayer* c = openCard(logic()->getViewIdByUserId(7), 4, 1, "Rate" + colon + "61%" + open + "all)");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(lm::TestKit::textOf(c->getChildByTag(CGamePlyerInfoLayer::kTagWinRate)), "61%");
}

TEST_F(PlayerCard, HeadWithoutPictureIsTheDefaultOfTheGender) {
    struct Case {
        int face, gender;
        const char* frame;
    };
    // Face 3 shows lobby_head_2, one below its number. Faces 0 and 7 fall back to the gender's
    // default: head 3 for gender 1, head 0 for genders 0 and 2.
    const Case cases[] = {{0, 1, "lobby_head_3.png"},
                          {7, 1, "lobby_head_3.png"},
                          {0, 0, "lobby_head_0.png"},
                          {7, 2, "lobby_head_0.png"},
                          {3, 1, "lobby_head_2.png"}};
    for (const Case& k : cases) {
        CGamePlyerInfoLayer* c = openCard(logic()->getViewIdByUserId(7), k.face, k.gender);
        ASSERT_NE(c, nullptr);
        auto* head = dynamic_cast<lm::Sprite*>(c->getChildByTag(CGamePlyerInfoLayer::kTagHead));
        ASSERT_NE(head, nullptr) << k.face;
        EXPECT_EQ(head->getFrameName(), k.frame) << k.face << " " << k.gender;
        // card() searches by tag, so a card left open could be mistaken for the next case's.
        c->close();
    }
}

TEST_F(PlayerCard, ButtonsOnlyForAnotherPlayerWhileISit) {
    openCard(logic()->getViewIdByUserId(7));
    ASSERT_NE(card(), nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_NE(button(100 + i), nullptr) << i;
    EXPECT_NE(button(CGamePlyerInfoLayer::kTagAddFriend), nullptr);
    card()->close();
    // My own card.
    openCard(0);
    ASSERT_NE(card(), nullptr);
    // The whole button node is absent, not merely hidden, so button() would return null for any
    // tag as well.
    EXPECT_EQ(card()->getChildByTag(CGamePlyerInfoLayer::kTagButtons), nullptr);
    card()->close();
    // A looker-on.
    feed(R::R_USER_STATUS, R::UserStatus(1, 0, R::STATUS_LOOK_ON));
    // Makes sure the status change took effect; otherwise the missing buttons below would prove
    // nothing about onlookers.
    ASSERT_FALSE(logic()->isMeOnDesk());
    openCard(logic()->getViewIdByUserId(7));
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->getChildByTag(CGamePlyerInfoLayer::kTagButtons), nullptr);
}

TEST_F(PlayerCard, QuickPresentNeedsGoldAbovePrice) {
    openCard(logic()->getViewIdByUserId(7));
    setGold(300);  // the beer's price
    // The press only selects present 2 and opens the dialog. buyGiftCallBack stands for the
    // confirmation, and it is there that the gold is compared: 300 is refused, 301 is enough.
    ASSERT_TRUE(press(button(102)));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(card()->getSelGift(), 2);
    card()->buyGiftCallBack(nullptr);
    EXPECT_EQ(lastPresent(), nullptr);
    EXPECT_EQ(toastText(), text("game_gold_Lack_give_tip"));
    ASSERT_NE(card(), nullptr);
    setGold(301);
    ASSERT_TRUE(press(button(102)));
    card()->buyGiftCallBack(nullptr);
    const TableRequest* r = lastPresent();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->data.size(), 58u);
    // Byte 45 is the friend flag, followed by three 32-bit values: sender, receiver and present.
    // The present travels as its index plus one, so selection 2 arrives as 3; 46 + 3 x 4 gives the
    // 58 bytes.
    EXPECT_EQ(r->data[45], 0);
    EXPECT_EQ(int32At(r->data, 46), 1);
    EXPECT_EQ(int32At(r->data, 50), 7);
    EXPECT_EQ(int32At(r->data, 54), 3);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(PlayerCard, FriendRequestSendsFlagOneAndCloses) {
    openCard(logic()->getViewIdByUserId(7));
    ASSERT_TRUE(press(button(CGamePlyerInfoLayer::kTagAddFriend)));
    // A friend request uses the same 4070 command as a present, told apart by flag 1 and present
    // number 0.
    const TableRequest* r = lastPresent();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->data[45], 1);
    EXPECT_EQ(int32At(r->data, 50), 7);
    EXPECT_EQ(int32At(r->data, 54), 0);
    EXPECT_EQ(card(), nullptr);
}

TEST_F(PlayerCard, TouchOutsideClosesTheCard) {
    openCard(logic()->getViewIdByUserId(7));
    ASSERT_NE(card(), nullptr);
    lm::TestKit::frame();
    lm::TestKit::tap(lm::TestKit::worldPosition(card()) + lm::Vec2(100, 100));  // inside
    ASSERT_NE(card(), nullptr);
    // Same height as the tap before, but 20 to the left of the card's origin.
    lm::TestKit::tap(lm::TestKit::worldPosition(card()) + lm::Vec2(-20, 100));
    EXPECT_EQ(card(), nullptr);
    const std::vector<int>& stack = m_layer->getLayerStack();
    EXPECT_EQ(std::find(stack.begin(), stack.end(), 102), stack.end());
}

TEST_F(PlayerCard, KickChecksTheHandAndTheGems) {
    openCard(logic()->getViewIdByUserId(7));
    logic()->getGameRoomOtherConfig()->kickPrice = 100;
    logic()->getMyGameInfo().gems = 99;
    card()->menuKick();
    EXPECT_EQ(sent(4015), 0u);
    ASSERT_NE(dialog(), nullptr);
    m_layer->dialogDismiss();
    logic()->setGameStatus(DravoGameLogic::kStatusPlaying);
    // Exactly the price, so only the running hand can refuse this kick. The last call then
    // succeeds with the same 100 gems: unlike a present, a kick may use up the full amount.
    logic()->getMyGameInfo().gems = 100;
    card()->menuKick();
    EXPECT_EQ(toastText(), text("game_user_kick_tip"));
    EXPECT_EQ(sent(4015), 0u);
    logic()->setGameStatus(DravoGameLogic::kStatusFree);
    card()->menuKick();
    EXPECT_EQ(sent(4015), 1u);
    EXPECT_EQ(card(), nullptr);
}
