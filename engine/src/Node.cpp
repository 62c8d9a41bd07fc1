/*
 * Scene tree node with transforms, inherited colour and opacity, and its own actions, timers and
 * input listeners. A parent holds a reference to its children, while the link back to the parent
 * is a plain pointer. Entering marks a subtree as running and resumes its actions and timers,
 * exiting pauses them, and cleanup removes them. The stage's scheduler and action runner hold that
 * work by target, so they must still be usable when nodes are destroyed. Children are sorted
 * lazily, when the list is asked for.
 */
#include "lm/Node.h"

#include <algorithm>
#include <cmath>

#include "lm/Action.h"
#include "lm/ActionRunner.h"
#include "lm/KeyListener.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"
#include "lm/TouchListener.h"

namespace lm {

namespace {
// Shared by all nodes and raised on each add or reorder; it decides the order of siblings with
// equal z.
unsigned g_arrival = 0;

Scheduler& scheduler() { return *Stage::instance().getScheduler(); }
ActionRunner& actions() { return *Stage::instance().getActionRunner(); }
}  // namespace

Node* Node::create() {
    Node* n = new Node();
    if (!n->init()) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    // A dying node may still be referenced by the managers; drop it there
    // without calling back into the (half-destroyed) node.
    actions().forgetTarget(this);
    scheduler().unscheduleAllForTarget(this);
    for (Node* c : m_children) {
        // A child retained elsewhere outlives this node, so its link back must be cleared.
        c->m_parent = nullptr;
        c->release();
    }
    m_children.clear();
    for (TouchListener* l : m_touchListeners) {
        // A listener held elsewhere also survives, and with the link cleared it can be added to
        // another node.
        l->m_node = nullptr;
        l->release();
    }
    for (KeyListener* l : m_keyListeners) {
        l->m_node = nullptr;
        l->release();
    }
    if (m_userObject) m_userObject->release();
}

std::string Node::describe() const {
    std::string s = typeName();
    if (!m_name.empty()) s += " '" + m_name + "'";
    return s;
}

// --- hierarchy ---

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZ : 0, child ? child->m_tag : -1); }

void Node::addChild(Node* child, int localZ) { addChild(child, localZ, child ? child->m_tag : -1); }

