#pragma once
// Building blocks the drawing nodes share: a node-space rectangle through the world transform
// into the four corners the renderer takes, with texture coordinates and a tint.

#include "engine/core/types.h"
#include "engine/render/renderer.h"

namespace sf {

class Node;

// Texture coordinates of a quad's corners (v = 0 at the picture's top row).
struct UvRect {
    float u0 = 0.0f;  // left
    float v0 = 0.0f;  // top
    float u1 = 1.0f;  // right
    float v1 = 1.0f;  // bottom
};

inline Vertex makeVertex(const AffineTransform& world, float x, float y, float u, float v, const Color4B& c) {
    const Vec2 p = world.apply(Vec2(x, y));
    return Vertex{p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}

// Corners lower-left, lower-right, upper-right, upper-left of `rect` (node space).
inline void makeQuad(Vertex (&out)[4], const AffineTransform& world, const Rect& rect, const UvRect& uv,
                     const Color4B& colour) {
    out[0] = makeVertex(world, rect.getMinX(), rect.getMinY(), uv.u0, uv.v1, colour);
    out[1] = makeVertex(world, rect.getMaxX(), rect.getMinY(), uv.u1, uv.v1, colour);
    out[2] = makeVertex(world, rect.getMaxX(), rect.getMaxY(), uv.u1, uv.v0, colour);
    out[3] = makeVertex(world, rect.getMinX(), rect.getMaxY(), uv.u0, uv.v0, colour);
}

// The tint a node draws with: its displayed colour and opacity.
Color4B displayedTint(const Node& node);
Color4B multiply(const Color4B& a, const Color4B& b);

}  // namespace sf
