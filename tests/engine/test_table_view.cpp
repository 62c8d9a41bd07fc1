// Table views: fill order, cell reuse when scrolling, reload after a data change,
// taps on cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "lm/Label.h"
#include "lm/TableView.h"
#include "lm/TestKit.h"

using namespace lm;

namespace {

// Rows of 300 x 50, each holding a label with its index.
struct Rows : TableSource, TableWatcher {
    int count = 10;
    int created = 0;
    int reused = 0;
    // Indices in the order the table asked for them, which shows whether a reload builds more rows
    // than it needs.
    std::vector<int> asked;
    std::vector<int> touched;
    int recycled = 0;

    Size cellSizeForTable(TableView*) override { return Size{300, 50}; }
    int numberOfCellsInTableView(TableView*) override { return count; }
    // Asks the table for a recycled cell first and creates one only if there is none. The two
    // counters tell the cases apart, so tests can prove that scrolling creates no new cells.
    TableCell* tableCellAtIndex(TableView* table, int idx) override {
        TableCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
            // A recycled cell still holds the label of its former row. Without this it would carry
            // two labels, and rowText, which reads the first child, would return the old text.
            cell->removeAllChildren();
        } else {
            cell = TableCell::create();
            ++created;
        }
        cell->addChild(Label::create("row " + std::to_string(idx), "Arial", 20));
        asked.push_back(idx);
        return cell;
    }
    void tableCellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableCellWillRecycle(TableView*, TableCell*) override { ++recycled; }
};

// Gives an empty string for a row that has no cell at present as well as for a cell without
// children, so a failed comparison can mean either.
std::string rowText(TableView* t, int idx) {
    TableCell* c = t->cellAtIndex(idx);
    return c && c->getChildrenCount() ? TestKit::textOf(c->getChildren()[0]) : std::string();
}

class TableViewTest : public EngineTest {
protected:
    // The base class must be set up first, because runScene needs the stage. The reload comes
    // last: a table builds no cells until it is asked to.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        // 300 x 120 at (100, 100): two and a half rows in sight.
        table = TableView::create(&rows, Size{300, 120});
        table->setDelegate(&rows);
        table->setPosition(Vec2{100, 100});
        table->setBounceable(false);
        scene->addChild(table);
        table->reloadData();
    }

    Scene* scene = nullptr;
    TableView* table = nullptr;
    // The table reaches this object as its source and as its delegate, so it must live as long as
    // the table is in use.
    Rows rows;
};

}  // namespace

// Ten rows of 50 make a container 500 high. The view shows 120 of it, so the offset for the top of
// the list is 120 - 500 = -380. Row 2 is only half in sight and still needs a cell.
TEST_F(TableViewTest, FillsFromTheTop) {
    EXPECT_EQ(table->getContainerSize(), Size(300, 500));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -380));
    EXPECT_EQ(table->usedIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rows.created, 3);
    EXPECT_EQ(rowText(table, 0), "row 0");
    // Row 0 is the top row of the view (world y 170..220).
    EXPECT_EQ(TestKit::worldPosition(table->cellAtIndex(0)), Vec2(100, 170));
    // Row 1 has its slot at y = 400 in the container, so its world position is 100 + 400 - 380 =
    // 120.
    EXPECT_EQ(TestKit::worldPosition(table->cellAtIndex(1)), Vec2(100, 120));
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
    EXPECT_EQ(table->cellAtIndex(-1), nullptr);
}

// Slots are measured from the bottom of the container. TopDown puts row 0 at 500 - 50 = 450 and
// row 9 at 0; BottomUp swaps them. The slots follow the order at once, while the cells are laid
// out again by reloadData.
TEST_F(TableViewTest, FillOrderTable) {
    struct Case {
        TableView::FillOrder order;
        int idx;
        Vec2 slot;
    };
    const std::vector<Case> cases = {{TableView::FillOrder::TopDown, 0, {0, 450}},
                                     {TableView::FillOrder::TopDown, 9, {0, 0}},
                                     {TableView::FillOrder::BottomUp, 0, {0, 0}},
                                     {TableView::FillOrder::BottomUp, 9, {0, 450}}};
    for (const Case& c : cases) {
        table->setVerticalFillOrder(c.order);
        EXPECT_EQ(table->offsetFromIndex(c.idx), c.slot);
    }
    table->setVerticalFillOrder(TableView::FillOrder::BottomUp);
    table->reloadData();
    EXPECT_EQ(table->usedIndices(), (std::vector<int>{0, 1, 2}));  // the start of the list, at the bottom
    EXPECT_EQ(TestKit::worldPosition(table->cellAtIndex(0)), Vec2(100, 100));
}

