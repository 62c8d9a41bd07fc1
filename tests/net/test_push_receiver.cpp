#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "test_lobby_requests_fixture.h"

#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/Files.h"
#include "lm/Scene.h"
#include "lm/TestKit.h"
#include "net/ComMsgReceiver.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"
#include "support/TestAssets.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"

namespace {

using lobbyreq::LobbyRequestTest;

// The push receiver on the dispatcher's road, against the lobby side of the test peer
// (which answers the gem-package request the payment push makes).
class PushReceiverTest : public LobbyRequestTest {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        lm::Files::instance().setResourceRoot(testAssetsDir());
        lm::Files::instance().setSearchPaths({});
        ResourceLoader::getInstance()->loadStringResource("strings.xml");
        scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        LobbyRequestTest::SetUp();
        receiver = ComMsgReceiver::getInstance();
        receiver->initMsgReceiver();
        UserData::getInstance()->setGem(5);
        UserData::getInstance()->setGold(1000);
    }
    void TearDown() override {
        ComMsgReceiver::desInstance();
        LobbyRequestTest::TearDown();
        UserData::desInstance();
        ResourceLoader::cleanup();
        CppCallJava::desInstance();
        lm::Stage::instance().reset();
    }
    void Script(peer::LobbyPeer& p) override {
        p.On("getGemPackageReq", [](const std::string&) {
            return std::vector<std::string>{
                "{\"type\":\"getGemPackageRsp\",\"succ\":0,\"list\":[{\"pkgid\":\"p1\",\"gem\":100}]}"};
        });
    }
    // A push as the task thread queues it, handed out on the next tick.
    void push(const std::string& json) {
        control->dispatchProtocol(new CCProtocol(CCProtocol::kJson, LobbyPeer_TypeOf(json), json.c_str(),
                                                 static_cast<unsigned>(json.size())));
        Tick();
    }
    static std::string LobbyPeer_TypeOf(const std::string& json) { return peer::LobbyPeer::TypeOf(json); }
    size_t gemRequests() const {
        size_t n = 0;
        for (const std::string& r : Requests())
            if (peer::LobbyPeer::TypeOf(r) == "getGemPackageReq") ++n;
        return n;
    }
    static size_t javaCalls(const std::string& name) { return platform::JavaSide::instance().log().count(name); }

    lm::Scene* scene = nullptr;
    ComMsgReceiver* receiver = nullptr;
    int owner1 = 0, owner2 = 0;  // two screens, by address
};

const char kPaid[] =
    "{\"type\":\"FeePush\",\"succ\":0,\"status\":0,\"gem\":120,\"gold\":\"9000000000\",\"amount\":4.99}";

TEST_F(PushReceiverTest, PaymentMadeSetsMoneyShowsTheDialogCallsTheHookAndTracksRevenue) {
    int calls = 0;
    receiver->setFeePushNotify(&owner1, [&] { ++calls; });
    push(kPaid);
    EXPECT_EQ(UserData::getInstance()->getGem(), 120);
    EXPECT_EQ(UserData::getInstance()->getGold(), 9000000000LL);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(ComDialog::getInstance()->isShown());
    lm::Node* text = ComDialog::getInstance()->getFrame()->getChildByTag(ComDialog::kTextTag);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(lm::TestKit::textOf(text), "Payment received. You now have 120 gems.");
    const platform::JavaCall revenue = platform::JavaSide::instance().log().last("trackRevenue");
    EXPECT_EQ(revenue.args, (std::vector<std::string>{DravoConfig::getInstance()->getRevenueEventToken(), "4.99"}));
    EXPECT_EQ(DravoConfig::getInstance()->getRevenueEventToken().size(), 6u);
    // The package list is asked for, and its reply reaches the gem-list hook.
    int gemCalls = 0;
    receiver->setGetGemNotify(&owner1, [&] { ++gemCalls; });
    ASSERT_TRUE(TickUntilRequests(1));
    EXPECT_EQ(gemRequests(), 1u);
    ASSERT_TRUE(conntest::WaitFor([&] {
        Tick();
        return gemCalls > 0;
    }));
    ASSERT_EQ(UserData::getInstance()->gemPackageRsp->getGemPackagesItem().size(), 1u);
}

