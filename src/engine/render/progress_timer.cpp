/*
 * Draws the part of a sprite's picture that a percentage selects, as one quad for a bar or as a
 * triangle fan for a radial sweep, and animates that percentage. The sprite supplies texture,
 * rectangle, flips, blend mode and part of the tint, while the timer supplies transform and size.
 * Both drawing paths compute their shape in 0..1 fractions of the content and pass each point
 * through uvAt(), which keeps shape and picture aligned. The actions write through
 * setPercentage(), so their values are clamped and mark the screen dirty only on a real change.
 */
#include "engine/render/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/core/director.h"
#include "engine/render/quad.h"

namespace sf {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (sprite == nullptr) {
        return nullptr;
    }
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

// The sprite must not be null; create() checks this beforehand. The content size is copied once,
// so a later change of the sprite's size does not reach the timer.
bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) {
        return false;
    }
    m_sprite = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setType(Type type) {
    m_type = type;
    Director::markDirty();
}

void ProgressTimer::setPercentage(float percentage) {
    const float clamped = std::clamp(percentage, 0.0f, 100.0f);
    // Compared after clamping: setting 120 and then 150 stores 100 once and asks for no second
    // redraw.
    if (clamped != m_percentage) {
        m_percentage = clamped;
        Director::markDirty();
    }
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // drawRadial() relies on the midpoint lying inside the picture, so that rays from it reach an
    // edge at a distance of zero or more.
    m_midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    Director::markDirty();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_rate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
    Director::markDirty();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    m_reverse = reverse;
    Director::markDirty();
}

// Flips mirror the fraction before it is mapped into the sprite's rectangle. With a rectangle at x
// 32, width 64, in a texture 256 wide, fx 0.25 gives (32 + 16) / 256 = 0.1875, and flipped (32 +
// 48) / 256 = 0.3125. The texture must not be null, which draw() ensures.
void ProgressTimer::uvAt(float fx, float fy, float& u, float& v) const {
    Texture* texture = m_sprite->getTexture();
    const Rect& r = m_sprite->getTextureRect();
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    if (m_sprite->isFlippedX()) {
        fx = 1.0f - fx;
    }
    if (m_sprite->isFlippedY()) {
        fy = 1.0f - fy;
    }
    u = (r.getMinX() + fx * r.size.width) / tw;
    // Fractions grow upwards but v grows downwards, hence the inversion.
    v = (r.getMinY() + (1.0f - fy) * r.size.height) / th;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_sprite || m_sprite->getTexture() == nullptr || m_percentage <= 0.0f) {
        return;
    }
    if (m_type == Type::BAR) {
        drawBar(renderer, nodeToWorld);
    } else {
        drawRadial(renderer, nodeToWorld);
    }
}

// Builds a window around the midpoint and draws just that part. With midpoint (0, 0.5), rate (1,
// 0) and 30 percent, x first spans -0.15..0.15 and is then shifted to 0..0.3, while y stays 0..1.
// Clamped rates keep the window no wider than 1, so shifting it off one edge cannot push it past
// the other.
void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform& world) {
    const float alpha = m_percentage / 100.0f;
    // Half-extent along each axis: full where the rate is 0, growing with alpha where it is 1.
    const Vec2 half(((1.0f - m_rate.x) + m_rate.x * alpha) * 0.5f, ((1.0f - m_rate.y) + m_rate.y * alpha) * 0.5f);
    float minX = m_midpoint.x - half.x;
    float maxX = m_midpoint.x + half.x;
    float minY = m_midpoint.y - half.y;
    float maxY = m_midpoint.y + half.y;
    // Slide the window back inside the picture when the midpoint sits near an edge.
    if (minX < 0.0f) {
        maxX -= minX;
        minX = 0.0f;
    }
    if (maxX > 1.0f) {
        minX -= maxX - 1.0f;
        maxX = 1.0f;
    }
    if (minY < 0.0f) {
        maxY -= minY;
        minY = 0.0f;
    }
    if (maxY > 1.0f) {
        minY -= maxY - 1.0f;
        maxY = 1.0f;
    }
    const Size size = getContentSize();
    // The sprite's tint and the timer's multiply, so colouring or fading either one affects the
    // picture.
    const Color4B tint = multiply(displayedTint(*m_sprite), displayedTint(*this));
    const float fx[4] = {minX, maxX, maxX, minX};
    const float fy[4] = {minY, minY, maxY, maxY};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        float u = 0.0f;
        float v = 0.0f;
        uvAt(fx[i], fy[i], u, v);
        quad[i] = makeVertex(world, fx[i] * size.width, fy[i] * size.height, u, v, tint);
    }
    renderer.drawQuad(m_sprite->getTexture(), quad, m_sprite->getBlendMode());
}

