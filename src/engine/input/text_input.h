#pragma once
// Typing into a text field. start() asks the platform for typed text (a phone shows its
// keyboard); the text then arrives through the input queue as TextInput events, heard by
// keyboard listeners' onTextInput, and Backspace / Return arrive as KeyCode::Erase and
// KeyCode::Enter instead of the back key. stop() ends it. One field types at a time.
// Thread safety: start and stop on the main thread; isActive from any thread.

namespace sf {

class TextInput {
public:
    static void start();
    static void stop();
    static bool isActive();
};

}  // namespace sf
