#include "app/WrcScene.h"

#include "app/CoreServices.h"
#include "app/EventController.h"
#include "app/ScreenStandIns.h"
#include "lm/Layer.h"

WrcScene* WrcScene::create() {
    WrcScene* scene = new WrcScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool WrcScene::init() {
    if (!lm::Scene::init()) return false;
    setName("WrcScene");
    EventController::getInstance()->setWrcScene(this);
    enterWrc();
    return true;
}

WrcScene::~WrcScene() {
    if (EventController* ec = EventController::peekInstance())
        if (ec->getWrcScene() == this) ec->setWrcScene(nullptr);
    CoreServices::clearFeePushNotify(this);
}

void WrcScene::enterWrc() {
    if (getChildByTag(kHallTag)) removeChildByTag(kHallTag, true);
    if (lm::Layer* layer = ScreenStandIns::createWrcGameLayer()) addChild(layer, 0, kHallTag);
}
