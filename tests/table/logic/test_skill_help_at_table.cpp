#include <gtest/gtest.h>

#include "TableCompFixture.h"
#include "features/cups/GameCupListLayer.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/SkillHelpLayer.h"

namespace {

using lm::TestKit;

class SkillHelpAtTable : public TableCompFixture {
protected:
    static constexpr int kCupListTag = 200;
    // The table's cup list, opened as the desk's cup button opens it.
    lm::Node* openCupList() {
        m_layer->displayGameCupList();
        return m_layer->getChildByTag(kCupListTag);
    }
    static int helpsOn(lm::Node* owner) {
        int n = 0;
        for (lm::Node* c : owner->getChildren()) n += dynamic_cast<SkillHelpLayer*>(c) != nullptr;
        return n;
    }
};

TEST_F(SkillHelpAtTable, TheCupListsHelpOpensOnceAt600AndClosesByItsOwnButton) {
    lm::Node* list = openCupList();
    ASSERT_NE(list, nullptr);
    SkillHelpLayer* help = SkillHelpLayer::openOn(list, SkillHelpLayer::kTagAtTable);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(list->getChildByTag(600), help);
    EXPECT_EQ(help->getLocalZOrder(), 1000);
    // Pressed again: the one shown.
    EXPECT_EQ(SkillHelpLayer::openOn(list, SkillHelpLayer::kTagAtTable), help);
    EXPECT_EQ(helpsOn(list), 1);
    EXPECT_TRUE(TestKit::isShown(help->getChildByTag(SkillHelpLayer::kTagBg)));
    // A touch on its text does nothing: the help and the list stay.
    EXPECT_TRUE(TestKit::tapNode(help->getChildByTag(SkillHelpLayer::kTagBg)));
    lm::ReleasePool::instance().drain();
    ASSERT_EQ(m_layer->getChildByTag(kCupListTag), list);
    EXPECT_EQ(list->getChildByTag(600), help);
    // Its own close removes it and nothing else.
    lm::Node* own = TestKit::findByTagPath(help, {SkillHelpLayer::kTagClose, SkillHelpLayer::kTagClose});
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(TestKit::tapNode(own));
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(list->getChildByTag(600), nullptr);
    EXPECT_EQ(m_layer->getChildByTag(kCupListTag), list);
    EXPECT_EQ(SkillHelpLayer::openOn(nullptr, SkillHelpLayer::kTagAtTable), nullptr);
    // With the help gone the list's own close works.
    lm::Node* close = TestKit::findByTagPath(list, {GameCupListLayer::kTagClose, GameCupListLayer::kTagClose});
    ASSERT_TRUE(TestKit::tapNode(close));
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(m_layer->getChildByTag(kCupListTag), nullptr);
}

}  // namespace
