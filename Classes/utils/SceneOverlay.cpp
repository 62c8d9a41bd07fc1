/*
 * Keeps tagged widgets as direct children of the current scene, or of the next one while none is
 * current. find, remove and show ask scene() afresh on each call and give null or false when there
 * is none, so a tag is looked up only in the scene of that moment. dimmer joins the black layer
 * with a swallowing listener, while dimBehind adds the black alone and leaves touches as they
 * were.
 */
#include "utils/SceneOverlay.h"

#include "lm/ColorLayer.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TouchListener.h"

namespace {
// Half-dark black behind every modal layer.
const lm::Color4 kDimColor(0, 0, 0, 154);
}  // namespace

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
    // Clearing the tag first keeps one widget per tag. The null checks come before it, so a
    // refused call leaves the shown widget in place.
    remove(tag);
    s->addChild(node, kZOrder, tag);
    return true;
}

lm::ColorLayer* SceneOverlay::dimmer() {
    const lm::Size size = lm::Stage::instance().getDisplaySize();
    lm::ColorLayer* layer = lm::ColorLayer::create(kDimColor, size.width, size.height);
    if (layer) swallowTouches(layer);
    return layer;
}

lm::TouchListener* SceneOverlay::swallowTouches(lm::Node* node, std::function<void(const lm::Touch&)> onEnded) {
    return swallowTouches(
        node, [](const lm::Touch&) { return true; }, std::move(onEnded));
}

lm::TouchListener* SceneOverlay::swallowTouches(lm::Node* node, std::function<bool(const lm::Touch&)> onBegan,
                                                std::function<void(const lm::Touch&)> onEnded,
                                                std::function<void(const lm::Touch&)> onMoved) {
    lm::TouchListener* l = lm::TouchListener::create();
    l->onBegan = std::move(onBegan);
    // An empty handler is not assigned, so the listener keeps its own default.
    if (onMoved) l->onMoved = std::move(onMoved);
    if (onEnded) l->onEnded = std::move(onEnded);
    l->setSwallow(true);
    node->addTouchListener(l);
    return l;
}

lm::Size SceneOverlay::dimBehind(lm::Node* layer) {
    const lm::Size size = lm::Stage::instance().getDisplaySize();
    if (lm::ColorLayer* dim = lm::ColorLayer::create(kDimColor, size.width, size.height)) layer->addChild(dim, -1);
    return size;
}
