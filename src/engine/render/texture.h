#pragma once
// A picture the renderer can draw: the handle of the backend's copy, and the pixels in memory
// only until that copy is made. A texture that knows where its pixels come from (a file decoded
// again, a text drawn again) drops them once uploaded, so a picture is not held twice; a new or
// reset renderer then makes them again for its upload. A render target's pixels live only in the
// backend; a redraw step, when set, draws them again on a new renderer.
// Textures are shared: the cache and every sprite that shows one hold a reference; game code
// passes plain Texture* around.
// Thread safety: main thread only (worker threads only decode Images).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace sf {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Makes the pixels again; nothing when it cannot (the file went away).
    using Source = std::function<std::optional<Image>()>;
    // Draws a render target's content again; false when there is nothing left to draw.
    using Redraw = std::function<bool()>;

    // Without a source the pixels stay in memory for good.
    static std::shared_ptr<Texture> fromImage(std::string path, Image image, Source source = {});
    // A blank picture the renderer draws into (render textures); pixels live only in the backend.
    static std::shared_ptr<Texture> makeTarget(int width, int height);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    const std::string& getPath() const { return m_path; }
    bool isRenderTarget() const { return m_target; }

    // The pixels in memory: empty once uploaded when a source can make them again.
    const Image& getImage() const { return m_image; }
    bool holdsPixels() const { return !m_image.empty(); }
    // The pixels for an upload: the ones held, else made again from the source. Null when there
    // are none (a target, or the source failed; the failure is told once on stderr).
    const Image* pixelsForUpload();
    // The backend made its copy from pixelsForUpload(): the memory copy goes when it can come back.
    void uploaded();

    void setRedraw(Redraw redraw) { m_redraw = std::move(redraw); }
    // Runs the redraw step; false without one.
    bool redraw() const { return m_redraw ? m_redraw() : false; }

    // Names what the picture shows: two textures, or one texture before and after it was drawn
    // into, never share a value, so a frame can tell whether a picture changed.
    std::uint64_t contentId() const { return m_contentId; }
    // A render target was drawn into.
    void markContentChanged();
    // Every pixel fully opaque. Worked out from the decoded pixels on first asking and kept;
    // without them (a target, or pixels already let go) the answer is false.
    bool isOpaque() const;

    // The backend's copy: an opaque object and the id of the renderer that made it. A handle made
    // by another (or a destroyed, or a lost) renderer is stale and gets replaced on the next draw.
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
    bool m_sourceFailed = false;
    Image m_image;
    Source m_source;
    Redraw m_redraw;
    Handle m_handle;
    std::uint64_t m_contentId = 0;
    mutable std::int8_t m_opaque = -1;  // -1 not yet known
};

}  // namespace sf
