#pragma once

#include <functional>

#include "lm/Geometry.h"

namespace lm {
class Node;
class Object;
class TableSource;
class TableView;
class TableWatcher;
class Touch;
}  // namespace lm

// What the lobby's table dialogs share: the body with its close cross and title, the tabs on
// the body, which act only on a touch begun on them, and the one table view between two shades.
class DialogPages {
public:
    using Press = std::function<void(lm::Object*)>;
    // The 800 x 440 body (bodyTag) centred on the layer of the visible size, the close cross
    // (closeTag, z closeZ) at its top right calling onClose, and the title picture (titleTag) on
    // the body; returns the body. Without the pictures: boxes of the design size.
    static lm::Node* addShell(lm::Node* layer, const lm::Size& visible, int bodyTag, int closeTag, int closeZ,
                              const char* title, int titleTag, Press onClose);
    // The tag of the last child of the body, tagged lo to hi, under the touch; else the previous.
    static int touchedTag(const lm::Node* body, const lm::Touch& touch, int lo, int hi, int previous);
    // The index of the tab (of tabs[0..n)) under the touch's end when it is the touched one, else -1.
    static int endedTab(const lm::Node* body, const lm::Touch& touch, const int* tabs, int n, int touchedTag);
    // The body's table view (tag), made between the shades (the upper one at upperY: lower on a
    // body with tabs) the first time, as wide as tableWidth, or as the shade when 0; reloaded
    // either way.
    static lm::TableView* reloadTable(lm::Node* body, lm::TableSource* source, lm::TableWatcher* watcher,
                                      float shadeWidth, float tableWidth, int tag, int z, float upperY = 308);
};
