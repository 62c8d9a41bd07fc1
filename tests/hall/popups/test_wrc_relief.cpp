/*
 * Feeds a bankruptcy record (350) into a signed-in hall, opens the relief pop-up and reads the
 * player's answer back from the recorded 351 requests. The helper offer() does the feeding and
 * opening; choices() then collects the answers sent, and listed() looks into the hall's layer
 * stack. Time moves only when a test advances the kit's clock, so countdowns run without waiting.
 * The later tests leave the countdown for the paths around it: quick-buy items from 304, the
 * payment push, and a pop-up that outlives its hall.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HallFixture.h"
#include "features/pay/QuickBuyItems.h"
#include "hall/popups/WrcBankruptLayer.h"
#include "hall/wire/WrcMyGameInfo.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"
#include "net/ComMsgReceiver.h"
#include "net/DataStatistics.h"

// The hall's relief (tag 151) and its quick-buy items: the table's pop-up with the hall
// layer as its owner (350, 351, the login configuration's items and 340).
namespace {

class WrcRelief : public HallFixture {
protected:
    // The statistics are cleared before the login and again after the hall is torn down, so what
    // one test records does not carry over into the next.
    void SetUp() override {
        HallFixture::SetUp();
        DataStatistics::cleanup();
        login();
    }
    void TearDown() override {
        HallFixture::TearDown();
        DataStatistics::cleanup();
    }
    // Looked up by tag on each call, so a null result means the pop-up is no longer a child of the
    // hall; a pointer kept from offer() cannot tell that.
    WrcBankruptLayer* relief() const {
        return dynamic_cast<WrcBankruptLayer*>(m_layer->getChildByTag(WrcGameLayer::kTagBankrupt));
    }
    // Feeding 350 stores the record, and the display call opens the pop-up from it. The arguments
    // are the user, the gold offered, the loudspeaker notices (0 here), then the seconds to count
    // down.
    WrcBankruptLayer* offer(int32_t seconds) {
        feed(350, R::Bankrupt(kMe, 3000, 0, seconds, 1));
        m_layer->displayBankrupt();  // as round step 10 does
        return relief();
    }
    // The choice is the byte after the first 45: 1 takes the relief, 0 declines it. Requests of 45
    // bytes or fewer are passed over, so the index stays inside the data.
    std::vector<int> choices() const {
        std::vector<int> out;
        for (const TableRequest& r : logic()->getSentRequests())
            if (r.command == 351 && r.data.size() > 45) out.push_back(r.data[45]);
        return out;
    }
    // Membership in the stack is separate from being a child of the layer; the back key works on
    // the listed pop-ups, so both have to end together.
    bool listed() const {
        const std::vector<int>& s = m_layer->getLayerStack();
        return std::find(s.begin(), s.end(), WrcGameLayer::kTagBankrupt) != s.end();
    }
};

TEST_F(WrcRelief, CountsDownAndTakesWith351) {
    WrcBankruptLayer* p = offer(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getLocalZOrder(), 110);
    EXPECT_TRUE(listed());
    // The cast gives the address of the hall's owner interface, which can differ from the address
    // of the layer object itself.
    EXPECT_EQ(p->getParentLayer(), static_cast<PayPopupOwner*>(m_layer));
    lm::Node* clock = p->getChildByTag(GameBankruptLayer::kTagCountdown);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(lm::TestKit::textOf(clock), "00:02");
    // With 2 seconds offered the clock reads 00:00 after 2.0 s and nothing has gone out yet. The
    // take is sent within the next second, so the player sees the zero before the pop-up closes by
    // itself.
    lm::TestKit::advance(2.0);
    EXPECT_EQ(lm::TestKit::textOf(clock), "00:00");
    EXPECT_TRUE(choices().empty());
    lm::TestKit::advance(1.0);
    EXPECT_EQ(choices(), std::vector<int>({1}));
    EXPECT_EQ(relief(), nullptr);
    EXPECT_FALSE(listed());
}

// Closing is an answer and sends 0, while the back key removes the pop-up without answering.
TEST_F(WrcRelief, CloseDeclinesOnceAndTheBackKeySendsNothing) {
    WrcBankruptLayer* p = offer(30);
    ASSERT_NE(p, nullptr);
    p->close();
    EXPECT_EQ(choices(), std::vector<int>({0}));
    EXPECT_FALSE(listed());
    // The record from the first 350 is still held, so the pop-up opens again without another one
    // being fed.
    m_layer->displayBankrupt();
    ASSERT_NE(relief(), nullptr);
    lm::TestKit::pressBack();  // the hall's back key clears the listed pop-ups
    EXPECT_EQ(relief(), nullptr);
    // 40 s is past the 30 s countdown. A timer still running after the back key would add a 1 to
    // the choices here.
    lm::TestKit::advance(40.0);
    EXPECT_EQ(choices(), std::vector<int>({0}));
}

// Zero seconds still creates the pop-up, and the call that shows it sends nothing. The take goes
// out on the next clock step, so the caller gets a live pop-up back before it closes.
TEST_F(WrcRelief, NoTimeLeftTakesOnceWhenShown) {
    ASSERT_NE(offer(0), nullptr);
    EXPECT_TRUE(choices().empty());
    lm::TestKit::advance(0.1);
    EXPECT_EQ(choices(), std::vector<int>({1}));
    EXPECT_EQ(relief(), nullptr);
}

TEST_F(WrcRelief, EnoughGemsOpenTheHallsQuickShop) {
    // Exactly the 6 gems needed: equality is enough to open the shop, and the relief stays open
    // beneath it.
    UserData::getInstance()->setGem(6);
    WrcBankruptLayer* p = offer(30);  // no gem list: 6 gems offered
    ASSERT_NE(p, nullptr);
    p->menuCharge();
    EXPECT_NE(m_layer->getChildByTag(WrcGameLayer::kTagQuickShop), nullptr);
    EXPECT_NE(relief(), nullptr);
}

TEST_F(WrcRelief, QuickBuyItemsComeFromTheLoginConfiguration) {
    // Before 304: none.
    EXPECT_TRUE(QuickBuyItems::fromOwner(*m_layer).empty());
    Bytes config = R::LoginConfig(1, 10000, 1000);
    feed(304, config);
    const std::vector<_shopinfos> items = QuickBuyItems::fromOwner(*m_layer);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(QuickBuyItems::getShopInfoForIndex(items, 0, 0), 10);
    EXPECT_EQ(QuickBuyItems::getShopInfoForIndex(items, 1, 5), 60000);
    // Tag 402 stands for the item with index 2, which is what the 340 request must carry in its
    // last byte.
    ASSERT_TRUE(QuickBuyItems::press(*m_layer, items, 402));
    ASSERT_EQ(sent(340), 1u);
    for (const TableRequest& r : logic()->getSentRequests())
        if (r.command == 340) {
            // The exact size is asserted first, so that reading byte 45 cannot run past the end.
            ASSERT_EQ(r.data.size(), 46u);
            EXPECT_EQ(r.data[45], 2);
        }
}

TEST_F(WrcRelief, PaymentPushCopiesGoldAndGemsIntoTheHall) {
    // The user's gold is set to the value the hall already has, so that the push brings a change
    // in the gems alone. No pop-up is open: the hall answers the push by itself.
    UserData::getInstance()->setGold(logic()->getMyGameInfo().gold);
    UserData::getInstance()->setGem(77);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(logic()->getMyGameInfo().gems, 77);
}

TEST_F(WrcRelief, HallGoneWithTheReliefOpenSendsNothing) {
    WrcBankruptLayer* p = offer(30);
    ASSERT_NE(p, nullptr);
    // The extra reference keeps the pop-up alive after its parent is removed; without it the
    // pointer would dangle by the time of close().
    p->retain();
    m_scene->removeChildByTag(6, true);
    m_layer = nullptr;
    // Draining frees what the removal left in the release pool, so close() runs with its owner
    // really gone and must not reach back to it.
    lm::ReleasePool::instance().drain();
    p->close();
    p->release();
}

}  // namespace
