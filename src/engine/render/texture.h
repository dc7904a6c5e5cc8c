#pragma once
// A picture the renderer can draw: its pixels in memory (kept, so a new renderer can upload them
// again) and the handle of the backend's copy. Textures are shared: the cache and every sprite
// that shows one hold a reference; game code passes plain Texture* around.
// Thread safety: main thread only (worker threads only decode Images).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace sf {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> fromImage(std::string path, Image image);
    // A blank picture the renderer draws into (render textures); pixels live only in the backend.
    static std::shared_ptr<Texture> makeTarget(int width, int height);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    const std::string& getPath() const { return m_path; }
    bool isRenderTarget() const { return m_target; }
    const Image& getImage() const { return m_image; }

    // Names what the picture shows: two textures, or one texture before and after it was drawn
    // into, never share a value, so a frame can tell whether a picture changed.
    std::uint64_t contentId() const { return m_contentId; }
    // A render target was drawn into.
    void markContentChanged();
    // Every pixel fully opaque. Worked out from the decoded pixels on first asking and kept;
    // without them (a target, or pixels already let go) the answer is false.
    bool isOpaque() const;

    // The backend's copy: an opaque object and the id of the renderer that made it. A handle made
    // by another (or a destroyed) renderer is stale and gets replaced on the next draw.
    struct Handle {
        std::shared_ptr<void> object;
        std::uint64_t rendererId = 0;
    };
    Handle& backendHandle() { return m_handle; }

private:
    Texture() = default;

    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    bool m_target = false;
    Image m_image;
    Handle m_handle;
    std::uint64_t m_contentId = 0;
    mutable std::int8_t m_opaque = -1;  // -1 not yet known
};

}  // namespace sf
