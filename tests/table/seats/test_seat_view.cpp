/*
 * Follows a single seat through its life: entering, acting, folding, leaving and being cleared.
 * Most tests let user 10002 sit on chair 2 and then drive the seat object directly, reading the
 * result from its tagged child nodes: badge, name, head, stack, rank and other marks. Dimming
 * depends on both the seat's own status and the game status in the logic, so tests set the latter
 * before they expect it. Slides need time, so a test about leaving first lets the entry finish.
 * One test covers the auto-play overlay, which belongs to the table layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeatFixture.h"
#include "lm/AtlasLabel.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "state/GameData.h"
#include "table/components/GameAmountSprite.h"
#include "table/seats/GamePlayTrust.h"
#include "table/wire/DravoGameMsg.h"

namespace {

class SeatViewTest : public SeatFixture {
protected:
    // The seat of chair 2 at view 2, entered with the given status.
    CGamePlayer* entered(int status = USER_PLAY) {
        seatAll(9, 0, {});
        seat(2, status);
        return m_seats->getPlayerByChairId(2);
    }
    // An empty string means that no badge node exists, which lets the cases compare both
    // situations in the same way.
    static std::string badgeOf(CGamePlayer* p) {
        lm::Node* b = p->getChildByTag(CGamePlayer::kTagBadge);
        return b ? lm::TestKit::frameNameOf(b) : "";
    }
    static bool nameShown(CGamePlayer* p) { return p->getChildByTag(CGamePlayer::kTagName)->isVisible(); }
    // Digits and unit pictures of the stack holder, left to right.
    static std::vector<std::string> stackParts(CGamePlayer* p) {
        std::vector<std::string> out;
        lm::Node* holder = p->getChildByTag(CGamePlayer::kTagChip);
        for (lm::Node* c : holder->getChildren()) {
            if (!lm::TestKit::textOf(c).empty()) out.push_back(lm::TestKit::textOf(c));
            for (lm::Node* part : c->getChildren()) {
                const std::string text = lm::TestKit::textOf(part);
                out.push_back(text.empty() ? lm::TestKit::frameNameOf(part) : text);
            }
        }
        return out;
    }
};

TEST_F(SeatViewTest, StatusFromTheOperationByte) {
    CGamePlayer* p = entered();
    struct Case {
        uint8_t op;
        PlayingStatus status;
        const char* badge;
    };
    // Every known action is a single bit, and 0 means no action. The name gives way to the badge,
    // so it is visible just in the last case.
    const Case cases[] = {
        {1, PLAY_STATUS_GIVEUP, "game_play_s_giveup.png"}, {2, PLAY_STATUS_FOLLOW, "game_play_s_follow.png"},
        {4, PLAY_STATUS_ADD, "game_play_s_add.png"},       {8, PLAY_STATUS_PASS, "game_play_s_pass.png"},
        {16, PLAY_STATUS_ALLIN, "game_play_s_allin.png"},  {0, PLAY_STATUS_NONE, ""},
    };
    for (const Case& c : cases) {
        p->setPlayStatus(c.op);
        EXPECT_EQ(p->getPlayStatus(), c.status) << int(c.op);
        EXPECT_EQ(badgeOf(p), c.badge) << int(c.op);
        EXPECT_EQ(nameShown(p), c.status == PLAY_STATUS_NONE) << int(c.op);
    }
    // A known status is set first, so that ignoring a byte can be told from clearing. Combined
    // bits such as 3 or 7 and unknown ones such as 32 must leave status and badge as they are.
    p->setPlayStatus(uint8_t{2});
    for (uint8_t other : {3, 5, 6, 7, 9, 17, 32, 255}) {
        p->setPlayStatus(other);
        EXPECT_EQ(p->getPlayStatus(), PLAY_STATUS_FOLLOW) << int(other);
        EXPECT_EQ(badgeOf(p), "game_play_s_follow.png") << int(other);
    }
    p->setPlayStatus(PLAY_STATUS_THINK);
    EXPECT_EQ(badgeOf(p), "game_play_s_think.png");
    // Passed as a status, 7 takes another path than the byte 7 above: it has no picture, so the
    // badge goes and the name returns.
    p->setPlayStatus(static_cast<PlayingStatus>(7));
    EXPECT_EQ(badgeOf(p), "");
    EXPECT_TRUE(nameShown(p));
}

TEST_F(SeatViewTest, AllInBadgeCarriesTwoStars) {
    CGamePlayer* p = entered();
    p->setPlayStatus(PLAY_STATUS_ALLIN);
    lm::Node* badge = p->getChildByTag(CGamePlayer::kTagBadge);
    ASSERT_EQ(badge->getChildrenCount(), 2u);
    for (lm::Node* star : badge->getChildren()) {
        EXPECT_EQ(lm::TestKit::frameNameOf(star), "game_play_STAR.png");
        // No frame has run yet, so the stars are still at the start of their growth.
        EXPECT_FLOAT_EQ(star->getScale(), 0.0f);
    }
}

TEST_F(SeatViewTest, FoldDimsAndStatusNoneUndims) {
    CGamePlayer* p = entered();
    EXPECT_FALSE(p->isPlayerHide());
    p->setPlayStatus(PLAY_STATUS_GIVEUP);
    EXPECT_TRUE(p->isPlayerHide());
    EXPECT_FALSE(p->isPlayAndNotGiveUp());
    EXPECT_EQ(p->getOpacity(), CGamePlayer::kDimOpacity);
    EXPECT_EQ(p->getChildByTag(CGamePlayer::kTagName)->getOpacity(), CGamePlayer::kDimOpacity);
    lm::Node* head = p->getChildByTag(CGamePlayer::kTagHead);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getChildren().front()->getOpacity(), CGamePlayer::kDimOpacity);
    // A later action does not bring the seat back to full opacity; that takes the status for no
    // action, as set between hands.
    p->setPlayStatus(PLAY_STATUS_FOLLOW);
    EXPECT_TRUE(p->isPlayerHide());
    p->setPlayStatus(PLAY_STATUS_NONE);
    EXPECT_FALSE(p->isPlayerHide());
    EXPECT_EQ(p->getOpacity(), 255);
    EXPECT_EQ(head->getChildren().front()->getOpacity(), 255);
}

// Dimming needs a running hand as well as a seat that does not play. Once dimmed, changeHideMode
// leaves the seat so, even if its desk status turns to playing.
TEST_F(SeatViewTest, SittingOutWhileAHandRunsDimsAndNeverUndims) {
    CGamePlayer* p = entered(USER_SIT);
    EXPECT_FALSE(p->isPlayerHide());  // the table is free
    logic()->setGameStatus(DravoGameLogic::kStatusPlaying);
    p->changeHideMode();
    EXPECT_TRUE(p->isPlayerHide());
    p->setDeskStatus(USER_PLAY, false);
    p->changeHideMode();
    EXPECT_TRUE(p->isPlayerHide());
    // A seat that enters during a hand it does not play is dimmed at once.
    seat(5, USER_SIT);
    EXPECT_TRUE(m_seats->getPlayerByChairId(5)->isPlayerHide());
    seat(6, USER_PLAY);
    EXPECT_FALSE(m_seats->getPlayerByChairId(6)->isPlayerHide());
}

TEST_F(SeatViewTest, EntrySlidesInFromTheOffScreenPoint) {
    CGamePlayer* p = entered();
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->getPlaying());
    EXPECT_EQ(p->getPlayerViewID(), 2);
    EXPECT_EQ(p->getPlayerName(), "user10002");
    EXPECT_EQ(p->getSeatPos(), m_seats->getPlayerPos(2));
    EXPECT_EQ(p->getOutPos(), m_seats->getPlayerOutPos(2));
    EXPECT_EQ(p->getPosition(), p->getOutPos());
    // The slide takes between 0.15 s and 0.35 s: at the first check the seat is between its two
    // points, at the second it is exactly on its anchor.
    lm::TestKit::advance(0.15);
    EXPECT_NE(p->getPosition(), p->getOutPos());
    EXPECT_NE(p->getPosition(), p->getSeatPos());
    lm::TestKit::advance(0.2);
    EXPECT_EQ(p->getPosition(), p->getSeatPos());
}

TEST_F(SeatViewTest, LeavingWithAnimationSlidesOutThenHides) {
    CGamePlayer* p = entered();
    // The entry slide must be over, or the way out would start from somewhere between the two
    // points.
    lm::TestKit::advance(0.4);
    p->setPlayStatus(PLAY_STATUS_ADD);
    p->setDeskStatus(USER_LOOK_ON, true);
    // Playing and the badge end at once, while the seat stays visible until the slide is done.
    // Hiding it earlier would cut the movement off.
    EXPECT_FALSE(p->getPlaying());
    EXPECT_EQ(badgeOf(p), "");  // the hand's display is cleared
    EXPECT_TRUE(p->isVisible());
    lm::TestKit::advance(0.35);
    EXPECT_EQ(p->getPosition(), p->getOutPos());
    EXPECT_FALSE(p->isVisible());
}

TEST_F(SeatViewTest, LookOnWithoutAnimationOnlyStopsPlaying) {
    CGamePlayer* p = entered();
    lm::TestKit::advance(0.4);
    p->setProcessStatus(3);
    ASSERT_NE(p->getChildByTag(CGamePlayer::kTagProcess), nullptr);
    p->setDeskStatus(USER_LOOK_ON, false);
    EXPECT_FALSE(p->getPlaying());
    EXPECT_EQ(p->getChildByTag(CGamePlayer::kTagProcess), nullptr);
    // Half a second is longer than a slide, so an unwanted way out would have ended by now and
    // hidden the seat.
    lm::TestKit::advance(0.5);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->getPosition(), p->getSeatPos());
}

TEST_F(SeatViewTest, StackAmounts) {
    CGamePlayer* p = entered();
    p->setHandChip(999);
    EXPECT_EQ(stackParts(p), (std::vector<std::string>{"999"}));
    // Amounts are shortened to a unit with trailing zeros dropped: 1500 becomes 1.5 thousand. In
    // 1050000000 the zero after the dot must be kept, giving 1.05 billion and not 1.5.
    p->setHandChip(1500);
    EXPECT_EQ(stackParts(p), (std::vector<std::string>{"1", "game_number_playergold_dot.png", "5",
                                                       "game_number_playergold_qian.png"}));
    p->setHandChip(1050000000);
    EXPECT_EQ(stackParts(p), (std::vector<std::string>{"1", "game_number_playergold_dot.png", "05",
                                                       "game_number_playergold_billion.png"}));
    // Setting the same amount again must keep the existing row of digits, so the node itself is
    // compared and not its text.
    lm::Node* row = p->getChildByTag(CGamePlayer::kTagChip)->getChildren().front();
    p->setHandChip(1050000000);
    EXPECT_EQ(p->getChildByTag(CGamePlayer::kTagChip)->getChildren().front(), row);  // not rebuilt
    EXPECT_EQ(p->getHandChip(), 1050000000);
}

TEST_F(SeatViewTest, HeadFallsBackByGender) {
    CGamePlayer* p = entered();
    auto head = [p] {
        return lm::TestKit::frameNameOf(p->getChildByTag(CGamePlayer::kTagHead)->getChildren().front());
    };
    EXPECT_EQ(head(), "lobby_head_0.png");  // face id 1
    // Face ids 1 to 6 give pictures 0 to 5. With 7 there is no such face, and the gender decides:
    // picture 3 for true, 0 for false.
    p->setPlayerHeadByGender(true, 6);
    EXPECT_EQ(head(), "lobby_head_5.png");
    p->setPlayerHeadByGender(true, 7);
    EXPECT_EQ(head(), "lobby_head_3.png");
    p->setPlayerHeadByGender(false, 7);
    EXPECT_EQ(head(), "lobby_head_0.png");
    p->setSysFaceID(0);
    p->setGender(true);
    // This call shows picture 1 but does not change the stored face id 0 and gender. The later
    // refresh with fallback goes by the stored values and therefore ends on picture 3.
    p->setPlayerHeadByGender(false, 2);
    p->playerHeadRefreash(false);  // no cached picture and no fallback: unchanged
    EXPECT_EQ(head(), "lobby_head_1.png");
    p->playerHeadRefreash(true);
    EXPECT_EQ(head(), "lobby_head_3.png");
    EXPECT_FLOAT_EQ(p->getChildByTag(CGamePlayer::kTagHead)->getChildren().front()->getScale(), 0.8f);
}

TEST_F(SeatViewTest, VipAndRankBadges) {
    CGamePlayer* p = entered();
    auto vip = [p] {
        lm::Node* n = p->getChildByTag(CGamePlayer::kTagVip);
        return n ? lm::TestKit::frameNameOf(n) : std::string();
    };
    // Level 9 is limited to the highest picture, 5. A second argument of 1 selects a picture of
    // its own whatever the level, and 0 for both removes the badge.
    p->setVipLevel(9, 0);
    EXPECT_EQ(vip(), "game_user_vip5.png");
    p->setVipLevel(2, 1);
    EXPECT_EQ(vip(), "game_user_vipz.png");
    p->setVipLevel(0, 0);
    EXPECT_EQ(vip(), "");
    p->setGameTrust(true);
    // Results 2 and 7 lie outside the ranks with a badge, and they leave the auto-play mark alone.
    // An accepted rank takes that mark away.
    for (int rank : {2, 7}) {
        p->setMatchResult(rank);
        EXPECT_EQ(p->getChildByTag(CGamePlayer::kTagRank), nullptr) << rank;
    }
    EXPECT_NE(p->getChildByTag(CGamePlayer::kTagTrust), nullptr);
    p->setMatchResult(3);
    p->setMatchResult(5);
    EXPECT_EQ(lm::TestKit::frameNameOf(p->getChildByTag(CGamePlayer::kTagRank)), "game_match_mingci_3.png");
    EXPECT_EQ(p->getChildByTag(CGamePlayer::kTagTrust), nullptr);
}

TEST_F(SeatViewTest, HandStartSetsPlayersFromTheRecord) {
    seatAll(9, 0, {0, 3, 4});
    MSG_GameStart start;
    start.inHand[0] = start.inHand[3] = 1;
    start.lastOp[3] = OP_FOLLOW;
    // Two bits at once are no valid action, so chair 0 starts the hand without a status.
    start.lastOp[0] = 3;  // not one action
    start.stacks[3] = 2500;
    start.bets[3] = 20;
    start.holeCards[0] = 0x31;
    start.holeCards[1] = 0x0C;
    // The game status is set before the record is applied, because chair 4, which is not in the
    // hand, is dimmed while a hand runs.
    logic()->setGameStatus(DravoGameLogic::kStatusPlaying);
    logic()->setMeInGame(true);
    m_seats->gameStart(&start);
    EXPECT_TRUE(m_seats->getPlayerByChairId(3)->getPlaying());
    EXPECT_EQ(m_seats->getPlayerByChairId(3)->getPlayStatus(), PLAY_STATUS_FOLLOW);
    EXPECT_EQ(m_seats->getPlayerByChairId(3)->getHandChip(), 2500);
    EXPECT_EQ(m_seats->getPlayerByChairId(0)->getPlayStatus(), PLAY_STATUS_NONE);
    EXPECT_FALSE(m_seats->getPlayerByChairId(4)->getPlaying());
    EXPECT_TRUE(m_seats->getPlayerByChairId(4)->isPlayerHide());
    // The record has a single pair of hole cards, which goes to the local player's hand at view 0.
    EXPECT_EQ(m_seats->getHandCardByViewId(0)->getCardData(0), 0x31);
    EXPECT_EQ(m_seats->getHandCardByViewId(0)->getCardData(1), 0x0C);
    EXPECT_EQ(m_seats->getGameInPlayerNum(), 2);
}

TEST_F(SeatViewTest, AutoPlayOverlaySwallowsTouchesAndItsButtonAsksBack) {
    // Asking twice must leave one overlay, which the count by tag confirms.
    m_layer->displayGameTrust();
    m_layer->displayGameTrust();
    int overlays = 0;
    for (lm::Node* c : m_layer->getChildren()) overlays += c->getTag() == GamePlayTrust::kTag;
    EXPECT_EQ(overlays, 1);
    auto* overlay = static_cast<GamePlayTrust*>(m_layer->getChildByTag(GamePlayTrust::kTag));
    EXPECT_EQ(overlay->getLocalZOrder(), GamePlayTrust::kZOrder);
    EXPECT_EQ(overlay->getContentSize(), lm::Stage::instance().getDisplaySize());
    EXPECT_EQ(lm::TestKit::worldBox(overlay).origin, lm::Vec2(0, 0));
    // A touch anywhere else is claimed by the overlay and sends nothing.
    EXPECT_TRUE(lm::TestKit::tap(lm::Vec2(400, 300)));
    EXPECT_TRUE(logic()->getSentRequests().empty());
    lm::Node* item = overlay->getChildByTag(GamePlayTrust::kTagMenu)->getChildren().front();
    EXPECT_TRUE(lm::TestKit::tapNode(item));
    ASSERT_EQ(logic()->getSentRequests().size(), 1u);
    EXPECT_EQ(logic()->getSentRequests()[0].command, static_cast<uint32_t>(DravoGameMsg::REQ_TRUST_CANCEL));
    // Only the table layer removes it.
    EXPECT_NE(m_layer->getChildByTag(GamePlayTrust::kTag), nullptr);
    m_layer->gameTrustDismiss();
    EXPECT_EQ(m_layer->getChildByTag(GamePlayTrust::kTag), nullptr);
}

TEST_F(SeatViewTest, ClearEndsTheHandButKeepsLongLivedMarks) {
    CGamePlayer* p = entered();
    p->setWinGold(1234567);
    p->winDisplay();
    p->winGoldDisplay();
    EXPECT_EQ(lm::TestKit::textOf(p->getChildByTag(CGamePlayer::kTagWinGold)), "1,234,567");
    p->useDJHP();
    p->setGameTrust(true);
    // Ending the hand removes the win frame, the winnings and the mark from useDJHP, but not the
    // auto-play mark, which outlasts a hand. The full clear takes that too and hides the seat.
    p->clearGameStatus();
    for (int tag : {CGamePlayer::kTagWinFrame, CGamePlayer::kTagWinGold, CGamePlayer::kTagDJHP})
        EXPECT_EQ(p->getChildByTag(tag), nullptr) << tag;
    EXPECT_NE(p->getChildByTag(CGamePlayer::kTagTrust), nullptr);
    p->clear();
    EXPECT_EQ(p->getChildByTag(CGamePlayer::kTagTrust), nullptr);
    EXPECT_FALSE(p->isVisible());
}

}  // namespace
