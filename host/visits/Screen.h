#pragma once

// What the visits read off the screen and how they touch it, as a person would.
#include <string>

class LobbyLayer;
class MatchRoomLayer;
class WrcGameLayer;
namespace lm {
class MenuItem;
class Node;
}  // namespace lm

class Screen {
public:
    // The lobby hub on the running scene, null while it does not show.
    static LobbyLayer* lobby();
    // The lobby hub once it has shown a moment (its entrance run): since is when it came, kept
    // by the caller (-1 while it does not show).
    static LobbyLayer* settledLobby(double& since, double elapsed);
    // The tournament room on the running scene, null while it does not show.
    static MatchRoomLayer* matchRoom();
    // The menu item of that tag under the node, depth first (its menu may carry the tag too).
    static lm::MenuItem* menuItem(lm::Node* root, int tag);
    // Taps the node when it shows; false when it does not (or the tap found nothing).
    static bool tapShown(lm::Node* item);
    // What a label of the hall's desk shows (its gold or gems, by tag), empty without one.
    static std::string hallDesk(WrcGameLayer* layer, int tag);
};
