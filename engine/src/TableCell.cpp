/*
 * Creates a cell and returns it autoreleased, or null when init fails.
 */
#include "lm/TableCell.h"

namespace lm {

TableCell* TableCell::create() {
    auto* c = new TableCell();
    if (!c->init()) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

}  // namespace lm
