#pragma once
// Delivers touches and keys to listeners in priority order: fixed-priority listeners below 0
// (lowest number first), then scene-graph listeners front-most node first (the reverse of draw
// order), then fixed priorities of 0 and above. Scene-graph listeners only hear events while their
// node is in the running scene, so a scene covered by a pushed one hears nothing, and a node
// removed during a callback stops hearing at once. Listeners and their nodes are retained while
// called. Thread safety: main thread only.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

#include "engine/input/event_listener.h"
#include "engine/input/input_queue.h"
#include "engine/input/touch.h"

namespace sf {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher retains the listener until it is removed. A scene-graph listener that a
    // node's enter step adds on that node or its subtree belongs to the step: when the node
    // enters again, the listeners of its previous entry are dropped first, so each enter step
    // registers once per node.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    // Engine internals around a node's enter step.
    void beginEnterStep(const Node* node);
    void endEnterStep(const Node* node);
    // The node is going away: its enter step no longer owns anything.
    void forgetEnterStepOwner(const Node* node);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    std::size_t getListenerCount() const { return m_listeners.size(); }
    // Whether an enabled touch listener hangs on the node (what inspection calls tappable).
    bool hasTouchListener(const Node* node) const;

    // Hands one input event to the listeners; lifecycle events are ignored here.
    void dispatch(const InputEvent& event);
    // Cancels every claimed touch (the app left the foreground).
    void cancelAllTouches();

private:
    std::vector<EventListener*> orderedListeners(EventListener::Type type) const;
    bool isListening(const EventListener* listener) const;
    void dispatchTouch(const InputEvent& event);
    void dispatchKey(const InputEvent& event);

    void removeEnterStepListeners(const Node* node);

    std::vector<EventListener*> m_listeners;  // retained, in registration order
    std::vector<const Node*> m_entering;      // enter steps in progress, innermost last
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<EventListener>> claimedBy;  // in the order they claimed
    };
    std::map<int, std::shared_ptr<ActiveTouch>> m_touches;
    bool m_enabled = true;
};

}  // namespace sf
