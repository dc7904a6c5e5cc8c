/*
 * Builds input events that set only the fields their type uses, leaving the rest at the struct's
 * defaults, and queues them behind one mutex. Producers append events one by one, and the consumer
 * takes the whole batch in push order.
 */
#include "engine/input/input_queue.h"

namespace sf {

InputEvent InputEvent::touch(Type type, const Vec2& location, int id) {
    InputEvent e;
    e.type = type;
    e.location = location;
    e.touchId = id;
    return e;
}

InputEvent InputEvent::keyDown(KeyCode key) {
    InputEvent e;
    e.type = Type::KeyDown;
    e.key = key;
    return e;
}

InputEvent InputEvent::keyUp(KeyCode key) {
    InputEvent e;
    e.type = Type::KeyUp;
    e.key = key;
    return e;
}

InputEvent InputEvent::of(Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

InputEvent InputEvent::textInput(const std::string& text) {
    InputEvent e;
    e.type = Type::TextInput;
    e.text = text;
    return e;
}

InputEvent InputEvent::paste(const std::string& text) {
    InputEvent e;
    e.type = Type::Paste;
    e.text = text;
    return e;
}

InputEvent InputEvent::hover(const Vec2& location) {
    InputEvent e;
    e.type = Type::Hover;
    e.location = location;
    return e;
}

void InputQueue::push(const InputEvent& event) {
    std::lock_guard lock(m_mutex);
    m_events.push_back(event);
}

// Each push locks on its own, so another thread's event can fall between the down and the up; only
// the order of the two is fixed.
void InputQueue::pushTap(const Vec2& location, int id) {
    push(InputEvent::touch(InputEvent::Type::TouchDown, location, id));
    push(InputEvent::touch(InputEvent::Type::TouchUp, location, id));
}

void InputQueue::pushKey(KeyCode key) {
    push(InputEvent::keyDown(key));
    push(InputEvent::keyUp(key));
}

std::vector<InputEvent> InputQueue::takeAll() {
    std::lock_guard lock(m_mutex);
    std::vector<InputEvent> events;
    // Swapping with an empty vector under the lock empties the queue without copying events, so a
    // concurrent push lands either in this batch or in the next.
    events.swap(m_events);
    return events;
}

bool InputQueue::empty() const {
    std::lock_guard lock(m_mutex);
    return m_events.empty();
}

void InputQueue::clear() {
    std::lock_guard lock(m_mutex);
    m_events.clear();
}

}  // namespace sf
