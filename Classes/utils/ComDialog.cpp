/*
 * Builds one modal dialog on the scene overlay and adds buttons to it. display puts a frame on a
 * dimming layer and shows that layer under a fixed tag; the button methods then find the frame
 * through the tags, so they return false until a dialog is up. The single instance holds no node
 * pointers, only a level that display and dismiss reset. Menus inside the frame are also found by
 * tag, which lets a later call extend or replace them.
 */
#include "utils/ComDialog.h"

#include "lm/ColorLayer.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Size kTextFrame(520, 300);
const lm::Size kEmptyFrame(420, 380);
const lm::Size kButtonFallback(160, 60);
const float kListTop = 80.f;
const float kListStep = 62.f;

lm::SpriteItem* button(const std::string& normal, const std::string& selected, lm::MenuItem::Callback cb) {
    lm::Sprite* n = MyGuiUtils::spriteOr(normal, kButtonFallback);
    lm::Sprite* s = lm::Sprite::createWithFrameName(selected);
    return n ? lm::SpriteItem::create(n, s, nullptr, std::move(cb)) : nullptr;
}

// Reuses the menu already under this tag, so buttons added by separate calls gather in one menu
// and can be counted there.
lm::Menu* menuOf(lm::Node* frame, int tag) {
    if (lm::Node* m = frame->getChildByTag(tag)) return static_cast<lm::Menu*>(m);
    lm::Menu* m = lm::Menu::create();
    if (m) frame->addChild(m, 5, tag);
    return m;
}

}  // namespace

ComDialog* ComDialog::getInstance() {
    static ComDialog dialog;
    return &dialog;
}

bool ComDialog::display(const std::string& text, int type) {
    lm::ColorLayer* dim = SceneOverlay::dimmer();
    if (!dim) return false;
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    // Type 2 is the taller frame without text, left free for list buttons; type 1 aligns the text
    // left and other types centre it.
    const lm::Size size = type == 2 ? kEmptyFrame : kTextFrame;

    lm::Node* frame = lm::Node::create();
    frame->setContentSize(size);
    frame->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    frame->setPosition(visible.width / 2, visible.height / 2);
    // getFrame looks for this tag directly under the dimming layer, so the frame must stay its
    // direct child.
    dim->addChild(frame, 1, kFrameTag);
    if (lm::NineSlice* bg = lm::NineSlice::create("com_dialog_bg.png", lm::Rect(40, 40, 40, 40))) {
        bg->setPreferredSize(size);
        bg->setAnchorPoint(lm::Vec2(0, 0));
        frame->addChild(bg, 0);
    }
    if (type != 2) {
        // The text is 60 narrower than the frame, 460 of 520, and sits 30 above the middle to
        // leave room for the bottom buttons.
        lm::Label* body =
            lm::Label::create(text, MyGuiUtils::kDefaultFont, 24, lm::Size(size.width - 60, 0),
                              type == 1 ? lm::TextHAlign::Left : lm::TextHAlign::Center, lm::TextVAlign::Center);
        if (body) {
            body->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
            body->setPosition(size.width / 2, size.height / 2 + 30);
            frame->addChild(body, 2, kTextTag);
        }
    }
    // The layer is shown only once it is filled, and the level and journal are touched only when
    // showing succeeded.
    if (!SceneOverlay::show(dim, kTag)) return false;
    m_level = 0;
    lm::Journal::instance().record("dialog", {{"text", text}});
    return true;
}

bool ComDialog::dismiss() {
    m_level = 0;
    return SceneOverlay::remove(kTag);
}

// display and dismiss both set the level to 0, so a level counts only if it is set while the
// dialog is up.
bool ComDialog::checkDialogLev() const { return m_level > 0 && isShown(); }

bool ComDialog::isShown() const { return SceneOverlay::find(kTag) != nullptr; }

// The frame is searched for on each call instead of being stored, so no stale pointer remains once
// the overlay is gone.
lm::Node* ComDialog::getFrame() const {
    lm::Node* dim = SceneOverlay::find(kTag);
    return dim ? dim->getChildByTag(kFrameTag) : nullptr;
}

