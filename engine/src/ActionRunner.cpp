/*
 * Steps the actions of many nodes once per update, grouped in one entry per node, with m_index
 * leading from a node to its entry. Each stored action holds one retain, which dropSlot gives
 * back. Removal only nulls a slot and sets m_dirty, so the indices a running update holds stay
 * good; compact erases the gaps and the dead entries before and after the walk. Entries don't
 * retain their node, so forgetTarget has to cut the link when a node dies.
 */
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

ActionRunner::ActionRunner() { m_entries.reserve(256); }

ActionRunner::~ActionRunner() { removeAllActions(); }

ActionRunner::Entry* ActionRunner::entryFor(const Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : it->second;
}

void ActionRunner::addAction(Action* action, Node* target, bool paused) {
    // An action runs on one node at a time; a finished one may run again.
    if (!action || !target || action->getTarget()) return;
    Entry* e = entryFor(target);
    if (!e) {
        // Entries live on the heap, so the pointers in m_index and in a running update survive
        // when m_entries grows.
        m_entries.push_back(std::make_unique<Entry>());
        e = m_entries.back().get();
        e->target = target;
        // The paused argument counts only when this call creates the entry; an existing entry
        // keeps its own state.
        e->paused = paused;
        m_index[target] = e;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

// The slot is nulled before stop() and release(), so code they call back into finds it empty and
// can't release the action twice.
void ActionRunner::dropSlot(Entry* e, size_t i, bool stop) {
    Action* a = e->actions[i];
    if (!a) return;
    e->actions[i] = nullptr;
    m_dirty = true;
    if (stop) a->stop();
    a->release();
}

void ActionRunner::removeAction(Action* action) {
    if (!action) return;
    // The entry is found through the action's own target. An action that isn't running has none,
    // and since addAction refuses null nodes, the lookup then fails and nothing happens.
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

// Used for a dying node: the key leaves m_index first, so a new node at the same address gets a
// fresh entry. The actions lose their target and are released without stop(), which could
// otherwise reach the node.
void ActionRunner::forgetTarget(Node* target) {
    auto it = m_index.find(target);
    if (it == m_index.end()) return;
    Entry* e = it->second;
    m_index.erase(it);
    e->target = nullptr;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i]) e->actions[i]->m_target = nullptr;
        dropSlot(e, i, false);
    }
}

void ActionRunner::removeAllActions() {
    for (auto& e : m_entries)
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
    if (m_dirty) compact();
    // Entries and actions added during this frame start with the next one.
    size_t ne = m_entries.size();
    for (size_t i = 0; i < ne; ++i) {
        Entry* e = m_entries[i].get();
        size_t na = e->actions.size();
        // target and paused are read again before each action, so a callback that pauses or
        // destroys the node ends this entry's walk at once.
        for (size_t j = 0; j < na && e->target && !e->paused; ++j) {
            Action* a = e->actions[j];
            if (!a) continue;
            // A callback may remove or even release the node or the action;
            // both stay alive until this step has returned.
            Node* target = e->target;
            target->retain();
            a->retain();
            a->step(dt);
            // The step may have removed the action already; comparing the slot again avoids
            // dropping it twice.
            if (e->actions[j] == a && a->isDone()) dropSlot(e, j, true);
            a->release();
            target->release();  // may destroy the node: then e->target is null
        }
    }
    if (m_dirty) compact();
}

void ActionRunner::compact() {
    for (auto& e : m_entries)
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
    // An entry goes when its target died or its list is empty; slots [A, null, B] shrink to [A, B]
    // and stay. Only a live target still has a key to erase, as forgetTarget took out the others.
    // A pause flag is lost with its entry.
    auto gone = [this](const std::unique_ptr<Entry>& e) {
        if (!e->actions.empty() && e->target) return false;
        if (e->target) m_index.erase(e->target);
        return true;
    };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), gone), m_entries.end());
    m_dirty = false;
}

size_t ActionRunner::actionCount() const {
    size_t n = 0;
    for (auto& e : m_entries)
        for (Action* a : e->actions) n += a ? 1 : 0;
    return n;
}

}  // namespace lm
