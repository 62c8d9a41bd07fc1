/*
 * Builds card sprites and the help pop-up and looks at the resulting nodes: frame names, child
 * order, positions, anchors and scales. The fixture fills the frame cache before each test,
 * because the builders find their images there by name, and empties it afterwards. The last test
 * puts the pop-up into a running scene and sends touches, to see that it stays open for one inside
 * and, for one outside, closes and reports its tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lm/FrameCache.h"
#include "lm/ImageFrame.h"
#include "lm/NineSlice.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "table/cards/CGamePoker.h"
#include "table/cards/CGamePokerTypeHelp.h"
#include "table/cards/CardCode.h"

namespace {

// The card frames the table sheets hold, as 1-pixel stand-ins (the big face
// and the pop-up card at their drawn sizes).
class PokerSpriteTest : public ::testing::Test {
protected:
    // The stage and the frame cache are shared by all tests in the process, so both are emptied
    // first in case an earlier test left something behind.
    void SetUp() override {
        lm::Stage::instance().reset();
        lm::FrameCache::instance().removeAllFrames();
        std::vector<std::string> names = {"porkerback1.png", "porkerback2.png", "com_dialog_bg.png",
                                          "game_play_px_pkbg1.png"};
        for (int r = 1; r <= 13; ++r) {
            names.push_back("BRed" + std::to_string(r) + ".png");
            names.push_back("BBlack" + std::to_string(r) + ".png");
            names.push_back("game_play_px_nb_r" + std::to_string(r) + ".png");
            names.push_back("game_play_px_nb_b" + std::to_string(r) + ".png");
        }
        // For each suit, 1 is the suit mark, 2 the picture for ace and number cards, and 5 to 7
        // the pictures for jack, queen and king.
        for (const char* p : {"fkIcon", "mhIcon", "heartIcon", "htIcon"})
            for (int i : {1, 2, 5, 6, 7}) names.push_back(std::string(p) + std::to_string(i) + ".png");
        for (int i = 1; i <= 10; ++i) names.push_back("game_play_px_wz_" + std::to_string(i) + ".png");
        for (int i = 1; i <= 4; ++i) names.push_back("game_play_px_hua" + std::to_string(i) + ".png");
        for (const auto& n : names) add(n, 1, 1);
        add("porkerbg1.png", 66, 88);
        add("game_play_px_pkbg.png", 30, 40);
    }
    // The order goes from the users to the frames: the stage is reset first, the pool drained
    // next, and the frames removed last.
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        lm::FrameCache::instance().removeAllFrames();
    }
    static void add(const std::string& name, float w, float h) {
        lm::FrameCache::instance().addFrame(name, lm::ImageFrame::create("table.png", lm::Rect(0, 0, w, h)));
    }
    // The cast is unchecked, so this may be called only for nodes known to be sprites, not for the
    // pop-up's NineSlice background.
    static std::string frameOf(const lm::Node* n) { return static_cast<const lm::Sprite*>(n)->getFrameName(); }
};

TEST_F(PokerSpriteTest, BigCardLaysRankSuitAndPicture) {
    lm::Sprite* s = CGamePoker::getBigPoker(CardCode::make(CardCode::kHearts, 12));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getFrameName(), "porkerbg1.png");
    ASSERT_EQ(s->getChildrenCount(), 3u);
    const auto& c = s->getChildren();
    EXPECT_EQ(frameOf(c[0]), "BRed12.png");
    EXPECT_EQ(c[0]->getPosition().x, 7);
    EXPECT_EQ(c[0]->getPosition().y, 55);
    EXPECT_EQ(c[0]->getAnchorPoint().x, 0);
    EXPECT_EQ(frameOf(c[1]), "heartIcon1.png");
    EXPECT_EQ(c[1]->getPosition().x, 9);
    EXPECT_EQ(c[1]->getPosition().y, 38);
    EXPECT_EQ(frameOf(c[2]), "heartIcon6.png");
    // Anchored at its lower right corner, the picture ends 5 short of the right edge of the 66
    // wide face: 61 + 5 is 66.
    EXPECT_EQ(c[2]->getPosition().x, 61);
    EXPECT_EQ(c[2]->getPosition().y, 5);
    EXPECT_EQ(c[2]->getAnchorPoint().x, 1);
    EXPECT_EQ(c[2]->getAnchorPoint().y, 0);
    EXPECT_FLOAT_EQ(s->getScale(), 1.0f);
}

TEST_F(PokerSpriteTest, SizesAndBacks) {
    const int card = CardCode::make(CardCode::kSpades, 1);
    EXPECT_FLOAT_EQ(CGamePoker::getMidPoker(card)->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(CGamePoker::getSmallPoker(card)->getScale(), 0.42f);
    EXPECT_EQ(CGamePoker::getSmallPoker(card)->getChildrenCount(), 3u);
    EXPECT_EQ(CGamePoker::getBigPoker(0)->getFrameName(), "porkerback1.png");
    EXPECT_EQ(CGamePoker::getMidPoker(0)->getFrameName(), "porkerback1.png");
    EXPECT_FLOAT_EQ(CGamePoker::getMidPoker(0)->getScale(), 0.8f);
    EXPECT_EQ(CGamePoker::getSmallPoker(0)->getFrameName(), "porkerback2.png");
    EXPECT_FLOAT_EQ(CGamePoker::getSmallPoker(0)->getScale(), 1.0f);
    EXPECT_EQ(CGamePoker::getBigPokerBK()->getFrameName(), "porkerback1.png");
    EXPECT_FLOAT_EQ(CGamePoker::getMidPokerBK()->getScale(), 0.8f);
    EXPECT_EQ(CGamePoker::getSmallPokerBK()->getFrameName(), "porkerback2.png");
    // An invalid byte yields the face without rank, suit or picture, neither null nor a back.
    for (int bad : {14, 16, 30, 46, 62}) {
        lm::Sprite* blank = CGamePoker::getBigPoker(bad);
        ASSERT_NE(blank, nullptr);
        EXPECT_EQ(blank->getFrameName(), "porkerbg1.png");
        EXPECT_EQ(blank->getChildrenCount(), 0u);
    }
}

TEST_F(PokerSpriteTest, MissingSheetGivesNull) {
    lm::FrameCache::instance().removeAllFrames();
    // With no frame to be found the builders return null, so callers have to check before they use
    // the result.
    EXPECT_EQ(CGamePoker::getBigPoker(0x21), nullptr);
    EXPECT_EQ(CGamePoker::getSmallPokerBK(), nullptr);
    EXPECT_EQ(CGamePokerTypeHelp::getPoker(0x21, true), nullptr);
    // The pop-up still opens, empty.
    EXPECT_NE(CGamePokerTypeHelp::create(), nullptr);
}

TEST_F(PokerSpriteTest, HelpCardWithDimming) {
    EXPECT_EQ(CGamePokerTypeHelp::getPoker(0, false), nullptr);
    lm::Sprite* s = CGamePokerTypeHelp::getPoker(CardCode::make(CardCode::kClubs, 10), true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getFrameName(), "game_play_px_pkbg.png");
    EXPECT_FLOAT_EQ(s->getAnchorPoint().y, 0.5f);
    ASSERT_EQ(s->getChildrenCount(), 3u);
    EXPECT_EQ(frameOf(s->getChildren()[0]), "game_play_px_nb_b10.png");
    EXPECT_EQ(s->getChildren()[0]->getPosition().x, 3);
    EXPECT_EQ(s->getChildren()[0]->getPosition().y, 19);
    EXPECT_EQ(frameOf(s->getChildren()[1]), "game_play_px_hua3.png");
    EXPECT_EQ(frameOf(s->getChildren()[2]), "game_play_px_pkbg1.png");
    // Without dimming the overlay child is left out, which lets the pop-up test tell dimmed cards
    // by their three children.
    EXPECT_EQ(CGamePokerTypeHelp::getPoker(CardCode::make(CardCode::kClubs, 10), false)->getChildrenCount(), 2u);
}

TEST_F(PokerSpriteTest, PopUpRowsAndCloseOnOutsideTouch) {
    lm::Scene* scene = lm::Scene::create();
    lm::Stage::instance().startWithScene(scene);
    lm::Node* table = lm::Node::create();
    scene->addChild(table);
    CGamePokerTypeHelp* help = CGamePokerTypeHelp::create();
    ASSERT_NE(help, nullptr);
    std::vector<int> closed;
    help->setParentLayer(table);
    help->setCloseHandler([&closed](int tag) { closed.push_back(tag); });
    // The tag matters later: the close handler receives it, and the test looks the pop-up up by
    // it.
    table->addChild(help, CGamePokerTypeHelp::kZOrder, CGamePokerTypeHelp::kTag);
    lm::Stage::instance().advance(0.01f);

    const float vh = lm::Stage::instance().getDisplaySize().height;
    EXPECT_EQ(help->getPosition().x, 5);
    // This centres a pop-up 440 high: a display height of 480 gives y = 20.
    EXPECT_FLOAT_EQ(help->getPosition().y, (vh - 440) / 2);
    EXPECT_EQ(help->getContentSize().width, 340);
    // Background, then five cards and a label for each of the ten rows.
    ASSERT_EQ(help->getChildrenCount(), 1u + 10u * 6u);
    // The background is child 0, so row n has its cards at 6n - 5 to 6n - 1 and its label at 6n;
    // child 6 is the first label.
    EXPECT_STREQ(help->getChildren()[0]->typeName(), "NineSlice");
    int dimmed = 0;
    for (lm::Node* n : help->getChildren()) {
        if (n->getChildrenCount() == 3) ++dimmed;
    }
    // These are the dimmed cards of the high card, pair, two pairs, three and four of a kind rows;
    // the other five rows dim none.
    EXPECT_EQ(dimmed, 4 + 3 + 1 + 2 + 1);
    // Royal flush on top (label 1), high card at the bottom (label 10).
    EXPECT_EQ(frameOf(help->getChildren()[6]), "game_play_px_wz_1.png");
    EXPECT_FLOAT_EQ(help->getChildren()[6]->getPosition().y, 408);
    EXPECT_FLOAT_EQ(help->getChildren()[6]->getPosition().x, 188);
    EXPECT_FLOAT_EQ(help->getChildren()[1]->getPosition().x, 15);

    // A touch inside keeps it; one outside closes it.
    lm::TestKit::tap(lm::Vec2(100, help->getPosition().y + 100));
    EXPECT_TRUE(closed.empty());
    EXPECT_NE(table->getChildByTag(CGamePokerTypeHelp::kTag), nullptr);
    // The pop-up spans x from 5 to 345, so the tap at 100 falls inside it and this one at 600
    // outside.
    lm::TestKit::tap(lm::Vec2(600, 240));
    EXPECT_EQ(closed, std::vector<int>{CGamePokerTypeHelp::kTag});
    // The lookup goes through the table, since the pointer in help may no longer be valid once the
    // pop-up has closed.
    EXPECT_EQ(table->getChildByTag(CGamePokerTypeHelp::kTag), nullptr);
}

}  // namespace
