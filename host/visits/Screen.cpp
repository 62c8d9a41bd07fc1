/*
 * Finds nodes by walking the tree of the running scene, and taps or reads them for the visits.
 * Nothing is kept between calls: times and the last chat line live with the caller and come in by
 * reference, so a caller has to pass the same variables each time. Lookups that find nothing give
 * null, false or an empty string.
 */
#include "Screen.h"

#include "features/match/MatchRoomLayer.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/logic/WrcGameLayer.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/Node.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/hub/RoomScrollView.h"

namespace {
// The first node of that class under the root (depth first).
lm::Node* findType(lm::Node* root, const char* type) {
    // The null test also covers a stage without a running scene. The type name must match exactly;
    // the callers' dynamic_cast then gives the typed pointer.
    if (!root) return nullptr;
    if (std::string(root->typeName()) == type) return root;
    for (lm::Node* c : root->getChildren())
        if (lm::Node* n = findType(c, type)) return n;
    return nullptr;
}
}  // namespace

LobbyLayer* Screen::lobby() {
    return dynamic_cast<LobbyLayer*>(findType(lm::Stage::instance().getCurrentScene(), "LobbyLayer"));
}

LobbyLayer* Screen::settledLobby(double& since, double elapsed) {
    constexpr double kShown = 1.5;
    LobbyLayer* hub = lobby();
    if (!hub) {
        // Forgetting the time makes the wait start over when the lobby returns. Seen first at
        // 20.0, the hub is handed out from 21.5 on.
        since = -1;
        return nullptr;
    }
    if (since < 0) since = elapsed;
    return elapsed - since < kShown ? nullptr : hub;
}

MatchRoomLayer* Screen::matchRoom() {
    return dynamic_cast<MatchRoomLayer*>(findType(lm::Stage::instance().getCurrentScene(), "MatchRoomLayer"));
}

lm::MenuItem* Screen::menuItem(lm::Node* root, int tag) {
    if (!root) return nullptr;
    if (auto* item = dynamic_cast<lm::MenuItem*>(root))
        if (item->getTag() == tag) return item;
    for (lm::Node* c : root->getChildren())
        if (lm::MenuItem* found = menuItem(c, tag)) return found;
    return nullptr;
}

bool Screen::tapShown(lm::Node* item) { return item && lm::TestKit::isShown(item) && lm::TestKit::tapNode(item); }

std::string Screen::hallDesk(WrcGameLayer* layer, int tag) {
    WrcDeskInfo* desk = layer ? layer->getWrcDeskInfo() : nullptr;
    lm::Node* label = desk ? desk->getChildByTag(tag) : nullptr;
    return label ? lm::TestKit::textOf(label) : std::string();
}

bool Screen::enterPokerRoom(double elapsed, double& since, double& lastTap) {
    LobbyLayer* hub = lobby();
    if (!hub) {
        since = -1;
        return false;
    }
    if (since < 0) since = elapsed;
    if (elapsed - since < 1.5 || elapsed - lastTap < 0.5) return false;  // let the carousel come in
    RoomScrollView* rooms = dynamic_cast<RoomScrollView*>(hub->getChildByTag(LobbyLayer::kTagCarousel));
    lm::Node* poker = rooms ? rooms->getRoom(RoomScrollView::kPoker) : nullptr;
    if (!poker) return false;
    lastTap = elapsed;
    // Read before the tap, which may itself turn the carousel and change the answer.
    const bool front = rooms->getFrontType() == RoomScrollView::kPoker;
    lm::Journal::instance().record("auto",
                                   {{"event", front ? "room" : "turn carousel"}, {"type", RoomScrollView::kPoker}});
    lm::TestKit::tapNode(poker);
    // Tapping a side card gives false, and a later call taps it again at the front. True needs a
    // next scene queued by the time the tap returns.
    return front && lm::Stage::instance().getNextScene();
}

// Searches backwards for the last seen line by its address, without reading through it. With A, B,
// C, D and last at B, from is 2, C and D are logged and 2 is returned. When last is null or no
// longer in the list, from stays 0 and the whole list counts as new. An empty list leaves last as
// it was.
size_t Screen::noteChatLines(const std::vector<const ChatLine*>& lines, const ChatLine*& last) {
    size_t from = 0;
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i] == last) {
            from = i + 1;
            break;
        }
    for (size_t i = from; i < lines.size(); ++i)
        lm::Journal::instance().record("chat", {{"user", lines[i]->getUserId()},
                                                {"name", lines[i]->getName()},
                                                {"kind", lines[i]->getType()},
                                                {"line", lines[i]->getContent()}});
    if (!lines.empty()) last = lines.back();
    return lines.size() - from;
}

// A node's own text comes before its children's, with nothing put between them: "12" and "K" give
// "12K".
std::string Screen::textsOf(const lm::Node* node) {
    if (!node) return "";
    std::string out = node->getDisplayedText();
    for (const lm::Node* child : node->getChildren()) out += textsOf(child);
    return out;
}
