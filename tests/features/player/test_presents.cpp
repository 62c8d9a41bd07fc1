/*
 * Feeds present and friend messages into a running table and checks what the seats, the chooser
 * and the card do with them. A message fed through present() ends up as a tagged child of the send
 * node, so tests find a flight by its tag and count the children to see whether it has cleared.
 * The manual clock moves the animations on. Requests going the other way start with a pressed
 * button and are read back as raw bytes. User 1 is the local player and user 7 the other one at
 * the table.
 */
#include <gtest/gtest.h>

#include "PlayerCardFixture.h"
#include "features/player/CGamePlayerGiftMenu.h"
#include "features/player/CGamePresentSelect.h"
#include "features/player/CGamePresentSend.h"
#include "lm/TestKit.h"

// Presents between seats: message 4071's flights, the gift buttons beside the seats, the
// chooser against the gold, and the tip of a present from the card.
namespace {

class Presents : public PlayerCardFixture {
protected:
    CGamePresentSend* send() const { return m_layer->getPresentSend(); }
    CGamePlayerGiftMenu* gifts() const { return m_layer->getGiftMenu(); }
    // Looks the chooser up afresh on each call, so a null result means that it is not open; tests
    // use that to see it close after a successful send.
    CGamePresentSelect* chooser() const {
        return dynamic_cast<CGamePresentSelect*>(m_layer->getChildByTag(CGamePresentSelect::kTag));
    }
    // Kind 0 is a present and kind 1 a friend request, for which the gift number is passed as 0.
    static void present(uint8_t kind, int32_t from, int32_t to, int32_t gift) {
        feed(R::R_PRESENT, R::UserPresent(kind, from, to, gift));
    }
    // Counts every child of the send node, whatever it shows, so zero means that no animation at
    // all is left there.
    size_t flights() const { return send()->getChildrenCount(); }
};

}  // namespace

// The four refused messages come first and are checked together: an unseated receiver, an unseated
// sender, then gifts 0 and 6, just outside the range 1 to 5.
TEST_F(Presents, FlightNeedsBothSeatedAndAPresentOneToFive) {
    const int seven = logic()->getViewIdByUserId(7);
    present(0, 1, 99, 1);  // the receiver is not seated
    present(0, 99, 7, 1);
    present(0, 1, 7, 0);
    present(0, 1, 7, 6);
    EXPECT_EQ(flights(), 0u);
    present(0, 7, 1, 5);
    // The tag is built from the gift and the sender's view, not the receiver's, so the flight is
    // looked up under user 7's seat.
    lm::Node* yacht = send()->getChildByTag(CGamePresentSend::flightTag(5, seven));
    ASSERT_NE(yacht, nullptr);
    EXPECT_EQ(yacht->getPosition(), m_layer->getGamePlayerManage()->getPlayerPos(seven));
    // Just past the flight time the same node stands at view 0, the local player's seat. It has to
    // be still alive here, since the pointer is read again.
    lm::TestKit::advance(CGamePresentSend::kFlight + 0.05f);
    EXPECT_EQ(yacht->getPosition(), m_layer->getGamePlayerManage()->getPlayerPos(0));
    lm::TestKit::advance(5);
    EXPECT_EQ(flights(), 0u);  // every animation clears itself
}

TEST_F(Presents, SameSeatAndPresentTwiceReplacesTheFlight) {
    present(0, 7, 1, 2);
    // Part of the way through the flight, so a node left over from the first message would no
    // longer be at the sender's seat. Finding it exactly there shows that the second message
    // started over.
    lm::TestKit::advance(0.4f);
    present(0, 7, 1, 2);
    EXPECT_EQ(flights(), 1u);
    const int tag = CGamePresentSend::flightTag(2, logic()->getViewIdByUserId(7));
    EXPECT_EQ(send()->getChildByTag(tag)->getPosition(),
              m_layer->getGamePlayerManage()->getPlayerPos(logic()->getViewIdByUserId(7)));
    present(0, 7, 1, 3);  // another present flies beside it
    EXPECT_EQ(flights(), 2u);
    // A flight the other way, so three are in the air when the clock moves on.
    present(0, 1, 7, 4);
    lm::TestKit::advance(6);  // the bomb, beer and bag arrive and clear themselves
    EXPECT_EQ(flights(), 0u);
}

TEST_F(Presents, MyFriendRequestHidesTheCardsAddButtonAndToastsWhileSeated) {
    // The friend list changes only for a request the local player sent; here user 7 is the sender.
    present(1, 7, 1, 0);  // another's request: nothing remembered
    EXPECT_FALSE(logic()->isUserFriend(1));
    present(1, 1, 7, 0);
    EXPECT_TRUE(logic()->isUserFriend(7));
    ASSERT_NE(send()->getChildByTag(CGamePresentSend::kFriendTag0), nullptr);
    // The toast is read after the clock has moved on three seconds, time enough for the friend
    // animation to play.
    lm::TestKit::advance(3);
    EXPECT_EQ(toastText(), text("friend_add_succ"));
    openCard(logic()->getViewIdByUserId(7));
    ASSERT_NE(card(), nullptr);
    // The present button proves that the card was built with its buttons, so the missing add
    // button below is due to the friendship and not to an empty card.
    EXPECT_NE(button(100), nullptr);
    EXPECT_EQ(button(CGamePlyerInfoLayer::kTagAddFriend), nullptr);
    card()->close();
    // The list is this table's.
    logic()->clearDeskData();
    EXPECT_FALSE(logic()->isUserFriend(7));
}

