#include "AppFixture.h"
#include "app/GameScene.h"
#include "app/LoginLoadingLayer.h"
#include "app/MainScene.h"
#include "app/WrcScene.h"
#include "lm/Scene.h"
#include "lm/TestKit.h"
#include "lobby/hub/LobbyLayer.h"

namespace {

struct SceneFlowTest : AppTest {
    static lm::Scene* running() { return lm::Stage::instance().getCurrentScene(); }
    static EventController* ec() { return EventController::getInstance(); }
    // Lets a pending scene change happen.
    static void frame() { lm::Stage::instance().advance(1.0f / 60); }
    static std::string contentName(lm::Node* scene, int tag) {
        lm::Node* n = scene ? scene->getChildByTag(tag) : nullptr;
        return n ? n->getName() : "";
    }
    void startAtLogin() {
        ec()->enterMainScene();
        frame();
    }
    void goToGame() {
        startAtLogin();
        ec()->enterDravoGame();
        frame();
    }
};

TEST_F(SceneFlowTest, MainSceneShowsLoginThenLobby) {
    startAtLogin();
    MainScene* main = dynamic_cast<MainScene*>(running());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getType(), 0);
    EXPECT_TRUE(ec()->getAtMainScene());
    EXPECT_EQ(ec()->getMainScene(), main);
    EXPECT_FALSE(ec()->getReLogin());
    EXPECT_TRUE(UserData::getInstance()->getFirstLobby());
    EXPECT_NE(lm::TestKit::findByName(main, "LoginLoadingLayer"), nullptr);

    ec()->longinEnterLob();
    EXPECT_NE(lm::TestKit::findByName(main, "LobbyLayer"), nullptr);
    EXPECT_FALSE(UserData::getInstance()->getFirstLobby());
}

TEST_F(SceneFlowTest, EnterGameAndBackToLobby) {
    goToGame();
    GameScene* game = dynamic_cast<GameScene*>(running());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(ec()->getGameScene(), game);
    EXPECT_EQ(contentName(game, 5), "DravoGameLayer");
    EXPECT_FALSE(ec()->getAtMainScene());  // the old main scene's destructor cleared it
    EXPECT_EQ(ec()->getMainScene(), nullptr);
    EXPECT_TRUE(GameData::getInstance()->getEntryGameRoom());

    ec()->returnToLobby();
    frame();
    MainScene* main = dynamic_cast<MainScene*>(running());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getType(), 1);
    EXPECT_NE(lm::TestKit::findByName(main, "LobbyLayer"), nullptr);
    EXPECT_EQ(ec()->getGameScene(), nullptr);
    EXPECT_TRUE(ec()->getAtMainScene());
}

TEST_F(SceneFlowTest, MatchGameSwapsTheLayerInPlace) {
    startAtLogin();
    ec()->enterMatchRoom();
    frame();
    GameScene* game = dynamic_cast<GameScene*>(running());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getSceneType(), 1);
    EXPECT_EQ(contentName(game, 10), "MatchRoomLayer");
    EXPECT_EQ(game->getChildByTag(5), nullptr);

    ec()->enterMatchGame(30, true);
    EXPECT_EQ(lm::Stage::instance().getNextScene(), nullptr);  // no new scene
    frame();
    EXPECT_EQ(running(), game);
    EXPECT_EQ(game->getChildByTag(10), nullptr);
    EXPECT_EQ(contentName(game, 5), "DravoGameLayer");
    EXPECT_EQ(game->getChildrenCount(), 1u);
    EXPECT_EQ(game->getSceneType(), 1);  // unchanged by the swap
    EXPECT_EQ(GameData::getInstance()->getEnterGameType(), 1);
    EXPECT_TRUE(GameData::getInstance()->getBreakReturnMatch());

    // Held, so a new layer can never reuse its address and pass for it.
    lm::Node* firstTable = game->getChildByTag(5);
    firstTable->retain();
    ec()->followUserGame(8, 12);
    EXPECT_NE(game->getChildByTag(5), firstTable);
    EXPECT_EQ(firstTable->getParent(), nullptr);
    firstTable->release();
    EXPECT_EQ(game->getChildrenCount(), 1u);
    ec()->enterMatchRoom();
    EXPECT_EQ(contentName(game, 10), "MatchRoomLayer");
    EXPECT_EQ(game->getChildrenCount(), 1u);
}

