#pragma once
// Runs the actions of every node, once a frame. Each running action holds a reference of its own;
// the target is retained while its actions step, so an action that removes its target (RemoveSelf,
// a call-back) finishes safely. Actions of a paused target do not advance.
// Thread safety: main thread only.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace sf {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    // The node is being destroyed: drop its actions without touching it again.
    void forgetTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);
    void clear();
    std::size_t getRunningActionCount() const;
    // Some target that is not paused has an action: the next frame moves something.
    bool hasRunningActions() const;

private:
    struct Entry;
    Entry* find(const Node* target) const;

    std::vector<std::unique_ptr<Entry>> m_entries;  // in the order targets first ran an action
    std::unordered_map<const Node*, Entry*> m_index;
};

}  // namespace sf
