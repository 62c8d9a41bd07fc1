#pragma once

#include "lm/Geometry.h"
#include "lm/Node.h"

class WrcGameLayer;

// The banners that open and close betting, and the waiting tip of a user who
// arrives during a round's result. Child tag 40.
class WrcGameTip : public lm::Node {
public:
    enum { kTagBar = 6, kTagText = 8 };
    static WrcGameTip* create();
    bool init() override;
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

    void xzStartTip();
    void xzStopTip();
    // Laid over whatever is shown.
    void waitTip();
    void addTipBg();
    void clear();
    const char* typeName() const override { return "WrcGameTip"; }

protected:
    WrcGameTip() = default;

private:
    lm::Node* addBar();
    lm::Node* addText(const char* frame, const lm::Vec2& at);
    void xzStartTipOver();
    void xzStopTipOver();

    WrcGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
};
