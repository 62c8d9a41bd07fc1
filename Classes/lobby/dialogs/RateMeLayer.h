#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Object;
}

// The rating request (tag 1056, on the hub's stack). Type 1 comes from the quit pop-up: its
// No quits the app; type 0 (the hub's own) only closes. Yes opens the store's rating page.
class RateMeLayer : public lm::Layer {
public:
    enum { kTagBg = 10, kTagNo = 100, kTagYes = 101 };

    static RateMeLayer* create();
    bool init() override;
    const char* typeName() const override { return "RateMeLayer"; }

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    void menuCallback(lm::Object* sender);
    void dismiss();

private:
    RateMeLayer() = default;
    void initRateMeLayer();

    int m_type = 0;
    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
};
