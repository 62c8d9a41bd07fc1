#pragma once

#include <functional>
#include <string>

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Node;
class TableCell;
class TableSource;
class TableView;
class TableWatcher;
class Touch;
}  // namespace lm
class MatchRoomLayer;

// The frame the tournament pop-ups share: the black under them, a centred panel (tag 100)
// with its nine-slice background and close button (tag 200), touches swallowed, and a release
// outside the panel closing it. Closing pops the pop-up's tag off the room's stack (or runs the
// opener's close action) and removes the pop-up.
class MatchPopup : public lm::Layer {
public:
    static constexpr int kTagPanel = 100;
    static constexpr int kTagClose = 200;

    MatchRoomLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(MatchRoomLayer* layer) { m_parentLayer = layer; }
    // Run by close instead of the room's stack (the table's list of pop-ups).
    void setCloseAction(std::function<void()> action) { m_closeAction = std::move(action); }
    void close();
    lm::Node* getPanel() const { return m_panel; }

protected:
    explicit MatchPopup(int roomTag) : m_roomTag(roomTag) {}
    // The panel of that size and background; false when the layer cannot start.
    bool initPanel(const std::string& name, const lm::Size& size, const std::string& bgFrame, const lm::Rect& insets,
                   int closeZ);

    // The panel's vertical list, filled from the top, anchored bottom-left (made once per tag).
    lm::TableView* addList(lm::TableSource* source, lm::TableWatcher* watcher, const lm::Size& size,
                           const lm::Vec2& pos, int tag);
    lm::TableView* getList(int tag) const;
    // A reused or new cell of that size holding the row (tag 1) when there is one, tagged idx.
    static lm::TableCell* fillCell(lm::TableView* table, int idx, const lm::Size& size, lm::Node* row);

private:
    void onTouchEnded(const lm::Touch& touch);

    int m_roomTag;
    MatchRoomLayer* m_parentLayer = nullptr;
    std::function<void()> m_closeAction;
    lm::Node* m_panel = nullptr;
};
