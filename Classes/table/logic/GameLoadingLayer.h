#pragma once

#include "lm/Layer.h"

// The table's full-screen loading overlay: shown while the table logs in,
// changes table or is left; it takes every touch beneath it.
class GameLoadingLayer : public lm::Layer {
public:
    static constexpr int kTag = 150;
    static constexpr int kZOrder = 250;
    enum { kTagSpinner = 1, kTagText = 2 };

    static GameLoadingLayer* create();
    bool init() override;
    void dismiss();
    const char* typeName() const override { return "GameLoadingLayer"; }

protected:
    GameLoadingLayer() = default;
};
