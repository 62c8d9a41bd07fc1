#pragma once

#include "lm/Node.h"

namespace lm {

// One row (or column) of a TableView; reused for other indices once it scrolls
// out of sight. Its slot in the table is set by the table, not by its size.
class TableCell : public Node {
public:
    static TableCell* create();

    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    // Detaches the cell from any index (the table does this when it recycles it).
    void reset() { idx_ = -1; }

    const char* typeName() const override { return "TableCell"; }

protected:
    TableCell() = default;

private:
    int idx_ = -1;
};

}  // namespace lm
