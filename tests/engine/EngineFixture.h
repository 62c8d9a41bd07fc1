#pragma once

// Shared by the engine tests: every test starts and ends with a fresh stage.
#include <gtest/gtest.h>

#include "lm/Scene.h"
#include "lm/Stage.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { lm::Stage::instance().reset(); }
    void TearDown() override { lm::Stage::instance().reset(); }

    // A fresh scene, running.
    lm::Scene* runScene() {
        lm::Scene* s = lm::Scene::create();
        lm::Stage::instance().startWithScene(s);
        return s;
    }
};
