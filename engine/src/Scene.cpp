/*
 * Creates a scene whose content size is the stage's display size at the time init() runs.
 */
#include "lm/Scene.h"

#include "lm/Stage.h"

namespace lm {

Scene* Scene::create() {
    auto* s = new Scene();
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    return autoreleased(s);
}

bool Scene::init() {
    setContentSize(Stage::instance().getDisplaySize());
    return true;
}

}  // namespace lm
