/*
 * Helpers that drive the engine from code: they find nodes, read what is displayed, send touches
 * and step time. Searches and dump start at the running scene when no root is given. Touches go
 * straight to the stage's router, and time moves only through Stage::advance, so a scene change
 * asked for by a tap takes effect with the next advance or frame.
 */
#include "lm/TestKit.h"

#include <cmath>
#include <cstdio>

#include "lm/Node.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TouchRouter.h"

namespace lm {

namespace {

Node* rootOr(Node* root) { return root ? root : Stage::instance().getCurrentScene(); }

TouchRouter& router() { return *Stage::instance().getTouchRouter(); }

// Searches depth first: a node is tested before its children, and the first match in child order
// wins.
template <class Pred>
Node* findIf(Node* node, const Pred& pred) {
    if (!node) return nullptr;
    if (pred(node)) return node;
    for (Node* c : node->getChildren())
        if (Node* hit = findIf(c, pred)) return hit;
    return nullptr;
}

void dumpInto(const Node* n, int depth, std::string& out) {
    // Only numbers pass through the fixed buffer; names and texts of any length are appended to
    // the string directly.
    char buf[160];
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += n->describe();
    std::snprintf(buf, sizeof buf, " tag=%d z=%d pos=(%g,%g) size=(%g,%g)", n->getTag(), n->getLocalZOrder(),
                  n->getPositionX(), n->getPositionY(), n->getContentSize().width, n->getContentSize().height);
    out += buf;
    if (!n->isVisible()) out += " hidden";
    std::string text = n->getDisplayedText();
    if (!text.empty()) out += " text=\"" + text + "\"";
    std::string frame = n->getDisplayedFrameName();
    if (!frame.empty()) out += " frame=" + frame;
    out += '\n';
    for (const Node* c : n->getChildren()) dumpInto(c, depth + 1, out);
}

}  // namespace

Node* TestKit::findByTagPath(Node* root, std::initializer_list<int> tags) {
    return findByTagPath(root, std::vector<int>(tags));
}

Node* TestKit::findByTagPath(Node* root, const std::vector<int>& tags) {
    Node* n = rootOr(root);
    // Each tag is looked up in the node found before it. An empty path returns the root, and a
    // missing step gives null.
    for (int tag : tags) {
        if (!n) return nullptr;
        n = n->getChildByTag(tag);
    }
    return n;
}

Node* TestKit::findByName(Node* root, const std::string& name) {
    return findIf(rootOr(root), [&](Node* n) { return n->getName() == name; });
}

Node* TestKit::findByTag(Node* root, int tag) {
    return findIf(rootOr(root), [&](Node* n) { return n->getTag() == tag; });
}

std::string TestKit::textOf(const Node* node) { return node ? node->getDisplayedText() : std::string(); }

std::string TestKit::frameNameOf(const Node* node) { return node ? node->getDisplayedFrameName() : std::string(); }

bool TestKit::isShown(const Node* node) {
    if (!node || !node->isRunning()) return false;
    // One hidden ancestor is enough to hide the node.
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Vec2 TestKit::worldPosition(const Node* node) {
    if (!node) return Vec2();
    const Node* p = node->getParent();
    // A node's position is given in its parent's space, so the parent does the conversion.
    return p ? p->toWorld(node->getPosition()) : node->getPosition();
}

Rect TestKit::worldBox(const Node* node) {
    if (!node) return Rect();
    const Size& s = node->getContentSize();
    return node->getNodeToWorldTransform().apply(Rect(0, 0, s.width, s.height));
}

bool TestKit::tapNode(const Node* node) {
    if (!node) return false;
    Rect r = worldBox(node);
    // Taps the middle of the box, whether or not the node is shown. True means that something
    // claimed the touch, not that this node did.
    return tap(Vec2(r.getMidX(), r.getMidY()));
}

bool TestKit::tap(const Vec2& p, int id) {
    bool claimed = touchBegan(p, id);
    // Sent even when nobody claimed the touch, so each began has its end.
    touchEnded(p, id);
    return claimed;
}

bool TestKit::touchBegan(const Vec2& p, int id) { return router().touchBegan(id, p); }

void TestKit::touchMoved(const Vec2& p, int id) { router().touchMoved(id, p); }

void TestKit::touchEnded(const Vec2& p, int id) { router().touchEnded(id, p); }

void TestKit::touchCancelled(const Vec2& p, int id) { router().touchCancelled(id, p); }

bool TestKit::pressBack() { return router().pressBack(); }

void TestKit::advance(double seconds) {
    if (seconds <= 0) return;
    // Equal frames of at most 1/60 s (a little slack so 1.0 s is exactly 60 frames).
    double frames = std::ceil(seconds * 60 - 1e-6);
    // A time so tiny that the slack swallows it still runs one frame.
    if (frames < 1) frames = 1;
    // For example 0.02 s is 1.2 frames, rounded up to 2 frames of 0.01 s each.
    double dt = seconds / frames;
    for (long i = 0; i < static_cast<long>(frames); ++i) Stage::instance().advance(static_cast<float>(dt));
}

void TestKit::frame() { Stage::instance().advance(1.0f / 60); }

std::string TestKit::dump(const Node* root) {
    const Node* n = root ? root : Stage::instance().getCurrentScene();
    std::string out;
    if (n) dumpInto(n, 0, out);
    return out;
}

}  // namespace lm
