#pragma once

namespace lm {
class Node;
class TableSource;
class TableView;
class TableWatcher;
class Touch;
}  // namespace lm

// What the lobby's paged dialogs share: the tabs on their body, which act only on a touch begun
// on them, and the one table view of the pages between two shades.
class DialogPages {
public:
    // The tag of the last child of the body, tagged lo to hi, under the touch; else the previous.
    static int touchedTag(const lm::Node* body, const lm::Touch& touch, int lo, int hi, int previous);
    // The index of the tab (of tabs[0..n)) under the touch's end when it is the touched one, else -1.
    static int endedTab(const lm::Node* body, const lm::Touch& touch, const int* tabs, int n, int touchedTag);
    // The body's table view (tag), made between the shades the first time (as wide as tableWidth,
    // or as the shade when 0); reloaded either way.
    static lm::TableView* reloadTable(lm::Node* body, lm::TableSource* source, lm::TableWatcher* watcher,
                                      float shadeWidth, float tableWidth, int tag, int z);
};
