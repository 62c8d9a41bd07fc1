#pragma once

// What the visits read off the screen and how they touch it, as a person would.
#include <string>
#include <vector>

#include "lm/MenuItem.h"
#include "utils/ChatLine.h"

class LobbyLayer;
class MatchRoomLayer;
class WrcGameLayer;
namespace lm {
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
    // The lobby's way to a table, one frame at a time: once the carousel has come in, taps its
    // poker room (a side card comes to the front first, the front card enters). `since` and
    // `lastTap` are the caller's (start them at -1 and -10). True once the table scene comes.
    static bool enterPokerRoom(double elapsed, double& since, double& lastTap);
    // What a label of the hall's desk shows (its gold or gems, by tag), empty without one.
    static std::string hallDesk(WrcGameLayer* layer, int tag);
    // Every text a node and its children show, in order.
    static std::string textsOf(const lm::Node* node);
    // Logs the chat history's lines after `last` ("chat": user, name, kind, line); the history
    // drops its oldest, so they are those after the last one seen. `last` becomes the newest;
    // returns how many were new.
    template <typename Line>
    static size_t noteChatLines(const std::vector<Line*>& lines, const ChatLine*& last) {
        return noteChatLines(std::vector<const ChatLine*>(lines.begin(), lines.end()), last);
    }
    static size_t noteChatLines(const std::vector<const ChatLine*>& lines, const ChatLine*& last);
};
