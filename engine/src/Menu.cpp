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
    if (selected_) selected_->release();
}

bool Menu::init() {
    if (!Layer::init()) return false;
    listener_ = attachSwallowingTouches(this, &Menu::onTouchBegan, &Menu::onTouchMoved, &Menu::onTouchEnded,
                                        &Menu::onTouchCancelled);
    return true;
}

bool Menu::isShownInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Vec2& world) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_) return;
    MenuItem* old = selected_;
    selected_ = item;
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
    tracking_ = false;
    touchId_ = -1;
    select(nullptr);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isRunning() || !isShownInTree()) return false;
    MenuItem* item = itemForTouch(touch.getLocation());
    if (!item) return false;
    tracking_ = true;
    touchId_ = touch.getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    select(itemForTouch(touch.getLocation()));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    retain();  // a callback may remove (and free) the menu
    select(itemForTouch(touch.getLocation()));
    MenuItem* item = selected_;
    selected_ = nullptr;
    tracking_ = false;
    touchId_ = -1;
    if (item) {
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    stopTracking();
}

void Menu::onExit() {
    if (tracking_) stopTracking();
    Layer::onExit();
}

void Menu::alignItemsHorizontally(float padding) {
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
    float y = height / 2;
    for (Node* n : getChildren()) {
        const float h = n->getContentSize().height * n->getScaleY();
        n->setPosition(Vec2{0, y - h / 2});
        y -= h + padding;
    }
}

}  // namespace lm
