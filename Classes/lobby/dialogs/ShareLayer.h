#pragma once

#include "lm/Layer.h"

namespace lm {
class Object;
class Touch;
}  // namespace lm

// A small pop-up that invites the user to post a won cup to the social network: the cup, a
// text and a share button. Sharing leaves it open; only its cross closes it. Nothing opens it
// yet.
class ShareLayer : public lm::Layer {
public:
    enum { kTagBody = 1, kTagClose = 2, kTagCup = 3, kTagShare = 4 };

    static ShareLayer* create();
    bool init() override;
    const char* typeName() const override { return "ShareLayer"; }

    void menuCallback(lm::Object* sender);
    void close();
    // Whether the touch, in the parent's space, falls in the pop-up's box.
    bool isTouchInside(const lm::Touch& touch) const;

private:
    ShareLayer() = default;
    void initBg();
    void initContent();
};
