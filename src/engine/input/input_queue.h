#pragma once
// The one input path: the SDL backend, the headless script runner and the tests all push engine
// events here, and the director takes them at the start of each frame.
// Thread safety: push may be called from any thread; takeAll from the main thread.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/input/key_code.h"

namespace sf {

struct InputEvent {
    // Hover: the pointer moved with no button held (desktop only); location is where it rests,
    // kNoPointer when it left the window. FocusLost / FocusGained: the desktop window lost the
    // player's attention (another window took focus, or it was minimised) and got it back.
    // Paste: clipboard text that arrived after it was asked for (a browser reads its clipboard
    // asynchronously) or that the player pasted straight into the page; it replaces what the
    // listening field took from Clipboard::getText.
    enum class Type {
        TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Quit, Background, Foreground,
        Hover, FocusLost, FocusGained, TextInput, Paste
    };

    Type type = Type::TouchDown;
    int touchId = 0;
    Vec2 location;  // design units, origin lower left
    KeyCode key = KeyCode::None;
    std::string text;  // TextInput: UTF-8 typed while a text field listens; Paste: the clipboard's text

    static InputEvent touch(Type type, const Vec2& location, int id = 0);
    static InputEvent keyDown(KeyCode key);
    static InputEvent keyUp(KeyCode key);
    static InputEvent of(Type type);
    static InputEvent textInput(const std::string& text);
    static InputEvent paste(const std::string& text);
    static InputEvent hover(const Vec2& location);

    // A point no node contains: the pointer has left the window.
    static constexpr float kNoPointer = -1.0e6f;

    bool isLifecycle() const {
        return type == Type::Quit || type == Type::Background || type == Type::Foreground || type == Type::FocusLost ||
               type == Type::FocusGained;
    }
};

class InputQueue {
public:
    void push(const InputEvent& event);
    // A whole tap: down then up at the same point.
    void pushTap(const Vec2& location, int id = 0);
    // A press and release of a key.
    void pushKey(KeyCode key);
    std::vector<InputEvent> takeAll();
    bool empty() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<InputEvent> m_events;
};

}  // namespace sf
