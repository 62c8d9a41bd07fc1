/*
 * Delivers touches and the back key to listeners on the current scene's nodes, topmost first.
 * collect() lists listeners in drawing order, and touchBegan() and pressBack() read that list
 * backwards. A listener whose onBegan returns true claims the touch; m_touches keeps it retained,
 * and later moves and the end go only to the claimants until finish() drops the entry.
 */
#include "lm/TouchRouter.h"

#include "lm/KeyListener.h"
#include "lm/Node.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TouchListener.h"

namespace lm {

namespace {

// Tested again just before each call, since an earlier callback may have disabled the listener or
// taken its node off the running scene.
template <class L>
bool live(const L* l) {
    return l->isEnabled() && l->getNode() && l->getNode()->isRunning();
}

template <class L>
void releaseAll(const std::vector<L*>& v) {
    for (L* l : v) l->release();
}

}  // namespace

// Touches still in progress hold a reference on each claimant, given back here without a callback.
TouchRouter::~TouchRouter() {
    for (auto& a : m_touches) releaseAll(a.claimed);
}

void TouchRouter::add(TouchListener* listener, Node* node) {
    if (node) node->addTouchListener(listener);
}

void TouchRouter::remove(TouchListener* listener) {
    if (listener && listener->getNode()) listener->getNode()->removeTouchListener(listener);
}

// Either list may be null to skip that kind. Each listener pushed is retained, so the caller must
// finish with releaseAll(). A hidden node leaves out its whole subtree. The first loop stops at
// the first child whose z order is not negative, so the children must be sorted by it.
void TouchRouter::collect(Node* node, std::vector<TouchListener*>* touch, std::vector<KeyListener*>* keys) {
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // Drawing order: children below zero, the node, then the rest.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], touch, keys);
    if (touch) {
        for (TouchListener* l : node->getTouchListeners()) {
            l->retain();
            touch->push_back(l);
        }
    }
    if (keys) {
        for (KeyListener* l : node->getKeyListeners()) {
            l->retain();
            keys->push_back(l);
        }
    }
    for (; i < children.size(); ++i) collect(children[i], touch, keys);
}

int TouchRouter::indexOf(int id) const {
    for (size_t i = 0; i < m_touches.size(); ++i)
        if (m_touches[i].touch.getId() == id) return static_cast<int>(i);
    return -1;
}

namespace {
// Keeps Stage::end() from freeing the scene under a running callback.
struct Dispatch {
    // Nests: touchBegan() may call finish(), which opens a second dispatch inside the first.
    Dispatch() { Stage::instance().beginDispatch(); }
    ~Dispatch() { Stage::instance().endDispatch(); }
};
}  // namespace

bool TouchRouter::touchBegan(int id, const Vec2& p) {
    Dispatch guard;
    if (indexOf(id) >= 0) finish(id, p, true);  // a lost end: cancel the old touch first
    Scene* scene = Stage::instance().getCurrentScene();
    if (!scene) return false;
    // Callbacks may add, remove or destroy nodes: work on a retained snapshot.
    std::vector<TouchListener*> order;
    collect(scene, &order, nullptr);
    Active active{Touch(id, p), {}};
    for (size_t i = order.size(); i-- > 0;) {
        TouchListener* l = order[i];
        if (!live(l) || !l->onBegan) continue;
        // Called through a copy: a callback may replace itself.
        auto began = l->onBegan;
        if (!began(active.touch)) continue;
        // This reference belongs to the claim and outlasts the snapshot's own, which is given back
        // after the loop.
        l->retain();
        active.claimed.push_back(l);
        if (l->isSwallow()) break;
    }
    releaseAll(order);
    if (active.claimed.empty()) return false;
    m_touches.push_back(std::move(active));
    return true;
}

void TouchRouter::touchMoved(int id, const Vec2& p) {
    Dispatch guard;
    int i = indexOf(id);
    if (i < 0) return;
    m_touches[i].touch.moveTo(p);
    // Copies, because a callback may begin or end touches and so move the entries of m_touches.
    // The extra references keep the claimants alive even if finish() releases the claim meanwhile.
    Touch touch = m_touches[i].touch;
    std::vector<TouchListener*> claimed = m_touches[i].claimed;
    for (TouchListener* l : claimed) l->retain();
    for (TouchListener* l : claimed) {
        if (!live(l) || !l->onMoved) continue;
        auto moved = l->onMoved;
        moved(touch);
    }
    releaseAll(claimed);
}

void TouchRouter::touchEnded(int id, const Vec2& p) { finish(id, p, false); }

void TouchRouter::touchCancelled(int id, const Vec2& p) { finish(id, p, true); }

void TouchRouter::finish(int id, const Vec2& p, bool cancelled) {
    Dispatch guard;
    int i = indexOf(id);
    if (i < 0) return;
    // The entry leaves m_touches before any callback runs, so a callback that ends the same id
    // again finds nothing.
    Active active = std::move(m_touches[i]);
    m_touches.erase(m_touches.begin() + i);
    active.touch.moveTo(p);
    for (TouchListener* l : active.claimed) {
        if (!live(l)) continue;
        auto fn = cancelled ? l->onCancelled : l->onEnded;
        if (fn) fn(active.touch);
    }
    releaseAll(active.claimed);
}

void TouchRouter::cancelAll() {
    while (!m_touches.empty()) {
        const Touch& t = m_touches.back().touch;
        finish(t.getId(), t.getLocation(), true);
    }
}

bool TouchRouter::pressBack() {
    Dispatch guard;
    Scene* scene = Stage::instance().getCurrentScene();
    if (!scene) return false;
    std::vector<KeyListener*> order;
    collect(scene, nullptr, &order);
    bool delivered = false;
    for (size_t i = order.size(); i-- > 0;) {
        KeyListener* l = order[i];
        if (!live(l) || !l->onBack) continue;
        auto back = l->onBack;
        back();
        // Being called counts as delivery; whether listeners further down are called too depends
        // on isSwallow() alone.
        delivered = true;
        if (l->isSwallow()) break;
    }
    releaseAll(order);
    return delivered;
}

}  // namespace lm
