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
    dataSource_ = dataSource;
    setDirection(Direction::Vertical);
    return true;
}

TableView::~TableView() {
    for (auto& kv : used_) kv.second->release();
    for (TableCell* c : free_) c->release();
}

void TableView::setDelegate(TableWatcher* d) {
    tableDelegate_ = d;
    ScrollView::setDelegate(d);
}

void TableView::setVerticalFillOrder(FillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    for (auto& kv : used_) kv.second->setPosition(offsetFromIndex(kv.first));
}

void TableView::computeLayout() {
    count_ = dataSource_ ? std::max(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    offsets_.assign(size_t(count_) + 1, 0.f);
    sizes_.assign(size_t(count_), Size{});
    for (int i = 0; i < count_; ++i) {
        Size s = dataSource_->tableCellSizeForIndex(this, i);
        if (!(s.width >= 0) || !std::isfinite(s.width)) s.width = 0;  // NaN and negatives count as 0
        if (!(s.height >= 0) || !std::isfinite(s.height)) s.height = 0;
        sizes_[size_t(i)] = s;
        offsets_[size_t(i) + 1] = offsets_[size_t(i)] + (vertical() ? s.height : s.width);
    }
    const float total = offsets_.back();
    const Size& view = getViewSize();
    setContainerSize(vertical() ? Size{view.width, total} : Size{total, view.height});
}

Vec2 TableView::offsetFromIndex(int idx) const {
    if (idx < 0 || idx >= count_) return Vec2{};
    const size_t i = size_t(idx);
    if (!vertical()) return Vec2{offsets_[i], 0};
    if (fillOrder_ == FillOrder::BottomUp) return Vec2{0, offsets_[i]};
    return Vec2{0, getContainerSize().height - offsets_[i + 1]};
}

int TableView::slotAt(float along) const {
    const auto it = std::upper_bound(offsets_.begin(), offsets_.end(), along);
    return int(it - offsets_.begin()) - 1;
}

int TableView::indexFromOffset(const Vec2& p) const {
    float along = p.x;
    if (vertical()) along = fillOrder_ == FillOrder::TopDown ? getContainerSize().height - p.y : p.y;
    if (count_ == 0 || along < 0 || along >= offsets_.back()) return -1;
    const int idx = slotAt(along);
    return idx >= 0 && idx < count_ ? idx : -1;
}

TableCell* TableView::cellAtIndex(int idx) const {
    auto it = used_.find(idx);
    return it == used_.end() ? nullptr : it->second;
}

std::vector<int> TableView::usedIndices() const {
    std::vector<int> out;
    for (const auto& kv : used_) out.push_back(kv.first);
    return out;
}

TableCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    TableCell* c = free_.front();
    free_.pop_front();
    c->autorelease();  // hands our reference to the caller
    return c;
}

void TableView::recycle(std::map<int, TableCell*>::iterator it) {
    TableCell* cell = it->second;
    used_.erase(it);
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    free_.push_back(cell);
}

void TableView::placeCell(int idx) {
    TableCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell) return;
    cell->retain();
    // A data source that hands back a cell still in use or queued: take it from there.
    for (auto it = used_.begin(); it != used_.end(); ++it)
        if (it->second == cell) {
            used_.erase(it);
            cell->release();
            break;
        }
    for (auto it = free_.begin(); it != free_.end(); ++it)
        if (*it == cell) {
            free_.erase(it);
            cell->release();
            break;
        }
    auto old = used_.find(idx);
    if (old != used_.end()) recycle(old);
    used_[idx] = cell;
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2{0, 0});
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
}

void TableView::updateCells() {
    if (updating_ || !getContainer()) return;
    updating_ = true;
    if (!dataSource_ || count_ == 0) {
        while (!used_.empty()) recycle(used_.begin());
        updating_ = false;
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
        const float bottom = -off.y / sy, top = (view.height - off.y) / sy;
        if (fillOrder_ == FillOrder::TopDown) {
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
    const int first = std::max(0, slotAt(from));
    int last = first;  // one past the last visible
    while (last < count_ && offsets_[size_t(last)] < to) ++last;

    for (auto it = used_.begin(); it != used_.end();) {
        auto next = std::next(it);
        if (it->first < first || it->first >= last) recycle(it);
        it = next;
    }
    for (int i = first; i < last; ++i)
        if (!used_.count(i)) placeCell(i);
    updating_ = false;
}

void TableView::reloadData() {
    while (!used_.empty()) recycle(used_.begin());
    computeLayout();
    const Vec2 start = vertical()
                           ? Vec2{0, fillOrder_ == FillOrder::TopDown ? minContainerOffset().y : clampOffset(Vec2{}).y}
                           : Vec2{0, 0};
    setContentOffset(start, false);
    updateCells();
}

void TableView::updateCellAtIndex(int idx) {
    if (idx < 0 || idx >= count_) return;
    auto it = used_.find(idx);
    if (it == used_.end()) return;  // out of sight: built when it scrolls in
    recycle(it);
    placeCell(idx);
}

void TableView::onScrolled() { updateCells(); }

void TableView::onTouchEnded(const Touch& touch) {
    const bool tap = isTracking() && !isTouchMoved();
    ScrollView::onTouchEnded(touch);
    if (!tap || !tableDelegate_ || !getViewRect().containsPoint(touch.getLocation())) return;
    TableCell* cell = cellAtIndex(indexFromOffset(getContainer()->toLocal(touch.getLocation())));
    if (!cell) return;
    retain();
    cell->retain();
    tableDelegate_->tableCellTouched(this, cell);
    cell->release();
    release();
}

}  // namespace lm
