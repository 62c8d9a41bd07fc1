/*
 * Presses the buttons of the sale pop-up in a bare scene and checks what follows: label texts, the
 * channel list in the shared dialog, and the payment calls recorded by JavaSide. The sale and the
 * pay mode live in the UserData singleton, so a test loads them there with setSale and setPayMode,
 * and the pop-up picks them up when it opens or when Buy is pressed. UserData, the statistics, the
 * dialog and the call log all outlive a single pop-up, so the fixture resets state on both sides
 * of a test and the table test also clears the dialog and log between its cases.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/shop/ShopSaleLayer.h"
#include "net/DataStatistics.h"
#include "platform/JavaSide.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "utils/ComDialog.h"
#include "utils/SceneOverlay.h"

// The day's gem sale: its prices, its gem picture and its payment channels, worked out
// from the pushed switches at each press.
namespace {

class ShopSale : public ::testing::Test {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        UserData::desInstance();
        DataStatistics::cleanup();
        platform::JavaSide::instance().log().clear();
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        lm::TestKit::frame();
        // Set after desInstance, which would discard them. Both return as purchase arguments: "42"
        // first and "Ann" third, and the id also starts the Fortumo order string.
        UserData::getInstance()->setId(42);
        UserData::getInstance()->setNickname("Ann");
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        // Drained before the singletons go, so that nodes held only by the pool are destroyed
        // while UserData still exists.
        lm::ReleasePool::instance().drain();
        UserData::desInstance();
        DataStatistics::cleanup();
        platform::JavaSide::instance().log().clear();
    }
    // The sale of the gem list; the Fortumo ids when `fortumo`.
    static void setSale(float now, float before, int gems, bool fortumo) {
        // to_string writes six decimals, so 10.99f travels as 10.990000 and the prices pass
        // through the real decoder.
        const std::string json = std::string(R"({"type":"getGemPackageRsp","succ":0,"list":[],"saleId":31,)") +
                                 R"("saleNowPrice":)" + std::to_string(now) + R"(,"salePrice":)" +
                                 std::to_string(before) + R"(,"saleGem":)" + std::to_string(gems) +
                                 R"(,"salePkgid":"sale_pkg","saleSvcid":")" + (fortumo ? "svc_s" : "") +
                                 R"(","saleInapps":")" + (fortumo ? "inapp_s" : "") + R"(","saleStatus":0})";
        cJSON* root = cJSON_Parse(json.c_str());
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_NE(root, nullptr);
        UserData::getInstance()->gemPackageRsp->decode(root);
        cJSON_Delete(root);
    }
    static void setPayMode(int mode) { UserData::getInstance()->otherMessagePush->setPayMode(mode); }
    // A failed create is recorded and returned as null. EXPECT is used because ASSERT cannot
    // return from a non-void function. The tag 900 is what the tests look up to see whether the
    // pop-up is still attached.
    ShopSaleLayer* open() {
        ShopSaleLayer* sale = ShopSaleLayer::create();
        EXPECT_NE(sale, nullptr);
        if (sale) m_scene->addChild(sale, 60, 900);
        return sale;
    }
    static std::string text(ShopSaleLayer* sale, int tag) {
        lm::Node* n = lm::TestKit::findByTagPath(sale, {ShopSaleLayer::kTagPanel, tag});
        return n ? lm::TestKit::textOf(n) : "<none>";
    }
    // The tag appears twice in the path because the menu and the item inside it share it. Calling
    // activate directly bypasses touch handling, so Buy can be pressed even while the list dialog
    // is showing.
    static void press(ShopSaleLayer* sale, int tag) {
        auto* item =
            dynamic_cast<lm::MenuItem*>(lm::TestKit::findByTagPath(sale, {ShopSaleLayer::kTagPanel, tag, tag}));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    // The list buttons of the modal dialog, top first (empty: no dialog).
    static std::vector<std::string> listButtons() {
        std::vector<std::string> out;
        lm::Node* menu = listMenu();
        if (!menu) return out;
        for (lm::Node* n : menu->getChildren())
            if (auto* s = dynamic_cast<lm::SpriteItem*>(n)) out.push_back(s->getNormalImage()->getName());
        return out;
    }
    // Null when the dialog is hidden, has no frame or has no list menu. listButtons turns each of
    // these into an empty vector, which the channel table reads as "no list offered".
    static lm::Node* listMenu() {
        if (!ComDialog::getInstance()->isShown()) return nullptr;
        lm::Node* frame = ComDialog::getInstance()->getFrame();
        return frame ? frame->getChildByTag(ComDialog::kListMenuTag) : nullptr;
    }
    static std::vector<platform::JavaCall> calls(const std::string& name) {
        std::vector<platform::JavaCall> out;
        for (const platform::JavaCall& c : platform::JavaSide::instance().log().calls())
            if (c.name == name) out.push_back(c);
        return out;
    }

    lm::Scene* m_scene = nullptr;
};

TEST_F(ShopSale, PricesShowTwoDecimals) {
    // 10.99f is stored slightly below 10.99, so cutting off digits would print $10.98; the text
    // has to be rounded.
    const std::pair<float, const char*> cases[] = {
        {0.99f, "$0.99"}, {5.f, "$5.00"}, {10.99f, "$10.99"}, {123.5f, "$123.50"}, {0.f, "$0.00"}};
    for (const auto& c : cases) EXPECT_EQ(ShopSaleLayer::priceText(c.first), c.second) << c.first;
    setSale(10.99f, 123.5f, 36, false);
    ShopSaleLayer* sale = open();
    EXPECT_EQ(text(sale, ShopSaleLayer::kTagNowPrice), "$10.99");
    EXPECT_EQ(text(sale, ShopSaleLayer::kTagPrice), "$123.50");
    EXPECT_EQ(text(sale, ShopSaleLayer::kTagGemCount), "36");
}

TEST_F(ShopSale, GemPictureByCount) {
    // Both sides of three steps are probed: 6 and 7, 36 and 37, 510 and 511. Zero and negative
    // counts take the default icon.
    const std::pair<int, const char*> cases[] = {{0, "default_exchange_icon.png"}, {-3, "default_exchange_icon.png"},
                                                 {1, "shop_get_gem_1.png"},        {6, "shop_get_gem_1.png"},
                                                 {7, "shop_get_gem_2.png"},        {36, "shop_get_gem_2.png"},
                                                 {37, "shop_get_gem_3.png"},       {168, "shop_get_gem_4.png"},
                                                 {510, "shop_get_gem_5.png"},      {511, "shop_get_gem_6.png"}};
    for (const auto& c : cases) EXPECT_EQ(ShopSaleLayer::gemPicture(c.first), c.second) << c.first;
}

TEST_F(ShopSale, ChannelsForEachSwitch) {
    struct Case {
        int mode;
        bool ids;
        std::vector<std::string> list;  // empty: Google Play at once
    };
    const std::string google = "shop_play_google.png", fortumo = "shop_play_fortumo.png";
    // The mode is a set of bits: 1 for Google Play, 4 for Fortumo, which also needs the sale's
    // ids. Mode 7 is 4+2+1 and lists the same as 5, since 2 adds nothing. Mode 4 without ids
    // leaves nothing to list, so Buy goes straight to Google Play, while mode 1 shows a list of
    // one and waits.
    const Case cases[] = {
        {0, false, {}},
        {0, true, {}},
        {1, false, {google}},
        {2, true, {}},  // no Xsolla here
        {4, false, {}},
        {4, true, {fortumo}},
        {5, false, {google}},
        {5, true, {google, fortumo}},
        {7, true, {google, fortumo}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.ids ? " with ids" : " without ids"));
        // The list opened by the previous case would otherwise still be there to be read as this
        // one's.
        ComDialog::getInstance()->dismiss();
        platform::JavaSide::instance().log().clear();
        setSale(0.99f, 1.99f, 6, c.ids);
        setPayMode(c.mode);
        ShopSaleLayer* sale = open();
        press(sale, ShopSaleLayer::kTagBuy);
        EXPECT_EQ(listButtons(), c.list);
        if (c.list.empty()) {
            const auto buys = calls("googlePlayPurchase");
            ASSERT_EQ(buys.size(), 1u);
            EXPECT_EQ(buys[0].args, (std::vector<std::string>{"42", "sale_pkg", "Ann", "31"}));
        } else {
            EXPECT_TRUE(calls("googlePlayPurchase").empty());
        }
        sale->dismiss(nullptr);
    }
}

TEST_F(ShopSale, ListButtonsPayAndCountPackageSeven) {
    setSale(4.99f, 9.99f, 50, true);
    setPayMode(5);
    UserData::getInstance()->setFirstCharge(1);
    ShopSaleLayer* sale = open();
    press(sale, ShopSaleLayer::kTagBuy);
    lm::Node* menu = listMenu();
    ASSERT_NE(menu, nullptr);
    // Guards the indexing below: child 0 is Google Play and child 1 is Fortumo, the order the
    // table above expects.
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    dynamic_cast<lm::MenuItem*>(menu->getChildren()[1])->activate();
    const auto fortumo = calls("fortumoPayment");
    ASSERT_EQ(fortumo.size(), 1u);
    // rfind with position 0 tests the prefix alone. Only the two ends of the order string are
    // fixed here, the user id 42 and the sale id 31; the middle is left open.
    EXPECT_EQ(fortumo[0].args[0].rfind("42-", 0), 0u);
    EXPECT_EQ(fortumo[0].args[0].substr(fortumo[0].args[0].size() - 3), "-31");
    EXPECT_EQ(fortumo[0].args[1], "svc_s");
    EXPECT_EQ(fortumo[0].args[2], "inapp_s");
    EXPECT_EQ(fortumo[0].args[3], "1");
    dynamic_cast<lm::MenuItem*>(menu->getChildren()[0])->activate();
    EXPECT_EQ(calls("googlePlayPurchase").size(), 1u);
    std::vector<std::string> counted;
    for (const StatisticsInfos& i : DataStatistics::getInstance()->getPayTypeList()) counted.push_back(i.name);
    // Fortumo was pressed first and counts as gpay_7, Google Play as mpay_7. The 7 is the same for
    // the sale whatever its id, here 31.
    EXPECT_EQ(counted, (std::vector<std::string>{"gpay_7", "mpay_7"}));
    EXPECT_TRUE(ComDialog::getInstance()->isShown()) << "the purchases leave the list open";
    EXPECT_NE(sale->getParent(), nullptr);
}

TEST_F(ShopSale, AChannelSwitchedOffSinceTheLastPressIsNotOffered) {
    setSale(0.99f, 1.99f, 6, true);
    setPayMode(1);
    ShopSaleLayer* sale = open();
    press(sale, ShopSaleLayer::kTagBuy);
    EXPECT_EQ(listButtons(), (std::vector<std::string>{"shop_play_google.png"}));
    // The server now offers Fortumo alone.
    setPayMode(4);
    // The first list is still open at this press, so its button must be replaced, not joined by
    // the new one.
    press(sale, ShopSaleLayer::kTagBuy);
    EXPECT_EQ(listButtons(), (std::vector<std::string>{"shop_play_fortumo.png"}));
    EXPECT_FALSE(sale->isGoogleOn());
    EXPECT_TRUE(sale->isFortumoOn());
}

TEST_F(ShopSale, ListLeftOpenAfterThePopupGoesPaysNothing) {
    setSale(0.99f, 1.99f, 6, true);
    setPayMode(5);
    ShopSaleLayer* sale = open();
    press(sale, ShopSaleLayer::kTagBuy);
    lm::Node* menu = listMenu();
    ASSERT_NE(menu, nullptr);
    // Keeps the buttons alive however the dialog treats its list when the pop-up closes; release
    // below balances it.
    menu->retain();
    press(sale, ShopSaleLayer::kTagLater);
    EXPECT_EQ(m_scene->getChildByTag(900), nullptr);
    // Lets go of the pop-up if only the pool still held it, so the button is pressed when its
    // target is really gone.
    lm::ReleasePool::instance().drain();
    dynamic_cast<lm::MenuItem*>(menu->getChildren()[0])->activate();
    menu->release();
    EXPECT_TRUE(calls("googlePlayPurchase").empty());
}

TEST_F(ShopSale, ItSwallowsEveryTouch) {
    setSale(0.99f, 1.99f, 6, false);
    ShopSaleLayer* sale = open();
    ASSERT_NE(sale, nullptr);
    // Checked first because the lines below index listener 0. The flag and the answer to a touch
    // are then tested separately, without dispatching one.
    ASSERT_FALSE(sale->getTouchListeners().empty());
    EXPECT_TRUE(sale->getTouchListeners()[0]->isSwallow());
    EXPECT_TRUE(sale->getTouchListeners()[0]->onBegan(lm::Touch(0, lm::Vec2(1, 1))));
}

}  // namespace
