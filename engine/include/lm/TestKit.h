#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "lm/Geometry.h"

namespace lm {

class Node;

// Drives the engine headless: find nodes, read what they show, touch, press
// back, let time pass. A null root means the running scene.
class TestKit {
public:
    // Follows child tags from root; null when a step is missing.
    static Node* findByTagPath(Node* root, std::initializer_list<int> tags);
    static Node* findByTagPath(Node* root, const std::vector<int>& tags);
    // Depth-first, root included.
    static Node* findByName(Node* root, const std::string& name);
    static Node* findByTag(Node* root, int tag);
    static std::string textOf(const Node* node);
    static std::string frameNameOf(const Node* node);
    // Visible all the way up and on stage.
    static bool isShown(const Node* node);
    // The node's position in world space.
    static Vec2 worldPosition(const Node* node);
    // The node's bounding box in world space.
    static Rect worldBox(const Node* node);
    // Taps the centre of the node's world box.
    static bool tapNode(const Node* node);

    static bool tap(const Vec2& p, int id = 0);
    static bool touchBegan(const Vec2& p, int id = 0);
    static void touchMoved(const Vec2& p, int id = 0);
    static void touchEnded(const Vec2& p, int id = 0);
    static void touchCancelled(const Vec2& p, int id = 0);
    static bool pressBack();
    // Runs frames of at most 1/60 s until `seconds` have passed.
    static void advance(double seconds);
    // One frame of 1/60 s.
    static void frame();
    // Indented tree: describe(), tag, position, text, frame.
    static std::string dump(const Node* root = nullptr);
};

}  // namespace lm
