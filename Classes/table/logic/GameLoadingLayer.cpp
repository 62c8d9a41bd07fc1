/*
 * Covers the display with a dimmer, a spinning picture and a caption, and swallows touches until
 * dismiss takes the layer off its parent.
 */
#include "table/logic/GameLoadingLayer.h"

#include "core/ResourceLoader.h"
#include "lm/Actions.h"
#include "lm/ColorLayer.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

GameLoadingLayer* GameLoadingLayer::create() {
    GameLoadingLayer* l = new GameLoadingLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool GameLoadingLayer::init() {
    if (!lm::Layer::init()) return false;
    const lm::Size vs = lm::Stage::instance().getDisplaySize();
    setContentSize(vs);
    if (lm::ColorLayer* dim = SceneOverlay::dimmer()) addChild(dim, 0);
    SceneOverlay::swallowTouches(this);
    lm::Sprite* spinner = MyGuiUtils::spriteOr("com_loading.png", lm::Size(64, 64));
    spinner->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    spinner->setPosition(vs.width / 2, vs.height / 2 + 20);
    addChild(spinner, 1, kTagSpinner);
    // Each repeat is one full turn, so it starts at the angle where the last one ended and the
    // spin shows no jump.
    spinner->startAction(lm::act::forever(lm::act::rotateBy(1.0f, 360)));
    const std::string text = ResourceLoader::getInstance()->getStringByKey("loading_tips_0");
    // The caption is optional: without a label the overlay still initialises and blocks touches.
    if (lm::Label* label = lm::Label::create(text, MyGuiUtils::kDefaultFont, 20)) {
        label->setPosition(vs.width / 2, vs.height / 2 - 30);
        addChild(label, 1, kTagText);
    }
    return true;
}

// Drops the parent's reference, so a caller should not use the layer afterwards unless it holds
// its own.
void GameLoadingLayer::dismiss() { removeFromParentAndCleanup(true); }
