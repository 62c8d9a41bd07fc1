/*
 * Gives a widget test its frames by pointing the shared file lookup at the test assets and filling
 * the shared frame cache; the old root is put back afterwards.
 */
#pragma once

// Widget tests: a fresh stage plus the frames of assets/sheets/test_sheet.xml.
#include <cstdlib>
#include <string>

#include "EngineFixture.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "support/TestAssets.h"

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_oldRoot = lm::Files::instance().getResourceRoot();
        lm::Files::instance().setResourceRoot(testAssetsDir());
        lm::FrameCache::instance().removeAllFrames();
        // The sheet's path is relative, so the resource root must already be set.
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("sheets/test_sheet.xml"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        lm::FrameCache::instance().removeAllFrames();
        lm::Files::instance().setResourceRoot(m_oldRoot);
    }

private:
    std::string m_oldRoot;
};
