/*
 * Keeps an entry per target with its retained actions and one pause flag, and finds it through
 * m_index. addAction() starts an action at once, but its first step comes from update(), which
 * steps the actions and removes those that are done. Removing actions only empties an entry;
 * update() erases empty entries at its end. Steps may call back into the manager, so the code
 * works on copies or swapped-out lists and looks entries up again.
 */
#include "engine/core/action_manager.h"

#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/node.h"

namespace sf {

struct ActionManager::Entry {
    Node* target = nullptr;
    std::vector<Action*> actions;  // retained
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { clear(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        m_entries.push_back(std::make_unique<Entry>());
        entry = m_entries.back().get();
        entry->target = target;
        // A raw pointer is enough here: the Entry lives on the heap behind its unique_ptr, so it
        // does not move when m_entries grows.
        m_index[target] = entry;
    }
    // The flag belongs to the whole target: adding with paused false also resumes the actions it
    // already has, and true halts them.
    entry->paused = paused;
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = action->getOriginalTarget() ? find(action->getOriginalTarget()) : nullptr;
    if (entry) {
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it == entry->actions.end()) return;
        entry->actions.erase(it);
        // Stop lets a blink put the visibility back; the action may be mid-step, so it is
        // released only after stopping.
        if (action->getTarget()) action->stop();
        action->release();
        return;
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    std::vector<Action*> actions;
    // Taking the list out first keeps the loop valid if a stop() adds or removes actions; one
    // added meanwhile goes into the entry's new list and survives.
    actions.swap(entry->actions);
    for (Action* action : actions) {
        if (action->getTarget()) action->stop();
        action->release();
    }
}

void ActionManager::forgetTarget(const Node* target) {
    auto it = m_index.find(target);
    if (it == m_index.end()) return;
    Entry* entry = it->second;
    m_index.erase(it);
    // The entry stays in m_entries until update() erases it. The null target tells that sweep that
    // the index key is already gone.
    entry->target = nullptr;
    std::vector<Action*> actions;
    actions.swap(entry->actions);
    for (Action* action : actions) action->release();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Entry* entry = find(target)) {
        for (Action* action : entry->actions) {
            if (action->getTag() == tag) {
                removeAction(action);
                // Must return here: removeAction() has changed the vector being looped over. Only
                // the first match is removed.
                return;
            }
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = find(target)) {
        for (Action* action : entry->actions) {
            if (action->getTag() == tag) return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    // Snapshot of targets and of each target's actions: actions started during this frame wait
    // for the next one; actions stopped during it are skipped at once.
    std::vector<Node*> targets;
    targets.reserve(m_entries.size());
    for (const auto& entry : m_entries) {
        if (!entry->paused && !entry->actions.empty()) targets.push_back(entry->target);
    }
    std::vector<Action*> actions;
    for (Node* target : targets) {
        // A target from the snapshot may have been destroyed by now, so the pointer serves only as
        // a key until the lookup succeeds.
        Entry* entry = find(target);
        // Gone, paused or emptied by an earlier call-back of this frame.
        if (!entry || entry->paused || entry->actions.empty()) continue;
        RefPtr<Node> keepTarget(target);
        actions = entry->actions;
        // These references keep an action alive until the loop ends, even if it is removed during
        // its own step.
        for (Action* action : actions) action->retain();
        for (Action* action : actions) {
            // Looked up for every action, since a step may have called clear(), which frees the
            // entry.
            entry = find(target);
            if (!entry || entry->paused) break;
            if (std::find(entry->actions.begin(), entry->actions.end(), action) == entry->actions.end()) continue;
            action->step(dt);
            // If the step already removed the action, removeAction() does not find it and releases
            // nothing.
            if (action->isDone()) removeAction(action);
        }
        for (Action* action : actions) action->release();
    }
    std::erase_if(m_entries, [this](const auto& entry) {
        if (!entry->actions.empty()) return false;
        // Skipped for a forgotten target: a new node at the same address may own that key by now.
        if (entry->target) m_index.erase(entry->target);
        return true;
    });
}

// Drops the actions without calling stop(). Both members are emptied first, so code run by a
// release finds an empty manager.
void ActionManager::clear() {
    std::vector<std::unique_ptr<Entry>> entries;
    entries.swap(m_entries);
    m_index.clear();
    for (const auto& entry : entries) {
        for (Action* action : entry->actions) action->release();
    }
}

std::size_t ActionManager::getRunningActionCount() const {
    std::size_t count = 0;
    for (const auto& entry : m_entries) count += entry->actions.size();
    return count;
}

bool ActionManager::hasRunningActions() const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const auto& entry) { return !entry->paused && !entry->actions.empty(); });
}

}  // namespace sf
