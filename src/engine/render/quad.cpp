/*
 * Computes the tint a node draws with and combines two tints channel by channel.
 */
#include "engine/render/quad.h"

#include "engine/core/node.h"

namespace sf {

Color4B displayedTint(const Node& node) {
    return Color4B(node.getDisplayedColor(), node.getDisplayedOpacity());
}

Color4B multiply(const Color4B& a, const Color4B& b) {
    auto mul = [](std::uint8_t x, std::uint8_t y) {
        // Rounds to the nearest step: 128 times 128 gives 64, and 255 leaves the other factor
        // unchanged.
        return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y + 127) / 255);
    };
    return Color4B(mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a));
}

}  // namespace sf
