#pragma once
// A decoded picture in memory: 8-bit RGBA, straight alpha, rows top to bottom.
// Plain data; any thread may own one.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sf {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return rgba.data() + offset(x, y); }
    const std::uint8_t* pixel(int x, int y) const { return rgba.data() + offset(x, y); }
    // Byte offset of a pixel inside the picture.
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

}  // namespace sf
