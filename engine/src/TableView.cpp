/*
 * A scrolling list that keeps cells only for the rows in view and reuses the rest. computeLayout
 * asks the data source for sizes and turns them into running offsets, from which cell positions,
 * hit tests and the visible range are all worked out. On a scroll updateCells moves cells that
 * left the view from m_used to m_free through recycle and fetches missing ones through placeCell;
 * a data source can get old cells back with dequeueCell. After the data changes, reloadData has to
 * run before the offsets match it again.
 */
#include "lm/TableView.h"

#include <algorithm>
#include <cmath>

#include "lm/Touch.h"

namespace lm {

TableView* TableView::create(TableSource* dataSource, const Size& viewSize) {
    auto* t = new TableView();
    if (!t->initTable(dataSource, viewSize)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TableView::initTable(TableSource* dataSource, const Size& viewSize) {
    if (!initScrollView(viewSize, nullptr)) return false;
    m_dataSource = dataSource;
    setDirection(Direction::Vertical);
    return true;
}

TableView::~TableView() {
    // Each cell in m_used or m_free carries one reference of the table, apart from the one its
    // parent holds.
    for (auto& kv : m_used) kv.second->release();
    for (TableCell* c : m_free) c->release();
}

void TableView::setDelegate(TableWatcher* d) {
    m_tableDelegate = d;
    ScrollView::setDelegate(d);
}

void TableView::setVerticalFillOrder(FillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    for (auto& kv : m_used) kv.second->setPosition(offsetFromIndex(kv.first));
}

void TableView::computeLayout() {
    m_count = m_dataSource ? std::max(0, m_dataSource->numberOfCellsInTableView(this)) : 0;
    // There is one offset more than cells: sizes 40, 60 and 50 give 0, 40, 100, 150. Cell i spans
    // offsets i to i + 1, and the last entry is the total length.
    m_offsets.assign(size_t(m_count) + 1, 0.f);
    m_sizes.assign(size_t(m_count), Size{});
    for (int i = 0; i < m_count; ++i) {
        Size s = m_dataSource->tableCellSizeForIndex(this, i);
        // Infinity is dropped as well, since one such size would spoil every later offset.
        if (!(s.width >= 0) || !std::isfinite(s.width)) s.width = 0;  // NaN and negatives count as 0
        if (!(s.height >= 0) || !std::isfinite(s.height)) s.height = 0;
        m_sizes[size_t(i)] = s;
        m_offsets[size_t(i) + 1] = m_offsets[size_t(i)] + (vertical() ? s.height : s.width);
    }
    const float total = m_offsets.back();
    const Size& view = getViewSize();
    setContainerSize(vertical() ? Size{view.width, total} : Size{total, view.height});
}

Vec2 TableView::offsetFromIndex(int idx) const {
    if (idx < 0 || idx >= m_count) return Vec2{};
    const size_t i = size_t(idx);
    if (!vertical()) return Vec2{m_offsets[i], 0};
    if (m_fillOrder == FillOrder::BottomUp) return Vec2{0, m_offsets[i]};
    // Top-down, the first cell has the highest y. With heights 40, 60 and 50, cell 0 sits at 150 -
    // 40 = 110 and cell 2 at 0.
    return Vec2{0, getContainerSize().height - m_offsets[i + 1]};
}

int TableView::slotAt(float along) const {
    // Finds the first offset beyond the point and steps back one. With offsets 0, 40, 100, 150 a
    // point at 40 gives cell 1, so a shared edge belongs to the later cell; a point before 0 gives
    // -1.
    const auto it = std::upper_bound(m_offsets.begin(), m_offsets.end(), along);
    return int(it - m_offsets.begin()) - 1;
}

int TableView::indexFromOffset(const Vec2& p) const {
    float along = p.x;
    if (vertical()) along = m_fillOrder == FillOrder::TopDown ? getContainerSize().height - p.y : p.y;
    if (m_count == 0 || along < 0 || along >= m_offsets.back()) return -1;
    const int idx = slotAt(along);
    return idx >= 0 && idx < m_count ? idx : -1;
}

TableCell* TableView::cellAtIndex(int idx) const {
    auto it = m_used.find(idx);
    return it == m_used.end() ? nullptr : it->second;
}

std::vector<int> TableView::usedIndices() const {
    std::vector<int> out;
    for (const auto& kv : m_used) out.push_back(kv.first);
    return out;
}

TableCell* TableView::dequeueCell() {
    if (m_free.empty()) return nullptr;
    TableCell* c = m_free.front();
    m_free.pop_front();
    c->autorelease();  // hands our reference to the caller
    return c;
}

void TableView::recycle(std::map<int, TableCell*>::iterator it) {
    TableCell* cell = it->second;
    // The entry goes before the delegate is told, so cellAtIndex no longer finds the cell during
    // that call. The table's reference passes on to m_free.
    m_used.erase(it);
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    m_free.push_back(cell);
}

void TableView::placeCell(int idx) {
    TableCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (!cell) return;
    // Taken before the searches below, so that dropping the reference of a list cannot destroy the
    // cell.
    cell->retain();
    // A data source that hands back a cell still in use or queued: take it from there.
    for (auto it = m_used.begin(); it != m_used.end(); ++it)
        if (it->second == cell) {
            m_used.erase(it);
            cell->release();
            break;
        }
    for (auto it = m_free.begin(); it != m_free.end(); ++it)
        if (*it == cell) {
            m_free.erase(it);
            cell->release();
            break;
        }
    auto old = m_used.find(idx);
    // Another cell already at this index goes to the free list, otherwise its reference would be
    // lost when the entry is overwritten.
    if (old != m_used.end()) recycle(old);
    m_used[idx] = cell;
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2{0, 0});
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
}

void TableView::updateCells() {
    // The data source and delegate are called during the update and may scroll the table; the flag
    // keeps such a call from changing m_used under the loops.
    if (m_updating || !getContainer()) return;
    m_updating = true;
    if (!m_dataSource || m_count == 0) {
        while (!m_used.empty()) recycle(m_used.begin());
        m_updating = false;
        return;
    }
    // The view in container space, as distances from the start of the list.
    const Node* c = getContainer();
    const Vec2 off = getContentOffset();
    const Size& view = getViewSize();
    const float sx = c->getScaleX() != 0 ? c->getScaleX() : 1.f;
    const float sy = c->getScaleY() != 0 ? c->getScaleY() : 1.f;
    float from = 0, to = 0;
    if (vertical()) {
        // With a view height of 100, a content height of 150, offset -50 and scale 1, bottom is 50
        // and top 150. Top-down this gives from = 0 and to = 100.
        const float bottom = -off.y / sy, top = (view.height - off.y) / sy;
        if (m_fillOrder == FillOrder::TopDown) {
            const float h = getContainerSize().height;
            from = h - top;
            to = h - bottom;
        } else {
            from = bottom;
            to = top;
        }
    } else {
        from = -off.x / sx;
        to = (view.width - off.x) / sx;
    }
    // A list pulled past its start gives slot -1, which counts as cell 0.
    const int first = std::max(0, slotAt(from));
    int last = first;  // one past the last visible
    while (last < m_count && m_offsets[size_t(last)] < to) ++last;

    for (auto it = m_used.begin(); it != m_used.end();) {
        // recycle erases the entry, so the next position is taken first; erasing from a map leaves
        // the other iterators valid.
        auto next = std::next(it);
        if (it->first < first || it->first >= last) recycle(it);
        it = next;
    }
    // Cells that stayed in view are kept as they are, and only the gaps are filled.
    for (int i = first; i < last; ++i)
        if (!m_used.count(i)) placeCell(i);
    m_updating = false;
}

void TableView::reloadData() {
    while (!m_used.empty()) recycle(m_used.begin());
    // Comes after the recycling and before the offset, because the start position depends on the
    // new container size.
    computeLayout();
    const Vec2 start = vertical()
                           ? Vec2{0, m_fillOrder == FillOrder::TopDown ? minContainerOffset().y : clampOffset(Vec2{}).y}
                           : Vec2{0, 0};
    setContentOffset(start, false);
    // Called directly, so the cells are built even if the offset did not change.
    updateCells();
}

void TableView::updateCellAtIndex(int idx) {
    if (idx < 0 || idx >= m_count) return;
    auto it = m_used.find(idx);
    if (it == m_used.end()) return;  // out of sight: built when it scrolls in
    recycle(it);
    placeCell(idx);
}

void TableView::onScrolled() { updateCells(); }

void TableView::onTouchEnded(const Touch& touch) {
    // Read before the base class handles the end of the touch, which may clear the tracking state.
    const bool tap = isTracking() && !isTouchMoved();
    ScrollView::onTouchEnded(touch);
    if (!tap || !m_tableDelegate || !getViewRect().containsPoint(touch.getLocation())) return;
    TableCell* cell = cellAtIndex(indexFromOffset(getContainer()->toLocal(touch.getLocation())));
    if (!cell) return;
    // The delegate may remove the table or reload it; these references keep both objects alive
    // until the call returns.
    retain();
    cell->retain();
    m_tableDelegate->tableCellTouched(this, cell);
    cell->release();
    release();
}

}  // namespace lm
