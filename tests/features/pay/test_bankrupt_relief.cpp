/*
 * Drives the bankruptcy relief pop-up through the table. A fed 5300 opens it, and the tests read
 * its labels, the 5301 answers (1 takes, 0 declines), the recorded Java payment calls and the
 * counted statistics. Time moves through TestKit::advance, so the countdown is exact. For a
 * charge, the level picks a package or the fallback, the gems held decide between the quick shop
 * and a purchase, and the pay mode decides the channel. Packages and the first-charge flag
 * therefore have to be set before the pop-up is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "PayFixture.h"
#include "core/ResourceLoader.h"
#include "features/pay/GameBankruptLayer.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "utils/ComToastText.h"

// The bankruptcy relief at the table: the countdown on the manual clock, the take and
// the decline (5301), the charge offer and its payment channels.
namespace {

constexpr int kTagBankrupt = 138;
constexpr int kTagShop = 70;

class BankruptRelief : public PayFixture {
protected:
    void SetUp() override {
        PayFixture::SetUp();
        // The local user has id 1, the id that offer() puts in its 5300.
        login(6, {{0, 1}});
    }
    // 5300 for the local user with that much time left and that charge level.
    GameBankruptLayer* offer(int32_t seconds, int32_t level = 1, int32_t present = 2000) {
        feed(5300, R::Bankrupt(1, present, 0, seconds, level));
        return popup();
    }
    // Found by tag on each call, so null means the table no longer holds the pop-up.
    GameBankruptLayer* popup() const { return dynamic_cast<GameBankruptLayer*>(m_layer->getChildByTag(kTagBankrupt)); }
    // The stack keeps tags, not pointers. It is checked apart from popup(), because a removed
    // layer could still leave its tag behind and upset the back key.
    bool stacked() const {
        const std::vector<int>& s = m_layer->getLayerStack();
        return std::find(s.begin(), s.end(), kTagBankrupt) != s.end();
    }
    static std::string text(lm::Node* root, int tag) {
        lm::Node* n = root ? root->getChildByTag(tag) : nullptr;
        return n ? lm::TestKit::textOf(n) : "<none>";
    }
    static std::string chargePrice(GameBankruptLayer* p) {
        // The price tag occurs twice in the path: the node with that tag has a child with the same
        // tag, and the child holds the text.
        lm::Node* n =
            lm::TestKit::findByTagPath(p, {GameBankruptLayer::kTagMenu, GameBankruptLayer::kTagCharge,
                                           GameBankruptLayer::kTagChargePrice, GameBankruptLayer::kTagChargePrice});
        return n ? lm::TestKit::textOf(n) : "<none>";
    }
    static void press(GameBankruptLayer* p, int tag) {
        auto* item = dynamic_cast<lm::MenuItem*>(lm::TestKit::findByTagPath(p, {GameBankruptLayer::kTagMenu, tag}));
        // A failed ASSERT leaves only this helper. The calling test runs on, so its own checks
        // must still notice that nothing was pressed.
        ASSERT_NE(item, nullptr);
        item->activate();
    }
};

// Starting at 00:03, the first three ticks show 00:02, 00:01 and 00:00 and send nothing. The
// fourth tick sends the take and removes the pop-up, so the last second is shown in full.
TEST_F(BankruptRelief, ThreeSecondsCountDownAndTheTakeGoesOnTheFourth) {
    GameBankruptLayer* p = offer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(stacked());
    EXPECT_EQ(text(p, GameBankruptLayer::kTagPresent), "2,000");
    EXPECT_EQ(text(p, GameBankruptLayer::kTagCountdown), "00:03");
    std::vector<std::string> shown;
    for (int s = 0; s < 3; ++s) {
        lm::TestKit::advance(1.0);
        shown.push_back(text(p, GameBankruptLayer::kTagCountdown));
        EXPECT_TRUE(sentBytes(5301).empty()) << "after " << s + 1 << " s";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:02", "00:01", "00:00"}));
    lm::TestKit::advance(1.0);
    EXPECT_EQ(sentBytes(5301), std::vector<int>({1}));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(stacked());
    // Three more seconds show that the timer stopped with the pop-up and no second take follows.
    lm::TestKit::advance(3.0);
    EXPECT_EQ(sentBytes(5301), std::vector<int>({1}));
}

TEST_F(BankruptRelief, MinutesAndSeconds) {
    // 75 seconds are 1 minute and 15 seconds, both padded to two digits.
    EXPECT_EQ(text(offer(75), GameBankruptLayer::kTagCountdown), "01:15");
    EXPECT_EQ(GameBankruptLayer::formatTime(0), "00:00");
    EXPECT_EQ(GameBankruptLayer::formatTime(600), "10:00");
}

TEST_F(BankruptRelief, CloseDeclinesOnceAndNothingAfterTheTake) {
    GameBankruptLayer* p = offer(30);
    ASSERT_NE(p, nullptr);
    lm::TestKit::advance(2.0);
    // The first close() takes the pop-up off the table. The extra reference keeps the object alive
    // so that the second call can be made at all.
    p->retain();
    p->close();
    p->close();  // a second press of the same frame
    EXPECT_EQ(sentBytes(5301), std::vector<int>({0}));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(stacked());
    p->release();
    // Longer than the 28 seconds that were left, so a countdown still running would show up as an
    // added 1.
    lm::TestKit::advance(40.0);
    EXPECT_EQ(sentBytes(5301), std::vector<int>({0}));

    // Taken, then closed: nothing more.
    m_layer->displayBankrupt();
    p = popup();
    ASSERT_NE(p, nullptr);
    p->retain();
    p->menuReceive();
    p->close();
    p->release();
    // The 0 is the decline from above and the 1 is the take. The close() after the take must add
    // nothing.
    EXPECT_EQ(sentBytes(5301), std::vector<int>({0, 1}));
}

TEST_F(BankruptRelief, CloseButtonDeclines) {
    GameBankruptLayer* p = offer(30);
    ASSERT_NE(p, nullptr);
    press(p, GameBankruptLayer::kTagClose);
    EXPECT_EQ(sentBytes(5301), std::vector<int>({0}));
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(BankruptRelief, BackKeyRemovesItAndSendsNothing) {
    ASSERT_NE(offer(30), nullptr);
    // Unlike close(), the back key sends no decline, and the countdown must not send a take later
    // either.
    lm::TestKit::pressBack();
    EXPECT_EQ(popup(), nullptr);
    lm::TestKit::advance(40.0);
    EXPECT_TRUE(sentBytes(5301).empty());
}

TEST_F(BankruptRelief, NoTimeLeftTakesOnceWhenShownWithoutACrash) {
    // Zero and a negative time take the same road: no countdown label, and one take.
    for (int32_t seconds : {0, -5}) {
        SCOPED_TRACE(seconds);
        // The sent bytes pile up over both rounds, so each round compares with its own starting
        // count.
        const size_t before = sentBytes(5301).size();
        GameBankruptLayer* p = offer(seconds);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getChildByTag(GameBankruptLayer::kTagCountdown), nullptr);
        EXPECT_EQ(sentBytes(5301).size(), before) << "not while it is built";
        // The take waits until the clock moves, which is why offer() could still hand back a
        // living pop-up.
        lm::TestKit::advance(0.1);
        ASSERT_EQ(sentBytes(5301).size(), before + 1);
        EXPECT_EQ(sentBytes(5301).back(), 1);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_FALSE(stacked());
        lm::TestKit::advance(2.0);
        EXPECT_EQ(sentBytes(5301).size(), before + 1);
    }
}

TEST_F(BankruptRelief, ChargeLevelOffersItsPackage) {
    setPackages(5);
    GameBankruptLayer* p = offer(60, 3);
    ASSERT_NE(p, nullptr);
    // Levels count from 1 and the stored index from 0: level 3 becomes index 2, the package pkg3
    // with 30 gems.
    EXPECT_EQ(p->getChargeLevel(), 2);
    EXPECT_EQ(p->getChargeGem(), 30);
    EXPECT_EQ(chargePrice(p), "$3.99");
    EXPECT_EQ(text(p, GameBankruptLayer::kTagOffer), "300,000");
    setPayMode(1);  // Google Play alone: paid at once
    // One gem below the offer's 30, so the press buys the package. With enough gems it would open
    // the quick shop instead.
    UserData::getInstance()->setGem(29);
    press(p, GameBankruptLayer::kTagCharge);
    const auto buys = javaCalls("googlePlayPurchase");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].args[1], "pkg3");
    EXPECT_EQ(buys[0].args[3], "-1");
    EXPECT_EQ(payTypes(), (std::vector<std::string>{"mpay_3"}));
}

TEST_F(BankruptRelief, LevelOutsideTheListOffersTheFallbackAndAsksForTheList) {
    struct Case {
        int packages;
        int32_t level;
    };
    // With five packages, levels 0 and 9 lie outside the list. Level 1 would be valid but meets an
    // empty list. Each case must end in the same fallback offer.
    for (const Case c : {Case{5, 0}, Case{5, 9}, Case{0, 1}}) {
        SCOPED_TRACE(std::to_string(c.packages) + " packages, level " + std::to_string(c.level));
        setPackages(c.packages);
        // The call log and the statistics are singletons and outlive a round. They are cleared so
        // that the counts below belong to this case.
        platform::JavaSide::instance().log().clear();
        DataStatistics::getInstance()->cleanAllDataStatistics();
        const size_t queued = lobbyQueued();
        GameBankruptLayer* p = offer(60, c.level);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(lobbyQueued(), queued + 1) << "the gem list is asked for";
        EXPECT_EQ(chargePrice(p), "$0.99");
        EXPECT_EQ(p->getChargeGem(), 6);
        // The same rate as for a listed package: 6 gems stand for 60,000 gold here, and 30 gems
        // for 300,000 in the test above.
        EXPECT_EQ(text(p, GameBankruptLayer::kTagOffer), "60,000");
        setPayMode(4);                       // Fortumo alone, the fallback has its ids
        UserData::getInstance()->setGem(5);  // one short of the offer
        press(p, GameBankruptLayer::kTagCharge);
        const auto fortumo = javaCalls("fortumoPayment");
        ASSERT_EQ(fortumo.size(), 1u);
        EXPECT_EQ(fortumo[0].args[1], kFallbackService);
        EXPECT_EQ(fortumo[0].args[2], kFallbackInapps);
        // A search backwards from position 0 can only match at the start, so this checks that the
        // argument begins with "1-".
        EXPECT_EQ(fortumo[0].args[0].rfind("1-", 0), 0u) << fortumo[0].args[0];
        EXPECT_EQ(p->getPkgid(), kFallbackProduct);
        EXPECT_EQ(payTypes(), (std::vector<std::string>{"gpay_1"}));
        // Needed before the next round: while a pop-up is open, the table keeps it and opens no
        // second one.
        p->close();
    }
}

TEST_F(BankruptRelief, PayModeChargeLevelAndMissingPackageEdges) {
    struct Case {
        const char* name;
        int packages;
        int32_t level;
        // A set of bits: 1 is Google Play, 2 is Xsolla and 4 is Fortumo. A plain bit test on -1
        // would find all three set, so that value needs its own case.
        int payMode;
        bool fallback;                 // the deployment names a fallback package
        const char* purchase;          // the Java call made, or null for none
        std::vector<std::string> pay;  // the channel statistics counted
        bool failToast;
    };
    const std::vector<Case> cases = {
        // Unknown pay mode (no pushed settings yet): no list of every bit, Google Play as with none.
        {"pay mode -1", 5, 2, -1, true, "googlePlayPurchase", {"mpay_2"}, false},
        {"pay mode INT32_MIN", 5, 2, INT32_MIN, true, "googlePlayPurchase", {"mpay_2"}, false},
        // The lowest level has no index below it: the fallback offer, read without overflow.
        {"charge level INT32_MIN", 5, INT32_MIN, 1, true, "googlePlayPurchase", {"mpay_1"}, false},
        {"charge level INT32_MAX", 5, INT32_MAX, 1, true, "googlePlayPurchase", {"mpay_1"}, false},
        // No package anywhere: no purchase with an empty product id, and the user is told.
        {"no fallback, level outside", 5, 9, 1, false, nullptr, {}, true},
        {"no fallback, no list", 0, 1, 7, false, nullptr, {}, true},
        {"no fallback, level inside", 5, 2, 1, false, "googlePlayPurchase", {"mpay_2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy that is put back as the current deployment, so each case states whether
        // a fallback package exists, whatever the round before had set.
        platform::Deployment d = platform::Deployment::current();
        if (c.fallback)
            d.setFallbackPackage(kFallbackProduct, kFallbackService, kFallbackInapps);
        else
            d.setFallbackPackage("", "", "");
        platform::Deployment::setCurrent(d);
        DravoConfig::getInstance()->setEndpoints(0);
        setPackages(c.packages);
        platform::JavaSide::instance().log().clear();
        DataStatistics::getInstance()->cleanAllDataStatistics();
        // A toast left by an earlier case would otherwise be read as this one's.
        if (m_scene->getChildByTag(ComToastText::kTag)) m_scene->removeChildByTag(ComToastText::kTag, true);
        GameBankruptLayer* p = offer(60, c.level);
        ASSERT_NE(p, nullptr);
        // The index -1 stands for no listed package. Even INT32_MIN must end there and not wrap
        // round to a large positive index.
        EXPECT_GE(p->getChargeLevel(), -1);
        UserData::getInstance()->setGem(0);
        setPayMode(c.payMode);
        press(p, GameBankruptLayer::kTagCharge);
        EXPECT_EQ(dialog(), nullptr) << "no channel list";
        // Counted over the three channels together, so a purchase through the wrong one, or a
        // second one, breaks the total.
        const size_t purchases = javaCalls("googlePlayPurchase").size() + javaCalls("xsollaPayment").size() +
                                 javaCalls("fortumoPayment").size();
        if (c.purchase) {
            EXPECT_EQ(purchases, 1u);
            ASSERT_EQ(javaCalls(c.purchase).size(), 1u);
            // Argument 1 is the product id, which must not be empty when a purchase is made.
            EXPECT_FALSE(javaCalls(c.purchase)[0].args[1].empty());
        } else {
            EXPECT_EQ(purchases, 0u);
        }
        EXPECT_EQ(payTypes(), c.pay);
        lm::Node* toast = m_scene->getChildByTag(ComToastText::kTag);
        // No toast reads as an empty text, so one comparison covers both the cases that must tell
        // the user and those that must stay silent.
        EXPECT_EQ(toast ? lm::TestKit::textOf(toast) : "",
                  c.failToast ? ResourceLoader::getInstance()->getStringByKey("shop_buy_fail") : "");
        p->close();
    }
}

TEST_F(BankruptRelief, EnoughGemsOpenTheQuickShop) {
    // Exactly the price of the fallback offer: holding just enough already leads to the shop and
    // not to a purchase.
    UserData::getInstance()->setGem(6);
    setPayMode(1);
    GameBankruptLayer* p = offer(60, 0);  // the fallback offer: 6 gems
    ASSERT_NE(p, nullptr);
    press(p, GameBankruptLayer::kTagCharge);
    EXPECT_NE(m_layer->getChildByTag(kTagShop), nullptr);
    const std::vector<std::string> entries = payEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "epay_" + std::to_string(GameBankruptLayer::kPayEntryQuickShop));
    EXPECT_TRUE(javaCalls("googlePlayPurchase").empty());
    EXPECT_NE(popup(), nullptr) << "the relief stays open";
}

TEST_F(BankruptRelief, SeveralChannelsAreListedAndTheChoiceIsMadeAfreshEachPress) {
    setPackages(5);
    GameBankruptLayer* p = offer(60, 2);
    ASSERT_NE(p, nullptr);
    UserData::getInstance()->setGem(0);
    // 7 is 1 + 2 + 4, so the three channels are on and the user gets a list.
    setPayMode(7);
    press(p, GameBankruptLayer::kTagCharge);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(listButtons(),
              (std::vector<std::string>{"shop_play_google.png", "shop_play_fortumo.png", "shop_play_xsolla.png"}));
    EXPECT_TRUE(p->isGoogleOn() && p->isXsollaOn() && p->isFortumoOn());
    EXPECT_TRUE(javaCalls("googlePlayPurchase").empty()) << "the user chooses";
    // Buttons count from 0 in the order shown, so 1 is Fortumo.
    ASSERT_TRUE(pressListButton(1));
    ASSERT_EQ(javaCalls("fortumoPayment").size(), 1u);
    EXPECT_EQ(javaCalls("fortumoPayment")[0].args[1], "svc2");
    EXPECT_NE(dialog(), nullptr) << "the list stays open";
    // The statistics are cleared but the Java log is not. The later counts of 1 hold because
    // neither Xsolla nor Google Play was called before.
    DataStatistics::getInstance()->cleanAllDataStatistics();
    // The server switches Google Play and Fortumo off: Xsolla at once, nothing else offered.
    setPayMode(2);
    press(p, GameBankruptLayer::kTagCharge);
    // Both flags were true after the first press, so this fails if a press keeps the channels
    // found by an earlier one.
    EXPECT_FALSE(p->isGoogleOn() || p->isFortumoOn());
    ASSERT_EQ(javaCalls("xsollaPayment").size(), 1u);
    EXPECT_EQ(javaCalls("xsollaPayment")[0].args[0], "1");
    EXPECT_EQ(payTypes(), (std::vector<std::string>{"xpay_2"}));
    // None offered: Google Play.
    setPayMode(0);
    press(p, GameBankruptLayer::kTagCharge);
    EXPECT_EQ(javaCalls("googlePlayPurchase").size(), 1u);
}

TEST_F(BankruptRelief, ClosingRemovesTheChannelListAndItsButtonsReachNothing) {
    setPackages(5);
    GameBankruptLayer* p = offer(60, 2);
    ASSERT_NE(p, nullptr);
    UserData::getInstance()->setGem(0);
    // 5 is 1 + 4: two channels, enough for a list instead of a direct purchase.
    setPayMode(5);
    press(p, GameBankruptLayer::kTagCharge);
    ASSERT_NE(dialog(), nullptr);
    // Closing the pop-up must take the list with it, since the list's buttons would pay through a
    // pop-up that is gone.
    p->close();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(BankruptRelief, FirstChargeShowsItsMarks) {
    lm::FrameCache::instance().addFramesFromFile("sheets/pay_popups.xml");
    UserData::getInstance()->setFirstCharge(1);
    GameBankruptLayer* p = offer(60);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->getChildByTag(GameBankruptLayer::kTagFirstChargeMark), nullptr);
    lm::Node* twice = p->getChildByTag(GameBankruptLayer::kTagDoubleMark);
    ASSERT_NE(twice, nullptr);
    const float offerWidth = p->getChildByTag(GameBankruptLayer::kTagOffer)->getContentSize().width;
    // The mark is placed from the width of the offer label, so it moves along with longer amounts.
    EXPECT_FLOAT_EQ(twice->getPositionX(), offerWidth + 200);
    EXPECT_EQ(p->getChildByTag(GameBankruptLayer::kTagOneTimeMark), nullptr);
    p->close();
    // The pop-up is closed and opened again because the marks are checked on a freshly built one
    // for each value of the flag.
    UserData::getInstance()->setFirstCharge(0);
    m_layer->displayBankrupt();
    p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getChildByTag(GameBankruptLayer::kTagFirstChargeMark), nullptr);
    EXPECT_EQ(p->getChildByTag(GameBankruptLayer::kTagDoubleMark), nullptr);
    EXPECT_NE(p->getChildByTag(GameBankruptLayer::kTagOneTimeMark), nullptr);
    EXPECT_NE(p->getChildByTag(GameBankruptLayer::kTagClock), nullptr);
}

TEST_F(BankruptRelief, OpenedOnceAndOnlyForMe) {
    feed(5300, R::Bankrupt(7, 2000, 0, 30, 1));  // another user's
    EXPECT_EQ(popup(), nullptr);
    offer(30);
    GameBankruptLayer* first = popup();
    m_layer->displayBankrupt();
    EXPECT_EQ(popup(), first);
    // A second entry for the same layer would stay on the stack after one removal.
    EXPECT_EQ(std::count(m_layer->getLayerStack().begin(), m_layer->getLayerStack().end(), kTagBankrupt), 1);
}

TEST_F(BankruptRelief, TableGoneWithThePopupOpenSendsNothing) {
    GameBankruptLayer* p = offer(30);
    ASSERT_NE(p, nullptr);
    // Keeps the pop-up alive beyond its table, so that close() can be called without an owner.
    p->retain();
    m_layer->removeFromParentAndCleanup(true);
    m_layer = nullptr;
    // Drops the references still waiting in the pool, so that the table is really gone before
    // close() runs.
    lm::ReleasePool::instance().drain();
    p->close();  // the owner is gone: nothing of it is reached
    p->release();
    EXPECT_TRUE(sentBytes(5301).empty());
}

}  // namespace
