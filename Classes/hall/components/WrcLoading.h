#pragma once

#include "lm/Layer.h"

class WrcGameLayer;

// The hall's full-screen loading circle: it takes every touch beneath it
// while the hall logs in or is left.
class WrcLoading : public lm::Layer {
public:
    enum { kTagCircle = 1 };
    static WrcLoading* create();
    bool init() override;
    // The circle turning once a second, at the middle of the screen.
    void loading();
    void dismiss();
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }
    const char* typeName() const override { return "WrcLoading"; }

protected:
    WrcLoading() = default;

private:
    WrcGameLayer* m_parentLayer = nullptr;
};
