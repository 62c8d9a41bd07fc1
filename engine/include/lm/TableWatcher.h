#pragma once

#include "lm/ScrollWatcher.h"

namespace lm {

class TableView;
class TableCell;

// Told about taps on cells (and, as a scroll-view delegate, about scrolling).
class TableWatcher : public ScrollWatcher {
public:
    // A touch began and ended on this cell without dragging.
    virtual void tableCellTouched(TableView* table, TableCell* cell) = 0;
    // The cell goes out of sight and back to the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableCell* cell) {
        (void)table;
        (void)cell;
    }
};

}  // namespace lm
