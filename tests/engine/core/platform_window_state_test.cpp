// Where a desktop window goes: the largest fit of the design's shape and the kept window state.

#include "engine/core/platform_window_state.h"

#include <gtest/gtest.h>

namespace sf {
namespace {

// Inputs: a usable area and the 480 x 800 shape. Expected: the largest 3:5 rectangle inside,
// rounded down, centred on the area (panels give the area an offset).
TEST(FitWindow, LargestShapeInsideTheAreaCentred) {
    // In a wide area the height sets the size: for 1366 x 768, 768 * 3 / 5 = 460.8 gives a width
    // of 460, and x is (1366 - 460) / 2 = 453. In the 600 x 1400 area the width does: 600 * 5 / 3
    // = 1000, so y is (1400 - 1000) / 2 = 200. An empty area still yields a 1 x 1 window.
    const struct {
        const char* name;
        WindowRect area;
        WindowRect expected;
    } cases[] = {
        {"1366 x 768", {0, 0, 1366, 768}, {453, 0, 460, 768}},
        {"1366 x 768 under a 27-pixel panel", {0, 27, 1366, 741}, {461, 27, 444, 741}},
        {"1920 x 1080", {0, 0, 1920, 1080}, {636, 0, 648, 1080}},
        {"a second display to the right", {1920, 0, 2560, 1440}, {2768, 0, 864, 1440}},
        {"a tall phone-like screen", {0, 0, 600, 1400}, {0, 200, 600, 1000}},
        {"exactly the design", {0, 0, 480, 800}, {0, 0, 480, 800}},
        {"an empty area", {0, 0, 0, 0}, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const WindowRect got = fitWindow(c.area, 480, 800);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << got.x << "," << got.y << " " << got.width << "x"
                                   << got.height;
        // The empty area is left out because its 1 x 1 result cannot lie inside it.
        if (c.area.width > 0) EXPECT_TRUE(c.area.contains(got)) << c.name;
    }
}

TEST(WindowState, RoundTripsAndRefusesDamage) {
    WindowState state;
    // A negative x has to survive the trip: a window may hang over the left edge.
    state.windowed = WindowRect{-5, 40, 460, 768};
    state.fullscreen = true;
    const std::optional<WindowState> back = WindowState::parse(state.format());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->windowed, state.windowed);
    EXPECT_TRUE(back->fullscreen);

    // Apart from the empty text, an entry has a single fault, so the refusal can be laid to it.
    // The last one holds five good keys and fails for its stray line alone.
    const struct {
        const char* name;
        const char* text;
    } damaged[] = {
        {"empty", ""},
        {"a key missing", "x=1\ny=2\nwidth=3\nheight=4\n"},
        {"not a number", "x=1\ny=2\nwidth=wide\nheight=4\nfullscreen=0\n"},
        {"no size", "x=1\ny=2\nwidth=0\nheight=4\nfullscreen=0\n"},
        {"beyond any screen", "x=1\ny=2\nwidth=999999999\nheight=4\nfullscreen=0\n"},
        {"fullscreen neither 0 nor 1", "x=1\ny=2\nwidth=3\nheight=4\nfullscreen=2\n"},
        {"a line without =", "x=1\ny=2\nwidth=3\nheight=4\nfullscreen=0\ngarbage\n"},
    };
    for (const auto& d : damaged) EXPECT_FALSE(WindowState::parse(d.text).has_value()) << d.name;
}

TEST(WindowRect, ContainsOnlyWhatLiesWhollyInside) {
    const WindowRect screen{0, 0, 1366, 768};
    EXPECT_TRUE(screen.contains(WindowRect{0, 0, 1366, 768}));
    EXPECT_FALSE(screen.contains(WindowRect{1, 0, 1366, 768}));
    EXPECT_FALSE(screen.contains(WindowRect{-1, 10, 100, 100}));
    EXPECT_FALSE(screen.contains(WindowRect{10, 10, 0, 100}));
    // 2147483000 + 2000 is more than a 32-bit int holds (2147483647). A right edge that wrapped to
    // a negative number would pass for one inside the screen.
    EXPECT_FALSE(screen.contains(WindowRect{2147483000, 0, 2000, 10})) << "no overflow past the edge";
}

}  // namespace
}  // namespace sf
