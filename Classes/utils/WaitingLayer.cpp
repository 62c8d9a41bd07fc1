/*
 * Shows a spinner over a dimmed layer that swallows touches. The single instance holds no state:
 * display builds a new layer each time, and dismiss and isShown look it up by tag in the current
 * scene.
 */
#include "utils/WaitingLayer.h"

#include "lm/Actions.h"
#include "lm/ColorLayer.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

WaitingLayer* WaitingLayer::getInstance() {
    static WaitingLayer waiting;
    return &waiting;
}

bool WaitingLayer::display() {
    lm::ColorLayer* dim = SceneOverlay::dimmer();
    if (!dim) return false;
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    if (lm::Sprite* spinner = MyGuiUtils::spriteOr("loading_circle.png", lm::Size(64, 64))) {
        spinner->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        spinner->setPosition(visible.width / 2, visible.height / 2);
        dim->addChild(spinner, 1, kSpinnerTag);
        spinner->startAction(lm::act::forever(lm::act::rotateBy(1.0f, 360)));
    }
    // A layer already up is replaced, so repeated displays do not stack and one dismiss is enough.
    return SceneOverlay::show(dim, kTag);
}

void WaitingLayer::dismiss() { SceneOverlay::remove(kTag); }

bool WaitingLayer::isShown() const { return SceneOverlay::find(kTag) != nullptr; }
