#include "lm/ClipNode.h"

namespace lm {

ClipNode::~ClipNode() {
    if (m_stencil) m_stencil->release();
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
    if (stencil == m_stencil) return;
    if (stencil) stencil->retain();
    if (m_stencil) {
        if (isRunning() && m_stencil->isRunning()) m_stencil->onExit();
        m_stencil->release();
    }
    m_stencil = stencil;
    if (m_stencil && isRunning() && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClipNode::setStencilRect(const Rect& rect) {
    m_rect = rect;
    m_hasRect = true;
}

Rect ClipNode::getClipRect() const {
    if (m_hasRect) return m_rect;
    if (m_stencil) return m_stencil->getBoundingBox();
    return Rect{};
}

bool ClipNode::isPointVisible(const Vec2& world) const {
    const bool inside = getClipRect().containsPoint(toLocal(world));
    return m_inverted ? !inside : inside;
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (m_stencil && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClipNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

void ClipNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

}  // namespace lm
