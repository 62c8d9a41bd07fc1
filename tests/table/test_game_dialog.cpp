/*
 * Builds GameDialog in three forms and checks through the journal that showing one records its
 * text once. The fixture starts a new scene for each test, with the sheet's frames loaded before
 * it; show puts a dialog on that scene, and dialogTexts reads back the texts journalled since the
 * last clear. Stage, frame cache and journal are shared instances, so SetUp resets all three.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "lm/FrameCache.h"
#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "table/GameDialog.h"

// The table's dialog on a running scene, with the common sheet that holds its
// frame picture.
namespace {

class TableDialog : public ::testing::Test {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        const char* assets = std::getenv("DRAVO_ASSETS");
        lm::Files::instance().addSearchPath(assets ? assets : "assets", true);
        lm::FrameCache::instance().removeAllFrames();
        if (withSheet()) lm::FrameCache::instance().addFramesFromFile("comRes.plist");
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        lm::Journal::instance().clear();
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        lm::FrameCache::instance().removeAllFrames();
    }
    // SetUp asks this hook, so a derived fixture can run without the sheet; GoogleTest calls SetUp
    // after construction, when an override is already in force.
    virtual bool withSheet() const { return true; }

    GameDialog* show(GameDialog* d) {
        // A null dialog is passed through unadded, leaving the caller's ASSERT_NE to report it.
        if (d) m_scene->addChild(d, 500, 500);
        return d;
    }
    static lm::Node* frameOf(GameDialog* d) { return d->getChildByTag(GameDialog::kTagFrame); }

    static std::vector<std::string> dialogTexts() {
        std::vector<std::string> out;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            if (e.kind != "dialog") continue;
            for (const lm::Journal::Field& f : e.fields)
                if (f.key == "text") out.push_back(f.value.s);
        }
        return out;
    }

    lm::Scene* m_scene = nullptr;
};

struct Form {
    const char* name;
    std::function<GameDialog*()> make;
    std::string text;
};

std::vector<Form> forms() {
    return {
        {"one button", [] { return GameDialog::create("one", nullptr); }, "one"},
        {"two buttons", [] { return GameDialog::create("two", nullptr, nullptr); }, "two"},
        {"list", [] { return GameDialog::create(); }, ""},
    };
}

TEST_F(TableDialog, EveryFormIsJournalledAsADialog) {
    for (const Form& f : forms()) {
        lm::Journal::instance().clear();
        ASSERT_NE(show(f.make()), nullptr) << f.name;
        // Comparing the whole vector also catches a second text; the list form expects one empty
        // text, not an empty vector.
        EXPECT_EQ(dialogTexts(), std::vector<std::string>{f.text}) << f.name;
    }
}

}  // namespace