bool ComDialog::setDialogCloseBtn() {
    lm::Node* frame = getFrame();
    if (!frame) return false;
    // An earlier close button is removed first, so repeated calls do not stack several in the
    // corner.
    frame->removeChildByTag(kCloseTag, true);
    lm::SpriteItem* close =
        button("com_close_1.png", "com_close_2.png", [](lm::Object*) { ComDialog::getInstance()->dismiss(); });
    if (!close) return false;
    // A picture without width would leave nothing to tap, so the item gets a size of 50 by 50.
    close->setContentSize(close->getContentSize().width > 0 ? close->getContentSize() : lm::Size(50, 50));
    close->setAnchorPoint(lm::Vec2(1, 1));
    // With the anchor at its top right corner, the button ends 5 inside the frame: at 515, 295 in
    // a frame of 520 by 300.
    close->setPosition(frame->getContentSize().width - 5, frame->getContentSize().height - 5);
    lm::Menu* menu = lm::Menu::create({close});
    if (!menu) return false;
    frame->addChild(menu, 6, kCloseTag);
    return true;
}

bool ComDialog::setDialoglistMenu(lm::MenuItem::Callback callback, int, const std::string& normal,
                                  const std::string& selected) {
    lm::Node* frame = getFrame();
    if (!frame) return false;
    lm::Menu* menu = menuOf(frame, kListMenuTag);
    // The limit is tested before the button is built, so a refused call leaves the menu unchanged.
    if (!menu || static_cast<int>(menu->getChildrenCount()) >= kMaxListButtons) return false;
    lm::SpriteItem* item = button(normal, selected, std::move(callback));
    if (!item) return false;
    // The count before adding is the new button's row, starting at 0.
    const int index = static_cast<int>(menu->getChildrenCount());
    item->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    // Rows run downwards: in the 380 high frame the first button is at 300, the second at 238 and
    // the third at 176.
    item->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height - kListTop - index * kListStep);
    // The row also becomes the item's tag, so a callback shared by several buttons can tell which
    // one was pressed.
    menu->addChild(item, 0, index);
    return true;
}

namespace {

// One bottom button with its caption picture (or, without such a frame, the caption as text).
lm::SpriteItem* captioned(lm::MenuItem::Callback callback, int tag, const std::string& normal,
                          const std::string& selected, const std::string& caption, float x) {
    // An empty callback turns the button into a plain close button.
    if (!callback) callback = [](lm::Object*) { ComDialog::getInstance()->dismiss(); };
    lm::SpriteItem* item = button(normal, selected, std::move(callback));
    if (!item) return nullptr;
    item->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    item->setPosition(x, 50);
    item->setTag(tag);
    // The caption is tried as a frame name first; an empty caption with no such frame leaves the
    // button bare.
    lm::Node* label = lm::Sprite::createWithFrameName(caption);
    if (!label && !caption.empty()) label = lm::Label::create(caption, MyGuiUtils::kDefaultFont, 28);
    if (label) {
        label->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        // The label is a child of the button, so its position is measured from the button's own
        // corner and it moves along with it.
        label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(label, 1);
    }
    return item;
}

}  // namespace

bool ComDialog::setDialogMenu(lm::MenuItem::Callback callback, int tag, const std::string& normal,
                              const std::string& selected, const std::string& caption) {
    lm::Node* frame = getFrame();
    if (!frame) return false;
    // Both overloads use this tag, so a one-button row replaces a two-button row and the other way
    // round.
    frame->removeChildByTag(kBottomMenuTag, true);
    lm::SpriteItem* item =
        captioned(std::move(callback), tag, normal, selected, caption, frame->getContentSize().width / 2);
    if (!item) return false;
    lm::Menu* menu = lm::Menu::create({item});
    if (!menu) return false;
    frame->addChild(menu, 5, kBottomMenuTag);
    return true;
}

bool ComDialog::setDialogMenu(lm::MenuItem::Callback left, const std::string& leftCaption, lm::MenuItem::Callback right,
                              const std::string& rightCaption, int tag, const std::string& normal,
                              const std::string& selected) {
    lm::Node* frame = getFrame();
    if (!frame) return false;
    frame->removeChildByTag(kBottomMenuTag, true);
    const float w = frame->getContentSize().width;
    // The buttons stand at a quarter and three quarters of the width: 130 and 390 in the 520 wide
    // frame.
    lm::SpriteItem* a = captioned(std::move(left), tag, normal, selected, leftCaption, w / 4);
    lm::SpriteItem* b = captioned(std::move(right), tag, normal, selected, rightCaption, w * 3 / 4);
    // The row is added only when both buttons exist. They share one tag, so the callbacks, not the
    // tag, tell left from right.
    if (!a || !b) return false;
    lm::Menu* menu = lm::Menu::create({a, b});
    if (!menu) return false;
    frame->addChild(menu, 5, kBottomMenuTag);
    return true;
}
