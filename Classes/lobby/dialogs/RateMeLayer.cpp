/*
 * Shows a centred picture with a No and a Yes button over a dimmed background and acts on the one
 * pressed. init() must dim the screen first, since that call returns the size from which
 * initRateMeLayer() places the picture. Both buttons share menuCallback(), which tells them apart
 * by tag, and either answer closes the dialog.
 */
#include "lobby/dialogs/RateMeLayer.h"

#include "app/VexoUtils.h"
#include "core/CppCallJava.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lobby/hub/LobbyLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
}

RateMeLayer* RateMeLayer::create() {
    RateMeLayer* layer = new RateMeLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool RateMeLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("RateMeLayer");
    m_visibleSize = SceneOverlay::dimBehind(this);
    m_visibleOrigin = lm::Vec2(0, 0);
    SceneOverlay::swallowTouches(this);
    initRateMeLayer();
    return true;
}

void RateMeLayer::initRateMeLayer() {
    lm::Sprite* bg = MyGuiUtils::spriteOr("rate_us_bg.png", lm::Size(460, 300));
    const lm::Size s = bg->getContentSize();
    bg->setAnchorPoint(kBottomLeft);
    // The anchor is the bottom-left corner, so half of the leftover space centres the picture: 460
    // wide on a screen 960 wide starts at x 250.
    bg->setPosition((m_visibleSize.width - s.width) / 2, (m_visibleSize.height - s.height) / 2);
    addChild(bg, 0, kTagBg);
    auto callback = [this](lm::Object* sender) { menuCallback(sender); };
    MyGuiUtils::addMenu(bg, lm::Vec2(44, 16), MyGuiUtils::spriteOr("rate_us_no_1.png", lm::Size(170, 60)),
                        lm::Sprite::createWithFrameName("rate_us_no_2.png"), callback, kTagNo, kBottomLeft, 0);
    MyGuiUtils::addMenu(bg, lm::Vec2(247, 16), MyGuiUtils::spriteOr("rate_us_yes_1.png", lm::Size(170, 60)),
                        lm::Sprite::createWithFrameName("rate_us_yes_2.png"), callback, kTagYes, kBottomLeft, 0);
}

void RateMeLayer::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kTagNo) {
        // The type is copied before dismiss() hands the layer to closeDialog, so the quit decision
        // doesn't read a member of a layer that may be gone.
        const int type = m_type;
        dismiss();
        if (type == 1) VexoUtils::quitGame();
    } else if (node->getTag() == kTagYes) {
        CppCallJava::getInstance()->googleRateMyApp();
        dismiss();
    }
}

void RateMeLayer::dismiss() { LobbyLayer::closeDialog(this, false); }
