#pragma once
// Where a desktop window goes: the largest size of the design's shape that fits a display's
// usable area, centred on it, and the place, size and fullscreen state a window keeps between
// runs (a small text file of key=value lines). Plain geometry, no display needed.
// Thread safety: pure functions; any thread.

#include <optional>
#include <string>

namespace sf {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(const WindowRect& inner) const;
    bool operator==(const WindowRect&) const = default;
};

// The largest width:height rectangle (rounded down to whole pixels) inside area, centred on it;
// at least 1 x 1.
WindowRect fitWindow(const WindowRect& area, int width, int height);

struct WindowState {
    // The window's place and size when not fullscreen (what it returns to).
    WindowRect windowed;
    bool fullscreen = false;

    // "x=..\ny=..\nwidth=..\nheight=..\nfullscreen=0|1\n"
    std::string format() const;
    // Nothing when a key is missing or a value is not a whole number in range.
    static std::optional<WindowState> parse(const std::string& text);
};

}  // namespace sf
