/*
 * Builds menus from a list of items and, when a limit is set, turns away touches outside the limit
 * node before the ordinary item search runs.
 */
#include "utils/MyMenu.h"

MyMenu* MyMenu::create() { return create({}); }

MyMenu* MyMenu::create(std::initializer_list<lm::MenuItem*> items) {
    MyMenu* menu = new MyMenu();
    if (!menu->init()) {
        menu->release();
        return nullptr;
    }
    for (lm::MenuItem* item : items)
        if (item) menu->addChild(item);
    menu->autorelease();
    return menu;
}

lm::MenuItem* MyMenu::itemForTouch(const lm::Vec2& world) const {
    if (m_limited && m_limitNode && !m_limitNode->hitTest(world)) return nullptr;
    return lm::Menu::itemForTouch(world);
}
