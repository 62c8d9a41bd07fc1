/*
 * Menu item that displays another node as its label and takes over that node's size. The label's
 * own colour is remembered when it is set, shown while the item is enabled and swapped for the
 * disabled colour otherwise.
 */
#include "lm/LabelItem.h"

namespace lm {

LabelItem* LabelItem::create(Node* label, Callback callback) {
    if (!label) return nullptr;
    auto* item = new LabelItem();
    if (!item->initItem(std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->setCascadeOpacityEnabled(true);
    item->setLabel(label);
    item->autorelease();
    return item;
}

void LabelItem::setLabel(Node* label) {
    if (!label || label == m_label) return;
    // This reference keeps the label alive when its old parent lets go of it. addChild() refuses a
    // node that still has a parent, so the detaching must come first.
    label->retain();
    if (label->getParent()) label->removeFromParentAndCleanup(false);
    if (m_label) removeChild(m_label, true);
    m_label = label;
    m_normalColor = label->getColor();
    label->setAnchorPoint(Vec2{0, 0});
    label->setPosition(Vec2{0, 0});
    addChild(label);
    label->release();
    setContentSize(label->getContentSize());
    applyColor();
}

void LabelItem::setDisabledColor(const Color3& c) {
    m_disabledColor = c;
    applyColor();
}

void LabelItem::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    applyColor();
}

void LabelItem::applyColor() {
    if (m_label) m_label->setColor(isEnabled() ? m_normalColor : m_disabledColor);
}

}  // namespace lm
