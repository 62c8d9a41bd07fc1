#pragma once

#include "lm/Geometry.h"

namespace lm {

class TableView;
class TableCell;

// Supplies a TableView's cells. Not owned by the table.
class TableSource {
public:
    virtual ~TableSource() = default;
    // Size of the cell at idx; by default the same for all (cellSizeForTable).
    virtual Size tableCellSizeForIndex(TableView* table, int idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size{};
    }
    // A cell for idx: table->dequeueCell() when it gives one, else a new cell.
    virtual TableCell* tableCellAtIndex(TableView* table, int idx) = 0;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace lm