// For each table size the two cases sit on either side of the switch: up to view 2 of 5, 3 of 6 or
// 4 of 9 the button is right of the seat, and from the next view on it is left.
TEST_F(Presents, GiftButtonsBesideOccupiedSeatsByTableSize) {
    struct Case {
        int seats, view;
        bool left;
    };
    const Case cases[] = {{5, 2, false}, {5, 3, true}, {6, 3, false}, {6, 4, true}, {9, 4, false}, {9, 5, true}};
    for (const Case& c : cases) {
        // Drops the previous case's users and seat count, which would otherwise leave a second
        // occupied seat with a visible button.
        logic()->clearDeskData();
        // Me at chair 0, another at the chair of the view (views follow chairs from mine).
        feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, c.seats, 10, 50000));
        feed(R::R_USER_ENTER, R::UserBaseInfo(1, "me", 0, 1, 0, R::STATUS_SIT));
        feed(R::R_USER_ENTER, R::UserBaseInfo(8, "u8", 0, 1, c.view, R::STATUS_SIT));
        // With the local player at chair 0 the view equals the chair, so the table of cases can
        // give one number for both.
        ASSERT_EQ(logic()->getViewIdByUserId(8), c.view);
        lm::MenuItem* item = gifts()->getItem(c.view);
        ASSERT_TRUE(item->isVisible()) << c.seats << " " << c.view;
        const lm::Vec2 seat = m_layer->getGamePlayerManage()->getPlayerPos(c.view);
        // The button keeps the seat's height and stands 41 units to the side, towards the side
        // named by the case.
        EXPECT_EQ(item->getPosition(), lm::Vec2(seat.x + (c.left ? -41.f : 41.f), seat.y)) << c.seats << c.view;
        for (int v = 1; v < 9; ++v)
            if (v != c.view) EXPECT_FALSE(gifts()->getItem(v)->isVisible()) << v;
        // The local player's own seat is occupied too, yet gets no button.
        EXPECT_FALSE(gifts()->getItem(0)->isVisible());
        EXPECT_TRUE(gifts()->getMenu()->isVisible());
    }
    // A looker-on sees none.
    feed(R::R_USER_STATUS, R::UserStatus(1, 0, R::STATUS_LOOK_ON));
    EXPECT_FALSE(gifts()->getMenu()->isVisible());
}

TEST_F(Presents, ChooserNeedsGoldAboveThePrice) {
    ASSERT_TRUE(press(gifts()->getItem(logic()->getViewIdByUserId(7))));
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->getSendUserId(), 7);
    EXPECT_EQ(chooser()->getPrice(4), 400);
    // Gold equal to the price is refused: 400 against 400 fails and 401 passes, so the player must
    // keep at least one coin.
    setGold(400);
    // Button tags count from 0 and gifts from 1, so offset 3 is gift 4, the one priced at 400.
    auto* bag = dynamic_cast<lm::MenuItem*>(lm::TestKit::findByTag(chooser(), CGamePresentSelect::kButtonTag0 + 3));
    ASSERT_TRUE(press(bag));
    EXPECT_EQ(lastPresent(), nullptr);
    EXPECT_EQ(toastText(), "Oops!  You can't afford it. Why not get some coins?");
    setGold(401);
    // The same button pointer is pressed again, which works because the refusal left the chooser
    // open.
    ASSERT_TRUE(press(bag));
    const TableRequest* r = lastPresent();
    ASSERT_NE(r, nullptr);
    // Byte 45 holds the kind, and the 32-bit values at 50 and 54 hold the receiver and the gift.
    EXPECT_EQ(r->data[45], 0);
    EXPECT_EQ(int32At(r->data, 50), 7);
    EXPECT_EQ(int32At(r->data, 54), 4);
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(Presents, CardPresentTipsUntilAChooserPresent) {
    openCard(logic()->getViewIdByUserId(7));
    ASSERT_TRUE(press(button(100)));
    // Buying from the card turns on the quick-send flag, and it is this flag that makes a later
    // present of mine show its price.
    card()->buyGiftCallBack(nullptr);
    ASSERT_TRUE(send()->getMyQuickSend());
    present(0, 1, 7, 1);
    EXPECT_EQ(toastText(), "Present sent for 100 gold.");
    // Removes the old toast so that the next text read can only come from the next message.
    SceneOverlay::remove(ComToastText::kTag);
    present(0, 1, 7, 2);  // still on for a later present of mine
    EXPECT_EQ(toastText(), "Present sent for 200 gold.");
    SceneOverlay::remove(ComToastText::kTag);
    present(0, 7, 1, 2);  // not mine
    EXPECT_EQ(toastText(), "");
    ASSERT_TRUE(press(gifts()->getItem(logic()->getViewIdByUserId(7))));
    ASSERT_TRUE(press(dynamic_cast<lm::MenuItem*>(lm::TestKit::findByTag(chooser(), CGamePresentSelect::kButtonTag0))));
    // Sending from the chooser turns the flag off, so the same message that gave a tip above now
    // gives none.
    EXPECT_FALSE(send()->getMyQuickSend());
    present(0, 1, 7, 1);
    EXPECT_EQ(toastText(), "");
}
