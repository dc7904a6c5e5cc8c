#pragma once
// Listeners for touches (one finger at a time) and keys. A touch-began handler returns whether it
// claims the touch; only a claiming listener gets that touch's moves, end and cancel. A swallowing
// listener that claims a touch hides it from every listener after it.

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/types.h"
#include "engine/input/key_code.h"

namespace sf {

class Node;
class Touch;

class Event {
public:
    // Stops the event from reaching further listeners.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return m_currentTarget; }

    void setCurrentTarget(Node* node) { m_currentTarget = node; }
    void resetStopped() { m_stopped = false; }

private:
    Node* m_currentTarget = nullptr;
    bool m_stopped = false;
};

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return m_type; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Dispatcher bookkeeping.
    bool isRegistered() const { return m_registered; }
    void setRegistered(bool registered) { m_registered = registered; }
    Node* getSceneGraphNode() const { return m_node; }
    void setSceneGraphNode(Node* node) { m_node = node; }
    int getFixedPriority() const { return m_fixedPriority; }
    void setFixedPriority(int priority) { m_fixedPriority = priority; }
    // The node whose enter step registered this listener, if any.
    const Node* getEnterStepOwner() const { return m_enterOwner; }
    void setEnterStepOwner(const Node* owner) { m_enterOwner = owner; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    const Node* m_enterOwner = nullptr;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // The pointer rests at location (design units) with no button held. reachable is false when
    // a listener in front already holds the pointer; the handler then shows nothing hovered.
    // Returns whether something tappable lies there (the pointer becomes a hand).
    std::function<bool(const Vec2& location, bool reachable)> onTouchHover;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
    // Text typed while text input is on (TextInput::start); UTF-8, one or more characters.
    std::function<void(const std::string&, Event*)> onTextInput;
    // Clipboard text that came later than Clipboard::getText could wait for (see InputEvent::Paste).
    std::function<void(const std::string&, Event*)> onPaste;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace sf
