#pragma once
// Which renderer a window draws with: chosen from what the machine offers (Auto), or forced.
// Thread safety: plain values.

#include <optional>
#include <string_view>

namespace sf {

enum class RendererMode { Auto, Software, Accelerated };

// "auto", "software" or "accelerated"; nothing for any other text.
std::optional<RendererMode> parseRendererMode(std::string_view text);
const char* rendererModeName(RendererMode mode);

}  // namespace sf
