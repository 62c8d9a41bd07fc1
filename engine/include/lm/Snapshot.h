#pragma once

// A schematic picture of a node tree, written as a PNG of the 800 x 480 design
// space: colour layers as filled rectangles, pictures as framed rectangles
// named in small type (dashed when the picture is missing; an empty sprite
// without a name is a holder and shows only its children), texts at their
// size, colour and alignment, menu items marked by state (selected: an amber
// frame; disabled: a grey veil), clipping, progress and every node's scale,
// rotation, anchor and opacity. Invisible nodes and what they hold are left out.
// Main thread (it reads the scene graph).
#include <string>

#include "lm/Geometry.h"

namespace lm {

class Node;

class Snapshot {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;
    // Under everything.
    static constexpr Color3 kBackground{24, 28, 36};
    // A picture is filled with its colour at this share of its opacity.
    static constexpr double kPictureFill = 0.3;
    static constexpr Color3 kSelectedFrame{255, 196, 0};
    static constexpr Color3 kDisabledVeil{128, 128, 128};
    static constexpr double kDisabledVeilAlpha = 0.55;

    // Draws root and its visible subtree at their world places (a null root:
    // the running scene; none: the background alone) and writes the PNG. False
    // when the file cannot be written.
    static bool writePng(const Node* root, const std::string& path);
};

}  // namespace lm
