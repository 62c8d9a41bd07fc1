/*
 * Builds a modal panel and routes its button presses. The create overloads store the callbacks and
 * call initDialog, which puts a framed panel over a dimmer and gives it a button menu; list
 * buttons and a close button can be added afterwards. Text and list buttons go through run, which
 * calls the callback or closes the dialog. Children are looked up by tag, from layer to frame to
 * menu, so the tags tie the methods together.
 */
#include "table/logic/GameDialog.h"

#include "lm/ColorLayer.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
// The frame picture is small: it is stretched to these sizes by nine slices.
const lm::Size kTextFrame(520, 300);
const lm::Size kListFrame(420, 380);
const lm::Rect kFrameInsets(40, 40, 40, 40);
const lm::Size kButtonSize(140, 56);

lm::Node* makeFrame(const lm::Size& size) {
    if (lm::NineSlice* bg = lm::NineSlice::create("com_dialog_bg.png", kFrameInsets)) {
        bg->setPreferredSize(size);
        return bg;
    }
    // Without the picture the dialog still works, as an empty panel of the same size.
    return MyGuiUtils::spriteOr("com_dialog_bg.png", size);
}
}  // namespace

// The callback is stored before initDialog because that is where m_confirm is handed to the
// button. A failed init gives up the reference taken by new and returns null; a good dialog is
// autoreleased, so the caller must add it to a parent or retain it.
GameDialog* GameDialog::create(const std::string& text, Callback confirm) {
    GameDialog* d = new GameDialog();
    d->m_confirm = std::move(confirm);
    if (!d->initDialog(text, 1)) {
        d->release();
        return nullptr;
    }
    d->autorelease();
    return d;
}

// Both callbacks have the same type, so swapped arguments still compile: cancel comes first,
// confirm second.
GameDialog* GameDialog::create(const std::string& text, Callback cancel, Callback confirm) {
    GameDialog* d = new GameDialog();
    d->m_cancel = std::move(cancel);
    d->m_confirm = std::move(confirm);
    if (!d->initDialog(text, 2)) {
        d->release();
        return nullptr;
    }
    d->autorelease();
    return d;
}

// With empty text and a button count of 0, initDialog skips the label and picks the list frame;
// setDialoglistMenu then fills it.
GameDialog* GameDialog::create() {
    GameDialog* d = new GameDialog();
    if (!d->initDialog("", 0)) {
        d->release();
        return nullptr;
    }
    d->autorelease();
    return d;
}

bool GameDialog::initDialog(const std::string& text, int buttons) {
    if (!lm::Layer::init()) return false;
    m_text = text;
    const lm::Size vs = lm::Stage::instance().getDisplaySize();
    setContentSize(vs);
    if (lm::ColorLayer* dim = SceneOverlay::dimmer()) addChild(dim, 0);
    SceneOverlay::swallowTouches(this);
    lm::Node* frame = makeFrame(buttons == 0 ? kListFrame : kTextFrame);
    if (!frame) return false;
    frame->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    frame->setPosition(vs.width / 2, vs.height / 2);
    addChild(frame, 1, kTagFrame);
    const lm::Size fs = frame->getContentSize();
    if (!text.empty()) {
        lm::Label* label = lm::Label::create(text, MyGuiUtils::kDefaultFont, 24, lm::Size(fs.width - 40, 0),
                                             lm::TextHAlign::Center, lm::TextVAlign::Center);
        if (label) {
            label->setPosition(fs.width / 2, fs.height / 2 + 30);
            frame->addChild(label, 1, kTagText);
        }
    }
    lm::Menu* menu = lm::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, 2, kTagMenu);
    m_buttons = buttons;
    // Positions are in frame coordinates: at a frame width of 520 a single button is centred at x
    // 260, a pair at 130 and 390.
    if (buttons == 1) {
        addButton(menu, kTagConfirm, "menu_oka.png", lm::Vec2(fs.width / 2, 50), m_confirm);
    } else if (buttons == 2) {
        addButton(menu, kTagCancel, "menu_off.png", lm::Vec2(fs.width / 4, 50), m_cancel);
        addButton(menu, kTagConfirm, "menu_oyes.png", lm::Vec2(fs.width * 3 / 4, 50), m_confirm);
    }
    lm::Journal::instance().record("dialog", {{"text", text}});
    return true;
}

