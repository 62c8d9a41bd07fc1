#pragma once

#include <functional>
#include <string>

#include "lm/Geometry.h"

namespace lm {
class Node;
class Touch;
}  // namespace lm
class DravoGameLayer;
class GameDJData;
struct TableRequest;

// What the three prop pop-ups share: the title bar with the owned counts, the
// price line, the cost rule before a use goes out and the failure toast.
class GameDJParts {
public:
    static constexpr int kPropCharge = 11;  // the table's charge type of the props

    static std::string text(const char* key);
    // "game_dj_bt.png" 3 in from the top-left corner of a panel of that height,
    // with the see-through, divination and change-card icons and counts.
    static void addTitleBar(lm::Node* panel, float height, int z, const GameDJData* data);
    // "1", the gem icon, "= price", the prop icon, from x on the line y.
    static void addPriceLine(lm::Node* panel, float x, float gemX, float y, int price, const char* propIcon, int z);
    // The units needed: a text key, the number, a text key, around x on line y.
    static void addUnitsLine(lm::Node* panel, float x, float y, float size, const char* before, int units,
                             const char* after, int z);
    // The cost rule: true when the use may be sent; else the charge type is set
    // and the gem-shortage dialog shows (nothing is deducted here).
    static bool passCostRule(DravoGameLayer* layer, const GameDJData* data, int id);
    // Sends a use request through the table logic.
    static void send(const TableRequest& request);
    static std::string sessionKey();
    static void failToast(DravoGameLayer* layer);
    // A swallowing one-by-one listener that takes every touch it begins.
    static void listenTouches(lm::Node* popup, std::function<void(const lm::Touch&)> began,
                              std::function<void(const lm::Touch&)> ended);
    // Forgets the tag on the table's stack and removes the pop-up with clean-up.
    static void close(lm::Node* popup, DravoGameLayer* layer, int tag);
    // The touch's point in the coordinates of the node's parent.
    static lm::Vec2 inParent(const lm::Node* node, const lm::Touch& touch);
};
