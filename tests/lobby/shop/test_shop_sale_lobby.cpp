#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/MenuItem.h"
#include "lm/NineSlice.h"
#include "lm/ReleasePool.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopSaleLayer.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

constexpr int kSaleId = 77;

// "getGemPackageRsp" with one package and the day's sale; a null id leaves its key out.
std::string SaleList(int saleStatus, int gems, double nowPrice, double price, const char* svcid, const char* inapps) {
    std::string s = "{\"type\":\"getGemPackageRsp\",\"succ\":0,\"saleStatus\":" + std::to_string(saleStatus) +
                    ",\"saleId\":" + std::to_string(kSaleId) + ",\"saleGem\":" + std::to_string(gems) +
                    ",\"saleNowPrice\":" + std::to_string(nowPrice) + ",\"salePrice\":" + std::to_string(price) +
                    ",\"salePkgid\":\"sale.pkg\"";
    if (svcid) s += std::string(",\"saleSvcid\":\"") + svcid + "\"";
    if (inapps) s += std::string(",\"saleInapps\":\"") + inapps + "\"";
    return s +
           ",\"list\":[{\"id\":1,\"gem\":10,\"gemNow\":12,\"price\":\"$0.99\",\"pkgid\":\"gp.one\","
           "\"svcid\":\"s\",\"inapps\":\"i\"}]}";
}

class ShopSaleTest : public lobbytest::LobbyDialogTest {
protected:
    void SetUp() override {
        LobbyDialogTest::SetUp();
        for (const char* f : {"shop_play_google.png", "shop_play_fortumo.png", "shop_play_xsolla.png"})
            addFrame(f, 200, 60);
    }
    static void FillSale(const char* svcid, const char* inapps, int gems = 120, double nowPrice = 10.99,
                         double price = 123.5) {
        Json json(SaleList(0, gems, nowPrice, price, svcid, inapps));
        UserData::getInstance()->gemPackageRsp->decode(json.root);
    }
    static void SetPayMode(int mode) { UserData::getInstance()->otherMessagePush->setPayMode(mode); }
    // The shop as the lobby opens it, its list replies handed over so its spinner goes.
    ShopLayer* OpenShop() {
        ShopLayer* shop = ShopLayer::create();
        EXPECT_NE(shop, nullptr);
        hub->addChild(shop, 1000, 1005);
        Deliver("getGoldPackageRsp", "{\"type\":\"getGoldPackageRsp\",\"succ\":0,\"list\":[]}");
        Deliver("getCommodityRsp", "{\"type\":\"getCommodityRsp\",\"succ\":0,\"list\":[]}");
        return shop;
    }
    static lm::Node* SaleButton(ShopLayer* shop) {
        return TestKit::findByTagPath(shop, {ShopLayer::kTagPanel, ShopLayer::kTagSaleMenu, ShopLayer::kTagSaleMenu});
    }
    // The shop with its sale pop-up opened by a tap on the sale button.
    ShopSaleLayer* OpenSale(ShopLayer* shop) {
        EXPECT_TRUE(TestKit::tapNode(SaleButton(shop)));
        return dynamic_cast<ShopSaleLayer*>(shop->getChildByTag(ShopLayer::kTagSalePopup));
    }
    static lm::Node* Panel(ShopSaleLayer* sale) { return sale->getChildByTag(ShopSaleLayer::kTagPanel); }
    static lm::Node* Button(ShopSaleLayer* sale, int tag) { return TestKit::findByTagPath(Panel(sale), {tag, tag}); }
    static std::string TextOf(ShopSaleLayer* sale, int tag) { return TestKit::textOf(Panel(sale)->getChildByTag(tag)); }
    // The frames of the shared dialog's list buttons, in order.
    static std::vector<std::string> ListButtons() {
        std::vector<std::string> out;
        if (lm::Node* menu = ListMenu())
            for (lm::Node* item : menu->getChildren()) out.push_back(TestKit::frameNameOf(item));
        return out;
    }
    static lm::Node* ListMenu() {
        return TestKit::findByTagPath(nullptr, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kListMenuTag});
    }
    static lm::Node* ListButton(size_t i) {
        lm::Node* menu = ListMenu();
        return menu && i < menu->getChildren().size() ? menu->getChildren()[i] : nullptr;
    }
    static std::vector<std::string> PayTypes() {
        std::vector<std::string> out;
        for (const StatisticsInfos& info : DataStatistics::getInstance()->getPayTypeList()) out.push_back(info.name);
        return out;
    }
    static size_t Payments() {
        return JavaCalls("googlePlayPurchase") + JavaCalls("xsollaPayment") + JavaCalls("fortumoPayment");
    }
    static void ForgetPayments() {
        platform::JavaSide::instance().log().clear();
        DataStatistics::getInstance()->init();
        ComDialog::getInstance()->dismiss();
    }
    static const std::string G, F;
};
const std::string ShopSaleTest::G = "shop_play_google.png";
const std::string ShopSaleTest::F = "shop_play_fortumo.png";

