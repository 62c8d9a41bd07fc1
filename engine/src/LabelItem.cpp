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
    if (!label || label == label_) return;
    label->retain();
    if (label->getParent()) label->removeFromParentAndCleanup(false);
    if (label_) removeChild(label_, true);
    label_ = label;
    normalColor_ = label->getColor();
    label->setAnchorPoint(Vec2{0, 0});
    label->setPosition(Vec2{0, 0});
    addChild(label);
    label->release();
    setContentSize(label->getContentSize());
    applyColor();
}

void LabelItem::setDisabledColor(const Color3& c) {
    disabledColor_ = c;
    applyColor();
}

void LabelItem::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    applyColor();
}

void LabelItem::applyColor() {
    if (label_) label_->setColor(isEnabled() ? normalColor_ : disabledColor_);
}

}  // namespace lm