// Walks the picture's outline from twelve o'clock to the sweep angle and fans triangles from the
// midpoint to it. At 25 percent on a centred square the outline points are (0.5, 1), (1, 1) and
// (1, 0.5), giving two triangles.
void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& world) {
    const float sweep = 2.0f * std::numbers::pi_v<float> * m_percentage / 100.0f;
    const Size size = getContentSize();
    const float cx = m_midpoint.x;
    const float cy = m_midpoint.y;
    // Clockwise angle from twelve o'clock of the direction from the midpoint to (fx, fy),
    // measured in content units so the sweep looks round on a non-square picture.
    auto angleOf = [&](float fx, float fy) {
        // Passing x before y makes atan2 measure from the upward axis, clockwise; a point straight
        // to the right gives a quarter turn.
        float a = std::atan2((fx - cx) * size.width, (fy - cy) * size.height);
        if (m_reverse) {
            a = -a;
        }
        return a < 0.0f ? a + 2.0f * std::numbers::pi_v<float> : a;
    };
    // Where the ray at angle a leaves the picture, as fractions.
    auto edgeAt = [&](float a) {
        // Mirrors x just as angleOf() negates the angle, so both lambdas agree on the direction.
        // Dividing by the size turns a direction in content units back into fractions.
        const float sign = m_reverse ? -1.0f : 1.0f;
        const float dx = sign * std::sin(a) / std::max(size.width, 1e-6f);
        const float dy = std::cos(a) / std::max(size.height, 1e-6f);
        // The nearest side hit wins. Directions almost parallel to a side are left out of the
        // test, which avoids dividing by nearly zero.
        float t = std::numeric_limits<float>::max();
        if (dx > 1e-9f) t = std::min(t, (1.0f - cx) / dx);
        if (dx < -1e-9f) t = std::min(t, -cx / dx);
        if (dy > 1e-9f) t = std::min(t, (1.0f - cy) / dy);
        if (dy < -1e-9f) t = std::min(t, -cy / dy);
        return Vec2(std::clamp(cx + dx * t, 0.0f, 1.0f), std::clamp(cy + dy * t, 0.0f, 1.0f));
    };

    struct Corner {
        float angle;
        Vec2 at;
    };
    std::vector<Corner> corners;
    for (const Vec2 c : {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f)}) {
        const float a = angleOf(c.x, c.y);
        // Corners the sweep has passed must become outline points, or the fan would cut straight
        // across them. A corner at angle 0 is left out because the starting edge point already
        // covers it.
        if (a > 0.0f && a < sweep) {
            corners.push_back({a, c});
        }
    }
    // The fan needs its points in sweep order, and that order depends on the midpoint and the
    // direction.
    std::sort(corners.begin(), corners.end(), [](const Corner& l, const Corner& r) { return l.angle < r.angle; });

    std::vector<Vec2> rim;
    rim.push_back(edgeAt(0.0f));
    for (const Corner& c : corners) {
        rim.push_back(c.at);
    }
    // The cap keeps the last ray just short of a full turn, so at 100 percent it ends beside
    // twelve o'clock after the last corner.
    rim.push_back(edgeAt(std::min(sweep, 2.0f * std::numbers::pi_v<float> - 1e-5f)));

    const Color4B tint = multiply(displayedTint(*m_sprite), displayedTint(*this));
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    auto push = [&](const Vec2& f) {
        float u = 0.0f;
        float v = 0.0f;
        uvAt(f.x, f.y, u, v);
        vertices.push_back(makeVertex(world, f.x * size.width, f.y * size.height, u, v, tint));
    };
    push(Vec2(cx, cy));
    for (const Vec2& f : rim) {
        push(f);
    }
    // Vertex 0 is the midpoint, and each neighbouring pair of outline points closes one triangle
    // with it.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    renderer.drawTriangles(m_sprite->getTexture(), vertices, indices, m_sprite->getBlendMode());
}

// ---- actions --------------------------------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->m_from = fromPercentage;
    action->m_to = toPercentage;
    action->autorelease();
    return action;
}

// Copies the configured range, not the progress of a running action.
ProgressFromTo* ProgressFromTo::clone() const {
    return create(getDuration(), m_from, m_to);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
}

void ProgressFromTo::update(float t) {
    // A target that is not a ProgressTimer is left alone. From 20 to 80, t = 0.5 sets 50.
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        timer->setPercentage(m_from + (m_to - m_from) * t);
    }
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->m_to = percentage;
    action->autorelease();
    return action;
}

// Only the goal is copied; the clone reads its own starting value when it starts.
ProgressTo* ProgressTo::clone() const {
    return create(getDuration(), m_to);
}

// The start is captured here rather than in create(), so an action made early or run again
// continues from what the timer shows at that moment.
void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    m_from = timer != nullptr ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        timer->setPercentage(m_from + (m_to - m_from) * t);
    }
}

}  // namespace sf
