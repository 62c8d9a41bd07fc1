#include "utils/SceneOverlay.h"

#include "lm/ColorLayer.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TouchListener.h"

lm::Scene* SceneOverlay::scene() {
    lm::Stage& stage = lm::Stage::instance();
    return stage.getCurrentScene() ? stage.getCurrentScene() : stage.getNextScene();
}

lm::Node* SceneOverlay::find(int tag) {
    lm::Scene* s = scene();
    return s ? s->getChildByTag(tag) : nullptr;
}

bool SceneOverlay::remove(int tag) {
    lm::Scene* s = scene();
    if (!s || !s->getChildByTag(tag)) return false;
    s->removeChildByTag(tag, true);
    return true;
}

bool SceneOverlay::show(lm::Node* node, int tag) {
    lm::Scene* s = scene();
    if (!s || !node) return false;
    remove(tag);
    s->addChild(node, kZOrder, tag);
    return true;
}

lm::ColorLayer* SceneOverlay::dimmer() {
    const lm::Size size = lm::Stage::instance().getDisplaySize();
    lm::ColorLayer* layer = lm::ColorLayer::create(lm::Color4(0, 0, 0, 154), size.width, size.height);
    if (layer) swallowTouches(layer);
    return layer;
}

void SceneOverlay::swallowTouches(lm::Node* node) {
    lm::TouchListener* l = lm::TouchListener::create();
    l->onBegan = [](const lm::Touch&) { return true; };
    l->setSwallow(true);
    node->addTouchListener(l);
}
