/*
 * Does the arithmetic behind the engine's rectangles, colours and affine transforms. Transforms
 * are built from single steps, chained with concat and undone with invert. Points go through the
 * matrix directly, while rectangles go through it corner by corner.
 */
#include "engine/core/types.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sf {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    // Looks for a gap on either axis and negates the result. Rectangles that only share an edge do
    // intersect: x ranges 0..10 and 10..20 give 10 < 10, which is no gap.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

Color4F::Color4F(const Color4B& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color4F::Color4F(const Color3B& c, float alpha)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

// For 90 degrees this gives a = 0, b = -1, c = 1, d = 0 (up to rounding), so the point (1, 0)
// lands on (0, -1).
AffineTransform AffineTransform::rotationClockwise(float degrees) {
    const double rad = degrees * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(rad));
    const float sn = static_cast<float>(std::sin(rad));
    AffineTransform t;
    t.a = cs;
    t.b = -sn;
    t.c = sn;
    t.d = cs;
    return t;
}

Vec2 AffineTransform::apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Rect AffineTransform::apply(const Rect& r) const {
    // After a turn any corner may be the extreme one, so all four are mapped. A 2 x 2 square
    // turned by 45 degrees gets a box about 2.83 wide.
    const Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                             apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Order matters: scaling by 2 and then moving by 10 takes x = 1 to 12, while the reverse order
// takes it to 22.
AffineTransform AffineTransform::concat(const AffineTransform& first, const AffineTransform& then) {
    AffineTransform t;
    t.a = then.a * first.a + then.c * first.b;
    t.b = then.b * first.a + then.d * first.b;
    t.c = then.a * first.c + then.c * first.d;
    t.d = then.b * first.c + then.d * first.d;
    t.tx = then.a * first.tx + then.c * first.ty + then.tx;
    t.ty = then.b * first.tx + then.d * first.ty + then.ty;
    return t;
}

AffineTransform AffineTransform::invert() const {
    const float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) {
        return identity();
    }
    const float inv = 1.0f / det;
    AffineTransform t;
    t.a = d * inv;
    t.b = -b * inv;
    t.c = -c * inv;
    t.d = a * inv;
    // The offset is undone in the inverted axes. For scale 2 and tx = 10, inv is 0.25 and the new
    // tx is (0 - 2 * 10) * 0.25 = -5, so 12 maps back to 12 * 0.5 - 5 = 1.
    t.tx = (c * ty - d * tx) * inv;
    t.ty = (b * tx - a * ty) * inv;
    return t;
}

}  // namespace sf
