/*
 * Checks where the seat manager puts things and which of them it creates, moves or drops. Expected
 * anchors come from literal tables for five, six and nine seats; the tests set a seat count or
 * seat users, then compare positions by view. Chairs turn into views through the mapping in the
 * game logic, so a test that changes the mapping or the occupants calls resetViewID before it
 * looks at views. Objects shown for a view are found by a base tag plus the view number, which is
 * how replacement and removal are verified.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeatFixture.h"
#include "features/chat/CGamePlayerChat.h"
#include "features/chat/GamePlayerEmoj.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"

namespace {

struct P {
    float x, y;
};
// Anchors of one view: seat, off-screen point, bet chips, dealer button.
struct Row {
    P seat, out, chip, zj;
};

// On the 800 x 480 screen with the seat frames of the stand-in sheet
// (head 96 x 120, amount plate 70 x 20): d = 51, e = 73, g = 50.
const std::vector<Row> kFive = {
    {{400, 120}, {400, -55}, {349, 193}, {340, 155}}, {{135, 160}, {49, 58}, {84, 233}, {195, 190}},
    {{182, 378}, {102, 453}, {131, 305}, {242, 363}}, {{618, 378}, {698, 453}, {669, 305}, {558, 363}},
    {{665, 160}, {751, 58}, {716, 233}, {605, 190}},
};
// The seats at the two sides, views 2 to 4, use g instead of e for the height of the chips: view 2
// gives 70 + 51 = 121 and 195 + 50 = 245.
const std::vector<Row> kSix = {
    {{400, 120}, {400, -55}, {349, 193}, {340, 155}}, {{205, 120}, {155, -55}, {154, 193}, {265, 145}},
    {{70, 195}, {-40, 165}, {121, 245}, {130, 210}},  {{80, 330}, {-40, 360}, {131, 280}, {140, 315}},
    {{730, 195}, {840, 165}, {679, 245}, {670, 210}}, {{595, 120}, {645, -55}, {544, 193}, {535, 145}},
};
// Views 0 to 3 match the six-seat table and its views 4 and 5 return here as 7 and 8, except that
// the dealer button of views 1 and 8 sits at 140 instead of 145.
const std::vector<Row> kNine = {
    {{400, 120}, {400, -55}, {349, 193}, {340, 155}}, {{205, 120}, {155, -55}, {154, 193}, {265, 140}},
    {{70, 195}, {-40, 165}, {121, 245}, {130, 210}},  {{80, 330}, {-40, 360}, {131, 280}, {140, 315}},
    {{240, 380}, {190, 535}, {189, 307}, {300, 355}}, {{560, 380}, {610, 535}, {611, 307}, {500, 355}},
    {{720, 330}, {840, 360}, {669, 280}, {660, 315}}, {{730, 195}, {840, 165}, {679, 245}, {670, 210}},
    {{595, 120}, {645, -55}, {544, 193}, {535, 140}},
};

// The player count and view go into the failure message alone; they don't affect the comparison.
void expectAt(const lm::Vec2& got, P want, const char* what, int players, int view) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what << " x, " << players << " players, view " << view;
    EXPECT_FLOAT_EQ(got.y, want.y) << what << " y, " << players << " players, view " << view;
}

class SeatLayoutTest : public SeatFixture {};

TEST_F(SeatLayoutTest, AnchorTableForFiveToNinePlayers) {
    struct Case {
        int players;
        const std::vector<Row>* rows;
    };
    // Seven and eight players share the nine-seat anchors. The inner loop follows the table's
    // rows, so with seven players all nine views are still checked.
    for (const Case& c : {Case{5, &kFive}, Case{6, &kSix}, Case{7, &kNine}, Case{8, &kNine}, Case{9, &kNine}}) {
        m_seats->changeMaxPlayerNum(c.players);
        EXPECT_EQ(m_seats->getMaxPlayerNum(), c.players);
        for (int v = 0; v < static_cast<int>(c.rows->size()); ++v) {
            const Row& r = (*c.rows)[v];
            expectAt(m_seats->getPlayerPos(v), r.seat, "seat", c.players, v);
            expectAt(m_seats->getPlayerOutPos(v), r.out, "out", c.players, v);
            expectAt(m_seats->getXZChipPos(v), r.chip, "chips", c.players, v);
            expectAt(m_seats->getZJPos(v), r.zj, "dealer", c.players, v);
            expectAt(m_seats->getChatPos(v), r.seat, "chat", c.players, v);
        }
    }
}

// Going from nine seats to five rewrites views 0 to 4 and leaves 5 to 8 as the nine-seat layout
// set them. Both halves are checked, since a full reset or a skipped update would each break one.
TEST_F(SeatLayoutTest, ViewsBeyondTheSeatCountKeepTheirAnchors) {
    m_seats->changeMaxPlayerNum(9);
    m_seats->changeMaxPlayerNum(5);
    for (int v = 5; v < 9; ++v) expectAt(m_seats->getPlayerPos(v), kNine[v].seat, "seat", 5, v);
    expectAt(m_seats->getPlayerPos(4), kFive[4].seat, "seat", 5, 4);
}

TEST_F(SeatLayoutTest, ViewsOutsideTheTableGiveNoAnchorAndNoObject) {
    // The valid views are 0 to 8. The values just outside both ends and one far beyond must give
    // the zero point and null objects, not an access past the arrays.
    for (int v : {-1, 9, 100}) {
        expectAt(m_seats->getPlayerPos(v), {0, 0}, "seat", 9, v);
        EXPECT_EQ(m_seats->getPlayerByViewId(v), nullptr);
        EXPECT_EQ(m_seats->getHandCardByViewId(v), nullptr);
        EXPECT_EQ(m_seats->getXZChipByViewId(v), nullptr);
    }
    for (int chair : {-1, 9}) {
        EXPECT_EQ(m_seats->getPlayerByChairId(chair), nullptr);
        EXPECT_EQ(m_seats->getHandCardByChairId(chair), nullptr);
    }
    // A chair with no view (the seat count is 5) is not entered.
    logic()->getSeatViews().setMaxPlayerNum(5);
    // The seat count is held in two places, the logic's seat mapping and the manager's anchors, so
    // the test changes both.
    m_seats->changeMaxPlayerNum(5);
    const MSG_GC_UserBaseInfo u = user(7, USER_PLAY, 5000);
    m_seats->playerEntry(&u);
    EXPECT_FALSE(m_seats->getPlayerByChairId(7)->isVisible());
    // Chat and emoji for views outside the table are dropped.
    m_seats->chatEmoj(-1, 3);
    m_seats->chatTxt(9, "x");
    EXPECT_EQ(m_seats->getChildByTag(CGamePlayerManage::kTagEmojBase - 1), nullptr);
    EXPECT_EQ(m_seats->getChildByTag(CGamePlayerManage::kTagChatBase + 9), nullptr);
    // These calls must return without effect. With no earlier dealer set, a missing button sprite
    // shows that view -1 did not create one.
    m_seats->playerOPStart(-1);
    m_seats->playerOPStart(9);
    m_seats->setNewZJ(-1);
    EXPECT_EQ(m_seats->getZJSprite(), nullptr);
}

TEST_F(SeatLayoutTest, ResetViewIdMovesSeatsToTheRotatedViews) {
    // The local player on chair 4 is turned to view 0, and the others follow round the table:
    // chair 1 becomes (1 - 4 + 6) mod 6 = 3.
    seatAll(6, 4, {1, 4});
    EXPECT_EQ(m_seats->getPlayerByChairId(4)->getPlayerViewID(), 0);
    EXPECT_EQ(m_seats->getPlayerByChairId(1)->getPlayerViewID(), 3);
    EXPECT_EQ(m_seats->getPlayerByViewId(3), m_seats->getPlayerByChairId(1));
    EXPECT_EQ(m_seats->getHandCardByViewId(0), m_seats->getHandCardByChairId(4));
    // Seats slide to their anchors, so positions are compared after the movement has ended.
    lm::TestKit::advance(0.5);
    expectAt(m_seats->getPlayerByChairId(1)->getPosition(), kSix[3].seat, "seat", 6, 3);
    expectAt(m_seats->getPlayerByChairId(4)->getPosition(), kSix[0].seat, "seat", 6, 0);
    std::vector<std::string> asked;
    // The journal holds requests in the order they were made. One picture is asked for per seated
    // user, and changing views must not ask again.
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries())
        if (e.kind == "http" && e.fields.size() == 3 && e.fields[0].value.s == "request") {
            const std::string& url = e.fields[2].value.s;
            // Cutting at the path keeps the server part out of the comparison. A URL without that
            // path makes substr throw, which fails the test.
            asked.push_back(url.substr(url.find("avatar/")));
        }
    EXPECT_EQ(asked, (std::vector<std::string>{"avatar/0/10001.jpg", "avatar/0/10004.jpg"}));
}

TEST_F(SeatLayoutTest, DealerButtonMovesOnlyForANewView) {
    // The first dealer is placed at its anchor at once. Naming the same view again starts no
    // action, and a new view moves the existing sprite, which is still under way after 0.25 s and
    // in place after 0.55 s.
    m_seats->setNewZJ(2);
    lm::Sprite* button = m_seats->getZJSprite();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(lm::TestKit::frameNameOf(button), "game_player_zhuangjia.png");
    expectAt(button->getPosition(), kNine[2].zj, "dealer", 9, 2);
    m_seats->setNewZJ(2);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    m_seats->setNewZJ(5);
    EXPECT_EQ(m_seats->getZJSprite(), button);
    lm::TestKit::advance(0.25);
    EXPECT_NE(button->getPosition().x, kNine[5].zj.x);
    lm::TestKit::advance(0.3);
    expectAt(button->getPosition(), kNine[5].zj, "dealer", 9, 5);
}

TEST_F(SeatLayoutTest, SecondEmojiOrBubbleReplacesTheFirst) {
    // Emoji and bubbles have their own tags, so one of each may stay on view 3. Text and voice
    // share the bubble tag, so the voice message takes the place of the text.
    m_seats->chatEmoj(3, 4);
    m_seats->chatEmoj(3, 7);
    m_seats->chatTxt(3, "hello");
    m_seats->chatVocie(3, "voice");
    int emoji = 0, bubbles = 0;
    for (lm::Node* c : m_seats->getChildren()) {
        if (c->getTag() == CGamePlayerManage::kTagEmojBase + 3) ++emoji;
        if (c->getTag() == CGamePlayerManage::kTagChatBase + 3) ++bubbles;
    }
    EXPECT_EQ(emoji, 1);
    EXPECT_EQ(bubbles, 1);
    auto* e = static_cast<GamePlayerEmoj*>(m_seats->getChildByTag(CGamePlayerManage::kTagEmojBase + 3));
    EXPECT_EQ(e->getEmojIndex(), 7);
    EXPECT_EQ(e->getLocalZOrder(), 20);
    expectAt(e->getPosition(), kNine[3].seat, "emoji", 9, 3);
    auto* b = static_cast<CGamePlayerChat*>(m_seats->getChildByTag(CGamePlayerManage::kTagChatBase + 3));
    EXPECT_EQ(b->getKind(), CGamePlayerChat::kKindVoice);
    EXPECT_EQ(b->getText(), "voice");
    EXPECT_EQ(b->getLocalZOrder(), 25);
}

TEST_F(SeatLayoutTest, InviteItemSitsOnTheLowestFreeViewAndHidesWhenFull) {
    m_seats->checkInviteMenu();
    EXPECT_EQ(m_seats->getInviteItem(), nullptr);  // the room has invitations off
    logic()->getGameRoomOtherConfig()->inviteSwitch = 1;
    // Chairs equal views here, so with 0, 1 and 3 taken the lowest free view is 2.
    seatAll(5, 0, {0, 1, 3});
    m_seats->checkInviteMenu();
    lm::MenuItem* item = m_seats->getInviteItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    expectAt(item->getPosition(), kFive[2].seat, "invite", 5, 2);
    lm::TestKit::advance(0.5);
    lm::TestKit::tapNode(item);
    EXPECT_EQ(m_layer->getInviteOpenedCount(), 1);
    // Filling the last two seats hides the item but keeps the same object. Turning the room's
    // switch off removes it altogether.
    seat(2);
    seat(4);
    m_seats->resetViewID();
    m_seats->checkInviteMenu();
    EXPECT_EQ(m_seats->getInviteItem(), item);
    EXPECT_FALSE(item->isVisible());
    logic()->getGameRoomOtherConfig()->inviteSwitch = 0;
    m_seats->checkInviteMenu();
    EXPECT_EQ(m_seats->getInviteItem(), nullptr);
}

TEST_F(SeatLayoutTest, FunStatusBadgeAndClear) {
    m_seats->setProcessStatus(4, 2);
    lm::Node* badge = m_seats->getChildByTag(CGamePlayerManage::kTagProcessBase + 4);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(lm::TestKit::frameNameOf(badge), "game_animate_luckydog_01.png");
    EXPECT_FLOAT_EQ(badge->getScale(), 0.6f);
    // Status 10 has no badge and takes away the one already shown, so it works as a reset for a
    // single view.
    m_seats->setProcessStatus(4, 10);
    EXPECT_EQ(m_seats->getChildByTag(CGamePlayerManage::kTagProcessBase + 4), nullptr);
    m_seats->setProcessStatus(1, 9);
    m_seats->clearProcessStatus();
    EXPECT_EQ(m_seats->getChildByTag(CGamePlayerManage::kTagProcessBase + 1), nullptr);
}

TEST_F(SeatLayoutTest, DownloadedPictureRefreshesOnlyThatSeatedUser) {
    seatAll(9, 0, {0, 2});
    EXPECT_EQ(MsgControl::getInstance()->callbackCount(HttpDownLoad::kNotice), 1u);
    // The first two ids match nobody at the table and must be passed over. The third is the user
    // on chair 2, whose head stays because no file is cached.
    for (int id : {12345, -1, 10002}) {  // 10002: no cached file, the built-in head stays
        CCProtocol notice(CCProtocol::kJson, HttpDownLoad::kNotice, id);
        MsgControl::getInstance()->handoutProtocol(HttpDownLoad::kNotice, &notice);
    }
    EXPECT_EQ(lm::TestKit::frameNameOf(
                  m_seats->getPlayerByChairId(2)->getChildByTag(CGamePlayer::kTagHead)->getChildren().front()),
              "lobby_head_0.png");
}

}  // namespace
