#pragma once
#include "lm/ScrollViewDelegate.h"

namespace lm {

class TableView;
class TableViewCell;

// Told about taps on cells (and, as a scroll-view delegate, about scrolling).
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A touch began and ended on this cell without dragging.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    // The cell goes out of sight and back to the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
};

} // namespace lm
