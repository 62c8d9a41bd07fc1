/*
 * Provides the common frame, closing and list handling for pop-ups built on it. A derived class
 * calls initPanel first, since the lists are children of the panel made there. The close button
 * and a release outside the panel both end in close, which informs whoever opened the pop-up
 * before removing it.
 */
#include "features/match/MatchPopup.h"

#include "features/match/MatchRoomLayer.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

bool MatchPopup::initPanel(const std::string& name, const lm::Size& size, const std::string& bgFrame,
                           const lm::Rect& insets, int closeZ) {
    if (!lm::Layer::init()) return false;
    setName(name);
    const lm::Size visible = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this, [this](const lm::Touch& t) { onTouchEnded(t); });
    m_panel = lm::Node::create();
    m_panel->setContentSize(size);
    m_panel->setPosition((visible.width - size.width) / 2, (visible.height - size.height) / 2);
    addChild(m_panel, 0, kTagPanel);
    MyGuiUtils::add9ImageWithFrameName(m_panel, bgFrame, lm::Rect(0, 0, size.width, size.height), insets,
                                       lm::Vec2(0, 0), 1, -1);
    // The background lies at z 1 and lists at z 4, so closeZ decides whether the button is drawn
    // above a list.
    MyGuiUtils::addMenu(
        m_panel, lm::Vec2(size.width - 8, size.height - 6),
        MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(50, 50)),
        lm::Sprite::createWithFrameName("dialog_close_2.png"), [this](lm::Object*) { close(); }, kTagClose,
        lm::Vec2(1, 1), closeZ);
    return true;
}

void MatchPopup::onTouchEnded(const lm::Touch& touch) {
    // A release inside the panel is ignored, and so is one that comes before the panel exists.
    if (!m_panel || m_panel->hitTest(touch.getLocation())) return;
    close();
}

void MatchPopup::close() {
    if (m_closeAction) {
        // Runs a copy, so the function stays alive even if the action replaces m_closeAction while
        // it runs.
        std::function<void()> action = m_closeAction;
        action();
    } else if (m_parentLayer) {
        m_parentLayer->popRoomLayerStack(m_roomTag);
    }
    removeFromParentAndCleanup(true);
}

lm::TableView* MatchPopup::addList(lm::TableSource* source, lm::TableWatcher* watcher, const lm::Size& size,
                                   const lm::Vec2& pos, int tag) {
    // A second call with the same tag returns the first list as it is: the new source, size and
    // position are ignored and nothing is reloaded.
    if (lm::TableView* existing = getList(tag)) return existing;
    lm::TableView* table = lm::TableView::create(source, size);
    table->setDelegate(watcher);
    table->setDirection(lm::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(lm::TableView::FillOrder::TopDown);
    table->setAnchorPoint(lm::Vec2(0, 0));
    table->setPosition(pos);
    m_panel->addChild(table, 4, tag);
    // Comes after the delegate, direction and fill order, so the first fill already follows them.
    table->reloadData();
    return table;
}

lm::TableView* MatchPopup::getList(int tag) const {
    // Gives null before the panel exists, for an unknown tag, and for a child that is not a list.
    return m_panel ? dynamic_cast<lm::TableView*>(m_panel->getChildByTag(tag)) : nullptr;
}

lm::TableCell* MatchPopup::fillCell(lm::TableView* table, int idx, const lm::Size& size, lm::Node* row) {
    lm::TableCell* cell = table->dequeueCell();
    if (!cell) cell = lm::TableCell::create();
    // A reused cell still holds the row of its earlier index, so it is emptied first; without a
    // new row it stays blank.
    cell->removeAllChildren();
    cell->setContentSize(size);
    if (row) cell->addChild(row, 0, 1);
    cell->setTag(idx);
    return cell;
}
