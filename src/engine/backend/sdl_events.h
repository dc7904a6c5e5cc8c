#pragma once
// SDL events into engine input: mouse and fingers become touches in design coordinates (origin
// lower left, letterbox removed), a mouse moving with no button held becomes a hover, Escape /
// Backspace / AC_BACK become the back key (6), bare P, Space and M their engine keys, and the
// app's background and foreground notices become lifecycle events. A desktop window that loses
// focus or is minimised sends one FocusLost, and one FocusGained when it is back in front.
// Limits: a touch that begins on the letterbox bars is ignored; one that began inside keeps
// reporting (unclamped) until it ends. Depends on: SDL2, engine/input/input_queue.h.

#include <cstdint>
#include <map>

#include "engine/core/types.h"
#include "engine/input/input_queue.h"

union SDL_Event;

namespace sf {

// Where the design area sits in window coordinates (the units of SDL's mouse events).
struct WindowMapping {
    float scale = 1.0f;     // window units per design unit
    float offsetX = 0.0f;   // window units from the left edge to the design area
    float offsetY = 0.0f;   // window units from the top edge to the design area
    float designWidth = 0.0f;
    float designHeight = 0.0f;

    Vec2 toDesign(float windowX, float windowY) const;
    bool inside(const Vec2& design) const;
};

class SdlEventTranslator {
public:
    // Adds the engine events for one SDL event to the queue. windowWidth/Height (window units)
    // turn normalised finger positions into window coordinates. Returns true when the picture
    // must be redrawn (exposed, resized).
    bool translate(const SDL_Event& event, const WindowMapping& mapping, float windowWidth, float windowHeight,
                   InputQueue& queue);

    // The engine key of an SDL key with its modifiers; None for keys the game does not use.
    static KeyCode engineKey(int sym, int mod);

private:
    void setAttention(bool focused, bool minimized, InputQueue& queue);
    void begin(int id, const Vec2& design, const WindowMapping& mapping, InputQueue& queue);
    void move(int id, const Vec2& design, InputQueue& queue);
    void end(int id, const Vec2& design, bool cancelled, InputQueue& queue);
    int engineIdForFinger(std::int64_t finger, bool create);

    bool m_mouseDown = false;
    std::map<int, bool> m_active;                 // engine touch ids in progress
    std::map<std::int64_t, int> m_fingers;       // SDL finger id -> engine touch id
    int m_nextFingerId = 1;                       // 0 is the mouse
    bool m_minimized = false;
    bool m_focused = true;
};

}  // namespace sf
