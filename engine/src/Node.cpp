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
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    for (TouchListener* l : touchListeners_) {
        l->node_ = nullptr;
        l->release();
    }
    for (KeyListener* l : keyListeners_) {
        l->node_ = nullptr;
        l->release();
    }
    if (userObject_) userObject_->release();
}

std::string Node::describe() const {
    std::string s = typeName();
    if (!name_.empty()) s += " '" + name_ + "'";
    return s;
}

// --- hierarchy ---

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int localZ) { addChild(child, localZ, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child || child->parent_) return;
    for (const Node* up = this; up; up = up->parent_)
        if (up == child) return;  // would make a cycle
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    if (!children_.empty()) {
        const Node* last = children_.back();
        if (childrenDirty_ || last->localZ_ > localZ) childrenDirty_ = true;
    }
    children_.push_back(child);
    if (running_) child->onEnter();
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keep the child alive through onExit/cleanup.
    children_.erase(children_.begin() + static_cast<long>(index));
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Children's onExit may touch this list; take it first.
    std::vector<Node*> old;
    old.swap(children_);
    childrenDirty_ = false;
    for (Node* c : old) {
        if (c->running_) c->onExit();
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
        c->release();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    // Nearly sorted in practice: insertion sort is linear then.
    for (size_t i = 1; i < children_.size(); ++i) {
        Node* n = children_[i];
        size_t j = i;
        while (j > 0 && (children_[j - 1]->localZ_ > n->localZ_ ||
                         (children_[j - 1]->localZ_ == n->localZ_ && children_[j - 1]->arrival_ > n->arrival_))) {
            children_[j] = children_[j - 1];
            --j;
        }
        children_[j] = n;
    }
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
    }
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->parent_ != this) return;
    child->localZ_ = localZ;
    child->arrival_ = ++g_arrival;
    childrenDirty_ = true;
}

// --- geometry ---

void Node::setPosition(const Vec2& p) { position_ = p; }

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

AffineTransform Node::getNodeToParentTransform() const {
    // Scale and rotate about the anchor, then move the anchor to position
    // (or the origin to position when the anchor is ignored).
    float rad = rotation_ * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    AffineTransform t;
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    Vec2 ap = getAnchorPointInPoints();
    Vec2 pos = position_;
    if (ignoreAnchor_) pos += ap;
    t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
    t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->getNodeToParentTransform());
    return t;
}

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
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(p);
}

// --- appearance ---

uint8_t Node::getShownOpacity() const {
    unsigned o = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255;
    return static_cast<uint8_t>(o);
}

Color3 Node::getShownColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return Color3(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

void Node::setUserObject(Object* obj) {
    if (obj == userObject_) return;
    if (obj) obj->retain();
    Object* old = userObject_;
    userObject_ = obj;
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
    running_ = true;
    std::vector<Node*> kids = snapshot(children_);
    for (Node* c : kids)
        if (c->parent_ == this && !c->running_ && running_) c->onEnter();
    releaseAll(kids);
    if (running_) resume();
}

void Node::onExit() {
    pause();
    std::vector<Node*> kids = snapshot(children_);
    for (Node* c : kids)
        if (c->parent_ == this && c->running_) c->onExit();
    releaseAll(kids);
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> kids = snapshot(children_);
    for (Node* c : kids)
        if (c->parent_ == this) c->cleanup();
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
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) {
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
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    scheduler().schedule(std::move(fn), this, 0, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::scheduleEveryFrame(int priority) {
    scheduler().scheduleEveryFrame(
        this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleEveryFrame() { scheduler().unscheduleEveryFrame(this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// --- input ---

void Node::addTouchListener(TouchListener* listener) {
    if (!listener || listener->node_) return;
    listener->retain();
    listener->node_ = this;
    touchListeners_.push_back(listener);
}

void Node::removeTouchListener(TouchListener* listener) {
    auto it = std::find(touchListeners_.begin(), touchListeners_.end(), listener);
    if (it == touchListeners_.end()) return;
    touchListeners_.erase(it);
    listener->node_ = nullptr;
    listener->release();
}

void Node::removeAllTouchListeners() {
    std::vector<TouchListener*> old;
    old.swap(touchListeners_);
    for (TouchListener* l : old) {
        l->node_ = nullptr;
        l->release();
    }
}

void Node::addKeyListener(KeyListener* listener) {
    if (!listener || listener->node_) return;
    listener->retain();
    listener->node_ = this;
    keyListeners_.push_back(listener);
}

void Node::removeKeyListener(KeyListener* listener) {
    auto it = std::find(keyListeners_.begin(), keyListeners_.end(), listener);
    if (it == keyListeners_.end()) return;
    keyListeners_.erase(it);
    listener->node_ = nullptr;
    listener->release();
}

}  // namespace lm
