/*
 * Opens the prop pop-ups at a table with cards dealt, touches them at computed points and reads
 * the resulting requests back through the server's own parser. A use passes several gates in turn:
 * the opening flight must be over, the release must fit the press, the allowance must not be spent
 * and units plus gems must cover the cost. Failing a gate gives a closed pop-up, a toast or the
 * gem dialog, and no request. Pop-ups are found by their tags 80 to 83, both among the layer's
 * children and on its layer stack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CardFrames.h"
#include "TableLogicFixture.h"
#include "features/props/GameDJData.h"
#include "features/props/GameDJHPLayer.h"
#include "features/props/GameDJTSLayer.h"
#include "features/props/GameDJTSMode.h"
#include "features/props/GameDJZBLayer.h"
#include "peer/table/TableRequests.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/TableConst.h"
#include "utils/ComToastText.h"

// The prop pop-ups headless: their touch rules, the cost rule and the 4012 each
// sends, read back by the test peer's reader of requests.
namespace {

// Five units of each prop are owned, which covers the first use of any of them, so a refusal has
// to be set up by the test itself.
class PropPopups : public TableLogicFixture {
protected:
    void SetUp() override {
        TableLogicFixture::SetUp();
        CardFrames::addAll();
        // The back shown for board cards not yet dealt, needed in addition to the common card
        // frames.
        CardFrames::add("game_dj_hp_10.png", 40, 52);
        // The session key every request carries (reply 1105 of the login server).
        peer::Bytes session(37, 0);
        // The reply is 37 bytes long: 1 in the first, the 32 characters of the key from offset 4
        // to 35, and a zero in the last.
        session[0] = 1;
        const std::string key = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
        std::copy(key.begin(), key.end(), session.begin() + 4);
        // Stored before any request is made, because the requests carry this key and uses() checks
        // them against it.
        GameData::getInstance()->getLoginReplyBlock().storeReply(1105, session.data(), session.size());
        login(6, {{0, 1}, {1, 7}, {2, 8}, {4, 9}});
        feed(R::R_DJ_CONFIG_START, {});
        feed(R::R_DJ_CONFIG_DATA, R::DJConfig(1, 1, 0, 3, {2, 0, 0}));
        feed(R::R_DJ_CONFIG_DATA, R::DJConfig(2, 1, 0, 3, {1, 1, 0}));
        feed(R::R_DJ_CONFIG_DATA, R::DJConfig(3, 1, 0, 3, {1, 0, 0}));
        feed(R::R_DJ_CONFIG_END, {});
        feed(R::R_DJ_LIST, R::DJList({{1, 5}, {2, 5}, {3, 5}}));
        Chips bets{}, stacks{};
        Flags ops{}, in{};
        // The local player and three opponents are in the hand, giving see-through three possible
        // targets.
        in[0] = in[1] = in[2] = in[4] = 1;
        stacks[0] = stacks[1] = stacks[2] = stacks[4] = 1000;
        play(R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
        settle();
        // Forgets what login and dealing sent, so uses() holds only what the test causes.
        logic()->clearSentRequests();
    }
    // The 4012 requests sent, as the server reads them (type, a, b, c).
    std::vector<std::vector<int32_t>> uses() const {
        std::vector<std::vector<int32_t>> out;
        const std::string key = GameData::getInstance()->getLoginReplyBlock().getSessionKey();
        for (const TableRequest& r : logic()->getSentRequests()) {
            if (r.command != 4012) continue;
            const peer::TableRequests::Request q = peer::TableRequests::Check(r.type, r.command, r.data, key);
            EXPECT_TRUE(q.ok()) << q.problem;
            out.push_back(q.ints);
        }
        return out;
    }
    static lm::Vec2 centreOf(const lm::Rect& r) {
        return lm::Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    }
    // Takes separate points for press and release, so that a finger sliding off can be played too.
    static void press(const lm::Vec2& down, const lm::Vec2& up) {
        lm::TestKit::touchBegan(down);
        lm::TestKit::touchEnded(up);
    }
    // Dumps the toast's whole node tree, which holds more than the text. Callers therefore search
    // in it instead of comparing.
    std::string toastText() const {
        lm::Node* t = lm::TestKit::findByTag(m_scene, ComToastText::kTag);
        return t ? lm::TestKit::dump(t) : std::string();
    }
    GameDJHPLayer* hp() const { return dynamic_cast<GameDJHPLayer*>(m_layer->getChildByTag(80)); }
    GameDJTSLayer* tsLayer() const { return dynamic_cast<GameDJTSLayer*>(m_layer->getChildByTag(81)); }
    GameDJTSMode* tsMode() const { return dynamic_cast<GameDJTSMode*>(m_layer->getChildByTag(82)); }
    GameDJZBLayer* zb() const { return dynamic_cast<GameDJZBLayer*>(m_layer->getChildByTag(83)); }
    // The stack is kept beside the child list, so a closed pop-up has to be missing from both.
    bool stacked(int tag) const {
        for (int t : m_layer->getLayerStack())
            if (t == tag) return true;
        return false;
    }
    GameDJData* dj() const { return logic()->getGameDJData(); }
};

TEST_F(PropPopups, ChangeCardClosesOnAnyReleaseWhileTheCardsFlyIn) {
    m_layer->displayGameDJHPLayer();
    ASSERT_NE(hp(), nullptr);
    EXPECT_TRUE(stacked(80));
    // Still inside the opening flight; the tests that choose a card wait 0.35 seconds instead.
    lm::TestKit::advance(0.1);
    // The point lies within the area of the finished pop-up, so it closes because of the flight
    // and not because the touch was outside.
    press(lm::Vec2(400, 240), lm::Vec2(400, 240));  // the pop-up's middle, were it shown
    EXPECT_EQ(hp(), nullptr);
    EXPECT_FALSE(stacked(80));
    EXPECT_TRUE(uses().empty());
}

TEST_F(PropPopups, ChangeCardCountsOnlyAPressReleasedOnTheSameCard) {
    m_layer->displayGameDJHPLayer();
    lm::TestKit::advance(0.35);
    GameDJHPLayer* p = hp();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isDisplayed());
    // Centred on the 800 by 480 screen: (800 - 484) / 2 = 158 and (480 - 388) / 2 = 46.
    EXPECT_EQ(p->getPosition(), lm::Vec2((800 - 484) / 2.f, (480 - 388) / 2.f));
    const lm::Rect c0 = p->getCardRect(0), c1 = p->getCardRect(1);
    // Card rectangles are in screen coordinates, so card 0 starts at 158 + 60 = 218 and 46 + 133 =
    // 179 and can be touched there directly.
    EXPECT_EQ(c0.origin, p->getPosition() + lm::Vec2(60, 133));
    // Pressed on card 0, released on card 1: nothing, the shadow goes.
    lm::TestKit::touchBegan(centreOf(c0));
    EXPECT_TRUE(p->isCardPressed(0));
    ASSERT_NE(p->getChildByTag(GameDJHPLayer::kTagShadow), nullptr);
    EXPECT_TRUE(p->getChildByTag(GameDJHPLayer::kTagShadow)->isVisible());
    // Near the right-hand corner of card 1, five units inside both edges, so the release is on a
    // card, just not on the pressed one.
    lm::TestKit::touchEnded(lm::Vec2(c1.origin.x + c1.size.width - 5, c1.origin.y + 5));
    // The same object is still open: a slide between cards cancels the choice, whereas a release
    // outside the pop-up closes it.
    EXPECT_EQ(hp(), p);
    EXPECT_FALSE(p->isCardPressed(0));
    EXPECT_FALSE(p->getChildByTag(GameDJHPLayer::kTagShadow)->isVisible());
    EXPECT_TRUE(uses().empty());
    // Card 1 pressed and released on itself: its change goes, the pop-up closes.
    press(lm::Vec2(c1.origin.x + c1.size.width - 5, c1.origin.y + 5), centreOf(c1));
    EXPECT_EQ(hp(), nullptr);
    EXPECT_EQ(uses(), (std::vector<std::vector<int32_t>>{{1, 0, 1, 0}}));
}

TEST_F(PropPopups, ChangeCardClosesOnAReleaseOutside) {
    m_layer->displayGameDJHPLayer();
    lm::TestKit::advance(0.35);
    // The pop-up begins at 158, 46, so this point is well clear of it.
    press(lm::Vec2(5, 5), lm::Vec2(5, 5));
    EXPECT_EQ(hp(), nullptr);
    EXPECT_TRUE(uses().empty());
}

TEST_F(PropPopups, ChangeCardShowsTheBoardBacksBeforeTheFlop) {
    m_layer->displayGameDJHPLayer();
    lm::TestKit::advance(0.35);
    // Five board places, tagged 20 to 24; before the flop they show backs.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lm::TestKit::frameNameOf(hp()->getChildByTag(20 + i)), "game_dj_hp_10.png") << i;
}

TEST_F(PropPopups, UsedUpChangeCardToastsAndSendsNothing) {
    // Prop 1 allows one use per hand here, and this record of the local player's own use spends
    // it.
    play(R::UseDJAction(DJ_CHANGE_CARD, 0, 0, 0, {card(0, 9), 0, 0}));
    ASSERT_TRUE(dj()->isDJUsedTimeOut(DJ_CHANGE_CARD));
    m_layer->displayGameDJHPLayer();
    lm::TestKit::advance(0.35);
    // Called directly, without a touch, to test the rule behind the choice. The pop-up still opens
    // when the prop is used up; the refusal comes at the choice.
    hp()->changeCard(0);
    EXPECT_EQ(hp(), nullptr);
    EXPECT_TRUE(uses().empty());
    EXPECT_NE(toastText().find("game_dj_fail_d"), std::string::npos) << toastText();
}

TEST_F(PropPopups, TooFewUnitsAndGemsOpenTheGemDialogInsteadOfSending) {
    // Price 3, 0 gems, 1 owned against 2 needed: refused; with 1 gem it goes.
    feed(R::R_DJ_LIST, R::DJList({{1, 1}}));
    // 1 + 3 * 0 = 1 is short of 2; one gem makes it 1 + 3 * 1 = 4.
    logic()->getMyGameInfo().gems = 0;
    m_layer->displayGameDJHPLayer();
    lm::TestKit::advance(0.35);
    hp()->changeCard(0);
    EXPECT_TRUE(uses().empty());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(m_layer->getChargeType(), 11);
    EXPECT_EQ(dj()->getDJNum(DJ_CHANGE_CARD), 1);  // nothing deducted here
    // Puts the dialog away before the second attempt, which opens a new pop-up.
    m_layer->dialogDismiss();
    logic()->getMyGameInfo().gems = 1;
    m_layer->displayGameDJHPLayer();
    lm::TestKit::advance(0.35);
    hp()->changeCard(1);
    // Exactly one request, from the second attempt; the refused one left none.
    EXPECT_EQ(uses(), (std::vector<std::vector<int32_t>>{{1, 0, 1, 0}}));
}

// Of the opponents at chairs 1, 2 and 4 one has folded and one was already seen, which leaves
// chair 1.
TEST_F(PropPopups, SeeThroughMarksOnlyTheSeatsLeftToSee) {
    play(R::UserOPResult(2, R::OP_GIVEUP, 0, 1000, 0));                 // chair 2 folded
    play(R::UseDJAction(DJ_SEE_THROUGH, 0, 4, 0, {card(0, 9), 0, 0}));  // chair 4 seen
    logic()->clearSentRequests();
    m_layer->displayGameDJTSMode();
    GameDJTSMode* m = tsMode();
    ASSERT_NE(m, nullptr);
    int marked = 0;
    // Adds up the answers of all views, the local player's included, so a wrong mark on any seat
    // changes the total.
    for (int v = 0; v < GameDJTSMode::kViews; ++v) marked += m->isSelectable(v);
    EXPECT_EQ(marked, 1);
    const int seven = logic()->getViewIdByUserId(7);
    EXPECT_TRUE(m->isSelectable(seven));
    EXPECT_NE(m->getChildByTag(GameDJTSMode::kTagMark + seven), nullptr);
    const lm::Vec2 seat = m_layer->getGamePlayerManage()->getPlayerPos(seven);
    // The seat's position is a centre, so the touch area starts 50 to the left and 55 below it.
    EXPECT_EQ(m->getSeatRect(seven).origin, seat - lm::Vec2(50, 55));
    // The card is drawn at random: card 1 here.
    CGameTableLink::pushRandValues({1});
    // Pressing and releasing on one marked seat chooses it at once; there is no further question
    // which card to see.
    press(seat, seat);
    EXPECT_EQ(tsMode(), nullptr);
    EXPECT_FALSE(stacked(82));
    // Prop 2, target user 7, card 1: the target goes out as a user id and not as a chair or view.
    EXPECT_EQ(uses(), (std::vector<std::vector<int32_t>>{{2, 7, 1, 0}}));
}

TEST_F(PropPopups, SeeThroughOverlayClosesOnAnyOtherTap) {
    m_layer->displayGameDJTSMode();
    ASSERT_NE(tsMode(), nullptr);
    const lm::Vec2 a = m_layer->getGamePlayerManage()->getPlayerPos(logic()->getViewIdByUserId(7));
    const lm::Vec2 b = m_layer->getGamePlayerManage()->getPlayerPos(logic()->getViewIdByUserId(8));
    // Both points are on seats that could be chosen, so it is the change of seat that cancels.
    // Unlike in the card pop-ups, a slide here closes the overlay.
    press(a, b);  // pressed on one marked seat, released on another
    EXPECT_EQ(tsMode(), nullptr);
    m_layer->displayGameDJTSMode();
    press(lm::Vec2(400, 10), lm::Vec2(400, 10));
    EXPECT_EQ(tsMode(), nullptr);
    EXPECT_TRUE(uses().empty());
}

TEST_F(PropPopups, SeeThroughOfAPlayerWhoLeftToastsAndSendsNothing) {
    m_layer->displayGameDJTSMode();
    // Looked up before the departure, as the user no longer has a chair afterwards.
    const int nine = logic()->getViewIdByUserId(9);
    feed(R::R_USER_STATUS, R::UserStatus(9, 4, R::STATUS_LEFT));
    // The overlay was opened while the player was still seated, so the choice itself has to notice
    // that the user has gone.
    tsMode()->selectPlayer(nine);
    EXPECT_TRUE(uses().empty());
    EXPECT_NE(toastText().find("game_dj_fail_d"), std::string::npos) << toastText();
}

TEST_F(PropPopups, CardChoiceSendsThePickedCard) {
    // The variant that lets the player pick the card, opened for user 8 in place of a random draw.
    m_layer->displayGameDJTSLayer(8);
    GameDJTSLayer* p = tsLayer();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getParentLayer(), m_layer);
    press(centreOf(p->getCardRect(0)), centreOf(p->getCardRect(1)));  // slid off: nothing
    // As with changing a card, sliding from one card to the other leaves the pop-up open.
    ASSERT_EQ(tsLayer(), p);
    EXPECT_TRUE(uses().empty());
    press(centreOf(p->getCardRect(0)), centreOf(p->getCardRect(0)));
    EXPECT_EQ(tsLayer(), nullptr);
    EXPECT_FALSE(stacked(81));
    // Card 0 of user 8, the one pressed, with no random value queued.
    EXPECT_EQ(uses(), (std::vector<std::vector<int32_t>>{{2, 8, 0, 0}}));
}

TEST_F(PropPopups, DivinationOpensOnceAndClosesOnAnyReleaseWhileTheSphereFlies) {
    m_layer->displayGameDJZBLayer();
    GameDJZBLayer* first = zb();
    ASSERT_NE(first, nullptr);
    m_layer->displayGameDJZBLayer();  // a second touch on the slot
    EXPECT_EQ(zb(), first);
    // Counts the entries, since a second push of the same tag would leave a stale one behind after
    // closing.
    int pushed = 0;
    for (int t : m_layer->getLayerStack()) pushed += t == 83;
    EXPECT_EQ(pushed, 1);
    lm::TestKit::advance(0.1);
    // The middle of the screen again, where a finished pop-up would be: during the flight the
    // place of the release does not matter.
    press(lm::Vec2(400, 240), lm::Vec2(400, 240));
    EXPECT_EQ(zb(), nullptr);
    EXPECT_TRUE(uses().empty());
}

TEST_F(PropPopups, DivinationStarsDriftToTheirPointsAndTheButtonSends) {
    // Five stars, then three sparks, each to a drawn point.
    CGameTableLink::pushRandValues({5, 0, 0, 0, 0, 0, 0, 0});
    m_layer->displayGameDJZBLayer();
    // Just past the flight, so the stars have hardly moved when their drift is measured.
    lm::TestKit::advance(0.31);
    GameDJZBLayer* p = zb();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isDisplayed());
    for (int i = 0; i < GameDJZBLayer::kStars; ++i) EXPECT_NE(p->getChildByTag(GameDJZBLayer::kTagStar + i), nullptr);
    for (int i = 0; i < GameDJZBLayer::kSparks; ++i) EXPECT_NE(p->getChildByTag(GameDJZBLayer::kTagSpark + i), nullptr);
    // The centre in the pop-up's own coordinates, which is also where the stars start.
    EXPECT_EQ(p->getChildByTag(GameDJZBLayer::kTagSphere)->getPosition(), lm::Vec2(242, 171));
    // Star 0 goes to point 5 in 0.8 s: half way after 0.4 s.
    lm::TestKit::advance(0.4);
    const lm::Vec2 at = p->getChildByTag(GameDJZBLayer::kTagStar)->getPosition();
    // Half way is the mean of the start and point 5. The tolerance of 3 units takes up the small
    // part of a step by which the stars started earlier.
    const lm::Vec2 half = (lm::Vec2(242, 171) + GameDJZBLayer::kStarPoint[5]) * 0.5f;
    EXPECT_NEAR(at.x, half.x, 3);
    EXPECT_NEAR(at.y, half.y, 3);
    // The button's handler closes the pop-up and sends prop 3 with no target and no card.
    p->menuZB();
    EXPECT_EQ(zb(), nullptr);
    EXPECT_EQ(uses(), (std::vector<std::vector<int32_t>>{{3, 0, 0, 0}}));
}

TEST_F(PropPopups, UsedUpDivinationToastsAndSendsNothing) {
    // Prop 3 has one use per hand in this catalogue, so this record uses it up before the pop-up
    // opens.
    play(R::UseDJAction(DJ_DIVINATION, 0, 0, 3, {card(0, 9), 0, 0}));
    m_layer->displayGameDJZBLayer();
    lm::TestKit::advance(0.35);
    zb()->menuZB();
    EXPECT_EQ(zb(), nullptr);
    EXPECT_TRUE(uses().empty());
    EXPECT_NE(toastText().find("game_dj_fail_d"), std::string::npos) << toastText();
}

TEST_F(PropPopups, TheLinkRoutesThePropCalls) {
    // The numbered calls lead to the same pop-ups as the direct ones, and the three can be open
    // side by side.
    CGameTableLink::callLayer(CGameTableLink::kDJHPLayer);
    CGameTableLink::callLayer(CGameTableLink::kDJTSMode);
    CGameTableLink::callLayer(CGameTableLink::kDJZBLayer);
    EXPECT_NE(hp(), nullptr);
    EXPECT_NE(tsMode(), nullptr);
    EXPECT_NE(zb(), nullptr);
    // Dismissing divination takes its tag off the stack without touching the change-card entry.
    CGameTableLink::callLayer(CGameTableLink::kDJZBLayerDismiss);
    EXPECT_EQ(zb(), nullptr);
    EXPECT_FALSE(stacked(83));
    EXPECT_TRUE(stacked(80));
}

}  // namespace
