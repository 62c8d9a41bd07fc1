/*
 * A menu item that shows one of up to three nodes, for its normal, selected and disabled state.
 * The setters go through replaceImage, which owns the references and the parent link, and each
 * change of state or picture ends in updateImages, which leaves just the node chosen by
 * getShownImage visible.
 */
#include "lm/SpriteItem.h"

namespace lm {

SpriteItem* SpriteItem::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal) return nullptr;
    auto* item = new SpriteItem();
    if (!item->initItem(std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->setCascadeOpacityEnabled(true);
    item->setCascadeColorEnabled(true);
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->autorelease();
    return item;
}

SpriteItem::~SpriteItem() {
    for (Node* n : {m_normal, m_selected, m_disabled})
        if (n) n->release();
}

void SpriteItem::replaceImage(Node*& slot, Node* image, int z) {
    if (image == slot) return;
    // The item holds its pictures itself: one node may serve two states.
    Node* old = slot;
    if (image) image->retain();
    slot = image;
    if (old) {
        // The slot already holds the new image, so these tests ask whether another state still
        // uses the old node. If normal and selected share a node and selected is replaced, it
        // stays a child.
        if (old != m_normal && old != m_selected && old != m_disabled && old->getParent() == this)
            removeChild(old, true);
        old->release();
    }
    if (image && image->getParent() != this) {
        // The reference taken above keeps the image alive while it has no parent.
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        image->setAnchorPoint(Vec2{0, 0});
        image->setPosition(Vec2{0, 0});
        addChild(image, z);
    }
    updateImages();
}

void SpriteItem::setNormalImage(Node* image) {
    if (!image) return;  // an item always has a normal picture
    replaceImage(m_normal, image, 0);
    // The item's size follows the normal picture alone, whichever one is shown.
    setContentSize(m_normal->getContentSize());
}

void SpriteItem::setSelectedImage(Node* image) { replaceImage(m_selected, image, 0); }
void SpriteItem::setDisabledImage(Node* image) { replaceImage(m_disabled, image, 0); }

Node* SpriteItem::getShownImage() const {
    // A disabled item without a disabled picture falls through to the normal one, even while
    // selected.
    if (!isEnabled() && m_disabled) return m_disabled;
    if (isEnabled() && isSelected() && m_selected) return m_selected;
    return m_normal;
}

void SpriteItem::updateImages() {
    Node* shown = getShownImage();
    // All are hidden before one is shown: with a shared node, hiding the unused states afterwards
    // would hide the shown picture too.
    for (Node* n : {m_normal, m_selected, m_disabled})
        if (n) n->setVisible(false);
    if (shown) shown->setVisible(true);
}

void SpriteItem::selected() {
    MenuItem::selected();
    updateImages();
}

void SpriteItem::unselected() {
    MenuItem::unselected();
    updateImages();
}

void SpriteItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

std::string SpriteItem::getDisplayedFrameName() const {
    Node* shown = getShownImage();
    return shown ? shown->getDisplayedFrameName() : std::string();
}

}  // namespace lm
