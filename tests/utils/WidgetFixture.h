/*
 * Gives each widget test a running empty scene and clears the shared singletons after it. SetUp
 * resets the stage, points file lookup at the test assets, empties the journal and fills the frame
 * cache before the scene starts; TearDown resets the stage first and drains the release pool last.
 * A fixture that overrides SetUp has to call this one first and can then add frames of its own.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lm/AnimationLibrary.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/ImageFrame.h"
#include "lm/Journal.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "support/TestAssets.h"

// A running empty scene at the 800 x 480 design size, and a few named frames.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        lm::ReleasePool::instance().setMainThread();
        lm::Stage& stage = lm::Stage::instance();
        stage.reset();
        stage.setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
        lm::Files::instance().setResourceRoot(testAssetsDir());
        lm::Files::instance().setSearchPaths({});
        lm::Journal::instance().clear();
        for (const char* name : {"btn_a.png", "btn_b.png", "flag.png", "half.png", "dravo_contry_default.png",
                                 "dravo_contry_7.png", "com_text_ok.png"})
            addFrame(name, 120, 40);
        m_scene = lm::Scene::create();
        stage.startWithScene(m_scene);
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::FrameCache::instance().removeAllFrames();
        lm::AnimationLibrary::instance().removeAllAnimations();
        lm::ReleasePool::instance().drain();
    }
    static void addFrame(const std::string& name, float w, float h) {
        // The frames are all cut from the origin of the same picture, so tests tell them apart by
        // name and size.
        lm::FrameCache::instance().addFrame(name, lm::ImageFrame::create("test.png", lm::Rect(0, 0, w, h)));
    }
    static size_t journalCount(const std::string& kind, const std::string& text) {
        size_t n = 0;
        for (const auto& e : lm::Journal::instance().entries())
            if (e.kind == kind)
                for (const auto& f : e.fields)
                    if (f.key == "text" && f.value.s == text) ++n;
        return n;
    }
    lm::Scene* m_scene = nullptr;
};
