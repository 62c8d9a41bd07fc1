#pragma once

#include <initializer_list>

#include "lm/Menu.h"

// A menu whose touches count only inside a limiting node (a table view's visible area,
// say). Without a limit node it is an ordinary menu.
class MyMenu : public lm::Menu {
public:
    static MyMenu* create();
    static MyMenu* create(std::initializer_list<lm::MenuItem*> items);

    // The limit node is not retained: it is an ancestor of the menu, or lives longer.
    void setLimitNode(lm::Node* node, bool limited = true) {
        m_limitNode = node;
        m_limited = limited && node != nullptr;
    }
    lm::Node* getLimitNode() const { return m_limitNode; }
    bool isLimited() const { return m_limited; }
    const char* typeName() const override { return "MyMenu"; }

protected:
    MyMenu() = default;
    lm::MenuItem* itemForTouch(const lm::Vec2& world) const override;

private:
    lm::Node* m_limitNode = nullptr;
    bool m_limited = false;
};
