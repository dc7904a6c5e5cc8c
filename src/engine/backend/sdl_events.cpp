// SDL event translation: the one place SDL input becomes engine input (see sdl_events.h).
// Limits: mouse events SDL synthesises from touches are skipped (the finger events carry them).
// Depends on: SDL2.

#include "engine/backend/sdl_events.h"

#include <SDL.h>

#include "engine/input/text_input.h"

namespace sf {

// Undoes the letterbox: takes off the offset, divides by the scale, then flips y, because window y
// grows downwards and design y upwards. With scale 2, offsets 100 and 0 and a design height of
// 600, window point (300, 200) becomes (100, 500).
Vec2 WindowMapping::toDesign(float windowX, float windowY) const {
    // A zero or negative scale counts as 1, which keeps the divisions below from giving infinities
    // or mirrored positions.
    const float s = scale > 0.0f ? scale : 1.0f;
    return Vec2((windowX - offsetX) / s, designHeight - (windowY - offsetY) / s);
}

// All four edges count as inside. A default mapping has a design size of zero, so only the point
// (0, 0) passes.
bool WindowMapping::inside(const Vec2& p) const {
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= designWidth && p.y <= designHeight;
}

// Gives each SDL finger a small engine id, counted up from 1 and not reused: a finger lifted and
// put down again gets a new number. Without create, an unknown finger yields -1 and nothing is
// stored.
int SdlEventTranslator::engineIdForFinger(std::int64_t finger, bool create) {
    if (auto found = m_fingers.find(finger); found != m_fingers.end()) {
        return found->second;
    }
    if (!create) {
        return -1;
    }
    const int id = m_nextFingerId++;
    m_fingers.emplace(finger, id);
    return id;
}

// Starts a touch only inside the design area and only when the id is not already down. A refused
// touch is not entered in m_active, and that alone makes move and end ignore the rest of the
// gesture.
void SdlEventTranslator::begin(int id, const Vec2& design, const WindowMapping& mapping, InputQueue& queue) {
    if (!mapping.inside(design) || m_active.count(id) != 0) {
        return;
    }
    m_active[id] = true;
    queue.push(InputEvent::touch(InputEvent::Type::TouchDown, design, id));
}

void SdlEventTranslator::move(int id, const Vec2& design, InputQueue& queue) {
    if (m_active.count(id) != 0) {
        queue.push(InputEvent::touch(InputEvent::Type::TouchMove, design, id));
    }
}

// The erase doubles as the test: it returns 0 for a touch that never began or has already ended,
// so one TouchDown gets at most one closing event.
void SdlEventTranslator::end(int id, const Vec2& design, bool cancelled, InputQueue& queue) {
    if (m_active.erase(id) != 0) {
        queue.push(InputEvent::touch(cancelled ? InputEvent::Type::TouchCancel : InputEvent::Type::TouchUp, design, id));
    }
}

// The back keys are matched before the modifiers are looked at, so Escape with Ctrl held is still
// Back, while Ctrl+P is None.
KeyCode SdlEventTranslator::engineKey(int sym, int mod) {
    if (sym == SDLK_ESCAPE || sym == SDLK_BACKSPACE || sym == SDLK_AC_BACK) {
        return KeyCode::Back;
    }
    // Letter shortcuts only bare: Ctrl+M or Alt+P belong to the desktop, not the game.
    if ((mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return KeyCode::None;
    }
    // Shift and the lock keys are not in the mask above, so P still works with Caps Lock on.
    switch (sym) {
        case SDLK_p: return KeyCode::P;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_m: return KeyCode::M;
        default: return KeyCode::None;
    }
}

// Focus and minimising are two flags, but the game hears only about their combination. Minimising
// a focused window turns it from true to false and sends FocusLost; the focus loss that follows
// leaves it false and sends nothing. Callers pass the flag they are not changing as it stands.
void SdlEventTranslator::setAttention(bool focused, bool minimized, InputQueue& queue) {
    const bool before = m_focused && !m_minimized;
    m_focused = focused;
    m_minimized = minimized;
    const bool now = m_focused && !m_minimized;
    if (before != now) {
        queue.push(InputEvent::of(now ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost));
    }
}

bool SdlEventTranslator::translate(const SDL_Event& event, const WindowMapping& mapping, float windowWidth,
                                   float windowHeight, InputQueue& queue) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                // Set even when begin refuses a press on the bars. Motion then goes to move, which
                // drops it, so no hover is sent until the button is released.
                m_mouseDown = true;
                begin(0, mapping.toDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                      mapping, queue);
            }
            return false;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            const Vec2 design =
                mapping.toDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (m_mouseDown) {
                move(0, design, queue);
            } else {
                // Hover positions are not tested against the design area, so they can lie on the
                // bars or be negative.
                queue.push(InputEvent::hover(design));
            }
            return false;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                m_mouseDown = false;
                end(0, mapping.toDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                    false, queue);
            }
            return false;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, unlike mouse positions: x 0.5
            // in a window 800 wide is 400 before the mapping is applied.
            const Vec2 design = mapping.toDesign(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight);
            // Only a finger going down may create an id; motion or lifting of an unknown finger
            // gets -1 and is dropped below.
            const int id = engineIdForFinger(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) {
                return false;
            }
            if (event.type == SDL_FINGERDOWN) {
                begin(id, design, mapping, queue);
            } else if (event.type == SDL_FINGERMOTION) {
                move(id, design, queue);
            } else {
                end(id, design, false, queue);
                // Forgotten after end has used the id. SDL may use the same finger id again, and
                // that must count as a new touch; the map also stays as small as the number of
                // fingers down.
                m_fingers.erase(event.tfinger.fingerId);
            }
            return false;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode sym = event.key.keysym.sym;
            KeyCode key = engineKey(sym, event.key.keysym.mod);
            if (TextInput::isActive()) {
                // A text field is listening: Backspace erases, Return confirms, and letters and
                // the space bar are typed text, not the desktop shortcuts.
                if (sym == SDLK_BACKSPACE) {
                    key = KeyCode::Erase;
                } else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
                    key = KeyCode::Enter;
                } else if (key != KeyCode::Back) {
                    // Escape and AC_BACK stay Back while typing, so the player can still leave;
                    // Backspace was already taken by the first branch.
                    key = KeyCode::None;
                }
            }
            if (key == KeyCode::None) {
                return false;
            }
            // A held key sends one keyDown and its repeats are dropped, except for Erase, where
            // holding the key goes on deleting.
            if (event.type == SDL_KEYDOWN && (event.key.repeat == 0 || key == KeyCode::Erase)) {
                queue.push(InputEvent::keyDown(key));
            } else if (event.type == SDL_KEYUP) {
                queue.push(InputEvent::keyUp(key));
            }
            return false;
        }
        case SDL_TEXTINPUT:
            // SDL sends typed text whether or not a field listens; only a listening one gets it.
            if (TextInput::isActive()) queue.push(InputEvent::textInput(event.text.text));
            return false;
        case SDL_QUIT:
            queue.push(InputEvent::of(InputEvent::Type::Quit));
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            queue.push(InputEvent::of(InputEvent::Type::Background));
            return false;
        // Coming to the front asks for a redraw as well as queueing the notice; going to the
        // background does not.
        case SDL_APP_DIDENTERFOREGROUND:
            queue.push(InputEvent::of(InputEvent::Type::Foreground));
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    setAttention(m_focused, true, queue);
                    return false;
                case SDL_WINDOWEVENT_RESTORED:
                // Maximising a minimised window also brings it back, so both notices clear the
                // flag.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    setAttention(m_focused, false, queue);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setAttention(false, m_minimized, queue);
                    return false;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setAttention(true, m_minimized, queue);
                    return true;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    return true;
                case SDL_WINDOWEVENT_LEAVE:
                    // The pointer has left, so a hover at kNoPointer replaces the last position.
                    // During a drag it is held back, since the touch is still in progress.
                    if (!m_mouseDown) {
                        queue.push(InputEvent::hover(Vec2(InputEvent::kNoPointer, InputEvent::kNoPointer)));
                    }
                    return false;
                default:
                    return false;
            }
        default:
            return false;
    }
}

}  // namespace sf
