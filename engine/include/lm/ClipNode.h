#pragma once

// Shows its children only inside a stencil: a rectangle in this node's space, or
// the shape of a stencil node (a renderer uses its picture and the alpha
// threshold). Headless: the stencil and clip rectangle are kept for a renderer and
// for hit tests.
#include "lm/Node.h"

namespace lm {

class ClipNode : public Node {
public:
    static ClipNode* create();
    static ClipNode* create(Node* stencil);
    static ClipNode* createWithRect(const Rect& clipRect);

    // The stencil is retained and follows this node on and off the stage; it is
    // not a child.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    void setStencilRect(const Rect& rect);
    bool hasStencilRect() const { return m_hasRect; }
    const Rect& getStencilRect() const { return m_rect; }

    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    // Stencil pixels with alpha above this count; 1 means the whole stencil box.
    void setAlphaThreshold(float t) { m_alphaThreshold = t; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    // The clipped area in this node's space: the stencil rectangle, or the stencil
    // node's bounding box (an empty rectangle when there is neither).
    Rect getClipRect() const;
    // World point inside the clipped area (inverted clips the other way).
    bool isPointVisible(const Vec2& world) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    const char* typeName() const override { return "ClipNode"; }

protected:
    ClipNode() = default;
    ~ClipNode() override;

private:
    Node* m_stencil = nullptr;
    bool m_hasRect = false;
    Rect m_rect{};
    bool m_inverted = false;
    float m_alphaThreshold = 1.f;
};

}  // namespace lm
