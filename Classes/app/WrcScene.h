#pragma once

#include "lm/Scene.h"

// The scene of the betting hall (child tag 6).
class WrcScene : public lm::Scene {
public:
    static constexpr int kHallTag = 6;

    static WrcScene* create();
    bool init() override;
    ~WrcScene() override;
    const char* typeName() const override { return "WrcScene"; }

    void enterWrc();
};
