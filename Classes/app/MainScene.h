#pragma once

#include "core/AppProperty.h"
#include "lm/Scene.h"

// The scene of the login screen (type 0) or the lobby (type 1).
class MainScene : public lm::Scene {
public:
    static MainScene* create(int type);
    bool initWithType(int type);
    ~MainScene() override;
    const char* typeName() const override { return "MainScene"; }

    APP_PROPERTY(int, m_type, Type)
};
