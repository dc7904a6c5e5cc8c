#pragma once
// Movement along a cardinal spline through a list of points; tension 0 is a Catmull-Rom curve,
// 1 straight lines. The node passes through every point and ends exactly on the last one.

#include <vector>

#include "engine/core/action.h"
#include "engine/core/types.h"

namespace sf {

// The point of the cardinal spline through p0..p3 between p1 (t = 0) and p2 (t = 1).
Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                      float t);

// Follows the points as positions in the parent's space.
class CardinalSplineTo : public ActionInterval {
public:
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);
    CardinalSplineTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Where the path's origin lies: nothing for To, the start position for By.
    virtual Vec2 offset() const { return Vec2(); }

    std::vector<Vec2> m_points;
    float m_tension = 0.0f;
    Vec2 m_startPosition;
};

// Follows the points as offsets from where the node stands when the action starts.
class CardinalSplineBy : public CardinalSplineTo {
public:
    static CardinalSplineBy* create(float duration, const std::vector<Vec2>& points, float tension);
    CardinalSplineBy* clone() const override;

protected:
    Vec2 offset() const override { return m_startPosition; }
};

}  // namespace sf
