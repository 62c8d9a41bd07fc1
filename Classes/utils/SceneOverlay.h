#pragma once

#include <functional>

#include "lm/Geometry.h"

namespace lm {
class ColorLayer;
class Node;
class Scene;
class Touch;
class TouchListener;
}  // namespace lm

// Puts the shared widgets on the running scene: z-order 1000 under their fixed tag,
// replacing a widget of the same tag that is shown.
class SceneOverlay {
public:
    static constexpr int kZOrder = 1000;

    // The running scene, or the scene about to run when none runs yet.
    static lm::Scene* scene();
    // Removes the widget of that tag; false when there was none.
    static bool remove(int tag);
    static lm::Node* find(int tag);
    // Replaces a widget of the same tag; false (node untouched) when no scene runs.
    static bool show(lm::Node* node, int tag);
    // A full-screen black layer at alpha 154 that takes every touch behind it.
    static lm::ColorLayer* dimmer();
    // Makes the node claim and swallow every touch that reaches it; a touch that ends goes to
    // onEnded when one is given.
    static lm::TouchListener* swallowTouches(lm::Node* node, std::function<void(const lm::Touch&)> onEnded = nullptr);
    // The same for the touches onBegan claims, which move through onMoved when one is given.
    static lm::TouchListener* swallowTouches(lm::Node* node, std::function<bool(const lm::Touch&)> onBegan,
                                             std::function<void(const lm::Touch&)> onEnded,
                                             std::function<void(const lm::Touch&)> onMoved = nullptr);
    // The same black as the dimmer under a dialog layer (z -1); returns the display size it covers.
    static lm::Size dimBehind(lm::Node* layer);
};
