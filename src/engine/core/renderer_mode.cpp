/*
 * Converts renderer modes to lower-case words and back. Matching is exact, so "Auto" or an empty
 * text gives nullopt.
 */
#include "engine/core/renderer_mode.h"

namespace sf {

std::optional<RendererMode> parseRendererMode(std::string_view text) {
    if (text == "auto") return RendererMode::Auto;
    if (text == "software") return RendererMode::Software;
    if (text == "accelerated") return RendererMode::Accelerated;
    return std::nullopt;
}

const char* rendererModeName(RendererMode mode) {
    switch (mode) {
        case RendererMode::Software: return "software";
        case RendererMode::Accelerated: return "accelerated";
        // Falls to the return below, which also answers for values outside the enumeration.
        case RendererMode::Auto: break;
    }
    return "auto";
}

}  // namespace sf
