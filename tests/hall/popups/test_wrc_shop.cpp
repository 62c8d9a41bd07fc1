/*
 * Opens the quick-gold shop on a signed-in hall and follows two paths out of it: a tapped place
 * that sends 340, and the payment push that refreshes gold and gems. The push has one registered
 * owner at a time, which moves from the hall to the shop and back, and is null once the hall is
 * gone. Items come from the 304 configuration, so a test that needs places to tap feeds it before
 * opening the shop. The rest checks that the back key peels off one layer at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HallFixture.h"
#include "features/pay/QuickBuyItems.h"
#include "hall/popups/WrcShopLayer.h"
#include "lm/MenuItem.h"
#include "net/ComMsgReceiver.h"
#include "utils/WaitingLayer.h"

// The hall's quick-gold shop (tag 110): the table's shop with the hall layer as its owner.
namespace {

class WrcShop : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        login();
    }
    WrcShopLayer* shop() const {
        return dynamic_cast<WrcShopLayer*>(m_layer->getChildByTag(WrcGameLayer::kTagQuickShop));
    }
    std::string label(int tag) const {
        lm::Node* n = shop() ? lm::TestKit::findByTagPath(shop(), {ShopLayer::kTagPanel, tag}) : nullptr;
        return n ? lm::TestKit::textOf(n) : "<none>";
    }
    // Searches depth first and returns the first match. Type and tag must both fit, so a plain
    // node that carries the same tag is passed over and its children are still searched.
    static lm::MenuItem* findItem(lm::Node* node, int tag) {
        if (auto* item = dynamic_cast<lm::MenuItem*>(node))
            if (item->getTag() == tag) return item;
        for (lm::Node* c : node->getChildren())
            if (lm::MenuItem* found = findItem(c, tag)) return found;
        return nullptr;
    }
};

TEST_F(WrcShop, QuickBuyPlacesFromTheLoginConfigurationSend340) {
    // Fed before the shop opens, so the six places are there when it is built.
    feed(304, R::LoginConfig(1, 10000, 1000));
    m_layer->displayQuickBuyGold(0);
    ASSERT_NE(shop(), nullptr);
    // 115 lies above the relief's 110, which matters because the relief can open this shop while
    // staying open itself.
    EXPECT_EQ(shop()->getLocalZOrder(), 115);
    EXPECT_EQ(shop()->getShopInfos().size(), 6u);
    shop()->initTopMenu(1);
    lm::Node* table = lm::TestKit::findByTagPath(shop(), {ShopLayer::kTagPanel, ShopLayer::kTagTable});
    ASSERT_NE(table, nullptr);
    // The item's tag is the base plus its index, so the third place is base + 2 and the request
    // must carry 2 in byte 45.
    lm::MenuItem* third = findItem(table, QuickBuyItems::kTagBase + 2);
    ASSERT_NE(third, nullptr);
    third->activate();
    ASSERT_EQ(sent(340), 1u);
    for (const TableRequest& r : logic()->getSentRequests())
        if (r.command == 340) EXPECT_EQ(r.data[45], 2);
}

TEST_F(WrcShop, PaymentPushRefreshesShopAndHallThenOnlyTheHall) {
    m_layer->displayQuickBuyGold(0);
    ASSERT_NE(shop(), nullptr);
    // The open shop has taken over the hook from the hall. It has to pass the push on, or the
    // hall's own figures would stay old.
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), shop());
    UserData::getInstance()->setGold(4321000);
    UserData::getInstance()->setGem(42);
    // One call has to reach both: the shop's gem label and the game information held by the hall's
    // logic.
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(label(ShopLayer::kTagGemLabel), "42");
    EXPECT_EQ(logic()->getMyGameInfo().gold, 4321000);
    EXPECT_EQ(logic()->getMyGameInfo().gems, 42);
    m_layer->closechargeLayerCallBack();
    // The drain lets the closed shop be destroyed before the owner is read, so the hook is seen to
    // be back with the hall and not left on a freed shop.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), static_cast<const void*>(m_layer));
    UserData::getInstance()->setGem(43);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(logic()->getMyGameInfo().gems, 43);
}

TEST_F(WrcShop, TheChannelListClosesOnTheBackKeyAndTheShopStays) {
    m_layer->displayQuickBuyGold(0);
    ASSERT_NE(shop(), nullptr);
    // As the shop opens it for more than one channel.
    m_layer->displayPaySelDialog(true);
    // The callback holds this counter by reference, so it has to outlive the channel list. It
    // stays 0 because closing the list is not a choice of channel.
    int paid = 0;
    m_layer->displayPayAddListMenu([&paid] { ++paid; }, "shop_play_google.png", "shop_play_google_h.png");
    ASSERT_NE(dialog(), nullptr);
    // The first press takes the list and leaves the shop; the second takes the shop. If one press
    // cleared both, the player would lose the shop by backing out of a channel choice.
    lm::TestKit::pressBack();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_NE(shop(), nullptr) << "one press closes one thing";
    EXPECT_EQ(paid, 0);
    lm::TestKit::pressBack();
    EXPECT_EQ(shop(), nullptr);
}

TEST_F(WrcShop, HallGoneWithTheShopOpenLeavesNoHook) {
    m_layer->displayQuickBuyGold(0);
    ASSERT_NE(shop(), nullptr);
    m_scene->removeChildByTag(6, true);
    // The fixture's pointer is cleared because the layer it names is freed by the drain that
    // follows.
    m_layer = nullptr;
    lm::ReleasePool::instance().drain();
    // Neither the shop nor the hall may stay registered, and a push that arrives with no owner has
    // to pass quietly.
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), nullptr);
    ComMsgReceiver::getInstance()->callFeePushNotify();  // under ASan: nothing freed is touched
    // The spinner is a shared instance and does not go away with the hall, so it is put away here
    // before the next test.
    WaitingLayer::getInstance()->dismiss();
}

}  // namespace
