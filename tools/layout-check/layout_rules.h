#pragma once
// Layout rules over one tour stop: its state dump and two frames of the same moment, one with
// text and one without (what lies behind the text). Each visible label's text must lie on the
// screen and inside the picture it sits on, no two labels may overlap, every touch target must
// be at least 44 x 44 units without overlapping another, and text must stand out from what is behind it (4.5:1, 3:1 at 24
// units and up). Whatever a later full-screen dim or touch blocker covers is left out: the
// player sees it only through a pop-up.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace layout {

// A frame in design units, one pixel per unit, row 0 at the top; 0xRRGGBB per pixel.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Violation {
    std::string stop;
    std::string rule;  // "off-screen", "off-picture", "overlap", "touch-size", "touch-overlap", "contrast"
    std::string node;  // how the node reads in a report: kind, text, path
    std::string detail;
    std::string toString() const { return stop + ": " + rule + ": " + node + ": " + detail; }
};

// One reviewed exception: a stop pattern ('*' matches any run), a rule and a piece of the
// node's description.
struct Exception {
    std::string stop;
    std::string rule;
    std::string node;
    bool matches(const Violation& v) const;
};

struct Limits {
    float screenWidth = 480.0f;
    float screenHeight = 800.0f;
    float minTouch = 44.0f;
    float contrastSmall = 4.5f;
    float contrastLarge = 3.0f;
    float largeText = 24.0f;
};

// The relative-luminance contrast ratio of two 0xRRGGBB colours, 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// The opaque part of a rectangle of a picture (texture pixels from its top-left corner) as
// fractions of that rectangle: left, top, right, bottom, 0 to 1 from its top-left corner. Nothing
// when the picture cannot be read or is clear throughout.
using OpaqueBounds = std::function<std::optional<std::array<float, 4>>(const std::string& texture,
                                                                       const std::array<float, 4>& rect)>;

// Pictures count where they are opaque when opaque is given (soft shadows and clear margins are
// not part of a plate), else by their whole box.
std::vector<Violation> checkStop(const std::string& stop, const nlohmann::json& dump, const Frame& frame,
                                 const Frame& textless, const Limits& limits = {}, const OpaqueBounds& opaque = {});

// Lines "STOP RULE NODE-PART # reason"; '#' lines and blank lines are skipped. A malformed line
// is reported in error and skipped.
std::vector<Exception> parseExceptions(const std::string& text, std::string& error);

}  // namespace layout