TEST(ShopSalePrices, TheLargestPricesArePrintedWhole) {
    EXPECT_EQ(ShopSaleLayer::priceText(1234.56f), "$1234.56");
    // The decoder keeps a reply's price within the float range; its ends are not cut.
    for (float price : {FLT_MAX, -FLT_MAX}) {
        const std::string text = ShopSaleLayer::priceText(price);
        EXPECT_EQ(text.size(), (price < 0 ? 2u : 1u) + 39 + 3) << text;
        EXPECT_EQ(text.find("340282"), price < 0 ? 2u : 1u) << text;
        EXPECT_EQ(text.substr(text.size() - 3), ".00") << text;
    }
}

TEST_F(ShopSaleTest, TheSaleButtonOpensThePopupOnceWithTheSalesCountAndPrices) {
    addFrame("com_dialog_bg1.png", 64, 64);
    addFrame("shop_get_gem_3.png", 90, 90);
    addFrame("line.png", 70, 4);
    addFrame("sale.png", 80, 80);
    FillSale("s", "i", 37, 10.99, 123.5);
    ShopLayer* shop = OpenShop();
    ASSERT_NE(SaleButton(shop), nullptr);
    ShopSaleLayer* sale = OpenSale(shop);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getLocalZOrder(), 60);
    // A second press adds no second pop-up: the first swallows it.
    TestKit::tapNode(SaleButton(shop));
    size_t pops = 0;
    for (lm::Node* child : shop->getChildren()) pops += child->getTag() == ShopLayer::kTagSalePopup;
    EXPECT_EQ(pops, 1u);

    lm::NineSlice* panel = dynamic_cast<lm::NineSlice*>(Panel(sale));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize().width, 480);
    EXPECT_EQ(panel->getContentSize().height, 290);
    EXPECT_EQ(TestKit::worldPosition(panel).x, 400);
    EXPECT_EQ(TestKit::worldPosition(panel).y, 240);
    EXPECT_EQ(TextOf(sale, ShopSaleLayer::kTagGemCount), "37");
    EXPECT_EQ(TestKit::frameNameOf(panel->getChildByTag(ShopSaleLayer::kTagGemPicture)), "shop_get_gem_3.png");
    EXPECT_EQ(TextOf(sale, ShopSaleLayer::kTagNowPrice), "$10.99");
    EXPECT_EQ(TextOf(sale, ShopSaleLayer::kTagPrice), "$123.50");
    // The line lies across the first price.
    EXPECT_EQ(panel->getChildByTag(ShopSaleLayer::kTagLine)->getPosition(), lm::Vec2(205, 145));
    EXPECT_EQ(panel->getChildByTag(ShopSaleLayer::kTagNowPrice)->getPosition(), lm::Vec2(198, 130));
    EXPECT_EQ(panel->getChildByTag(ShopSaleLayer::kTagPrice)->getPosition(), lm::Vec2(288, 130));
    EXPECT_EQ(panel->getChildByTag(ShopSaleLayer::kTagBadge)->getPosition(), lm::Vec2(240 + 165, 145 + 68));
}

TEST_F(ShopSaleTest, OtherPricesAndAMissingPilePicture) {
    addFrame("default_exchange_icon.png", 60, 60);
    FillSale("s", "i", 36, 0.99, 5);
    ShopSaleLayer* sale = OpenSale(OpenShop());
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(TextOf(sale, ShopSaleLayer::kTagNowPrice), "$0.99");
    EXPECT_EQ(TextOf(sale, ShopSaleLayer::kTagPrice), "$5.00");
    // No "shop_get_gem_2.png" in the cache: the default picture's place.
    EXPECT_EQ(TestKit::frameNameOf(Panel(sale)->getChildByTag(ShopSaleLayer::kTagGemPicture)),
              "default_exchange_icon.png");
}

