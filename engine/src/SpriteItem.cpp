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
    for (Node* n : {normal_, selected_, disabled_})
        if (n) n->release();
}

void SpriteItem::replaceImage(Node*& slot, Node* image, int z) {
    if (image == slot) return;
    // The item holds its pictures itself: one node may serve two states.
    Node* old = slot;
    if (image) image->retain();
    slot = image;
    if (old) {
        if (old != normal_ && old != selected_ && old != disabled_ && old->getParent() == this) removeChild(old, true);
        old->release();
    }
    if (image && image->getParent() != this) {
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        image->setAnchorPoint(Vec2{0, 0});
        image->setPosition(Vec2{0, 0});
        addChild(image, z);
    }
    updateImages();
}

void SpriteItem::setNormalImage(Node* image) {
    if (!image) return;  // an item always has a normal picture
    replaceImage(normal_, image, 0);
    setContentSize(normal_->getContentSize());
}

void SpriteItem::setSelectedImage(Node* image) { replaceImage(selected_, image, 0); }
void SpriteItem::setDisabledImage(Node* image) { replaceImage(disabled_, image, 0); }

Node* SpriteItem::getShownImage() const {
    if (!isEnabled() && disabled_) return disabled_;
    if (isEnabled() && isSelected() && selected_) return selected_;
    return normal_;
}

void SpriteItem::updateImages() {
    Node* shown = getShownImage();
    for (Node* n : {normal_, selected_, disabled_})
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
