// Typing and the clipboard of the window platform: SDL's text input (on a phone it brings up the
// keyboard) and SDL's clipboard. The typed text itself is turned into engine events in
// sdl_events.cpp.
// Limits: no composition (IME) preview; only committed text arrives. Depends on: SDL2 video.

#include <SDL.h>

#include "engine/backend/sdl_platform.h"

namespace sf {

void SdlWindowPlatform::setTextInputActive(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool SdlWindowPlatform::setClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SdlWindowPlatform::getClipboardText() {
    if (!SDL_HasClipboardText()) return std::string();
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return std::nullopt;
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace sf