struct SaleCase {
    int payMode;
    const char* svcid;  // null: the key is absent
    const char* inapps;
    std::vector<std::string> buttons;  // the list, in order; empty: Google Play at once
};

TEST_F(ShopSaleTest, TheSalesChannelsFollowTheSwitchesAndTheSalesIds) {
    const std::vector<SaleCase> cases = {
        {0, "s", "i", {}},         {1, nullptr, nullptr, {G}},  // a lone Google Play is a list too
        {2, "s", "i", {}},                                      // Xsolla is never offered here
        {4, nullptr, nullptr, {}}, {4, "s", nullptr, {}},      {4, "s", "i", {F}},
        {5, "s", "i", {G, F}},     {5, nullptr, nullptr, {G}}, {5, "s", "", {G}},
        {7, "s", "i", {G, F}},     {-1, "s", "i", {}},  // a negative pay mode offers none, as in the shop
    };
    for (const SaleCase& c : cases) {
        SCOPED_TRACE("switches " + std::to_string(c.payMode) + " svcid " + (c.svcid ? c.svcid : "-") + " inapps " +
                     (c.inapps ? c.inapps : "-"));
        ForgetPayments();
        FillSale(c.svcid, c.inapps);
        SetPayMode(c.payMode);
        ShopLayer* shop = OpenShop();
        ShopSaleLayer* sale = OpenSale(shop);
        ASSERT_NE(sale, nullptr);
        ASSERT_TRUE(TestKit::tapNode(Button(sale, ShopSaleLayer::kTagBuy)));
        EXPECT_EQ(ListButtons(), c.buttons);
        if (c.buttons.empty()) {
            EXPECT_EQ(Payments(), 1u);
            ASSERT_EQ(JavaCalls("googlePlayPurchase"), 1u);
            const platform::JavaCall call = LastJava("googlePlayPurchase");
            EXPECT_EQ(call.args[1], "sale.pkg");
            EXPECT_EQ(call.args[3], std::to_string(kSaleId));
            EXPECT_EQ(PayTypes(), std::vector<std::string>{"mpay_7"});
        } else {
            EXPECT_EQ(Payments(), 0u);
            EXPECT_TRUE(PayTypes().empty());
        }
        shop->removeFromParent();
    }
}

TEST_F(ShopSaleTest, ASwitchChangedBetweenTwoPressesIsHonouredAtTheSecond) {
    FillSale("s", "i");
    SetPayMode(1);
    ShopSaleLayer* sale = OpenSale(OpenShop());
    ASSERT_NE(sale, nullptr);
    TestKit::tapNode(Button(sale, ShopSaleLayer::kTagBuy));
    EXPECT_EQ(ListButtons(), std::vector<std::string>{G});
    ComDialog::getInstance()->dismiss();
    // Google Play switched off, Fortumo on: the first press's Google Play is not kept.
    SetPayMode(4);
    TestKit::tapNode(Button(sale, ShopSaleLayer::kTagBuy));
    EXPECT_EQ(ListButtons(), std::vector<std::string>{F});
    ComDialog::getInstance()->dismiss();
    // Everything off: Google Play at once, not the Fortumo of the press before.
    SetPayMode(0);
    TestKit::tapNode(Button(sale, ShopSaleLayer::kTagBuy));
    EXPECT_TRUE(ListButtons().empty());
    EXPECT_EQ(JavaCalls("fortumoPayment"), 0u);
    EXPECT_EQ(JavaCalls("googlePlayPurchase"), 1u);
    // The sale's ids are read afresh too: without an in-app list Fortumo goes.
    SetPayMode(5);
    FillSale("s", nullptr);
    TestKit::tapNode(Button(sale, ShopSaleLayer::kTagBuy));
    EXPECT_EQ(ListButtons(), std::vector<std::string>{G});
}