TEST_F(SceneFlowTest, EnterWrcTwiceReplacesTheHallLayer) {
    startAtLogin();
    ec()->enterWrc();
    frame();
    WrcScene* hall = dynamic_cast<WrcScene*>(running());
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(ec()->getWrcScene(), hall);
    lm::Node* first = hall->getChildByTag(6);
    ASSERT_NE(first, nullptr);
    first->retain();
    ec()->enterWrc();
    frame();
    EXPECT_EQ(running(), hall);
    lm::Node* second = hall->getChildByTag(6);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(hall->getChildrenCount(), 1u);
    first->release();

    ec()->returnToLobby();
    frame();
    EXPECT_EQ(ec()->getWrcScene(), nullptr);
}

TEST_F(SceneFlowTest, ReloginKeepsTheNewSceneState) {
    startAtLogin();
    ec()->longinEnterLob();
    ec()->reEnterMainScene();
    MainScene* fresh = dynamic_cast<MainScene*>(lm::Stage::instance().getNextScene());
    ASSERT_NE(fresh, nullptr);
    LoginLoadingLayer* login = dynamic_cast<LoginLoadingLayer*>(lm::TestKit::findByName(fresh, "LoginLoadingLayer"));
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isReLogin());
    frame();  // the old main scene is destroyed now, after the new one was set up
    EXPECT_EQ(running(), fresh);
    EXPECT_TRUE(ec()->getAtMainScene());
    EXPECT_EQ(ec()->getMainScene(), fresh);
    EXPECT_TRUE(ec()->getReLogin());

    // The re-login scene itself clears the flag when it goes.
    ec()->enterDravoGame();
    frame();
    EXPECT_FALSE(ec()->getReLogin());
}

TEST_F(SceneFlowTest, ANewGameSceneKeepsItsPointerWhenTheOldOneDies) {
    goToGame();
    GameScene* old = ec()->getGameScene();
    ASSERT_NE(old, nullptr);
    ec()->enterDravoGameQuick();  // a second game scene replaces the first
    GameScene* fresh = ec()->getGameScene();
    ASSERT_NE(fresh, old);
    frame();
    EXPECT_EQ(running(), fresh);
    EXPECT_EQ(ec()->getGameScene(), fresh);
    EXPECT_FALSE(GameData::getInstance()->getEntryGameRoom());
}

// The payment-push hook belongs to the layer that set it: the table, the tournament room,
// the hall. A layer that goes clears its own hook, never a newer owner's.
TEST_F(SceneFlowTest, PaymentHookFollowsTheLayerThatSetIt) {
    goToGame();
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    lm::Node* table = running()->getChildByTag(GameScene::kTableTag);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), table);

    ec()->enterMatchRoom();  // the room replaces the table in the same scene
    lm::Node* room = running()->getChildByTag(GameScene::kMatchRoomTag);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), room);
    ec()->enterMatchGame(30, false);  // and the table comes back
    table = running()->getChildByTag(GameScene::kTableTag);
    EXPECT_EQ(receiver->getFeePushOwner(), table);

    ec()->enterWrc();  // the hall's layer takes the hook before the table scene dies
    lm::Scene* hall = ec()->getWrcScene();
    ASSERT_NE(hall, nullptr);
    lm::Node* hallLayer = hall->getChildByTag(WrcScene::kHallTag);
    ASSERT_NE(hallLayer, nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), hallLayer);
    frame();  // the table scene and its layer die now
    EXPECT_EQ(ec()->getGameScene(), nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), hallLayer);

    ec()->returnToLobby();
    frame();  // the hall goes: the new hub holds the hook, no hook outlives its layer
    ASSERT_NE(LobbyLayer::getLobby(), nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), LobbyLayer::getLobby());
}

