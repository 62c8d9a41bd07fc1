/*
 * Drives the shop layer from opening to payment against a test lobby, and checks what it shows,
 * what it asks the server and what it hands to the Java side. The builders at the top write server
 * replies as JSON; a test either decodes a gem list straight into UserData before opening the shop
 * or delivers a reply to the open one. Purchases then go through item callbacks and the shared
 * ComDialog, whose buttons the fixture finds by tag. Pay mode, gem list, amounts and dialog live
 * in singletons, so a test sets the ones it depends on before it acts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lobby/shop/ShopLayer.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

// One gem package element of "getGemPackageRsp".
std::string GemPack(int id, int gem, int gemNow, const char* pkgid, const char* svcid, const char* inapps) {
    // The price is made from the id, so package 2 costs "$2.99". Texts go in unescaped, so a quote
    // or backslash in an argument would break the JSON.
    std::string s = "{\"id\":" + std::to_string(id) + ",\"gem\":" + std::to_string(gem) +
                    ",\"gemNow\":" + std::to_string(gemNow) + ",\"price\":\"$" + std::to_string(id) +
                    ".99\",\"pkgid\":\"" + pkgid + "\"";
    // Null leaves the key out, while "" writes it with an empty value; the tests use both forms of
    // a missing Fortumo id.
    if (svcid) s += std::string(",\"svcid\":\"") + svcid + "\"";
    if (inapps) s += std::string(",\"inapps\":\"") + inapps + "\"";
    return s + "}";
}
// Joins elements made by GemPack; their order here is the order of the list, and so decides each
// package's index and its place in the click names.
std::string GemList(const std::vector<std::string>& packs, int saleStatus = 1) {
    std::string s =
        "{\"type\":\"getGemPackageRsp\",\"succ\":0,\"saleStatus\":" + std::to_string(saleStatus) + ",\"list\":[";
    for (size_t i = 0; i < packs.size(); ++i) s += (i ? "," : "") + packs[i];
    return s + "]}";
}
// Props get ids from 1 and cost 10 gems more each, so prop 4 costs 40. The counts 3, 4 and 5
// differ so that a swapped label would show up.
std::string PropList(int count, const std::string& name = "Card change") {
    std::string s =
        "{\"type\":\"getCommodityRsp\",\"succ\":0,\"dj_toushi\":3,\"dj_zhanbu\":4,\"dj_huanpai\":5,\"list\":[";
    for (int i = 0; i < count; ++i)
        s += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i + 1) +
             ",\"costGem\":" + std::to_string(10 * (i + 1)) + ",\"name\":\"" + name +
             "\",\"obj\":{\"exGold\":1000,\"djNum\":2}}";
    return s + "]}";
}
// Two packs with costs far apart: 10 gems is covered by small balances, while 120 lets a test fall
// short and need a larger gem package.
std::string GoldList() {
    return "{\"type\":\"getGoldPackageRsp\",\"succ\":0,\"list\":[{\"id\":1,\"gold\":10000,\"costGem\":10},"
           "{\"id\":2,\"gold\":1500000,\"costGem\":120}]}";
}

// Fixture that adds the shop's pictures to the lobby set-up and reads back the results: Java
// calls, counted clicks and the buttons of the shared dialog. The static helpers keep nothing
// themselves; they look at the singletons and the node tree at the moment of the call, so their
// answers change as soon as a purchase or a dismissal happens.
class ShopTest : public lobbytest::LobbyDialogTest {
protected:
    void SetUp() override {
        LobbyDialogTest::SetUp();
        for (int id = 1; id <= 4; ++id) addFrame("shop_dj_" + std::to_string(id) + ".png", 80, 80);
        for (const char* f : {"shop_menu_1.png", "shop_menu_2.png", "shop_menu_3.png"}) addFrame(f, 180, 50);
        addFrame("shop_bg.png", 700, 440);
        for (const char* f : {"shop_play_google.png", "shop_play_fortumo.png", "shop_play_xsolla.png"})
            addFrame(f, 200, 60);
    }
    // A shop on the hub as the lobby opens it.
    ShopLayer* OpenShop() {
        // The hub holds the shop under tag 1005, the tag by which other tests look it up and
        // remove it. The null check is an EXPECT because a fatal ASSERT cannot be used in a
        // function that returns a value.
        ShopLayer* shop = ShopLayer::create();
        EXPECT_NE(shop, nullptr);
        hub->addChild(shop, 1000, 1005);
        return shop;
    }
    // Puts the list into UserData without a server reply. Called before OpenShop, it makes the
    // shop start on page 0 instead of waiting at -1; called again later, it swaps the packages
    // under an open shop.
    static void FillGems(const std::vector<std::string>& packs) {
        Json json(GemList(packs));
        UserData::getInstance()->gemPackageRsp->decode(json.root);
    }
    // The names of the counted clicks of a list.
    static std::vector<std::string> Names(const std::vector<StatisticsInfos>& list) {
        std::vector<std::string> out;
        for (const StatisticsInfos& info : list) out.push_back(info.name);
        return out;
    }
    static std::vector<std::string> PayTypes() { return Names(DataStatistics::getInstance()->getPayTypeList()); }
    // The click name of a channel choice (0 Google Play, 1 Xsolla, 2 Fortumo) with the package's place.
    static std::string PayType(int channel, int place) {
        // The channel indexes this table directly, so it must be 0 to 2. The place counts from 1:
        // the package at index 1 bought through Google Play gives "mpay_2".
        static const char* const kNames[] = {"mpay_", "xpay_", "gpay_"};
        return kNames[channel] + std::to_string(place);
    }
    static void SetPayMode(int mode) { UserData::getInstance()->otherMessagePush->setPayMode(mode); }
    // Adds up the calls of all three channels, so a test can tell that nothing was paid, or that
    // one purchase did not also pay through a second channel.
    static size_t Payments() {
        return JavaCalls("googlePlayPurchase") + JavaCalls("xsollaPayment") + JavaCalls("fortumoPayment");
    }
    // The frames of the list buttons of the shared dialog, in order.
    static std::vector<std::string> ListButtons() {
        // An absent dialog and a dialog without list buttons both give an empty result, which the
        // tests read as "no choice was offered".
        std::vector<std::string> out;
        lm::Node* menu =
            TestKit::findByTagPath(nullptr, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kListMenuTag});
        if (!menu) return out;
        for (lm::Node* item : menu->getChildren()) out.push_back(TestKit::frameNameOf(item));
        return out;
    }
    // The shared dialog's bottom button.
    static bool PressDialogButton() {
        // Activates the first item of the bottom menu. False means that there was no menu, no item
        // or an item that cannot be activated, so callers assert on it before checking what the
        // press did.
        lm::Node* menu =
            TestKit::findByTagPath(nullptr, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kBottomMenuTag});
        if (!menu || menu->getChildren().empty()) return false;
        lm::MenuItem* item = dynamic_cast<lm::MenuItem*>(menu->getChildren()[0]);
        if (!item) return false;
        item->activate();
        return true;
    }
    // The table must exist already. Null stands both for a missing cell and for a cell without a
    // row, and the row itself is the cell's child with tag 1.
    static lm::Node* Row(ShopLayer* shop, int row) {
        lm::TableCell* cell = shop->getTable()->cellAtIndex(row);
        return cell ? cell->getChildByTag(1) : nullptr;
    }
};

// The page stays at -1 while there is no gem list, though all three lists are requested on
// opening. Rows hold three items, so four packages make two rows, and the package at index 2 is
// the last one in row 0.
TEST_F(ShopTest, AnEmptyGemListIsAskedForAndPageZeroOpensWhenItArrives) {
    ShopLayer* shop = OpenShop();
    EXPECT_EQ(shop->getPage(), -1);
    ASSERT_TRUE(TickUntilRequests("getGemPackageReq", 1));
    EXPECT_EQ(RequestsOf("getCommodityReq").size(), 1u);
    EXPECT_EQ(RequestsOf("getGoldPackageReq").size(), 1u);
    Deliver("getGemPackageRsp", GemList({GemPack(1, 10, 12, "p1", "s", "i"), GemPack(2, 60, 70, "p2", "s", "i"),
                                         GemPack(3, 120, 140, "p3", "s", "i"), GemPack(4, 600, 700, "p4", "s", "i")}));
    EXPECT_EQ(shop->getPage(), 0);
    ASSERT_NE(shop->getTable(), nullptr);
    EXPECT_EQ(shop->getTable()->getNumberOfCells(), 2);
    ASSERT_NE(Row(shop, 0), nullptr);
    EXPECT_NE(TestKit::findByTag(Row(shop, 0), ShopLayer::kItemGem + 2), nullptr);
}

// Item tags run on across rows: the fourth prop sits alone in row 1 but is tagged kItemProps + 3,
// by its index in the list and not by its column.
TEST_F(ShopTest, FourPropsGiveTwoRowsTheSecondHoldingOne) {
    FillGems({GemPack(1, 10, 12, "p1", "s", "i")});
    ShopLayer* shop = OpenShop();
    Deliver("getCommodityRsp", PropList(4));
    shop->initTopMenu(2);
    EXPECT_EQ(shop->getTable()->getNumberOfCells(), 2);
    ASSERT_NE(Row(shop, 1), nullptr);
    EXPECT_EQ(Row(shop, 0)->getChildrenCount(), 3u);
    EXPECT_EQ(Row(shop, 1)->getChildrenCount(), 1u);
    EXPECT_NE(TestKit::findByTag(Row(shop, 1), ShopLayer::kItemProps + 3), nullptr);
    // The counts of the three props.
    lm::Node* panel = shop->getChildByTag(ShopLayer::kTagPanel);
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagTouShiLabel)), "3");
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagZhanBuLabel)), "4");
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagHuanPaiLabel)), "5");
}

TEST_F(ShopTest, APageOutsideTheThreeOrNoneGivesNoCells) {
    FillGems({GemPack(1, 10, 12, "p1", "s", "i"), GemPack(2, 60, 70, "p2", "s", "i")});
    ShopLayer* shop = OpenShop();
    // All three lists are filled, so the zero cells below can come only from the page number and
    // not from missing data.
    Deliver("getGoldPackageRsp", GoldList());
    Deliver("getCommodityRsp", PropList(4));
    ASSERT_EQ(shop->getPage(), 0);
    // Two packages fit into one row of three.
    ASSERT_EQ(shop->numberOfCellsInTableView(shop->getTable()), 1);
    for (int page : {-1, 3, 7}) {
        SCOPED_TRACE(page);
        shop->initTopMenu(page);
        // The odd number is stored as given, not clamped to a real page, so the cell functions
        // have to cope with it.
        EXPECT_EQ(shop->getPage(), page);
        EXPECT_EQ(shop->numberOfCellsInTableView(shop->getTable()), 0);
        // A cell asked for anyway holds no row.
        lm::TableCell* cell = shop->tableCellAtIndex(shop->getTable(), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getChildrenCount(), 0u);
    }
}

// Amounts are cut, not rounded: 1500 shows as 1 with the k picture, and 999999 stays at 999 k
// instead of becoming 1 m. Below 1000 the digits stand alone.
TEST_F(ShopTest, GoldAmountsShowInDigitPicturesWithTheirSuffix) {
    addFrame("shop_gold_1_m.png", 30, 52);
    addFrame("shop_gold_2_k.png", 20, 39);
    struct Case {
        long long amount;
        const char* digits;
        const char* suffix;
    };
    for (const Case& c : {Case{999, "999", ""}, Case{1500, "1", "shop_gold_2_k.png"},
                          Case{999999, "999", "shop_gold_2_k.png"}, Case{2500000, "2", "shop_gold_1_m.png"}}) {
        lm::Node* node = ShopLayer::getShopGoldNameTxt(c.amount);
        ASSERT_NE(node, nullptr);
        // Child 1 holds the digits and child 2 the suffix picture. The second child is missing for
        // 999, which the check below turns into an empty name.
        lm::AtlasLabel* digits = dynamic_cast<lm::AtlasLabel*>(node->getChildByTag(1));
        ASSERT_NE(digits, nullptr) << c.amount;
        EXPECT_EQ(digits->getString(), c.digits) << c.amount;
        lm::Node* suffix = node->getChildByTag(2);
        EXPECT_EQ(suffix ? TestKit::frameNameOf(suffix) : std::string(), c.suffix) << c.amount;
    }
}

TEST_F(ShopTest, ATabSwitchesOnlyWhenTheTouchBeganOnIt) {
    FillGems({GemPack(1, 10, 12, "p1", "s", "i")});
    ShopLayer* shop = OpenShop();
    Deliver("getGoldPackageRsp", GoldList());
    Deliver("getCommodityRsp", PropList(2));
    ASSERT_EQ(shop->getPage(), 0);
    lm::Node* panel = shop->getChildByTag(ShopLayer::kTagPanel);
    // A point 20 units in from the lower left corner of the tab's world box, so it lies inside the
    // tab and clear of its edge.
    const lm::Vec2 goldTab = TestKit::worldBox(panel->getChildByTag(ShopLayer::kTagTabGold)).origin + lm::Vec2(20, 20);
    const lm::Vec2 propsTab =
        TestKit::worldBox(panel->getChildByTag(ShopLayer::kTagTabProps)).origin + lm::Vec2(20, 20);
    // Began off every tab, ended on the props tab: nothing.
    TestKit::touchBegan(lm::Vec2(400, 20));
    TestKit::touchEnded(propsTab);
    EXPECT_EQ(shop->getPage(), 0);
    // Began on the gold tab and ended there: page 1.
    TestKit::touchBegan(goldTab);
    TestKit::touchEnded(goldTab);
    EXPECT_EQ(shop->getPage(), 1);
    // Began on the props tab, ended away, then a touch from nowhere ends on it: still 1.
    TestKit::touchBegan(propsTab);
    TestKit::touchEnded(lm::Vec2(400, 20));
    // A new touch has to forget the earlier press on the props tab; if that press were remembered,
    // ending here would open page 2.
    TestKit::touchBegan(lm::Vec2(400, 20));
    TestKit::touchEnded(propsTab);
    EXPECT_EQ(shop->getPage(), 1);
}

TEST_F(ShopTest, EachOfTheThreeTabsOpensItsPageOnlyForATouchThatBeganOnIt) {
    FillGems({GemPack(1, 10, 12, "p1", "s", "i")});
    ShopLayer* shop = OpenShop();
    Deliver("getGoldPackageRsp", GoldList());
    Deliver("getCommodityRsp", PropList(2));
    lm::Node* panel = shop->getChildByTag(ShopLayer::kTagPanel);
    const int tabs[] = {ShopLayer::kTagTabGem, ShopLayer::kTagTabGold, ShopLayer::kTagTabProps};
    // The box is worked out anew on each call, and also for the tab of the open page, whose
    // picture is hidden but whose node is still there.
    auto on = [&](int page) { return TestKit::worldBox(panel->getChildByTag(tabs[page])).origin + lm::Vec2(20, 20); };
    const lm::Vec2 away(400, 20);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // For page 0 these are 1 and 2, for page 2 they are 0 and 1, so each tab is tried from a
        // different open page.
        const int other = (page + 1) % 3, third = (page + 2) % 3;
        // Starting from another page is what makes the "nothing happens" checks mean something: a
        // wrong switch would change the page number.
        shop->initTopMenu(other);
        // Began off every tab, on another tab or on the third one, ended on this one: nothing.
        for (const lm::Vec2& began : {away, on(third)}) {
            TestKit::touchBegan(began);
            TestKit::touchEnded(on(page));
            EXPECT_EQ(shop->getPage(), other);
        }
        // Began on it, ended away: nothing.
        TestKit::touchBegan(on(page));
        TestKit::touchEnded(away);
        EXPECT_EQ(shop->getPage(), other);
        // Began and ended on it: its page, and its picture hidden while the others show.
        TestKit::touchBegan(on(page));
        TestKit::touchEnded(on(page));
        EXPECT_EQ(shop->getPage(), page);
        for (int t = 0; t < 3; ++t) EXPECT_EQ(panel->getChildByTag(tabs[t])->isVisible(), t != page) << t;
    }
}

// The bonus is gemNow minus gem, and the inputs sit at the ends of the int range. INT32_MIN with
// 10 gives -2147483648 - 10 = -2147483658, which no 32-bit int can hold, so the subtraction must
// be done in a wider type.
TEST_F(ShopTest, TheFirstChargeBonusIsWorkedOutIn64BitsWhateverTheCounts) {
    UserData::getInstance()->setFirstCharge(1);
    struct Case {
        int gem, gemNow;
        const char* bonus;
    };
    const Case cases[] = {
        {10, 12, "2"}, {10, INT32_MIN, "-2147483658"}, {120, INT32_MAX, "2147483527"}, {600, INT32_MIN, "-2147484248"}};
    std::vector<std::string> packs;
    for (int i = 0; i < 4; ++i) packs.push_back(GemPack(i + 1, cases[i].gem, cases[i].gemNow, "p", "s", "i"));
    FillGems(packs);
    ShopLayer* shop = OpenShop();
    ASSERT_EQ(shop->getPage(), 0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Three items to a row: index 3 is in row 1. Within the row the item still carries its
        // list index as tag, so 3 and not 0.
        lm::Node* row = Row(shop, i / 3);
        ASSERT_NE(row, nullptr);
        lm::Node* item = row->getChildByTag(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(TestKit::textOf(item->getChildByTag(4)), cases[i].bonus);
    }
}

// One purchase and its expected outcome. A row with buttons expects no payment yet, so its direct
// call is empty and its channel is -1; neither is read in that case, which matters because PayType
// would index its table with the channel.
struct PayCase {
    int payMode;
    const char* svcid;  // null: the key is absent
    const char* inapps;
    std::vector<std::string> buttons;  // the list, in order; empty: paid at once
    const char* direct;                // the Java call when paid at once
    int channel;                       // its statistic
};

// Fortumo is offered only when the package has both svcid and inapps. With one missing, mode 4
// falls back to Google Play, mode 6 to Xsolla, and mode 7 keeps the other two. A mode of -1 acts
// like Google Play.
TEST_F(ShopTest, TheChannelOfAGemPurchaseFollowsThePayModeAndThePackage) {
    const std::string G = "shop_play_google.png", F = "shop_play_fortumo.png", X = "shop_play_xsolla.png";
    const std::vector<PayCase> cases = {
        {0, "s", "i", {}, "googlePlayPurchase", 0},
        {1, "s", "i", {}, "googlePlayPurchase", 0},
        {1, nullptr, nullptr, {}, "googlePlayPurchase", 0},
        {2, "s", "i", {}, "xsollaPayment", 1},
        {3, "s", "i", {G, X}, "", -1},
        {4, "s", "i", {}, "fortumoPayment", 2},
        {4, "s", nullptr, {}, "googlePlayPurchase", 0},
        {5, "s", "i", {G, F}, "", -1},
        {5, nullptr, "i", {}, "googlePlayPurchase", 0},
        {6, "s", "i", {F, X}, "", -1},
        {6, "s", nullptr, {}, "xsollaPayment", 1},  // no in-app list: straight to Xsolla
        {7, "s", "i", {G, F, X}, "", -1},
        {7, nullptr, nullptr, {G, X}, "", -1},
        {-1, "s", "i", {}, "googlePlayPurchase", 0},  // no pushed settings yet
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE("pay mode " + std::to_string(c.payMode) + " svcid " + (c.svcid ? c.svcid : "-") + " inapps " +
                     (c.inapps ? c.inapps : "-"));
        // The Java log, the click lists and the dialog outlive a single shop, so they are cleared
        // before each row; otherwise the counts of one row would add to the next.
        platform::JavaSide::instance().log().clear();
        DataStatistics::getInstance()->init();
        ComDialog::getInstance()->dismiss();
        FillGems({GemPack(1, 10, 12, "gp.one", c.svcid, c.inapps), GemPack(2, 60, 70, "gp.two", c.svcid, c.inapps)});
        SetPayMode(c.payMode);
        ShopLayer* shop = OpenShop();
        // The argument is an index, so this buys the second package: "gp.two" is the product
        // expected below and 2 is the place in the click name.
        shop->buyGemPackage(1);
        EXPECT_EQ(ListButtons(), c.buttons);
        if (c.buttons.empty()) {
            // The total and the named call are both checked: exactly one payment was made, and it
            // went through the expected channel.
            EXPECT_EQ(Payments(), 1u);
            EXPECT_EQ(JavaCalls(c.direct), 1u);
            EXPECT_EQ(PayTypes(), std::vector<std::string>{PayType(c.channel, 2)});
        } else {
            // Showing the list neither pays nor counts a click; both wait until one of its buttons
            // is pressed.
            EXPECT_EQ(Payments(), 0u);
            EXPECT_TRUE(PayTypes().empty());
        }
        if (c.payMode == 1) EXPECT_EQ(LastJava("googlePlayPurchase").args[1], "gp.two");
        // When both ids are present, mode 4 must pass svcid and inapps to Fortumo in this order.
        if (c.payMode == 4 && c.inapps) {
            const platform::JavaCall call = LastJava("fortumoPayment");
            EXPECT_EQ(call.args[1], "s");
            EXPECT_EQ(call.args[2], "i");
        }
        shop->removeFromParent();
    }
}

// Mode 7 with both ids lists Google Play, Fortumo and Xsolla in that order. Pressing the last one
// pays once, counts "xpay_1" for the first package and closes the dialog.
TEST_F(ShopTest, AListButtonPaysThroughItsChannelAndCountsIt) {
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i")});
    SetPayMode(7);
    ShopLayer* shop = OpenShop();
    shop->buyGemPackage(0);
    ASSERT_EQ(ListButtons().size(), 3u);
    lm::Node* menu = TestKit::findByTagPath(nullptr, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kListMenuTag});
    // The third button is Xsolla.
    dynamic_cast<lm::MenuItem*>(menu->getChildren()[2])->activate();
    EXPECT_EQ(JavaCalls("xsollaPayment"), 1u);
    EXPECT_EQ(LastJava("xsollaPayment").args[0], std::to_string(kUserId));
    EXPECT_EQ(PayTypes(), std::vector<std::string>{PayType(1, 1)});
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
}

// Channels are chosen afresh at each purchase, from the current mode and the current package. The
// shop stays open throughout: first the package gains its in-app list, which turns a direct Xsolla
// payment into a choice of two, then the mode changes to Google Play alone.
TEST_F(ShopTest, APayModeChangedBetweenTwoPurchasesIsHonouredAtTheSecond) {
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "")});
    SetPayMode(6);
    ShopLayer* shop = OpenShop();
    shop->buyGemPackage(0);
    EXPECT_EQ(JavaCalls("xsollaPayment"), 1u);  // no in-app list: one channel, no list
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i")});
    shop->buyGemPackage(0);
    EXPECT_EQ(ListButtons(), (std::vector<std::string>{"shop_play_fortumo.png", "shop_play_xsolla.png"}));
    // The choice left open by the second purchase must go first, or its buttons would still be
    // found after the third.
    ComDialog::getInstance()->dismiss();
    SetPayMode(1);
    shop->buyGemPackage(0);
    EXPECT_TRUE(ListButtons().empty());
    EXPECT_EQ(JavaCalls("googlePlayPurchase"), 1u);
}

// Follows one payment all the way: the shop calls the Java side, the lobby pushes FeePush, the
// receiver updates UserData, and the hub refreshes the open shop. A second push with a non-zero
// status then shows which of those steps a failed payment still takes.
TEST_F(ShopTest, APurchaseEndToEndPaysThroughTheJavaSideAndThePushedResultShows) {
    // The push receiver as the start-up makes it.
    ComMsgReceiver::getInstance()->initMsgReceiver();
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i"), GemPack(2, 60, 70, "gp.two", "s", "i")});
    SetPayMode(1);
    UserData::getInstance()->setGold(1000);
    UserData::getInstance()->setGem(5);
    hub->enterShopLayer(0);
    ShopLayer* shop = dynamic_cast<ShopLayer*>(hub->getChildByTag(1005));
    ASSERT_NE(shop, nullptr);
    // A push reaches only connected clients, so the test ticks until the lobby has an open
    // connection before it goes on.
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return lobby.OpenConnections() > 0;
    }));
    shop->buyGemPackage(1);
    ASSERT_EQ(JavaCalls("googlePlayPurchase"), 1u);
    EXPECT_EQ(LastJava("googlePlayPurchase").args[1], "gp.two");
    // Taken as a baseline because opening the shop may already have asked for the list; the checks
    // below count one more request per push.
    const size_t listsAsked = RequestsOf("getGemPackageReq").size();

    // The payment service tells the server, which pushes the result.
    ASSERT_EQ(lobby.Push(R"({"type":"FeePush","status":0,"gold":"3000000000","gem":65,"amount":4.99})"), 1u);
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return UserData::getInstance()->getGem() == 65;
    }));
    EXPECT_EQ(UserData::getInstance()->getGold(), 3000000000LL);
    EXPECT_EQ(DialogText(), "Payment received. You now have 65 gems.");
    // The hub's hook refreshed the open shop and the user bar.
    lm::Node* panel = shop->getChildByTag(ShopLayer::kTagPanel);
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGemLabel)), "65");
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGoldLabel)),
              UserData::getInstance()->getGoldDisplay());
    EXPECT_EQ(TestKit::textOf(hub->getChildByTag(LobbyLayer::kTagGem)), "65");
    EXPECT_EQ(JavaCalls("trackRevenue"), 1u);
    EXPECT_EQ(LastJava("trackRevenue").args[0], DravoConfig::getInstance()->getRevenueEventToken());
    // The list is asked again.
    EXPECT_TRUE(TickUntilRequests("getGemPackageReq", listsAsked + 1));

    // A failed payment changes nothing, but the list is still asked again.
    ComDialog::getInstance()->dismiss();
    // The push carries gold 1 and gem 1, unlike the stored amounts, so taking them over by mistake
    // would be noticed.
    ASSERT_EQ(lobby.Push(R"({"type":"FeePush","status":2,"gold":"1","gem":1,"amount":4.99})"), 1u);
    EXPECT_TRUE(TickUntilRequests("getGemPackageReq", listsAsked + 2));
    // A few more ticks after the request give a late dialog or a late change of the amounts time
    // to appear before their absence is checked.
    Tick(3);
    EXPECT_EQ(UserData::getInstance()->getGem(), 65);
    EXPECT_EQ(UserData::getInstance()->getGold(), 3000000000LL);
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    EXPECT_EQ(JavaCalls("trackRevenue"), 1u);
    // Pairs with initMsgReceiver at the start of this test.
    ComMsgReceiver::getInstance()->uninitMsgReceiver();
}

// The player has 5 gems and the second gold pack costs 120. Of the packages with 10, 150 and 600
// gems, the first that covers the cost is the one with 150, at index 1, so "mpay_2" is counted.
TEST_F(ShopTest, TooFewGemsForGoldOffersThePackageThatCoversTheCost) {
    FillGems({GemPack(1, 10, 12, "gp.ten", "s", "i"), GemPack(2, 150, 160, "gp.150", "s", "i"),
              GemPack(3, 600, 700, "gp.600", "s", "i")});
    SetPayMode(1);
    UserData::getInstance()->setGem(5);
    ShopLayer* shop = OpenShop();
    Deliver("getGoldPackageRsp", GoldList());
    shop->initTopMenu(1);
    lm::Node* item = TestKit::findByTag(Row(shop, 0), ShopLayer::kItemGold + 1);
    ASSERT_NE(item, nullptr);
    // The callback is called directly with the item; the item's tag, kItemGold plus the index,
    // tells the shop which pack is meant.
    shop->itemMenuCallback(item);
    EXPECT_EQ(DialogText(), Text("shop_buy_gold_tip1"));
    ASSERT_TRUE(PressDialogButton());
    EXPECT_EQ(LastJava("googlePlayPurchase").args[1], "gp.150");  // 120 gems: the first package of at least 120
    EXPECT_EQ(PayTypes().back(), PayType(0, 2));
    // The press leads to the gem payment only; the gold pack is not bought along with it.
    EXPECT_EQ(RequestsOf("buyGoldPackageReq").size(), 0u);
}

TEST_F(ShopTest, GoingToPaymentWithNoGemListPaysNothingAndAsksForTheList) {
    SetPayMode(1);
    UserData::getInstance()->setGem(0);
    ShopLayer* shop = OpenShop();
    // Waits for the request made on opening, so that the second one at the end can only come from
    // the button press.
    ASSERT_TRUE(TickUntilRequests("getGemPackageReq", 1));
    Deliver("getGoldPackageRsp", GoldList());
    shop->initTopMenu(1);
    shop->itemMenuCallback(TestKit::findByTag(Row(shop, 0), ShopLayer::kItemGold));
    ASSERT_TRUE(PressDialogButton());
    EXPECT_EQ(Payments(), 0u);
    EXPECT_TRUE(TickUntilRequests("getGemPackageReq", 2));
}

// The pack costs 120 of the 500 gems, and the reply reports 380 left. The new gold of 3000000000
// does not fit into a signed 32-bit int and must reach UserData, the dialog and the label
// unharmed.
TEST_F(ShopTest, AGoldPurchaseAboveTwoToThe31ShowsTheNewGoldAndGems) {
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i")});
    UserData::getInstance()->setGem(500);
    ShopLayer* shop = OpenShop();
    Deliver("getGoldPackageRsp", GoldList());
    shop->initTopMenu(1);
    shop->itemMenuCallback(TestKit::findByTag(Row(shop, 0), ShopLayer::kItemGold + 1));
    EXPECT_EQ(DialogText(), "Buy 1500000 gold?");
    ASSERT_TRUE(PressDialogButton());
    ASSERT_TRUE(TickUntilRequests("buyGoldPackageReq", 1));
    // The request names the pack by its id from the list, here 2, although its item tag holds
    // index 1.
    EXPECT_EQ(Json(RequestsOf("buyGoldPackageReq")[0]).str("packId"), "2");
    EXPECT_EQ(Names(DataStatistics::getInstance()->getBuyGoldList()), std::vector<std::string>{"bgold_2"});
    Deliver("buyGoldPackageRsp", "{\"type\":\"buyGoldPackageRsp\",\"succ\":0,\"gold\":\"3000000000\",\"gem\":380}");
    EXPECT_EQ(UserData::getInstance()->getGold(), 3000000000LL);
    EXPECT_EQ(UserData::getInstance()->getGem(), 380);
    EXPECT_EQ(DialogText(), "Purchase complete. Gold: 3000000000, gems: 380.");
    lm::Node* panel = shop->getChildByTag(ShopLayer::kTagPanel);
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGoldLabel)),
              UserData::getInstance()->getGoldDisplay());
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGemLabel)), "380");
    EXPECT_TRUE(TickUntilRequests("submitTaskDoneReq", 1));
}

// The name comes from the server and must be put into the tip as plain data. If the finished text
// were used as a format once more, %s or %n would be read as a conversion with no argument behind
// it.
TEST_F(ShopTest, APropTipShowsANameHoldingPlaceholdersAsWritten) {
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i")});
    UserData::getInstance()->setGem(500);
    ShopLayer* shop = OpenShop();
    Deliver("getCommodityRsp", PropList(1, "Peek %s %d %n"));
    shop->initTopMenu(2);
    shop->itemMenuCallback(TestKit::findByTag(Row(shop, 0), ShopLayer::kItemProps));
    EXPECT_EQ(DialogText(), "Buy Peek %s %d %n?");
}

TEST_F(ShopTest, AFailedPurchaseShowsTheServersMessageAndChangesNothing) {
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i")});
    UserData::getInstance()->setGem(50);
    UserData::getInstance()->setGold(1000);
    ShopLayer* shop = OpenShop();
    Deliver("getCommodityRsp", PropList(1));
    shop->initTopMenu(2);
    shop->itemMenuCallback(TestKit::findByTag(Row(shop, 0), ShopLayer::kItemProps));
    ASSERT_TRUE(PressDialogButton());
    // A non-zero succ marks the failure. The reply still carries gold 9 and gem 1, so the
    // unchanged amounts below prove that these fields are ignored on failure.
    Deliver("buyCommodityRsp",
            "{\"type\":\"buyCommodityRsp\",\"succ\":2,\"emsg\":\"sold out\",\"gold\":\"9\",\"gem\":1}");
    EXPECT_EQ(DialogText(), "sold out");
    EXPECT_EQ(UserData::getInstance()->getGem(), 50);
    EXPECT_EQ(UserData::getInstance()->getGold(), 1000);
}

// The type decides which texts are sent. Type 0 sends the goods id alone, type 1 uses its first
// text as both charge number and phone, and type 2 adds consignee and address. Type 3 sends
// nothing, so four calls make three requests.
TEST_F(ShopTest, ExchangeTypesSendTheirTexts) {
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i")});
    ShopLayer* shop = OpenShop();
    shop->exchangeGoods(0, 7, "a", "b", "c");
    shop->exchangeGoods(1, 8, "555", "b", "c");
    shop->exchangeGoods(2, 9, "666", "Ann", "Main St");
    shop->exchangeGoods(3, 10, "x", "y", "z");
    ASSERT_TRUE(TickUntilRequests("exchangeGoodsReq", 3));
    // Lets a fourth request arrive if one was wrongly sent; the exact count is checked only after
    // that.
    Flush();
    const std::vector<std::string> sent = RequestsOf("exchangeGoodsReq");
    ASSERT_EQ(sent.size(), 3u);
    struct Want {
        const char* goods;
        const char* charge;
        const char* consignee;
        const char* phone;
        const char* address;
    };
    const Want want[] = {{"7", "", "", "", ""}, {"8", "555", "", "555", ""}, {"9", "666", "Ann", "666", "Main St"}};
    // An empty text may be left out.
    auto value = [](const Json& json, const char* key) {
        const std::string v = json.str(key);
        return v == "<none>" ? std::string() : v;
    };
    for (size_t i = 0; i < 3; ++i) {
        Json json(sent[i]);
        SCOPED_TRACE(sent[i]);
        EXPECT_EQ(value(json, "goodsId"), want[i].goods);
        EXPECT_EQ(value(json, "chargeNo"), want[i].charge);
        EXPECT_EQ(value(json, "consignee"), want[i].consignee);
        EXPECT_EQ(value(json, "phone"), want[i].phone);
        EXPECT_EQ(value(json, "address"), want[i].address);
    }
    Deliver("exchangeGoodsRsp", "{\"type\":\"exchangeGoodsRsp\",\"succ\":0,\"gold\":\"77\",\"gem\":6,\"tikt\":3}");
    EXPECT_EQ(UserData::getInstance()->getTicket(), 3);
    EXPECT_EQ(ToastText(), Text("shop_exchange_succ"));
}

TEST_F(ShopTest, TheCloseButtonRunsTheSelectorAndAReplyAfterwardsReachesNothing) {
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i")});
    ShopLayer* shop = OpenShop();
    int closes = 0;
    // The selector removes the shop from the hub, so the shop must stand being taken out of the
    // tree by its own close button.
    shop->setSelector([&] {
        ++closes;
        hub->removeChildByTag(1005, true);
    });
    UserData::getInstance()->setGem(500);
    Deliver("getGoldPackageRsp", GoldList());
    shop->initTopMenu(1);
    // Opens the purchase tip before the shop is closed. With 500 gems and a cost of 10, its yes
    // would send a buy request if the shop were still there.
    shop->itemMenuCallback(TestKit::findByTag(Row(shop, 0), ShopLayer::kItemGold));
    // The tag appears twice in the path because the menu and the button inside it share it.
    lm::Node* close = TestKit::findByTagPath(shop, {ShopLayer::kTagClose, ShopLayer::kTagClose});
    ASSERT_NE(close, nullptr);
    dynamic_cast<lm::MenuItem*>(close)->activate();
    EXPECT_EQ(closes, 1);
    // Drains the pool so that nodes waiting for release are let go now; what follows then runs
    // without the shop rather than with one that is merely detached.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(hub->getChildByTag(1005), nullptr);
    // The tip dialog outlived the shop: its yes does nothing now.
    ASSERT_TRUE(PressDialogButton());
    Deliver("getGoldPackageRsp", GoldList());
    Deliver("getGemPackageRsp", GemList({GemPack(1, 10, 12, "gp.one", "s", "i")}));
    Flush();
    EXPECT_TRUE(RequestsOf("buyGoldPackageReq").empty());
}

// A refresh asks only for the list of the page shown, and asks even when that list is already
// filled. Opening a page, by contrast, asks only when its list is empty.
TEST_F(ShopTest, APaymentResultRefreshesThePageShownAndTheAmounts) {
    FillGems({GemPack(1, 10, 12, "gp.one", "s", "i")});
    ShopLayer* shop = OpenShop();
    // Both requests sent on opening must have arrived first, so that the later counts of 2 and 3
    // belong to the steps that cause them.
    ASSERT_TRUE(TickUntilRequests("getGoldPackageReq", 1));
    ASSERT_TRUE(TickUntilRequests("getCommodityReq", 1));
    UserData::getInstance()->setGold(2500000000LL);
    UserData::getInstance()->setGem(1234);
    shop->initTopMenu(1);  // the list is empty: asked again
    ASSERT_TRUE(TickUntilRequests("getGoldPackageReq", 2));
    shop->chargeRefresh();
    EXPECT_TRUE(TickUntilRequests("getGoldPackageReq", 3));
    lm::Node* panel = shop->getChildByTag(ShopLayer::kTagPanel);
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGoldLabel)),
              UserData::getInstance()->getGoldDisplay());
    EXPECT_EQ(TestKit::textOf(panel->getChildByTag(ShopLayer::kTagGemLabel)), "1,234");
    Deliver("getCommodityRsp", PropList(2));
    shop->initTopMenu(2);
    shop->chargeRefresh();
    // The count goes from 1 straight to 2: opening the filled props page asked for nothing, and
    // the refresh asked once.
    EXPECT_TRUE(TickUntilRequests("getCommodityReq", 2));
    Flush();
    // Still 3 after the flush, so refreshing the props page did not ask for the gold list again.
    EXPECT_EQ(RequestsOf("getGoldPackageReq").size(), 3u);
}

}  // namespace
