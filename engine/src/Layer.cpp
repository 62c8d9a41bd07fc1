/*
 * Creates layers sized to the stage's display as it is at init; later changes aren't followed
 * here.
 */
#include "lm/Layer.h"

#include "lm/Stage.h"

namespace lm {

Layer* Layer::create() {
    auto* l = new Layer();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    return autoreleased(l);
}

bool Layer::init() {
    setContentSize(Stage::instance().getDisplaySize());
    return true;
}

}  // namespace lm
