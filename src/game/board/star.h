#pragma once
// One piece on a board: a sprite that knows its colour code, its cell, whether it belongs to
// the selected group, and the point it glides to (downwards and leftwards only, one step per
// frame). Also maps a colour code and the colour's skin or upgrade level to its picture.
// Main thread only. The board that creates a piece owns it as a child and writes its cell.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/types.h"
#include "engine/render/sprite.h"

class Star : public sf::Sprite {
public:
    // An autoreleased piece showing getImage(color), at (0, 0) with destination (0, 0); null if
    // the sprite cannot be made.
    static Star* create(int color);

    int getColor() const { return m_color; }
    // Keeps the picture: the time board sets a new code on pieces whose look it manages itself.
    void setColor(int color) { m_color = color; }
    bool isSelected() const { return m_isSelected; }
    void setDesPosition(const sf::Vec2& p) { m_desPosition = p; }
    const sf::Vec2& getDesPosition() const { return m_desPosition; }
    int getTimeProp() const { return m_timeProp; }
    void setTimeProp(int prop) { m_timeProp = prop; }

    // One movement step towards the destination, vertical first.
    void updatePosition();

    // Adds "color", "row", "col" (and "timeProp" when set) to the sprite's fields.
    void describe(nlohmann::json& out) const override;

    // Picture of a piece of that colour on the boards, with the colour's chosen skin.
    static std::string getImage(int color);
    // Picture matching the colour's current upgrade level.
    static std::string getDressImage(int color);
    // Picture of the colour for the skin value k.
    static std::string getDressUpImage(int color, int k);

    int m_speed = 4;
    int m_color = 0;
    int m_timeProp = 0;
    sf::Vec2 m_desPosition;
    bool m_isSelected = false;
    int m_index_i = 0;
    int m_index_j = 0;

    ~Star() override = default;

private:
    Star() = default;
};
