/*
 * Works out where a window opens and turns its remembered place into text and back. The geometry
 * works on plain rectangles in whole pixels. format and parse are a pair: what the first writes
 * the second reads back, provided the numbers lie within kMaxCoordinate and the size is positive.
 * Parsing is all or nothing, so the caller gets a complete state or nullopt.
 */
#include "engine/core/platform_window_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace sf {
namespace {

// Larger than any screen; a bigger stored number is damage, not a window.
constexpr int kMaxCoordinate = 100000;

// from_chars skips no blanks and takes no plus sign, and ptr must reach the end, so "12px", " 12"
// and "+12" all give nullopt.
std::optional<int> parseInt(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    if (value < -kMaxCoordinate || value > kMaxCoordinate) return std::nullopt;
    return value;
}

}  // namespace

bool WindowRect::contains(const WindowRect& inner) const {
    // 64-bit sums: stored values are bounded, but a display's are not ours to trust.
    const long long right = static_cast<long long>(x) + width;
    const long long bottom = static_cast<long long>(y) + height;
    const long long innerRight = static_cast<long long>(inner.x) + inner.width;
    const long long innerBottom = static_cast<long long>(inner.y) + inner.height;
    // Edges may coincide, so a rectangle of positive size contains itself; an empty inner one is
    // refused wherever it lies.
    return inner.width > 0 && inner.height > 0 && inner.x >= x && inner.y >= y && innerRight <= right &&
           innerBottom <= bottom;
}

WindowRect fitWindow(const WindowRect& area, int width, int height) {
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    // The tighter axis decides. A 960 x 640 shape in a 1920 x 1000 area gets min(2, 1.5625), hence
    // 1500 x 1000, placed 210 pixels from the left edge.
    const double scale = std::min(static_cast<double>(std::max(area.width, 1)) / w,
                                  static_cast<double>(std::max(area.height, 1)) / h);
    WindowRect fitted;
    // The 1e-9 keeps a product that lands a hair below a whole number from losing a pixel to
    // floor.
    fitted.width = std::max(1, static_cast<int>(std::floor(w * scale + 1e-9)));
    fitted.height = std::max(1, static_cast<int>(std::floor(h * scale + 1e-9)));
    fitted.x = area.x + (area.width - fitted.width) / 2;
    fitted.y = area.y + (area.height - fitted.height) / 2;
    return fitted;
}

std::string WindowState::format() const {
    std::ostringstream out;
    out << "x=" << windowed.x << "\ny=" << windowed.y << "\nwidth=" << windowed.width << "\nheight=" << windowed.height
        << "\nfullscreen=" << (fullscreen ? 1 : 0) << "\n";
    return out.str();
}

std::optional<WindowState> WindowState::parse(const std::string& text) {
    std::map<std::string, int> values;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::optional<int> value = parseInt(line.substr(eq + 1));
        if (!value) return std::nullopt;
        // A repeated key keeps its last value. Unknown keys are stored and then ignored, but their
        // values must still be numbers.
        values[line.substr(0, eq)] = *value;
    }
    // Checked before the lookups below, because operator[] on the map would quietly insert 0 for a
    // missing key.
    for (const char* key : {"x", "y", "width", "height", "fullscreen"}) {
        if (!values.contains(key)) return std::nullopt;
    }
    WindowState state;
    state.windowed = WindowRect{values["x"], values["y"], values["width"], values["height"]};
    if (state.windowed.width <= 0 || state.windowed.height <= 0) return std::nullopt;
    if (values["fullscreen"] != 0 && values["fullscreen"] != 1) return std::nullopt;
    state.fullscreen = values["fullscreen"] == 1;
    return state;
}

}  // namespace sf
