#include "app/GameScene.h"

#include "app/CoreServices.h"
#include "app/EventController.h"
#include "app/ScreenStandIns.h"
#include "lm/Layer.h"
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
    CoreServices::clearFeePushNotify(this);
}

void GameScene::removeContent() {
    if (getChildByTag(kMatchRoomTag)) removeChildByTag(kMatchRoomTag, true);
    if (getChildByTag(kTableTag)) removeChildByTag(kTableTag, true);
}

void GameScene::enterGame() {
    removeContent();
    if (lm::Layer* layer = DravoGameLayer::createTable()) addChild(layer, 0, kTableTag);
}

void GameScene::enterMatchRoom() {
    removeContent();
    if (lm::Layer* layer = ScreenStandIns::createMatchRoomLayer()) addChild(layer, 0, kMatchRoomTag);
}
