/*
 * Layer that turns one touch at a time into selecting and activating its MenuItem children. A
 * touch that begins on an item is tracked by its id; moving it changes the selection, and lifting
 * it activates the item then under it, if there is one. The selected item is held with its own
 * reference until it is deselected, so removing it from the menu mid-touch can't free it.
 */
#include "lm/Menu.h"

#include "lm/SwallowingTouches.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"

namespace lm {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithItems(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* m = new Menu();
    if (!m->init()) {
        delete m;
        return nullptr;
    }
    for (MenuItem* item : items)
        if (item) m->addChild(item);
    m->autorelease();
    return m;
}

Menu::~Menu() {
    if (m_selected) m_selected->release();
}

bool Menu::init() {
    if (!Layer::init()) return false;
    m_listener = attachSwallowingTouches(this, &Menu::onTouchBegan, &Menu::onTouchMoved, &Menu::onTouchEnded,
                                         &Menu::onTouchCancelled);
    return true;
}

bool Menu::isShownInTree() const {
    // A hidden ancestor hides the menu as well, so the walk goes up to the root.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Vec2& world) const {
    const auto& children = getChildren();
    // Children are sorted by z and arrival, so walking backwards finds the topmost item first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == m_selected) return;
    MenuItem* old = m_selected;
    // Updated before the callbacks, so code they run already sees the new selection.
    m_selected = item;
    if (item) {
        item->retain();
        item->selected();
    }
    if (old) {
        old->unselected();
        old->release();
    }
}

void Menu::stopTracking() {
    m_tracking = false;
    m_touchId = -1;
    select(nullptr);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // While one touch is tracked, a second finger is refused.
    if (m_tracking || !m_enabled || !isRunning() || !isShownInTree()) return false;
    MenuItem* item = itemForTouch(touch.getLocation());
    if (!item) return false;
    m_tracking = true;
    m_touchId = touch.getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (!m_tracking || touch.getId() != m_touchId) return;
    // Sliding off the items selects null but keeps tracking, so sliding back selects again.
    select(itemForTouch(touch.getLocation()));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!m_tracking || touch.getId() != m_touchId) return;
    retain();  // a callback may remove (and free) the menu
    select(itemForTouch(touch.getLocation()));
    // Takes over the reference from select() and clears the tracking state before calling out, so
    // a callback meets an idle menu. The item's release() below gives that reference back.
    MenuItem* item = m_selected;
    m_selected = nullptr;
    m_tracking = false;
    m_touchId = -1;
    if (item) {
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (!m_tracking || touch.getId() != m_touchId) return;
    stopTracking();
}

void Menu::onExit() {
    // A touch still down must not leave an item selected after the menu exits.
    if (m_tracking) stopTracking();
    Layer::onExit();
}

void Menu::alignItemsHorizontally(float padding) {
    // Starts at -padding because the loop adds one padding too many: widths 40 and 60 with padding
    // 10 total 110, and the centres land at -35 and 25. Placing by centre relies on anchors of
    // 0.5, the MenuItem default.
    float width = -padding;
    for (Node* n : getChildren()) width += n->getContentSize().width * n->getScaleX() + padding;
    float x = -width / 2;
    for (Node* n : getChildren()) {
        const float w = n->getContentSize().width * n->getScaleX();
        n->setPosition(Vec2{x + w / 2, 0});
        x += w + padding;
    }
}

void Menu::alignItemsVertically(float padding) {
    float height = -padding;
    for (Node* n : getChildren()) height += n->getContentSize().height * n->getScaleY() + padding;
    // The first child gets the largest y and later ones step down.
    float y = height / 2;
    for (Node* n : getChildren()) {
        const float h = n->getContentSize().height * n->getScaleY();
        n->setPosition(Vec2{0, y - h / 2});
        y -= h + padding;
    }
}

}  // namespace lm
