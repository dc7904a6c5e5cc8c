/*
 * Moves a node along a smooth curve through a list of points. Update picks the segment for the
 * current progress, evaluates it with cardinalSplineAt and adds offset(), the virtual hook by
 * which the relative variant shifts the path to the recorded start position.
 */
#include "engine/core/actions_spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace sf {

Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                      float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Hermite basis with tangents s·(p2 − p0) and s·(p3 − p1).
    const float s = (1.0f - tension) / 2.0f;
    // The four weights add up to 1 for any tension. At t = 0 only b2 is 1 and at t = 1 only b3 is,
    // so the curve meets p1 and p2.
    const float b1 = s * ((-t3 + (2.0f * t2)) - t);
    const float b2 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
    const float b3 = s * (t3 - 2.0f * t2 + t) + (-2.0f * t3 + 3.0f * t2);
    const float b4 = s * (t3 - t2);
    return Vec2(p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4);
}

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points, float tension) {
    CardinalSplineTo* a = new CardinalSplineTo();
    a->setDuration(std::max(0.0f, duration));
    a->m_points = points;
    a->m_tension = tension;
    a->autorelease();
    return a;
}

CardinalSplineTo* CardinalSplineTo::clone() const { return create(m_duration, m_points, m_tension); }

void CardinalSplineTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
}

void CardinalSplineTo::update(float t) {
    if (!m_target || m_points.empty()) return;
    const std::size_t n = m_points.size();
    // Handling a single point here also keeps n - 2 below from wrapping around.
    if (n == 1 || t <= 0.0f) {
        m_target->setPosition(m_points.front() + offset());
        return;
    }
    if (t >= 1.0f) {
        m_target->setPosition(m_points.back() + offset());
        return;
    }
    // Each segment gets an equal share of the time, whatever its length. With five points, t = 0.6
    // gives 2.4: segment 2, local progress 0.4.
    const float scaled = t * static_cast<float>(n - 1);
    // The limit matters when rounding lifts scaled to n - 1 for t just under 1.
    const std::size_t segment = std::min(n - 2, static_cast<std::size_t>(scaled));
    const float local = scaled - static_cast<float>(segment);
    // Repeats the first or last point where a neighbour would lie outside the list.
    auto at = [&](std::ptrdiff_t i) {
        return m_points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n - 1)))];
    };
    const auto i = static_cast<std::ptrdiff_t>(segment);
    m_target->setPosition(cardinalSplineAt(at(i - 1), at(i), at(i + 1), at(i + 2), m_tension, local) + offset());
}

CardinalSplineBy* CardinalSplineBy::create(float duration, const std::vector<Vec2>& points, float tension) {
    CardinalSplineBy* a = new CardinalSplineBy();
    a->setDuration(std::max(0.0f, duration));
    a->m_points = points;
    a->m_tension = tension;
    a->autorelease();
    return a;
}

CardinalSplineBy* CardinalSplineBy::clone() const { return create(m_duration, m_points, m_tension); }

}  // namespace sf
