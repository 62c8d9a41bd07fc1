/*
 * Puts a touch-blocking pop-up together from a body picture and its contents, and answers its two
 * buttons through one callback that goes by tag. The body is the anchor of it all: initBg adds it
 * under a tag, and initContent fetches it by that tag and places the cup, text and share button in
 * the body's own coordinates. So the background has to be built first. The layer closes by
 * removing itself and does not touch the hub's dialog stack.
 */
#include "lobby/dialogs/ShareLayer.h"

#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
}  // namespace

ShareLayer* ShareLayer::create() {
    ShareLayer* layer = new ShareLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// initContent uses the body without a null check, so initBg has to run before it.
bool ShareLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("ShareLayer");
    SceneOverlay::swallowTouches(this);
    initBg();
    initContent();
    return true;
}

void ShareLayer::initBg() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    const lm::Vec2 centre(visible.width / 2, visible.height / 2);
    lm::Node* body = MyGuiUtils::addHalfImageBg(this, "dialog_bg_1.png", centre, kCentre, 0, kTagBody);
    // Without the picture a 640 x 400 box takes its place under the same tag, so the cross and the
    // contents still have a size to be laid out by.
    if (!body) body = MyGuiUtils::addSpriteOr(this, "", centre, kCentre, 0, kTagBody, lm::Size(640, 400));
    const lm::Size s = body->getContentSize();
    MyGuiUtils::addCloseCross(
        this, centre, s, [this](lm::Object* sender) { menuCallback(sender); }, kTagClose, 0);
}

void ShareLayer::initContent() {
    lm::Node* body = getChildByTag(kTagBody);
    // The cup's box of 240 x 230 spans x 50 to 290, and the text starts at 310 and ends at 310 +
    // 305 = 615, inside a body 640 wide. Both stand on y 115, above the button centred at 60.
    MyGuiUtils::addSpriteOr(body, "lob_fb_share_cup.png", lm::Vec2(50, 115), kBottomLeft, 0, kTagCup,
                            lm::Size(240, 230));
    MyGuiUtils::addDimensionsLabel(body, lm::Vec2(310, 115), lm::Size(305, 235),
                                   ResourceLoader::getInstance()->getStringByKey("lobby_skill_help_dis"), 20,
                                   lm::Color3(255, 255, 255), kBottomLeft, lm::TextHAlign::Left, lm::TextVAlign::Top,
                                   -1);
    MyGuiUtils::addMenu(
        body, lm::Vec2(body->getContentSize().width / 2, 60),
        MyGuiUtils::spriteOr("lob_fb_share_b_1.png", lm::Size(200, 60)),
        lm::Sprite::createWithFrameName("lob_fb_share_b_2.png"), [this](lm::Object* sender) { menuCallback(sender); },
        kTagShare, kCentre, 1);
}

// A sender that is not a node has no tag and is ignored.
void ShareLayer::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kTagClose) {
        close();
    } else if (node->getTag() == kTagShare) {
        // The cup's post; the pop-up stays for another.
        CppCallJava::getInstance()->publishInfoToFB(1, 1);
    }
}

void ShareLayer::close() { removeFromParentAndCleanup(true); }

// The layer's bounding box is in its parent's space, so the touch is converted to that space
// first. Without a parent the location is used unconverted.
bool ShareLayer::isTouchInside(const lm::Touch& touch) const {
    const lm::Vec2 p = getParent() ? getParent()->toLocal(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().containsPoint(p);
}