TEST_F(TableViewTest, ScrollingReusesCells) {
    // At -280 the view covers y 280 to 400 of the container. Row 2 lies at 350 to 400 and row 4 at
    // 250 to 300, so rows 0 and 1 are recycled and their cells serve rows 3 and 4.
    table->setContentOffset(Vec2{0, -380 + 100});  // rows 2..4 in sight
    EXPECT_EQ(table->usedIndices(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(rows.created, 3);
    EXPECT_EQ(rows.reused, 2);
    EXPECT_EQ(rows.recycled, 2);
    EXPECT_EQ(rowText(table, 4), "row 4");
    table->setContentOffset(Vec2{0, 0});  // the end of the list
    EXPECT_EQ(table->usedIndices(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(rows.created, 3);  // never more cells than fit in the view
    EXPECT_EQ(rowText(table, 9), "row 9");
    EXPECT_EQ(TestKit::worldPosition(table->cellAtIndex(9)), Vec2(100, 100));
    // Scrolling by touch builds rows the same way.
    table->setContentOffset(Vec2{0, -380});
    // Dragging up by 100 moves the offset from -380 to -280, the same place as the first step of
    // this test.
    TestKit::touchBegan(Vec2{200, 150});
    TestKit::touchMoved(Vec2{200, 250});
    TestKit::touchEnded(Vec2{200, 250});
    EXPECT_EQ(table->usedIndices(), (std::vector<int>{2, 3, 4}));
}

// The list shrinks while the table is scrolled to rows that no longer exist. The reload has to
// recycle all three cells, go back to the start and ask for the two remaining rows only, which
// leaves one cell free.
TEST_F(TableViewTest, ReloadAfterDataChange) {
    table->setContentOffset(Vec2{0, -200});
    rows.count = 2;
    rows.asked.clear();
    table->reloadData();
    EXPECT_EQ(table->getNumberOfCells(), 2);
    EXPECT_EQ(table->getContainerSize(), Size(300, 100));
    EXPECT_EQ(table->usedIndices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(rows.asked, (std::vector<int>{0, 1}));
    EXPECT_EQ(rows.created, 3);  // recycled cells were reused
    EXPECT_EQ(table->freeCellCount(), 1u);
    // A short list still starts at the top of the view.
    EXPECT_EQ(TestKit::worldPosition(table->cellAtIndex(0)), Vec2(100, 170));

    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->usedIndices().empty());
    // The two cells in use join the one that was free already.
    EXPECT_EQ(table->freeCellCount(), 3u);
    rows.count = -4;  // a broken count is taken as empty
    table->reloadData();
    EXPECT_EQ(table->getNumberOfCells(), 0);
}

// Only a row in sight is rebuilt at once. Row 8 has no cell yet and 42 is past the end, so neither
// call may ask the source.
TEST_F(TableViewTest, UpdateCellAtIndexAsksAgain) {
    rows.asked.clear();
    table->updateCellAtIndex(1);
    EXPECT_EQ(rows.asked, std::vector<int>{1});
    EXPECT_EQ(rowText(table, 1), "row 1");
    table->updateCellAtIndex(8);  // out of sight: built when it scrolls in
    table->updateCellAtIndex(42);
    EXPECT_EQ(rows.asked, std::vector<int>{1});
}

TEST_F(TableViewTest, TapWithoutDragTouchesTheCell) {
    // Row 0 covers world y 170 to 220 and row 1 covers 120 to 170.
    TestKit::tap(Vec2{150, 195});  // row 0
    TestKit::tap(Vec2{150, 130});  // row 1
    EXPECT_EQ(rows.touched, (std::vector<int>{0, 1}));
    // A drag is no tap.
    TestKit::touchBegan(Vec2{150, 130});
    TestKit::touchMoved(Vec2{150, 160});
    TestKit::touchEnded(Vec2{150, 160});
    EXPECT_EQ(rows.touched.size(), 2u);
    // Outside the view: not even claimed.
    TestKit::tap(Vec2{150, 250});
    EXPECT_EQ(rows.touched.size(), 2u);
}

// The reload recycles the very cell whose touch is being reported, so the table must cope with its
// cells changing before the delegate returns.
TEST_F(TableViewTest, DelegateMayReloadInsideTheTap) {
    struct Reloader : Rows {
        TableView* table = nullptr;
        void tableCellTouched(TableView* t, TableCell* cell) override {
            // The index is recorded first, because after reloadData the cell may stand for another
            // row.
            Rows::tableCellTouched(t, cell);
            count = 1;
            t->reloadData();
        }
    } reloader;
    TableView* t = TableView::create(&reloader, Size{300, 120});
    t->setDelegate(&reloader);
    // Starts at x = 450, to the right of the fixture's table, which ends at 400, so the tap can
    // only reach this one.
    t->setPosition(Vec2{450, 100});
    scene->addChild(t, 1);
    t->reloadData();
    TestKit::tap(Vec2{500, 130});
    EXPECT_EQ(reloader.touched, std::vector<int>{1});
    EXPECT_EQ(t->usedIndices(), std::vector<int>{0});
    Stage::instance().advance(0);
}

// Without a reload the table has neither asked for the row count nor got any cells to hand back.
TEST_F(TableViewTest, DequeueIsEmptyAtFirst) {
    Rows other;
    TableView* t = TableView::create(&other, Size{300, 120});
    EXPECT_EQ(t->dequeueCell(), nullptr);
    EXPECT_EQ(t->getNumberOfCells(), 0);
}

// The width is now 10 * 300 = 3000 and the height is that of the view. Row 1 begins exactly at the
// view's right edge of 300 and does not count as in sight.
TEST_F(TableViewTest, HorizontalTableRunsLeftToRight) {
    table->setDirection(ScrollView::Direction::Horizontal);
    table->reloadData();
    EXPECT_EQ(table->getContainerSize(), Size(3000, 120));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(table->usedIndices(), std::vector<int>{0});
    EXPECT_EQ(table->offsetFromIndex(2), Vec2(600, 0));
    // The view now covers x 450 to 750, which cuts through row 1 (300 to 600) and row 2 (600 to
    // 900).
    table->setContentOffset(Vec2{-450, 0});
    EXPECT_EQ(table->usedIndices(), (std::vector<int>{1, 2}));
    EXPECT_EQ(table->indexFromOffset(Vec2{650, 10}), 2);
    // 3000 / 300 would be row 10, one past the last, so the answer is -1.
    EXPECT_EQ(table->indexFromOffset(Vec2{3000, 10}), -1);
}
