#pragma once

#include "core/AppProperty.h"
#include "lm/Scene.h"

// The scene of the poker table (child tag 5) or the tournament room (child tag 10).
class GameScene : public lm::Scene {
public:
    static constexpr int kTableTag = 5;
    static constexpr int kMatchRoomTag = 10;

    static GameScene* create(int type);
    bool initWithType(int type);
    ~GameScene() override;
    const char* typeName() const override { return "GameScene"; }

    // 0 the poker table, 1 the tournament room; set at creation only.
    APP_PROPERTY(int, m_sceneType, SceneType)

public:
    void enterGame();
    void enterMatchRoom();

private:
    void removeContent();
};