// Each owner's destructor clears its own hook: the table's, the room's, the hall's.
TEST_F(SceneFlowTest, ADestroyedLayerTakesItsPaymentHookWithIt) {
    struct Case {
        const char* name;
        void (EventController::*enter)();
    };
    const Case cases[] = {{"DravoGameLayer", &EventController::enterDravoGame},
                          {"MatchRoomLayer", &EventController::enterMatchRoom},
                          {"WrcGameLayer", &EventController::enterWrc}};
    startAtLogin();
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    for (const Case& c : cases) {
        (ec()->*c.enter)();
        frame();
        lm::Node* layer = lm::TestKit::findByName(running(), c.name);
        ASSERT_NE(layer, nullptr) << c.name;
        EXPECT_EQ(receiver->getFeePushOwner(), layer) << c.name;
        ec()->returnToLobby();
        frame();
        // The hub was built before the layer went, and keeps its hook.
        ASSERT_NE(LobbyLayer::getLobby(), nullptr) << c.name;
        EXPECT_EQ(receiver->getFeePushOwner(), LobbyLayer::getLobby()) << c.name;
    }
}

// The next screen is built before the old one goes: from the lobby to the table and back
// each hook stays with the screen that set it last, and each screen clears only its own.
TEST_F(SceneFlowTest, HooksKeepTheirOwnersFromLobbyToTableAndBack) {
    startAtLogin();
    ec()->longinEnterLob();
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    LobbyLayer* hub = LobbyLayer::getLobby();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), hub);
    EXPECT_EQ(receiver->getGetGemOwner(), hub);
    EXPECT_EQ(receiver->getOtherMessageOwner(), hub);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), nullptr);

    ec()->enterDravoGame();
    lm::Node* table = lm::Stage::instance().getNextScene()->getChildByTag(GameScene::kTableTag);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), table);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), table);
    EXPECT_EQ(receiver->getOtherMessageOwner(), hub);
    frame();  // the hub goes now, and leaves the table its hooks
    EXPECT_EQ(LobbyLayer::getLobby(), nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), table);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), table);
    EXPECT_EQ(receiver->getGetGemOwner(), nullptr);
    EXPECT_EQ(receiver->getOtherMessageOwner(), nullptr);

    ec()->returnToLobby();
    LobbyLayer* back = LobbyLayer::getLobby();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(receiver->getFeePushOwner(), back);
    EXPECT_EQ(receiver->getOtherMessageOwner(), back);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), table);
    frame();  // the table goes now
    EXPECT_EQ(receiver->getFeePushOwner(), back);
    EXPECT_EQ(receiver->getGetGemOwner(), back);
    EXPECT_EQ(receiver->getOtherMessageOwner(), back);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), nullptr);
}

// The table also holds the table settings hook, from its init to its destructor, and a
// second table built before the first dies keeps it.
TEST_F(SceneFlowTest, TableHoldsTheTableSettingsHookWhileItLives) {
    startAtLogin();
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    ec()->enterDravoGame();
    frame();
    lm::Node* first = lm::TestKit::findByName(running(), "DravoGameLayer");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), first);
    ec()->enterDravoGame();  // a new table scene; the old one goes a frame later
    lm::Node* second = lm::TestKit::findByName(ec()->getGameScene(), "DravoGameLayer");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    frame();
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), second);
    ec()->returnToLobby();
    frame();
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), nullptr);
}

TEST_F(SceneFlowTest, PaymentHookRunsForItsOwnerOnly) {
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    int first = 0, second = 0;
    const int a = 0, b = 0;
    receiver->setFeePushNotify(&a, [&] { ++first; });
    receiver->setFeePushNotify(&b, [&] { ++second; });  // the last setter wins
    receiver->callFeePushNotify();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    receiver->clearFeePushNotify(&a);  // no longer the owner: nothing changes
    receiver->callFeePushNotify();
    EXPECT_EQ(second, 2);
    receiver->clearFeePushNotify(&b);
    receiver->callFeePushNotify();
    EXPECT_EQ(second, 2);
    EXPECT_EQ(receiver->getFeePushOwner(), nullptr);
    receiver->setFeePushNotify(&a, nullptr);  // an empty hook holds nothing
    EXPECT_EQ(receiver->getFeePushOwner(), nullptr);
}

}  // namespace
