/*
 * Delivers touch, hover, key, text and paste input to registered listeners in a fixed order. Each
 * delivery first builds a sorted list of the listeners that can hear it, then calls them one by
 * one until one stops the event or, for a new touch, swallows it. A touch that goes down is
 * offered to the listeners, and those that claim it receive its later moves and its end without a
 * new search. Listeners added while a node's enter step runs can be tied to that step, so that
 * running the step again replaces them instead of doubling them.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace sf {
namespace {

// Draw order of every node in the tree: children below zero, the node, then the rest.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, std::size_t>& order) {
    // The children must already be sorted by local z order, because the first loop stops at the
    // first child that is not below zero. For a node with children at -1, 0 and 5, the numbers are
    // 0 for the child at -1, 1 for the node, then 2 and 3, if none has children of its own.
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order);
    // The size is taken before the new entry is inserted, so numbering starts at 0 and has no
    // gaps.
    order[node] = order.size();
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}

// Keeps a listener and its node alive across one call-back.
struct CallGuard {
    // The node is read before the call-back, so it stays held even if the call-back removes the
    // listener. A fixed-priority listener has no node, which leaves the second pointer null.
    explicit CallGuard(EventListener* l) : listener(l), node(l->getSceneGraphNode()) {}
    RefPtr<EventListener> listener;
    RefPtr<Node> node;
};

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    assert(listener && node && "listener and node are required");
    assert(!listener->isRegistered() && "the listener is already registered");
    if (!listener || !node || listener->isRegistered()) return;
    listener->setSceneGraphNode(node);
    listener->setFixedPriority(0);
    // Owned by the running enter step when it listens on that node's own subtree; a node that
    // is merely built during someone's enter step keeps its listener.
    const Node* owner = nullptr;
    // Only the innermost running step counts. A listener put on a parent while a child's step is
    // on top gets no owner, because the walk upwards from the parent never meets the child.
    if (!m_entering.empty()) {
        for (const Node* n = node; n; n = n->getParent()) {
            if (n == m_entering.back()) {
                owner = n;
                break;
            }
        }
    }
    listener->setEnterStepOwner(owner);
    listener->setRegistered(true);
    // The list stores plain pointers, so this reference is what keeps the listener alive; removal
    // gives it back.
    listener->retain();
    m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    assert(listener && "listener is required");
    assert(!listener->isRegistered() && "the listener is already registered");
    if (!listener || listener->isRegistered()) return;
    // Without a node, the listener hears input whichever scene is running, as long as it is
    // registered and enabled.
    listener->setSceneGraphNode(nullptr);
    listener->setFixedPriority(priority);
    listener->setEnterStepOwner(nullptr);
    listener->setRegistered(true);
    listener->retain();
    m_listeners.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    // Removing a listener that is not in the list does nothing, so its reference is not released
    // twice.
    if (it == m_listeners.end()) return;
    m_listeners.erase(it);
    // Cleared before release(), which may destroy the listener. A delivery in progress also reads
    // this flag to skip listeners removed meanwhile.
    listener->setRegistered(false);
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // Matches are collected first because removeEventListener erases from m_listeners, which would
    // upset a loop over it.
    std::vector<EventListener*> doomed;
    for (EventListener* l : m_listeners) {
        if (l->getSceneGraphNode() == node) doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
    if (recursive && node) {
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeEnterStepListeners(const Node* node) {
    std::vector<EventListener*> doomed;
    for (EventListener* l : m_listeners) {
        if (l->getEnterStepOwner() == node) doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::beginEnterStep(const Node* node) {
    // Drops what the node's previous enter step added, so a node entered twice does not hear each
    // event twice.
    removeEnterStepListeners(node);
    // A stack, because entering a node can enter its children before its own step ends.
    m_entering.push_back(node);
}

void EventDispatcher::endEnterStep(const Node* node) {
    // Only the innermost step can be ended; a call for another node leaves the stack as it is.
    if (!m_entering.empty() && m_entering.back() == node) m_entering.pop_back();
}

void EventDispatcher::forgetEnterStepOwner(const Node* node) {
    for (EventListener* l : m_listeners) {
        // The listener stays registered but loses its tie to the step, so a later beginEnterStep
        // for this node no longer removes it.
        if (l->getEnterStepOwner() == node) l->setEnterStepOwner(nullptr);
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all;
    // The members are emptied before anything is released, so code run by a destructor finds no
    // half-cleared list. Fingers still down are dropped without a cancel call.
    all.swap(m_listeners);
    for (EventListener* l : all) {
        l->setRegistered(false);
        l->release();
    }
    std::map<int, std::shared_ptr<ActiveTouch>> touches;
    touches.swap(m_touches);
}

bool EventDispatcher::isListening(const EventListener* listener) const {
    if (!listener->isRegistered() || !listener->isEnabled()) return false;
    const Node* node = listener->getSceneGraphNode();
    return node == nullptr || node->isRunning();
}

// Unlike isListening, this does not ask whether the node is running, so it also answers for a node
// that is not on screen yet.
bool EventDispatcher::hasTouchListener(const Node* node) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(), [node](const EventListener* l) {
        return l->getType() == EventListener::Type::TouchOneByOne && l->getSceneGraphNode() == node &&
               l->isRegistered() && l->isEnabled();
    });
}

// Returns negative fixed priorities first, then scene listeners from front to back, then fixed
// priorities of zero and up. With fixed priorities 3, -1, 0 and -5 the order is -5, -1, scene, 0,
// 3. Equal priorities, and listeners on the same node, keep the order in which they were added.
std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<EventListener*> below;
    std::vector<EventListener*> graph;
    std::vector<EventListener*> above;
    for (EventListener* l : m_listeners) {
        if (l->getType() != type || !isListening(l)) continue;
        if (l->getSceneGraphNode()) {
            graph.push_back(l);
        } else if (l->getFixedPriority() < 0) {
            below.push_back(l);
        } else {
            above.push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->getFixedPriority() < b->getFixedPriority();
    };
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);
    if (!graph.empty()) {
        std::unordered_map<const Node*, std::size_t> order;
        if (const Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawOrder(scene, order);
        // Listeners whose node is outside the running scene's tree have no draw number and are
        // left out. This also keeps the at() calls in the sort from throwing; with no running
        // scene, every scene listener goes.
        std::erase_if(graph, [&](const EventListener* l) { return !order.contains(l->getSceneGraphNode()); });
        // Front-most (drawn last) first.
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            return order.at(a->getSceneGraphNode()) > order.at(b->getSceneGraphNode());
        });
    }
    std::vector<EventListener*> result;
    result.reserve(below.size() + graph.size() + above.size());
    result.insert(result.end(), below.begin(), below.end());
    result.insert(result.end(), graph.begin(), graph.end());
    result.insert(result.end(), above.begin(), above.end());
    return result;
}

void EventDispatcher::dispatch(const InputEvent& event) {
    // This switch covers input arriving here; cancelAllTouches calls dispatchTouch directly and so
    // still works while dispatch is disabled.
    if (!m_enabled) return;
    switch (event.type) {
        case InputEvent::Type::TouchDown:
        case InputEvent::Type::TouchMove:
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel: dispatchTouch(event); break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
        case InputEvent::Type::TextInput:
        case InputEvent::Type::Paste: dispatchKey(event); break;
        default: break;
    }
}

void EventDispatcher::dispatchTouch(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::TouchDown) {
        // A finger that goes down again without lifting first: the old gesture is cancelled.
        if (m_touches.contains(event.touchId)) {
            dispatchTouch(InputEvent::touch(Type::TouchCancel, m_touches[event.touchId]->touch.getLocation(),
                                            event.touchId));
        }
        auto active = std::make_shared<ActiveTouch>();
        active->touch = Touch(event.touchId, event.location);
        m_touches[event.touchId] = active;
        for (EventListener* l : orderedListeners(EventListener::Type::TouchOneByOne)) {
            if (!isListening(l)) continue;  // removed or stopped by an earlier call-back
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
            if (!listener->onTouchBegan) continue;
            CallGuard guard(listener);
            Event e;
            e.setCurrentTarget(listener->getSceneGraphNode());
            const bool claimed = listener->onTouchBegan(&active->touch, &e);
            // A listener that was removed during its own call-back is not recorded, even if it
            // claimed the finger.
            if (claimed && listener->isRegistered()) active->claimedBy.emplace_back(listener);
            // Swallowing takes effect only together with a claim. A claim without swallowing lets
            // listeners further back claim the same finger too.
            if ((claimed && listener->isSwallowTouches()) || e.isStopped()) break;
        }
        if (active->claimedBy.empty()) {
            // An unclaimed finger is forgotten, so its moves and lift are ignored. The comparison
            // matters because a call-back may have started a new gesture under the same id, which
            // must stay.
            auto it = m_touches.find(event.touchId);
            if (it != m_touches.end() && it->second == active) m_touches.erase(it);
        }
        return;
    }

    auto it = m_touches.find(event.touchId);
    if (it == m_touches.end()) return;  // nobody claimed this finger
    // This copy keeps the gesture alive through the loop after its map entry has gone.
    std::shared_ptr<ActiveTouch> active = it->second;
    active->touch.moveTo(event.location);
    const bool last = event.type == Type::TouchUp || event.type == Type::TouchCancel;
    // Erased before the call-backs, so one that cancels all touches does not end this finger a
    // second time.
    if (last) m_touches.erase(it);
    for (const RefPtr<EventListener>& held : active->claimedBy) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(held.get());
        // A claimer that was since removed, disabled or taken off the running scene gets no
        // further calls, not even the end of the gesture.
        if (!isListening(listener)) continue;
        CallGuard guard(listener);
        Event e;
        e.setCurrentTarget(listener->getSceneGraphNode());
        switch (event.type) {
            case Type::TouchMove:
                if (listener->onTouchMoved) listener->onTouchMoved(&active->touch, &e);
                break;
            case Type::TouchUp:
                if (listener->onTouchEnded) listener->onTouchEnded(&active->touch, &e);
                break;
            default:
                if (listener->onTouchCancelled) listener->onTouchCancelled(&active->touch, &e);
                break;
        }
        if (e.isStopped()) break;
    }
}

void EventDispatcher::cancelAllTouches() {
    // The ids are copied because each cancel erases from m_touches. Call-backs may drop other
    // fingers too, so every id is looked up again.
    std::vector<int> ids;
    for (const auto& [id, active] : m_touches) ids.push_back(id);
    for (int id : ids) {
        auto it = m_touches.find(id);
        if (it == m_touches.end()) continue;
        dispatchTouch(InputEvent::touch(InputEvent::Type::TouchCancel, it->second->touch.getLocation(), id));
    }
}

namespace {

// Whether a shown node covers the point: the part of the screen its touches come from.
bool coversPoint(Node* node, const Vec2& location) {
    // One hidden ancestor is enough to hide the node.
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    // Testing in the node's own space lets the plain box check work for turned or scaled nodes as
    // well.
    const Vec2 local = node->convertToNodeSpace(location);
    const Size size = node->getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}

}  // namespace

// Walks the listeners from front to back and returns whether one that was still reachable accepted
// the pointer. Listeners with a hover handler are called even when something in front covers them,
// with reachable set to false.
bool EventDispatcher::dispatchHover(const Vec2& location) {
    if (!m_enabled) return false;
    bool reachable = true;
    bool overItem = false;
    for (EventListener* l : orderedListeners(EventListener::Type::TouchOneByOne)) {
        if (!isListening(l)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (listener->onTouchHover) {
            CallGuard guard(listener);
            if (listener->onTouchHover(location, reachable) && reachable) {
                overItem = true;
                reachable = false;
            }
        } else if (reachable && listener->isSwallowTouches() && listener->getSceneGraphNode() != nullptr &&
                   coversPoint(listener->getSceneGraphNode(), location)) {
            reachable = false;
        }
    }
    return overItem;
}

// There is no claiming or swallowing for keys: each listener in order gets the event until one
// stops it.
void EventDispatcher::dispatchKey(const InputEvent& event) {
    for (EventListener* l : orderedListeners(EventListener::Type::Keyboard)) {
        if (!isListening(l)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(l);
        CallGuard guard(listener);
        Event e;
        e.setCurrentTarget(listener->getSceneGraphNode());
        if (event.type == InputEvent::Type::TextInput) {
            if (listener->onTextInput) listener->onTextInput(event.text, &e);
        } else if (event.type == InputEvent::Type::Paste) {
            if (listener->onPaste) listener->onPaste(event.text, &e);
        } else if (event.type == InputEvent::Type::KeyDown) {
            if (listener->onKeyPressed) listener->onKeyPressed(event.key, &e);
        } else if (listener->onKeyReleased) {
            listener->onKeyReleased(event.key, &e);
        }
        if (e.isStopped()) break;
    }
}

}  // namespace sf
