#pragma once

// What the visits read off the screen and how they touch it, as a person would.
#include <string>

class LobbyLayer;
class WrcGameLayer;
namespace lm {
class Node;
}  // namespace lm

class Screen {
public:
    // The lobby hub on the running scene, null while it does not show.
    static LobbyLayer* lobby();
    // Taps the node when it shows; false when it does not (or the tap found nothing).
    static bool tapShown(lm::Node* item);
    // What a label of the hall's desk shows (its gold or gems, by tag), empty without one.
    static std::string hallDesk(WrcGameLayer* layer, int tag);
};
