#pragma once
// The drawing interface nodes draw through. Coordinates are design units with the origin at the
// lower left (already through the node's world transform); the backend maps them onto its output
// (letterboxed window, offscreen surface, or a render target).
// Thread safety: main thread only.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/image.h"

namespace sf {

class Texture;

struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;  // texture coordinates: 0..1, v = 0 at the picture's top row
    float v = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

enum class BlendMode { Normal, Additive };

struct ClipRect {
    float x = 0.0f;  // lower-left corner, design units
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Renderer {
public:
    Renderer();
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Distinguishes renderers so a texture knows whether its backend copy is still valid.
    std::uint64_t id() const { return m_id; }
    // The device lost its textures (or its render targets' content): every texture is made
    // again, and every render target drawn again, when it is next drawn.
    void rendererLost();

    // Output pixels per design unit (above 1 on a large or high-density window); labels
    // rasterise at this scale to stay sharp.
    virtual float contentScale() const = 0;

    // Starts a frame on the screen: recomputes the letterbox and clears to black.
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // A quad given as its corners in order lower-left, lower-right, upper-right, upper-left.
    // Axis-aligned quads take the fast rectangle path; any other shape goes through triangles.
    virtual void drawQuad(Texture* texture, const Vertex (&corners)[4], BlendMode blend) = 0;
    // Indexed triangles (three indices each). texture may be null for flat colour.
    virtual void drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendMode blend) = 0;

    // Restricts drawing to a design-space rectangle; null lifts the restriction.
    virtual void setClip(const ClipRect* clip) = 0;

    // Redirects drawing into a render target made by Texture::makeTarget, whose size in pixels
    // equals its size in design units. Targets are stored bottom row first (upside down), the
    // way snapshot consumers expect. Nesting is not supported. Returns false when the backend
    // cannot make the target; what is drawn until endTarget is then dropped.
    virtual bool beginTarget(Texture& target) = 0;
    virtual void endTarget() = 0;

    // The current output as an image (the whole window or surface). Call after drawing a frame.
    virtual std::optional<Image> readPixels() = 0;

    // Number of draw submissions since the last beginFrame (for benchmarks).
    virtual int drawCallCount() const = 0;

    // While set, text labels draw nothing, so a frame shows what lies behind its text (layout
    // checks measure contrast against it).
    void setTextHidden(bool hidden) { m_textHidden = hidden; }
    bool isTextHidden() const { return m_textHidden; }

private:
    std::uint64_t m_id = 0;
    bool m_textHidden = false;
};

}  // namespace sf
