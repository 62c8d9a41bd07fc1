#include "lm/ActionRunner.h"

#include <algorithm>

#include "lm/Action.h"
#include "lm/Node.h"

namespace lm {

// Removed actions leave a null slot while a frame may be walking the list;
// compact() closes the gaps between frames.
struct ActionRunner::Entry {
    Node* target = nullptr;  // null once the node has died
    std::vector<Action*> actions;
    bool paused = false;
};

ActionRunner::ActionRunner() { entries_.reserve(256); }

ActionRunner::~ActionRunner() { removeAllActions(); }

ActionRunner::Entry* ActionRunner::entryFor(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionRunner::addAction(Action* action, Node* target, bool paused) {
    // An action runs on one node at a time; a finished one may run again.
    if (!action || !target || action->getTarget()) return;
    Entry* e = entryFor(target);
    if (!e) {
        entries_.push_back(std::make_unique<Entry>());
        e = entries_.back().get();
        e->target = target;
        e->paused = paused;
        index_[target] = e;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionRunner::dropSlot(Entry* e, size_t i, bool stop) {
    Action* a = e->actions[i];
    if (!a) return;
    e->actions[i] = nullptr;
    dirty_ = true;
    if (stop) a->stop();
    a->release();
}

void ActionRunner::removeAction(Action* action) {
    if (!action) return;
    Entry* e = entryFor(action->getTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] == action) return dropSlot(e, i, true);
}

void ActionRunner::removeActionByTag(int tag, Node* target) {
    Entry* e = entryFor(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) return dropSlot(e, i, true);
}

void ActionRunner::removeAllActionsFromTarget(Node* target) {
    Entry* e = entryFor(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) dropSlot(e, i, true);
}

void ActionRunner::forgetTarget(Node* target) {
    auto it = index_.find(target);
    if (it == index_.end()) return;
    Entry* e = it->second;
    index_.erase(it);
    e->target = nullptr;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i]) e->actions[i]->target_ = nullptr;
        dropSlot(e, i, false);
    }
}

void ActionRunner::removeAllActions() {
    for (auto& e : entries_)
        for (size_t i = 0; i < e->actions.size(); ++i) dropSlot(e.get(), i, e->target != nullptr);
}

Action* ActionRunner::getActionByTag(int tag, const Node* target) const {
    Entry* e = entryFor(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionRunner::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = entryFor(target);
    if (!e) return 0;
    size_t n = 0;
    for (Action* a : e->actions) n += a ? 1 : 0;
    return n;
}

void ActionRunner::pauseTarget(Node* target) {
    if (Entry* e = entryFor(target)) e->paused = true;
}

void ActionRunner::resumeTarget(Node* target) {
    if (Entry* e = entryFor(target)) e->paused = false;
}

void ActionRunner::update(float dt) {
    if (dirty_) compact();
    // Entries and actions added during this frame start with the next one.
    size_t ne = entries_.size();
    for (size_t i = 0; i < ne; ++i) {
        Entry* e = entries_[i].get();
        size_t na = e->actions.size();
        for (size_t j = 0; j < na && e->target && !e->paused; ++j) {
            Action* a = e->actions[j];
            if (!a) continue;
            // A callback may remove or even release the node or the action;
            // both stay alive until this step has returned.
            Node* target = e->target;
            target->retain();
            a->retain();
            a->step(dt);
            if (e->actions[j] == a && a->isDone()) dropSlot(e, j, true);
            a->release();
            target->release();  // may destroy the node: then e->target is null
        }
    }
    if (dirty_) compact();
}

void ActionRunner::compact() {
    for (auto& e : entries_)
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
    auto gone = [this](const std::unique_ptr<Entry>& e) {
        if (!e->actions.empty() && e->target) return false;
        if (e->target) index_.erase(e->target);
        return true;
    };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
    dirty_ = false;
}

size_t ActionRunner::actionCount() const {
    size_t n = 0;
    for (auto& e : entries_)
        for (Action* a : e->actions) n += a ? 1 : 0;
    return n;
}

}  // namespace lm
