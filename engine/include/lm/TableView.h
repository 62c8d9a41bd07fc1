#pragma once

// A ScrollView whose container holds cells from a data source, only those in
// sight; cells that leave the view are kept for reuse (dequeueCell). Vertical
// tables fill from the top by default (index 0 at the top).
#include <deque>
#include <map>
#include <vector>

#include "lm/ScrollView.h"
#include "lm/TableCell.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

namespace lm {

class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    // Vertical, top-down. Call reloadData() once the data source is ready.
    static TableView* create(TableSource* dataSource, const Size& viewSize);

    void setDataSource(TableSource* ds) { m_dataSource = ds; }
    TableSource* getDataSource() const { return m_dataSource; }
    // Also the scroll delegate.
    void setDelegate(TableWatcher* d);
    TableWatcher* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(FillOrder order);
    FillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Asks the data source again for the count and sizes, recycles every cell,
    // scrolls back to the start of the list (index 0 in sight) and refills.
    void reloadData();
    // A recycled cell for the data source to reuse, or null. The caller owns it
    // from now on (autoreleased).
    TableCell* dequeueCell();
    // The cell showing idx, or null when idx is out of sight or out of range.
    TableCell* cellAtIndex(int idx) const;
    // Asks the data source again for the cell at idx (when in sight).
    void updateCellAtIndex(int idx);

    int getNumberOfCells() const { return m_count; }
    // Bottom-left corner of idx's slot in the container (0,0 when out of range).
    Vec2 offsetFromIndex(int idx) const;
    // Index of the slot under a container point, or -1.
    int indexFromOffset(const Vec2& containerPoint) const;
    // Indices of the cells in use, ascending.
    std::vector<int> usedIndices() const;
    size_t freeCellCount() const { return m_free.size(); }

    const char* typeName() const override { return "TableView"; }

protected:
    TableView() = default;
    ~TableView() override;
    bool initTable(TableSource* dataSource, const Size& viewSize);

    void onScrolled() override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool vertical() const { return getDirection() != Direction::Horizontal; }
    void computeLayout();
    void updateCells();
    void recycle(std::map<int, TableCell*>::iterator it);
    void placeCell(int idx);
    // Slot index along the axis for a distance from the start (top or left).
    int slotAt(float along) const;

    TableSource* m_dataSource = nullptr;
    TableWatcher* m_tableDelegate = nullptr;
    FillOrder m_fillOrder = FillOrder::TopDown;
    int m_count = 0;
    std::vector<float> m_offsets{0.f};  // start of each slot along the axis; m_count+1 entries
    std::vector<Size> m_sizes;
    std::map<int, TableCell*> m_used;  // retained
    std::deque<TableCell*> m_free;     // retained
    bool m_updating = false;
};

}  // namespace lm
