#include "lm/ClipNode.h"

namespace lm {

ClipNode::~ClipNode() {
    if (stencil_) stencil_->release();
}

ClipNode* ClipNode::create() {
    auto* c = new ClipNode();
    if (!c->init()) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

ClipNode* ClipNode::create(Node* stencil) {
    ClipNode* c = create();
    if (c) c->setStencil(stencil);
    return c;
}

ClipNode* ClipNode::createWithRect(const Rect& clipRect) {
    ClipNode* c = create();
    if (c) c->setStencilRect(clipRect);
    return c;
}

void ClipNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    if (stencil) stencil->retain();
    if (stencil_) {
        if (isRunning() && stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClipNode::setStencilRect(const Rect& rect) {
    rect_ = rect;
    hasRect_ = true;
}

Rect ClipNode::getClipRect() const {
    if (hasRect_) return rect_;
    if (stencil_) return stencil_->getBoundingBox();
    return Rect{};
}

bool ClipNode::isPointVisible(const Vec2& world) const {
    const bool inside = getClipRect().containsPoint(toLocal(world));
    return inverted_ ? !inside : inside;
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClipNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClipNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

}  // namespace lm
