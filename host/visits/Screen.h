#pragma once

// What the visits read off the screen and how they touch it, as a person would.
#include <string>
#include <vector>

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
    // The tournament room on the running scene, null while it does not show.
    static MatchRoomLayer* matchRoom();
    // Taps the node when it shows; false when it does not (or the tap found nothing).
    static bool tapShown(lm::Node* item);
    // What a label of the hall's desk shows (its gold or gems, by tag), empty without one.
    static std::string hallDesk(WrcGameLayer* layer, int tag);
    // Every text a node and its children show, in order.
    static std::string textsOf(const lm::Node* node);
    // A button's item under the root: the first node of the tag, or its child of the same tag
    // (a menu carries its item's tag); null when there is none.
    static lm::Node* menuItem(lm::Node* root, int tag);
    // Logs the chat history's lines after `last` ("chat": user, name, kind, line); the history
    // drops its oldest, so they are those after the last one seen. `last` becomes the newest;
    // returns how many were new.
    template <typename Line>
    static size_t noteChatLines(const std::vector<Line*>& lines, const ChatLine*& last) {
        return noteChatLines(std::vector<const ChatLine*>(lines.begin(), lines.end()), last);
    }
    static size_t noteChatLines(const std::vector<const ChatLine*>& lines, const ChatLine*& last);
};
