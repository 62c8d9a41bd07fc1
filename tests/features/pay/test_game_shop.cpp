/*
 * Tests the shop opened from the table: its three pages (gems 0, quick buy 1, props 2), the
 * requests and Java payment calls its buttons cause, and who holds the payment push. Server
 * replies are fed as table messages or delivered as JSON, and the tests then read labels, dialogs
 * and shared user data. Purchases follow the pay mode in force at the press. The push hook passes
 * from the table to the shop and back, and is given up when the table goes, so tests that check it
 * after a removal drain the release pool first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayFixture.h"
#include "core/ResourceLoader.h"
#include "features/pay/GameShopLayer.h"
#include "features/pay/QuickBuyItems.h"
#include "lm/ImageFrame.h"
#include "lm/Label.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lobby/shop/ShopSaleLayer.h"
#include "net/CCProtocol.h"
#include "net/ComMsgReceiver.h"
#include "net/MsgControl.h"
#include "table/wire/MSG_MyGameInfo.h"
#include "utils/ComToastText.h"

// The table's quick-gold shop (tag 70): the lobby shop's pages with the quick-buy items
// as page 1, its dialogs and channel list on the table, and the payment push while it is
// open, after it closes and after the table has gone.
namespace {

constexpr int kTagShop = 70;

// Writes the value lowest byte first, as the fed record expects: 30 becomes 1E 00 00 00. The
// buffer must already hold four bytes from off on, since nothing is appended.
void putI32(peer::Bytes& b, size_t off, int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + static_cast<size_t>(i)] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

class GameShop : public PayFixture {
protected:
    void SetUp() override {
        PayFixture::SetUp();
        login(6, {{0, 1}});
        // Gives each test five gem packages before the shop is built. Tests that need another list
        // replace it before opening.
        setPackages(5);
    }
    GameShopLayer* shop() const { return dynamic_cast<GameShopLayer*>(m_layer->getChildByTag(kTagShop)); }
    // Returns null if the table shows no shop, so callers assert the result before using it.
    GameShopLayer* open() {
        m_layer->displayQuickBuyGold(0);
        return shop();
    }
    // Null once the shop is closed. The helpers built on it check for that and report a missing
    // node instead of failing on a null pointer.
    lm::Node* panel() const { return shop() ? shop()->getChildByTag(ShopLayer::kTagPanel) : nullptr; }
    std::string label(int tag) const {
        lm::Node* n = panel() ? panel()->getChildByTag(tag) : nullptr;
        return n ? lm::TestKit::textOf(n) : "<none>";
    }
    // Presses the item button of that tag in the rows shown.
    bool pressItem(int tag) const {
        lm::Node* table = panel() ? panel()->getChildByTag(ShopLayer::kTagTable) : nullptr;
        lm::MenuItem* button = table ? findItem(table, tag) : nullptr;
        // False means the shop is closed or no shown row has that button. Tests also use this to
        // prove that there is nothing to buy.
        if (!button) return false;
        button->activate();
        return true;
    }
    // The menu item of that tag (its menu carries the tag too).
    static lm::MenuItem* findItem(lm::Node* node, int tag) {
        // Depth first. The cast passes over a menu with the same tag, because activate() is needed
        // on the item inside it.
        if (auto* item = dynamic_cast<lm::MenuItem*>(node))
            if (item->getTag() == tag) return item;
        for (lm::Node* c : node->getChildren())
            if (lm::MenuItem* found = findItem(c, tag)) return found;
        return nullptr;
    }
    // The item tags of each row shown, top first.
    std::vector<std::vector<int>> rows() const {
        std::vector<std::vector<int>> out;
        auto* table = dynamic_cast<lm::TableView*>(panel() ? panel()->getChildByTag(ShopLayer::kTagTable) : nullptr);
        if (!table) return out;
        // Asks the shop for its rows through the same two calls a table view uses, so the result
        // does not depend on scrolling.
        const int n = shop()->numberOfCellsInTableView(table);
        for (int r = 0; r < n; ++r) {
            std::vector<int> tags;
            lm::TableCell* cell = shop()->tableCellAtIndex(table, r);
            collectItems(cell, tags);
            out.push_back(tags);
        }
        return out;
    }
    static void collectItems(lm::Node* node, std::vector<int>& tags) {
        // Item tags start at 400 for quick buy, 500 for props and 700 for gems. Menu items with
        // lower tags are left out.
        if (dynamic_cast<lm::MenuItem*>(node) && node->getTag() >= 400) tags.push_back(node->getTag());
        for (lm::Node* c : node->getChildren()) collectItems(c, tags);
    }
    static void deliver(const std::string& type, const std::string& json) {
        CCProtocol* message = new CCProtocol(CCProtocol::kJson, type, json.c_str(), static_cast<unsigned>(json.size()));
        MsgControl::getInstance()->handoutProtocol(type, message);
        // Drops the reference held since new, once the message has been handed out. The protocol
        // must not be used after this line.
        message->release();
    }
    static std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
    static std::string toast() {
        lm::Node* t = lm::TestKit::findByTag(lm::Stage::instance().getCurrentScene(), ComToastText::kTag);
        return t ? lm::TestKit::textOf(t) : "<no toast>";
    }
    // Four props (ids 1 to 4) costing 50, 20, 5 and 100 gems, named "P1".."P4".
    static void props() {
        // The picture names carry the prop ids, 1 to 4, so that each prop in the reply below has a
        // frame to show.
        for (int id = 1; id <= 4; ++id)
            lm::FrameCache::instance().addFrame("shop_dj_" + std::to_string(id) + ".png",
                                                lm::ImageFrame::create("test.png", lm::Rect(0, 0, 60, 60)));
        deliver("getCommodityRsp",
                R"({"type":"getCommodityRsp","succ":0,"dj_toushi":1,"dj_zhanbu":2,"dj_huanpai":3,"list":[)"
                R"({"id":1,"costGem":50,"name":"P1","obj":{"djNum":5,"exGold":100}},)"
                R"({"id":2,"costGem":20,"name":"P2","obj":{"djNum":2,"exGold":0}},)"
                R"({"id":3,"costGem":5,"name":"P3","obj":{"djNum":1,"exGold":0}},)"
                R"({"id":4,"costGem":100,"name":"P4","obj":{"djNum":9,"exGold":0}}]})");
    }
};

TEST_F(GameShop, OpensOnTheGemPageHoldingThePaymentHook) {
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getPage(), 0);
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), s);
    // Three items to a row: five packages give 700 to 702 and then 703 and 704.
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{700, 701, 702}, {703, 704}}));
    EXPECT_EQ(s->getParentLayer(), static_cast<PayPopupOwner*>(m_layer));
}

TEST_F(GameShop, QuickBuyPlacesSendTheirItemsIndex) {
    peer::Bytes config = peer::TableRecords::RoomOtherConfig();
    // The places are sorted by price but send the item's own index. Sorted, these are 10, 10, 20,
    // 30, 40, 50 with the indexes 1, 2, 4, 0, 5, 3. The first place therefore sends 1 and the last
    // sends 3, and the two equal prices keep their order.
    const int32_t gems[6] = {30, 10, 10, 50, 20, 40};
    // The records lie 8 bytes apart from offset 58, with the gems in the first four bytes: 58, 66,
    // 74 and so on up to 98.
    for (int i = 0; i < 6; ++i) putI32(config, 58 + 8 * i, gems[i]);
    feed(3007, config);
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    s->initTopMenu(1);
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{400, 401, 402}, {403, 404, 405}}));
    ASSERT_TRUE(pressItem(400));
    ASSERT_TRUE(pressItem(405));
    EXPECT_EQ(sentBytes(4040), (std::vector<int>{1, 3}));
    EXPECT_EQ(dialog(), nullptr) << "nothing is asked locally";
}

TEST_F(GameShop, WithoutAConfigurationTwoEmptyRowsAndNothingToBuy) {
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    s->initTopMenu(1);
    // The page keeps its two rows even with nothing to put in them, so the row count does not
    // depend on the configuration.
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{}, {}}));
    EXPECT_FALSE(pressItem(400));
    EXPECT_TRUE(sentBytes(4040).empty());
}

TEST_F(GameShop, QuickBuyReplyRefreshesTheOpenShopsLabels) {
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    // The balance comes first, 4 gems and 2500000 gold for user 1, and then the purchase reply.
    // The labels are read after both.
    feed(3504, R::UserGold(1, 4, 2500000));
    feed(4041, R::QuickBuySuc(10000));
    EXPECT_EQ(label(ShopLayer::kTagGoldLabel), "2,500,000");
    EXPECT_EQ(label(ShopLayer::kTagGemLabel), "4");
    ASSERT_NE(dialog(), nullptr);
}

TEST_F(GameShop, FeePushRefreshesShopAndTableThenOnlyTheTable) {
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    MSG_MyGameInfo& mine = logic()->getMyGameInfo();
    // Gold is made equal to the table's own, so that the first push differs in gems alone. A
    // handler that looks only for changed gold would miss it.
    UserData::getInstance()->setGold(mine.gold);
    UserData::getInstance()->setGem(60);  // a gem package paid: gems alone change
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(label(ShopLayer::kTagGemLabel), "60");
    EXPECT_EQ(mine.gems, 60);
    UserData::getInstance()->setGold(123456);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(label(ShopLayer::kTagGoldLabel), "123,456");
    EXPECT_EQ(mine.gold, 123456);

    ASSERT_TRUE(s->getChildByTag(ShopLayer::kTagClose) != nullptr);
    s->dismiss();  // the close button's road: the table removes it
    EXPECT_EQ(shop(), nullptr);
    // The shop may still wait in the release pool after its removal. Once it is gone, the hook
    // must be back with the table.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), static_cast<const void*>(m_layer));
    UserData::getInstance()->setGem(61);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    // The reference still points into the table logic, so this shows that the table takes the push
    // without the shop.
    EXPECT_EQ(mine.gems, 61);
}

TEST_F(GameShop, TableGoneWithTheShopOpenLeavesNoHookToFreedMemory) {
    ASSERT_NE(open(), nullptr);
    m_layer->removeFromParentAndCleanup(true);
    m_layer = nullptr;
    // Destroys the table together with the open shop. Neither of them may stay behind as owner,
    // hence the null below.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), nullptr);
    UserData::getInstance()->setGem(99);
    ComMsgReceiver::getInstance()->callFeePushNotify();  // under ASan: nothing freed is touched
}

TEST_F(GameShop, AHookTakenByANewerScreenIsLeftAlone) {
    ASSERT_NE(open(), nullptr);
    int newer = 0;
    // Only the address matters: the hook knows its owner by pointer, and this variable stands in
    // for another screen.
    const int owner = 0;
    ComMsgReceiver::getInstance()->setFeePushNotify(&owner, [&newer] { ++newer; });
    m_layer->closechargeLayerCallBack();
    lm::ReleasePool::instance().drain();
    // The closing shop may give up the hook only while it is the owner. Clearing it blindly would
    // cut off the newer screen.
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), &owner);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(newer, 1);
    // The callback refers to a local counter, so it has to be removed before the test returns.
    ComMsgReceiver::getInstance()->clearFeePushNotify(&owner);
}

struct PayCase {
    int mode;
    // Whether the packages carry the ids Fortumo needs. Without them that channel is left out,
    // even if its mode bit is set.
    bool ids;
    std::vector<std::string> list;  // empty: paid at once through `direct`
    const char* direct;
};

TEST_F(GameShop, TheChannelTableOfAGemPurchase) {
    const std::string g = "shop_play_google.png", f = "shop_play_fortumo.png", x = "shop_play_xsolla.png";
    // The mode adds 1 for Google Play, 2 for Xsolla and 4 for Fortumo. Two or more usable channels
    // give a list, one pays at once, and none falls back to Google Play. Mode 6 with ids lists
    // Fortumo and Xsolla, but without ids it pays through Xsolla directly. Mode 4 without ids has
    // nothing left and uses Google Play.
    const PayCase cases[] = {
        {0, true, {}, "googlePlayPurchase"},
        {0, false, {}, "googlePlayPurchase"},
        {1, true, {}, "googlePlayPurchase"},
        {1, false, {}, "googlePlayPurchase"},
        {2, true, {}, "xsollaPayment"},
        {2, false, {}, "xsollaPayment"},
        {3, true, {g, x}, ""},
        {3, false, {g, x}, ""},
        {4, true, {}, "fortumoPayment"},
        {4, false, {}, "googlePlayPurchase"},
        {5, true, {g, f}, ""},
        {5, false, {}, "googlePlayPurchase"},
        {6, true, {f, x}, ""},
        {6, false, {}, "xsollaPayment"},
        {7, true, {g, f, x}, ""},
        {7, false, {g, x}, ""},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.ids ? " with ids" : " without ids"));
        setPackages(5, c.ids);
        setPayMode(c.mode);
        platform::JavaSide::instance().log().clear();
        // A list from the round before stays open after use, so it is removed before its buttons
        // can be mistaken for this round's.
        m_layer->dialogDismiss();
        GameShopLayer* s = open();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(pressItem(702));
        // Gem tags start at 700 and pay levels at 1, so tag 702 is level 3.
        EXPECT_EQ(s->getPayLevel(), 3);
        // An empty expected list means that no channel list may be open at all.
        EXPECT_EQ(listButtons(), c.list);
        const size_t paid = javaCalls("googlePlayPurchase").size() + javaCalls("xsollaPayment").size() +
                            javaCalls("fortumoPayment").size();
        if (c.list.empty()) {
            EXPECT_EQ(paid, 1u);
            EXPECT_EQ(javaCalls(c.direct).size(), 1u);
        } else {
            EXPECT_EQ(paid, 0u);
        }
        // Closes the shop so that the next round builds a new one from its own packages.
        m_layer->closechargeLayerCallBack();
    }
}

TEST_F(GameShop, ListButtonsPayAndLeaveTheListOpen) {
    setPayMode(7);
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    // Tag 701 is the second package, which is why the calls below carry svc2, inapp2 and pkg2.
    ASSERT_TRUE(pressItem(701));
    ASSERT_TRUE(pressListButton(1));
    const auto fortumo = javaCalls("fortumoPayment");
    ASSERT_EQ(fortumo.size(), 1u);
    EXPECT_EQ(fortumo[0].args[1], "svc2");
    EXPECT_EQ(fortumo[0].args[2], "inapp2");
    ASSERT_TRUE(pressListButton(0));
    ASSERT_EQ(javaCalls("googlePlayPurchase").size(), 1u);
    EXPECT_EQ(javaCalls("googlePlayPurchase")[0].args[1], "pkg2");
    EXPECT_EQ(javaCalls("googlePlayPurchase")[0].args[3], "-1");
    // The order is that of the presses, Fortumo before Google Play, and both count for package 2.
    EXPECT_EQ(payTypes(), (std::vector<std::string>{"gpay_2", "mpay_2"}));
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(GameShop, APayModeChangedBetweenTwoPurchasesIsHonoured) {
    setPayMode(7);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pressItem(700));
    EXPECT_EQ(listButtons().size(), 3u);
    setPayMode(2);             // Xsolla only now
    // Changing the mode does not close a list already shown. It has to go before the second press,
    // or its three buttons would still be found.
    m_layer->dialogDismiss();  // the list's close
    ASSERT_TRUE(pressItem(700));
    EXPECT_TRUE(listButtons().empty());
    EXPECT_EQ(javaCalls("xsollaPayment").size(), 1u);
    EXPECT_TRUE(javaCalls("googlePlayPurchase").empty());
}

TEST_F(GameShop, TooFewGemsForAPropOffersTheCoveringPackage) {
    UserData::getInstance()->setGem(40);
    setPayMode(1);
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    // The props arrive while the shop is open and before its page is shown, so the rows are there
    // to be read.
    props();
    s->initTopMenu(2);
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{500, 501, 502}, {503}}));
    EXPECT_EQ(label(ShopLayer::kTagTouShiLabel), "1");
    ASSERT_TRUE(pressItem(500));  // 50 gems
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getText(), text("shop_buy_fail_tip_pay"));
    EXPECT_TRUE(dialog()->getKeyCanClose());
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    // The smallest package of at least 50 gems: the fifth (50 gems).
    const auto buys = javaCalls("googlePlayPurchase");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].args[1], "pkg5");
    // The covering package replaces whatever was chosen before: for a price of 50 gems, levels 1
    // to 4 are too small and level 5 fits exactly.
    EXPECT_EQ(s->getPayLevel(), 5);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(GameShop, CancelOfThePropTipOnlyCloses) {
    UserData::getInstance()->setGem(40);
    GameShopLayer* s = open();
    props();
    s->initTopMenu(2);
    // Taken before the press, so that neither the tip nor its cancel button may send anything to
    // the lobby.
    const size_t queued = lobbyQueued();
    ASSERT_TRUE(pressItem(501));  // 20 gems: enough
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(dialog()->press(GameDialog::kTagCancel));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(lobbyQueued(), queued);
}

TEST_F(GameShop, APropBoughtSetsGoldGemsAndCountsAndReportsTheTask) {
    UserData::getInstance()->setGem(40);
    GameShopLayer* s = open();
    props();
    s->initTopMenu(2);
    ASSERT_TRUE(pressItem(501));
    ASSERT_NE(dialog(), nullptr);
    // Taken with the dialog already open, so the first added message is the purchase request
    // itself.
    const size_t queued = lobbyQueued();
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(lobbyQueued(), queued + 1) << "buyCommodityReq";
    deliver(
        "buyCommodityRsp",
        R"({"type":"buyCommodityRsp","succ":0,"gold":"3000000000","gem":20,"dj_toushi":4,"dj_zhanbu":5,"dj_huanpai":6})");
    // Above 2147483647, the largest 32-bit value, and sent as a string: the amount must be read
    // and kept as 64 bits.
    EXPECT_EQ(UserData::getInstance()->getGold(), 3000000000LL);
    EXPECT_EQ(UserData::getInstance()->getGem(), 20);
    EXPECT_EQ(label(ShopLayer::kTagGemLabel), "20");
    EXPECT_EQ(label(ShopLayer::kTagTouShiLabel), "4");
    EXPECT_EQ(label(ShopLayer::kTagHuanPaiLabel), "6");
    // One request from the confirm press and two more messages after the successful reply make
    // three.
    EXPECT_EQ(lobbyQueued(), queued + 3) << "the task report and the event notice";
    EXPECT_NE(toast(), "<no toast>");
}

TEST_F(GameShop, AFailedPropPurchaseShowsTheMessageAndChangesNothing) {
    UserData::getInstance()->setGem(40);
    GameShopLayer* s = open();
    props();
    s->initTopMenu(2);
    ASSERT_TRUE(pressItem(501));
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    // Any succ but 0 is tested here by 1. The server's own text goes to the toast, and the 40 gems
    // stay as they were.
    deliver("buyCommodityRsp", R"({"type":"buyCommodityRsp","succ":1,"emsg":"sold out"})");
    EXPECT_EQ(toast(), "sold out");
    EXPECT_EQ(UserData::getInstance()->getGem(), 40);
}

TEST_F(GameShop, EveryGemListReplyReturnsToPageZeroAndAClosedSaleGoes) {
    decodeGemList(R"({"type":"getGemPackageRsp","succ":0,"list":[{"id":1,"gem":6,"price":"$0.99"}],"saleStatus":0})");
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    lm::Node* sale = panel()->getChildByTag(ShopLayer::kTagSaleMenu);
    ASSERT_NE(sale, nullptr);
    // The menu and the item inside it have the same tag, so the lookup is done twice.
    auto* saleItem = dynamic_cast<lm::MenuItem*>(sale->getChildByTag(ShopLayer::kTagSaleMenu));
    ASSERT_NE(saleItem, nullptr);
    saleItem->activate();
    EXPECT_NE(dynamic_cast<ShopSaleLayer*>(s->getChildByTag(ShopLayer::kTagSalePopup)), nullptr);
    // Leaves page 0 first, otherwise the return to it could not be seen.
    s->initTopMenu(2);
    const std::string closed =
        R"({"type":"getGemPackageRsp","succ":0,"list":[{"id":1,"gem":6,"price":"$0.99"}],"saleStatus":1})";
    // The list is decoded into the shared data first, and then the same reply is handed to the
    // open shop, which reads the closed sale from it.
    decodeGemList(closed);
    deliver("getGemPackageRsp", closed);
    EXPECT_EQ(s->getPage(), 0);
    EXPECT_EQ(s->getChildByTag(ShopLayer::kTagSalePopup), nullptr);
    // The sale button is hidden and not removed, so the pointer found earlier can still be asked.
    EXPECT_FALSE(saleItem->isVisible());
}

TEST_F(GameShop, AnEmptyGemListPaysNothingAndAsksForTheList) {
    // Replaces the five packages from SetUp, so no package can cover the prop's 5 gems.
    decodeGemList(R"({"type":"getGemPackageRsp","succ":0,"list":[]})");
    UserData::getInstance()->setGem(0);
    setPayMode(1);
    GameShopLayer* s = open();
    ASSERT_NE(s, nullptr);
    props();
    s->initTopMenu(2);
    ASSERT_TRUE(pressItem(502));
    ASSERT_NE(dialog(), nullptr);
    const size_t queued = lobbyQueued();
    // With no package to buy, the confirm press asks for the gem list once and makes no payment
    // call.
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    EXPECT_TRUE(javaCalls("googlePlayPurchase").empty());
    EXPECT_EQ(lobbyQueued(), queued + 1) << "getGemPackageReq";
}

TEST_F(GameShop, TheChannelListClosesOnTheBackKeyAndTheShopStays) {
    setPayMode(7);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pressItem(700));
    ASSERT_EQ(listButtons().size(), 3u);
    // The list lies on top and goes first. The shop needs a second press.
    lm::TestKit::pressBack();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_NE(shop(), nullptr) << "one press closes one thing";
    EXPECT_TRUE(javaCalls("googlePlayPurchase").empty());
    lm::TestKit::pressBack();
    EXPECT_EQ(shop(), nullptr);
}

TEST_F(GameShop, BackKeyRemovesTheShopThroughTheStack) {
    ASSERT_NE(open(), nullptr);
    lm::TestKit::pressBack();
    EXPECT_EQ(shop(), nullptr);
    // The shop has to be released before the owner is read, as the hook must have returned to the
    // table by then.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), static_cast<const void*>(m_layer));
}

}  // namespace