lm::MenuItem* GameDialog::addButton(lm::Menu* menu, int tag, const char* frame, const lm::Vec2& pos, Callback cb) {
    lm::Sprite* normal = MyGuiUtils::spriteOr(frame, kButtonSize);
    // The same picture serves both states; only the smaller scale shows the press.
    lm::Sprite* pressed = MyGuiUtils::spriteOr(frame, kButtonSize);
    if (pressed) pressed->setScale(0.95f);
    lm::SpriteItem* item = lm::SpriteItem::create(normal, pressed, [this, cb](lm::Object*) { run(cb); });
    if (!item) return nullptr;
    item->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    item->setPosition(pos);
    menu->addChild(item, 0, tag);
    return item;
}

void GameDialog::run(const Callback& cb) {
    // The callback may replace or remove this dialog: keep it alive until done.
    retain();
    // The reference points into the pressed item's lambda, so the call uses a local copy that does
    // not depend on the item. A non-empty callback does not close the dialog by itself; it must do
    // so if that is wanted.
    Callback copy = cb;
    if (copy)
        copy();
    else
        close();
    // Must stay last, as it may drop the final reference and destroy the dialog.
    release();
}

// Searches the main menu, which holds confirm (1), cancel (2) and close (5). List buttons are not
// found here.
lm::MenuItem* GameDialog::getButton(int tag) const {
    lm::Node* frame = getChildByTag(kTagFrame);
    lm::Node* menu = frame ? frame->getChildByTag(kTagMenu) : nullptr;
    return menu ? dynamic_cast<lm::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

// Tries the main menu, then the list menu, whose tags start at 10 so the two sets cannot collide.
// Returns false when neither has the tag.
bool GameDialog::press(int tag) {
    lm::MenuItem* b = getButton(tag);
    if (!b) {
        lm::Node* frame = getChildByTag(kTagFrame);
        lm::Node* list = frame ? frame->getChildByTag(kTagListMenu) : nullptr;
        b = list ? dynamic_cast<lm::MenuItem*>(list->getChildByTag(tag)) : nullptr;
    }
    if (!b) return false;
    b->activate();
    return true;
}

void GameDialog::setDialoglistMenu(Callback callback, int, const std::string& normalFrame,
                                   const std::string& pressedFrame) {
    if (m_listButtons >= kMaxListButtons) return;
    lm::Node* frame = getChildByTag(kTagFrame);
    if (!frame) return;
    lm::Menu* list = dynamic_cast<lm::Menu*>(frame->getChildByTag(kTagListMenu));
    if (!list) {
        list = lm::Menu::create();
        list->setPosition(0, 0);
        frame->addChild(list, 2, kTagListMenu);
    }
    const lm::Size fs = frame->getContentSize();
    lm::Sprite* normal = MyGuiUtils::spriteOr(normalFrame, kButtonSize);
    lm::Sprite* pressed = MyGuiUtils::spriteOr(pressedFrame, kButtonSize);
    const int index = m_listButtons++;
    lm::SpriteItem* item = lm::SpriteItem::create(normal, pressed, [this, callback](lm::Object*) { run(callback); });
    if (!item) return;
    item->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    // Rows run down from the top in steps of 60: in a frame 380 high the first sits at y 330 and
    // the fifth at 90, with tags 10 to 14.
    item->setPosition(fs.width / 2, fs.height - 50 - 60.f * index);
    list->addChild(item, 0, 10 + index);
}

void GameDialog::setDialogCloseBtn() {
    lm::Node* frame = getChildByTag(kTagFrame);
    lm::Node* menu = frame ? frame->getChildByTag(kTagMenu) : nullptr;
    // The tag check makes a second call do nothing.
    if (!menu || menu->getChildByTag(kTagClose)) return;
    const lm::Size fs = frame->getContentSize();
    lm::Sprite* normal = MyGuiUtils::spriteOr("com_close.png", lm::Size(48, 48));
    lm::Sprite* pressed = MyGuiUtils::spriteOr("com_close.png", lm::Size(48, 48));
    lm::SpriteItem* item = lm::SpriteItem::create(normal, pressed, [this](lm::Object*) { close(); });
    if (!item) return;
    item->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    item->setPosition(fs.width - 10, fs.height - 10);
    menu->addChild(item, 0, kTagClose);
}

void GameDialog::close() { removeFromParentAndCleanup(true); }