void Node::addChild(Node* child, int localZ, int tag) {
    // A child that already has a parent is ignored, not moved; remove it from there first.
    if (!child || child->m_parent) return;
    for (const Node* up = this; up; up = up->m_parent)
        if (up == child) return;  // would make a cycle
    child->retain();
    child->m_parent = this;
    child->m_localZ = localZ;
    child->m_tag = tag;
    child->m_arrival = ++g_arrival;
    if (!m_children.empty()) {
        // Appending keeps a sorted list sorted unless the last child has a higher z: adding 3
        // after 0 and 5 marks it dirty. Equal z is fine, as the new arrival number is the highest.
        const Node* last = m_children.back();
        if (m_childrenDirty || last->m_localZ > localZ) m_childrenDirty = true;
    }
    m_children.push_back(child);
    // Under a running parent the child enters at once; otherwise it waits for the parent's
    // onEnter().
    if (m_running) child->onEnter();
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keep the child alive through onExit/cleanup.
    m_children.erase(m_children.begin() + static_cast<long>(index));
    // The list's reference now belongs to this call. The parent link stays set through onExit()
    // and cleanup(), so their code can still reach the parent, and release() comes last because it
    // may free the child.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // During detachChild() the child is off the list while its parent link is still set, so a
    // second removal from its onExit() ends here.
    if (it == m_children.end()) return;
    detachChild(child, static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Children's onExit may touch this list; take it first.
    std::vector<Node*> old;
    old.swap(m_children);
    m_childrenDirty = false;
    for (Node* c : old) {
        if (c->m_running) c->onExit();
        if (cleanup) c->cleanup();
        c->m_parent = nullptr;
        c->release();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

void Node::sortChildren() const {
    if (!m_childrenDirty) return;
    // Nearly sorted in practice: insertion sort is linear then.
    for (size_t i = 1; i < m_children.size(); ++i) {
        Node* n = m_children[i];
        size_t j = i;
        // Orders by z, then by arrival: z/arrival pairs 1/5, 0/6, 1/4 end up as 0/6, 1/4, 1/5.
        while (j > 0 && (m_children[j - 1]->m_localZ > n->m_localZ ||
                         (m_children[j - 1]->m_localZ == n->m_localZ && m_children[j - 1]->m_arrival > n->m_arrival))) {
            m_children[j] = m_children[j - 1];
            --j;
        }
        m_children[j] = n;
    }
    m_childrenDirty = false;
}

// Returns the live list, so a caller that adds or removes children while looping over it
// invalidates its iterators.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return m_children;
}

void Node::setLocalZOrder(int z) {
    if (m_parent) {
        // The parent must learn of the change to mark its list unsorted.
        m_parent->reorderChild(this, z);
    } else {
        m_localZ = z;
    }
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->m_parent != this) return;
    child->m_localZ = localZ;
    // A fresh arrival number moves the child behind siblings of the same z, even when z itself is
    // unchanged.
    child->m_arrival = ++g_arrival;
    m_childrenDirty = true;
}

// --- geometry ---

void Node::setPosition(const Vec2& p) { m_position = p; }

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

AffineTransform Node::getNodeToParentTransform() const {
    // Scale and rotate about the anchor, then move the anchor to position
    // (or the origin to position when the anchor is ignored).
    float rad = m_rotation * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    AffineTransform t;
    // Positive angles turn clockwise when y points up: at 90 degrees (1, 0) maps to (0, -1).
    t.a = cs * m_scaleX;
    t.b = -sn * m_scaleX;
    t.c = sn * m_scaleY;
    t.d = cs * m_scaleY;
    Vec2 ap = getAnchorPointInPoints();
    Vec2 pos = m_position;
    // For an unscaled, unrotated node of 100 by 50 with anchor 0.5 at position (10, 10), this puts
    // the origin at (10, 10); without it the centre would be there.
    if (m_ignoreAnchor) pos += ap;
    t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
    t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // then() applies its left side first, so the walk goes from the node's own transform outward
    // to the root.
    for (const Node* p = m_parent; p; p = p->m_parent) t = t.then(p->getNodeToParentTransform());
    return t;
}

// If a scale of 0 in the chain leaves no inverse, identity comes back and toLocal() returns the
// world point unchanged.
AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::toLocal(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::toWorld(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }

Vec2 Node::toLocalFromAnchor(const Vec2& world) const { return toLocal(world) - getAnchorPointInPoints(); }

Vec2 Node::toWorldFromAnchor(const Vec2& local) const { return toWorld(local + getAnchorPointInPoints()); }

bool Node::hitTest(const Vec2& world) const {
    // A node squashed to nothing (scale 0, e.g. before a pop-in) covers no point;
    // its inverse would fall back to identity and hit as if unscaled.
    AffineTransform t = getNodeToWorldTransform();
    if (t.a * t.d - t.b * t.c == 0) return false;
    Vec2 p = t.inverse().apply(world);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(p);
}

// --- appearance ---

uint8_t Node::getShownOpacity() const {
    unsigned o = m_opacity;
    // Stops at the first ancestor that doesn't cascade, so opacities above it have no effect.
    // Division rounds down at each step: 128 under 128 shows as 64.
    for (const Node* p = m_parent; p && p->m_cascadeOpacity; p = p->m_parent) o = o * p->m_opacity / 255;
    return static_cast<uint8_t>(o);
}

Color3 Node::getShownColor() const {
    unsigned r = m_color.r, g = m_color.g, b = m_color.b;
    // Same stopping rule as for opacity, applied to each channel; a white ancestor changes
    // nothing.
    for (const Node* p = m_parent; p && p->m_cascadeColor; p = p->m_parent) {
        r = r * p->m_color.r / 255;
        g = g * p->m_color.g / 255;
        b = b * p->m_color.b / 255;
    }
    return Color3(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

void Node::setUserObject(Object* obj) {
    if (obj == m_userObject) return;
    // Retain the new object before releasing the old one, which might hold the last other
    // reference to it.
    if (obj) obj->retain();
    Object* old = m_userObject;
    m_userObject = obj;
    if (old) old->release();
}

// --- lifecycle ---

namespace {
// Children as they are now, retained: callbacks may add, remove or re-order them.
std::vector<Node*> snapshot(const std::vector<Node*>& children) {
    std::vector<Node*> copy(children);
    for (Node* c : copy) c->retain();
    return copy;
}
void releaseAll(const std::vector<Node*>& nodes) {
    for (Node* n : nodes) n->release();
}
}  // namespace

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks enters through
    // addChild().
    m_running = true;
    std::vector<Node*> kids = snapshot(m_children);
    // Callbacks can change the tree during the loop. The checks skip a child that has been removed
    // or has already entered, and stop entering children if this node has exited meanwhile.
    for (Node* c : kids)
        if (c->m_parent == this && !c->m_running && m_running) c->onEnter();
    releaseAll(kids);
    // If a callback took this node off the stage, it must stay paused.
    if (m_running) resume();
}

void Node::onExit() {
    pause();
    std::vector<Node*> kids = snapshot(m_children);
    for (Node* c : kids)
        if (c->m_parent == this && c->m_running) c->onExit();
    releaseAll(kids);
    // Cleared after the children have exited, so their callbacks still see a running parent.
    m_running = false;
}

// Removes actions and timers throughout the subtree but leaves children and input listeners
// attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> kids = snapshot(m_children);
    for (Node* c : kids)
        if (c->m_parent == this) c->cleanup();
    releaseAll(kids);
}

void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- actions ---

Action* Node::startAction(Action* action) {
    if (!action) return nullptr;
    // On a node that isn't running the action is added paused, and onEnter() resumes it; timers
    // follow the same rule.
    actions().addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action) {
    // An action that targets another node is left alone.
    if (action && action->getTarget() == this) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// --- timers ---

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // With interval and repeat both 0, the delay alone sets when the call comes.
    scheduler().schedule(std::move(fn), this, 0, 0, delay, !m_running, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::scheduleEveryFrame(int priority) {
    // The lambda holds a bare this pointer and no reference, so the timer must go before the node
    // does; the destructor unschedules whatever is left.
    scheduler().scheduleEveryFrame(
        this, priority, [this](float dt) { update(dt); }, !m_running);
}

void Node::unscheduleEveryFrame() { scheduler().unscheduleEveryFrame(this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// --- input ---

void Node::addTouchListener(TouchListener* listener) {
    // A listener serves one node at a time, so one already attached is ignored.
    if (!listener || listener->m_node) return;
    listener->retain();
    listener->m_node = this;
    m_touchListeners.push_back(listener);
}

void Node::removeTouchListener(TouchListener* listener) {
    auto it = std::find(m_touchListeners.begin(), m_touchListeners.end(), listener);
    if (it == m_touchListeners.end()) return;
    m_touchListeners.erase(it);
    // Clear the link before release(), which may free the listener. If it is held elsewhere, it
    // can then be added again.
    listener->m_node = nullptr;
    listener->release();
}

void Node::removeAllTouchListeners() {
    std::vector<TouchListener*> old;
    // Emptying the member list first means code run by a release() finds no half-removed
    // listeners.
    old.swap(m_touchListeners);
    for (TouchListener* l : old) {
        l->m_node = nullptr;
        l->release();
    }
}

void Node::addKeyListener(KeyListener* listener) {
    // Same ownership as for touch listeners: one node at a time, with a reference held until
    // removal or the node's destruction.
    if (!listener || listener->m_node) return;
    listener->retain();
    listener->m_node = this;
    m_keyListeners.push_back(listener);
}

void Node::removeKeyListener(KeyListener* listener) {
    auto it = std::find(m_keyListeners.begin(), m_keyListeners.end(), listener);
    if (it == m_keyListeners.end()) return;
    m_keyListeners.erase(it);
    listener->m_node = nullptr;
    listener->release();
}

}  // namespace lm
