#pragma once
// One finger on the screen, in design units with the origin at the lower left.

#include "engine/core/types.h"

namespace sf {

class Touch {
public:
    Touch() = default;
    Touch(int id, const Vec2& location) : m_id(id), m_location(location), m_previous(location), m_start(location) {}

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    void moveTo(const Vec2& location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

}  // namespace sf
