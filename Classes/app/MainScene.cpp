/*
 * Builds the main scene and keeps EventController's record of it current: the scene registers
 * itself first, then has the controller start the login screen for type 0 or the lobby for any
 * other type.
 */
#include "app/MainScene.h"

#include "app/EventController.h"

MainScene* MainScene::create(int type) {
    MainScene* scene = new MainScene();
    if (!scene->initWithType(type)) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool MainScene::initWithType(int type) {
    if (!lm::Scene::init()) return false;
    setName("MainScene");
    setType(type);
    EventController* ec = EventController::getInstance();
    ec->setAtMainScene(true);
    ec->setMainScene(this);
    if (type != 0)
        ec->longinEnterLob();
    else
        ec->longinLoading();
    return true;
}

MainScene::~MainScene() {
    EventController* ec = EventController::peekInstance();
    if (!ec) return;
    // The new main scene is set up before this one goes: leave what belongs to it.
    if (ec->getMainScene() == this) {
        // Reached only while this scene is still the registered one, so a late destruction cannot
        // unregister its successor.
        ec->setAtMainScene(false);
        ec->setMainScene(nullptr);
    }
    ec->clearReLoginFor(this);
}