TEST_F(ShopSaleTest, ThePopupTakesEveryTouchAndLaterClosesIt) {
    FillSale("s", "i");
    ShopLayer* shop = OpenShop();
    ASSERT_EQ(shop->getPage(), 0);
    ShopSaleLayer* sale = OpenSale(shop);
    ASSERT_NE(sale, nullptr);
    // The shop's gold tab under the pop-up does not switch the page.
    lm::Node* goldTab = shop->getChildByTag(ShopLayer::kTagPanel)->getChildByTag(ShopLayer::kTagTabGold);
    ASSERT_NE(goldTab, nullptr);
    const lm::Vec2 onTab = TestKit::worldBox(goldTab).origin + lm::Vec2(5, 5);
    TestKit::tap(onTab);
    EXPECT_EQ(shop->getPage(), 0);
    // A touch off the pop-up's panel does not close it either.
    TestKit::tap(lm::Vec2(5, 5));
    EXPECT_EQ(shop->getChildByTag(ShopLayer::kTagSalePopup), sale);

    ASSERT_TRUE(TestKit::tapNode(Button(sale, ShopSaleLayer::kTagLater)));
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(shop->getChildByTag(ShopLayer::kTagSalePopup), nullptr);
    EXPECT_EQ(Payments(), 0u);
    // With the pop-up gone the tab works again.
    TestKit::tap(onTab);
    EXPECT_EQ(shop->getPage(), 1);
}

// Against the lobby peer: the sale the server sends, its switches pushed, its end pushed.
TEST_F(ShopSaleTest, AgainstThePeerTheSalesReplyAndPushesDriveThePopup) {
    ComMsgReceiver::getInstance()->initMsgReceiver();
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return lobby.OpenConnections() > 0;
    }));
    // The first shop has no list yet: it asks the peer, whose list has the day's sale.
    ShopLayer* first = OpenShop();
    ASSERT_TRUE(TickUntilRequests("getGemPackageReq", 1));
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return first->getPage() == 0;
    }));
    GetGemPackageRsp* list = UserData::getInstance()->gemPackageRsp;
    ASSERT_EQ(list->getsaleStatus(), 0);
    first->removeFromParent();

    // The server's switches: Google Play and Fortumo.
    ASSERT_EQ(lobby.Push(R"({"type":"OtherMessagePush","succ":0,"feeway":5,"nofee":0})"), 1u);
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return UserData::getInstance()->otherMessagePush->getPayMode() == 5;
    }));
    ShopLayer* shop = OpenShop();
    ShopSaleLayer* sale = OpenSale(shop);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(TextOf(sale, ShopSaleLayer::kTagGemCount), "500");
    EXPECT_EQ(TextOf(sale, ShopSaleLayer::kTagNowPrice), "$1.50");
    EXPECT_EQ(TextOf(sale, ShopSaleLayer::kTagPrice), "$3.00");
    TestKit::tapNode(Button(sale, ShopSaleLayer::kTagBuy));
    ASSERT_EQ(ListButtons(), (std::vector<std::string>{G, F}));
    TestKit::tapNode(ListButton(1));
    ASSERT_EQ(JavaCalls("fortumoPayment"), 1u);
    EXPECT_EQ(LastJava("fortumoPayment").args[1], "salesvc");
    EXPECT_EQ(LastJava("fortumoPayment").args[2], "gems_sale");
    EXPECT_EQ(LastJava("fortumoPayment").args[0].substr(LastJava("fortumoPayment").args[0].size() - 3), "-77");
    ComDialog::getInstance()->dismiss();

    // The server switches Fortumo off: the next press offers Google Play alone.
    ASSERT_EQ(lobby.Push(R"({"type":"OtherMessagePush","succ":0,"feeway":1,"nofee":0})"), 1u);
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return UserData::getInstance()->otherMessagePush->getPayMode() == 1;
    }));
    TestKit::tapNode(Button(sale, ShopSaleLayer::kTagBuy));
    ASSERT_EQ(ListButtons(), std::vector<std::string>{G});

    // The sale ends while the list is open: the pop-up goes and the list pays nothing.
    const std::string ended = SaleList(1, 500, 1.5, 3, "salesvc", "gems_sale");
    ASSERT_EQ(lobby.Push(ended), 1u);
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return shop->getChildByTag(ShopLayer::kTagSalePopup) == nullptr;
    }));
    lm::ReleasePool::instance().drain();
    TestKit::tapNode(ListButton(0));
    EXPECT_EQ(JavaCalls("googlePlayPurchase"), 0u);
    ComMsgReceiver::getInstance()->uninitMsgReceiver();
}

}  // namespace
