/*
 * Builds a cell and returns it autoreleased, or null when init fails.
 */
#include "lm/TableViewCell.h"

namespace lm {

TableViewCell* TableViewCell::create() {
    auto* c = new TableViewCell();
    if (!c->init()) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

} // namespace lm
