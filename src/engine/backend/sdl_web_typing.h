#pragma once
// Typing and the clipboard of the browser platform (see sdl_web_typing.cpp). Only the web build
// compiles it.

#include <optional>
#include <string>

namespace sf::web {

// Puts the page's typing field in place (once); call after the canvas exists.
void installTyping();
// Focuses the typing field (a phone shows its keyboard) or blurs it.
void setTyping(bool active);
// Hands the text to the browser's clipboard; true when a write was started.
bool copyText(const std::string& text);
// The clipboard text the page knows now (nothing when it knows none); starts a read whose text,
// when it differs, arrives later as an InputEvent::Paste.
std::optional<std::string> pasteText();

}  // namespace sf::web
