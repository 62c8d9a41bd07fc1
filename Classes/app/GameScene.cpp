/*
 * Builds a scene that shows either the poker table or the tournament room and can switch between
 * them without leaving the stage. initWithType registers the scene with EventController and picks
 * the first content; enterGame and enterMatchRoom may be called again later, and each clears the
 * old layer through removeContent before adding its own.
 */
#include "app/GameScene.h"

#include "app/EventController.h"
#include "features/match/MatchRoomLayer.h"
#include "table/logic/DravoGameLayer.h"

GameScene* GameScene::create(int type) {
    GameScene* scene = new GameScene();
    if (!scene->initWithType(type)) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool GameScene::initWithType(int type) {
    if (!lm::Scene::init()) return false;
    setName("GameScene");
    setSceneType(type);
    // Registered before the content is built, so a layer can find its scene through the controller
    // while it is being created.
    EventController::getInstance()->setGameScene(this);
    if (type != 0)
        enterMatchRoom();
    else
        enterGame();
    return true;
}

GameScene::~GameScene() {
    if (EventController* ec = EventController::peekInstance())
        if (ec->getGameScene() == this) ec->setGameScene(nullptr);
    // The payment-push hook belongs to the layers, which clear their own as they go.
}

void GameScene::removeContent() {
    if (getChildByTag(kMatchRoomTag)) removeChildByTag(kMatchRoomTag, true);
    if (getChildByTag(kTableTag)) removeChildByTag(kTableTag, true);
}

void GameScene::enterGame() {
    // The old layer goes before the new one is created, so the two do not overlap. If creation
    // fails, the scene stays empty.
    removeContent();
    if (DravoGameLayer* layer = DravoGameLayer::createTable()) addChild(layer, 0, kTableTag);
}

void GameScene::enterMatchRoom() {
    removeContent();
    if (MatchRoomLayer* layer = MatchRoomLayer::create()) addChild(layer, 0, kMatchRoomTag);
}
