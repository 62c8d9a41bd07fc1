#pragma once

#include "lm/Node.h"

namespace lm {

// One row (or column) of a TableView; reused for other indices once it scrolls
// out of sight. Its slot in the table is set by the table, not by its size.
class TableCell : public Node {
public:
    static TableCell* create();

    int getIdx() const { return m_idx; }
    void setIdx(int idx) { m_idx = idx; }
    // Detaches the cell from any index (the table does this when it recycles it).
    void reset() { m_idx = -1; }

    const char* typeName() const override { return "TableCell"; }

protected:
    TableCell() = default;

private:
    int m_idx = -1;
};

}  // namespace lm