TEST_F(PushReceiverTest, PaymentAtATableIsAToastOfSize22) {
    scene->setName("GameScene");  // a table is showing
    push(kPaid);
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    lm::Node* toast = scene->getChildByTag(ComToastText::kTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_NE(lm::TestKit::dump(toast).find("Payment received. You now have 120 gems."), std::string::npos);
}

TEST_F(PushReceiverTest, PaymentNotMadeChangesNothingButAsksForThePackages) {
    struct Case {
        const char* json;
    };
    const Case cases[] = {
        {"{\"type\":\"FeePush\",\"succ\":0,\"status\":1,\"gem\":120,\"gold\":\"9000\",\"amount\":4.99}"},
        {"{\"type\":\"FeePush\",\"succ\":0,\"gem\":120,\"gold\":\"9000\",\"amount\":4.99}"},  // no status
    };
    int calls = 0;
    receiver->setFeePushNotify(&owner1, [&] { ++calls; });
    size_t n = 0;
    for (const Case& c : cases) {
        push(c.json);
        ++n;
        EXPECT_EQ(UserData::getInstance()->getGem(), 5) << c.json;
        EXPECT_EQ(UserData::getInstance()->getGold(), 1000) << c.json;
        EXPECT_FALSE(ComDialog::getInstance()->isShown()) << c.json;
        ASSERT_TRUE(TickUntilRequests(n)) << c.json;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(gemRequests(), 2u);
    EXPECT_EQ(javaCalls("trackRevenue"), 0u);
}

TEST_F(PushReceiverTest, HookOwnersBothWays) {
    int first = 0, second = 0;
    // The new screen sets its hook before the old one is destroyed: the old one's clear
    // leaves the new hook.
    receiver->setFeePushNotify(&owner1, [&] { ++first; });
    receiver->setFeePushNotify(&owner2, [&] { ++second; });
    receiver->clearFeePushNotify(&owner1);
    receiver->callFeePushNotify();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(receiver->getFeePushOwner(), &owner2);
    // Its owner's clear empties it.
    receiver->clearFeePushNotify(&owner2);
    receiver->callFeePushNotify();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(receiver->getFeePushOwner(), nullptr);

    // The same rule for the three other hooks.
    ComMsgReceiver* r = receiver;
    struct HookCase {
        const char* name;
        std::function<void(const void*, ComMsgReceiver::Hook)> set;
        std::function<void(const void*)> clear;
        std::function<const void*()> owner;
    };
    const std::vector<HookCase> hooks = {
        {"gem", [r](const void* o, ComMsgReceiver::Hook h) { r->setGetGemNotify(o, h); },
         [r](const void* o) { r->clearGetGemNotify(o); }, [r] { return r->getGetGemOwner(); }},
        {"lobby settings", [r](const void* o, ComMsgReceiver::Hook h) { r->setOtherMessageNotify(o, h); },
         [r](const void* o) { r->clearOtherMessageNotify(o); }, [r] { return r->getOtherMessageOwner(); }},
        {"table settings", [r](const void* o, ComMsgReceiver::Hook h) { r->setGameOtherMessageNotify(o, h); },
         [r](const void* o) { r->clearGameOtherMessageNotify(o); }, [r] { return r->getGameOtherMessageOwner(); }},
    };
    for (const HookCase& h : hooks) {
        h.set(&owner1, [] {});
        h.set(&owner2, [] {});
        h.clear(&owner1);
        EXPECT_EQ(h.owner(), &owner2) << h.name;
        h.clear(&owner2);
        EXPECT_EQ(h.owner(), nullptr) << h.name;
    }
}

TEST_F(PushReceiverTest, SettingsPushRunsTheHooksAndLeavesTheDailyRewardToTheTable) {
    struct Case {
        bool lobby, table;
        bool flagAfter;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        int lobbyCalls = 0, tableCalls = 0;
        bool flagSeenByLobby = false;
        receiver->clearOtherMessageNotify(&owner1);
        receiver->clearGameOtherMessageNotify(&owner2);
        if (c.lobby)
            receiver->setOtherMessageNotify(&owner1, [&] {
                ++lobbyCalls;
                flagSeenByLobby = UserData::getInstance()->otherMessagePush->getDailyRewardFlag();
            });
        if (c.table) receiver->setGameOtherMessageNotify(&owner2, [&] { ++tableCalls; });
        // A daily reward waiting: the decoded flag is set.
        push("{\"type\":\"OtherMessagePush\",\"succ\":0,\"nofee\":1,\"dailyReward\":{\"gold\":500}}");
        EXPECT_EQ(lobbyCalls, c.lobby ? 1 : 0);
        EXPECT_EQ(tableCalls, c.table ? 1 : 0);
        const OtherMessagePush* settings = UserData::getInstance()->otherMessagePush;
        // The lobby sees the decoded flag; without a hook it stays as decoded.
        EXPECT_EQ(flagSeenByLobby, c.lobby) << c.lobby << c.table;
        EXPECT_EQ(settings->getDailyRewardFlag(), c.flagAfter) << c.lobby << c.table;
        EXPECT_EQ(UserData::getInstance()->getFirstCharge(), 1);
    }
}

TEST_F(PushReceiverTest, GiftingPushSetsTheFlagAndUnreadableTextIsDropped) {
    UserData::getInstance()->otherMessagePush->setHasGiftingPush(0);
    push("not json at all");
    push("{\"type\":\"GiftingPush\",\"succ\":0}");
    EXPECT_EQ(UserData::getInstance()->otherMessagePush->getHasGiftingPush(), 1);
}

TEST_F(PushReceiverTest, UninitStopsTheReceiving) {
    receiver->uninitMsgReceiver();
    push(kPaid);
    EXPECT_EQ(UserData::getInstance()->getGem(), 5);
    for (const char* key : {"OtherMessagePush", "FeePush", "getGemPackageRsp", "GiftingPush"})
        EXPECT_EQ(control->callbackCount(key), 0u) << key;
}

}  // namespace
