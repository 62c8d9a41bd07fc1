#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/ReleasePool.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/CupRow.h"
#include "protocol/CupItemInfo.h"

namespace {

using lm::TestKit;

class CupRowTest : public ::testing::Test {
protected:
    void SetUp() override { lm::Stage::instance().reset(); }
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
    }
    static CupItemInfo Cup() {
        CupItemInfo cup;
        cup.setID(5);
        cup.setName("Full house");
        cup.setDescription("Win with a full house");
        cup.setGold(500);
        cup.setGrade(3);
        cup.setCount(2);
        cup.setNextCount(5);
        cup.setSkill(10);
        return cup;
    }
    static lm::MenuItem* ShareOf(lm::Node* row) {
        for (lm::Node* c : row->getChildren())
            if (auto* menu = dynamic_cast<lm::Menu*>(c)) return dynamic_cast<lm::MenuItem*>(menu->getChildren()[0]);
        return nullptr;
    }
};

// The rankings' rows and the table's cup list differ only in the width and the picture's place;
// each share button carries the tag its list gives and shares the row's own cup.
TEST_F(CupRowTest, EachListsLayoutPlacesThePictureNameAndShareButtonItsWay) {
    struct Case {
        CupRow::Layout layout;
        int shareTag;
        float rowWidth, iconLeft, nameX;
    };
    // The picture's fallback box is 50 wide: centred at 80 it starts at 55, its name at 130;
    // at the table it starts at 20 and the name is 10 past its right edge.
    const std::vector<Case> cases = {
        {CupRow::kRankings, 251, 730, 55, 130},
        {CupRow::kTableList, 211, 703, 20, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowWidth);
        int shared = 0;
        lm::Node* row = CupRow::create(
            Cup(), c.shareTag, [&shared] { ++shared; }, c.layout);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getContentSize().width, c.rowWidth);
        EXPECT_FLOAT_EQ(row->getContentSize().height, CupRow::kHeight);
        const lm::Rect icon = TestKit::worldBox(row->getChildByTag(CupRow::kTagIcon));
        EXPECT_FLOAT_EQ(icon.getMinX(), c.iconLeft);
        EXPECT_FLOAT_EQ(icon.getMidY(), CupRow::kHeight / 2);
        EXPECT_FLOAT_EQ(TestKit::worldBox(row->getChildByTag(CupRow::kTagName)).getMinX(), c.nameX);
        EXPECT_FLOAT_EQ(TestKit::worldBox(row->getChildByTag(CupRow::kTagDescription)).getMinX(), c.nameX);
        lm::MenuItem* share = ShareOf(row);
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->getTag(), c.shareTag);
        EXPECT_FLOAT_EQ(TestKit::worldBox(share).getMaxX(), c.rowWidth + 10);
        // Stars and progress stand alike in both.
        EXPECT_NE(row->getChildByTag(CupRow::kTagFullStar0 + 2), nullptr);
        EXPECT_EQ(row->getChildByTag(CupRow::kTagFullStar0 + 3), nullptr);
        EXPECT_EQ(TestKit::textOf(row->getChildByTag(CupRow::kTagProgress)), "2/5");
        share->activate();
        EXPECT_EQ(shared, 1);
    }
}

}  // namespace
