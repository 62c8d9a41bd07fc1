/*
 * Gives a pop-up its body and its way out: initPopup puts a touch-taking listener, the name as
 * text and an X button on the layer, and that button runs dismiss. A false from initPopup makes
 * the template in the header release the half-built layer.
 */
#include "lobby/dialogs/PlainPopup.h"

#include "lm/Label.h"
#include "lm/LabelItem.h"
#include "lm/Menu.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"

namespace {
lm::MenuItem* textButton(const std::string& caption, std::function<void()> action) {
    lm::Label* label = lm::Label::create(caption, "Arial", 24);
    if (!label) return nullptr;
    return lm::LabelItem::create(label, [action](lm::Object*) {
        if (action) action();
    });
}
}  // namespace

bool PlainPopup::initPopup(const std::string& name) {
    if (!init()) return false;
    setName(name);
    lm::TouchListener* swallow = lm::TouchListener::create();
    swallow->onBegan = [](const lm::Touch&) { return true; };
    swallow->setSwallow(true);
    addTouchListener(swallow);

    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    if (lm::Label* body = lm::Label::create(name, "Arial", 26)) {
        body->setPosition(visible.width / 2, visible.height / 2 + 40);
        addChild(body, 1, kBodyTag);
    }
    lm::Menu* menu = lm::Menu::create();
    if (!menu) return false;
    menu->setPosition(0, 0);
    addChild(menu, 2, kMenuTag);
    lm::MenuItem* close = textButton("X", [this] { dismiss(); });
    if (!close) return false;
    close->setPosition(visible.width - 40, visible.height - 40);
    menu->addChild(close, 0, kCloseTag);
    return true;
}

void PlainPopup::dismiss() {
    // The callback moves to a local so that it can run only once, and the extra retain keeps the
    // layer alive through it, since leaving the parent may drop the last reference.
    std::function<void()> cb = std::move(m_onClose);
    m_onClose = nullptr;
    retain();
    removeFromParentAndCleanup(true);
    if (cb) cb();
    release();
}
