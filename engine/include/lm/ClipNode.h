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
    Node* getStencil() const { return stencil_; }
    void setStencilRect(const Rect& rect);
    bool hasStencilRect() const { return hasRect_; }
    const Rect& getStencilRect() const { return rect_; }

    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Stencil pixels with alpha above this count; 1 means the whole stencil box.
    void setAlphaThreshold(float t) { alphaThreshold_ = t; }
    float getAlphaThreshold() const { return alphaThreshold_; }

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
    Node* stencil_ = nullptr;
    bool hasRect_ = false;
    Rect rect_{};
    bool inverted_ = false;
    float alphaThreshold_ = 1.f;
};

}  // namespace lm
