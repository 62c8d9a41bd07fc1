/*
 * Shows a block of text on a dialog background that closes by its cross. openOn is the way in for
 * an owner: it uses the owner's child tag as the record of whether the pop-up is already up, so no
 * flag is kept elsewhere. Inside, initBg adds the background under a tag and initContent finds it
 * there to lay the text on it, which fixes their order. Closing removes the layer from its owner,
 * and that also frees the tag for the next opening.
 */
#include "lobby/dialogs/SkillHelpLayer.h"

#include "core/ResourceLoader.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

SkillHelpLayer* SkillHelpLayer::create() {
    SkillHelpLayer* layer = new SkillHelpLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// If the owner's child under that tag is of another type, the cast gives null and nothing is
// created, so callers have to allow for null there too.
SkillHelpLayer* SkillHelpLayer::openOn(lm::Node* owner, int tag) {
    if (!owner) return nullptr;
    // A second press finds the one shown: never two.
    if (lm::Node* shown = owner->getChildByTag(tag)) return dynamic_cast<SkillHelpLayer*>(shown);
    SkillHelpLayer* help = create();
    if (help) owner->addChild(help, kZOrder, tag);
    return help;
}

bool SkillHelpLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("SkillHelpLayer");
    SceneOverlay::swallowTouches(this);
    initBg();
    initContent();
    return true;
}

// The background's size and position, from the picture or from the 760 x 440 box, place the close
// cross, so the background is settled before the cross is added.
void SkillHelpLayer::initBg() {
    const lm::Size win = lm::Stage::instance().getDisplaySize();
    lm::Node* bg = MyGuiUtils::addHalfImageBg(this, "dialog_bg.png", lm::Vec2(win.width / 2, win.height / 2),
                                              lm::Vec2(0.5f, 0.5f), 0, kTagBg);
    if (!bg) {
        // Without the picture: a box of the design size, so the text still has its place.
        bg = MyGuiUtils::addSpriteOr(this, "", lm::Vec2(win.width / 2, win.height / 2), lm::Vec2(0.5f, 0.5f), 0, kTagBg,
                                     lm::Size(760, 440));
    }
    const lm::Size s = bg->getContentSize();
    MyGuiUtils::addCloseCross(
        this, bg->getPosition(), s, [this](lm::Object* sender) { menuCallback(sender); }, kTagClose, 20);
    MyGuiUtils::addSpriteOr(bg, "help_title.png", lm::Vec2(win.width / 2, 375), lm::Vec2(0.5f, 0), 3, kTagTitle,
                            lm::Size(200, 40));
}

void SkillHelpLayer::initContent() {
    lm::Node* bg = getChildByTag(kTagBg);
    if (!bg) return;
    // Anchored at its top left, the text keeps its upper edge at 338 whatever its height. It runs
    // from x 63 to 63 + 652 = 715, inside a background 760 wide.
    MyGuiUtils::addDimensionsLabel(
        bg, lm::Vec2(63, 338), lm::Size(652, 0), ResourceLoader::getInstance()->getStringByKey("lobby_skill_help_dis"),
        20, lm::Color3(255, 255, 255), lm::Vec2(0, 1), lm::TextHAlign::Left, lm::TextVAlign::Top, kTagText);
}

// A sender that is not a node, or one with another tag, is ignored.
void SkillHelpLayer::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (node && node->getTag() == kTagClose) close();
}

void SkillHelpLayer::close() { removeFromParentAndCleanup(true); }
