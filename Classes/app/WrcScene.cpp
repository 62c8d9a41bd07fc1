#include "app/WrcScene.h"

#include "app/EventController.h"
#include "hall/logic/WrcGameLayer.h"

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
    // The payment-push hook belongs to the hall's layer, which clears its own as it goes.
}

void WrcScene::enterWrc() {
    if (getChildByTag(kHallTag)) removeChildByTag(kHallTag, true);
    if (WrcGameLayer* layer = WrcGameLayer::create()) addChild(layer, 0, kHallTag);
}
