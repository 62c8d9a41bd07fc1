#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lm {

class Action;
class Node;

// Runs the actions of every node; one per Stage. Nodes use it through
// startAction/stopAction; the manager retains actions, never the node (a node
// forgets its actions when it dies).
class ActionRunner {
public:
    ActionRunner();
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Called by a dying node: drops its actions without calling stop().
    void forgetTarget(Node* target);

    // Steps every action of every unpaused target by dt.
    void update(float dt);
    size_t actionCount() const;

private:
    struct Entry;
    Entry* entryFor(const Node* target) const;
    void dropSlot(Entry* e, size_t i, bool stop);
    void compact();

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::unordered_map<const Node*, Entry*> m_index;
    bool m_dirty = false;
};

}  // namespace lm
