/*
 * Creates a piece's sprite, moves it towards its destination and picks its picture. The three
 * picture functions share one pattern: codes outside 0 to 4 go to specialImage, the others get a
 * base name plus suffix 0, 1 or 2. They differ only in whether skin, level or a passed value
 * chooses the suffix.
 */
#include "game/board/star.h"

#include <array>

#include "game/data/game_data.h"

namespace {

constexpr std::array<const char*, 5> kBaseNames = {"Star/blue_normal", "Star/green_normal", "Star/orange_normal",
                                                   "Star/red_normal", "Star/purple_normal"};
constexpr const char* kCandy = "Game/game_timemode_storeup_candy.png";
constexpr const char* kHole = "Game/timemode_item_hole.png";

std::string specialImage(int color) { return color == 8 ? kHole : kCandy; }

// Indexes the table unchecked, so callers must first turn away codes outside 0 to 4.
std::string withSuffix(int color, int suffix) {
    return std::string(kBaseNames[static_cast<std::size_t>(color)]) + std::to_string(suffix) + ".png";
}

int levelOf(int color) {
    GAMEDATA* data = GAMEDATA::getInstance();
    switch (color) {
        case 0: return data->getBlueLv();
        case 1: return data->getGreenLv();
        case 2: return data->getYellowLv();
        case 3: return data->getRedLv();
        default: return data->getPurpleLv();
    }
}

}  // namespace

Star* Star::create(int color) {
    Star* star = new Star();
    if (!star->initWithFile(getImage(color))) {
        // The piece is not autoreleased yet, so it must be deleted here.
        delete star;
        return nullptr;
    }
    star->m_color = color;
    star->m_isSelected = false;
    star->autorelease();
    return star;
}

void Star::updatePosition() {
    sf::Vec2 p = getPosition();
    const sf::Vec2 start = p;
    if (p.y != m_desPosition.y) {
        p.y -= static_cast<float>(m_speed);
        // Clamping makes the piece land exactly on its destination: at speed 4, a drop of 50 takes
        // 12 full steps and a last one of 2. A destination above is reached in a single step.
        if (p.y < m_desPosition.y) {
            p.y = m_desPosition.y;
        }
    }
    if (p.x != m_desPosition.x) {
        p.x -= static_cast<float>(m_speed);
        if (p.x < m_desPosition.x) {
            p.x = m_desPosition.x;
        }
    }
    // Resting pieces leave the frame clean.
    if (p != start) {
        setPosition(p);
    }
}

std::string Star::getImage(int color) {
    if (color < 0 || color > 4) {
        return specialImage(color);
    }
    const int skin = GAMEDATA::getInstance()->getStarDressNum(color);
    return withSuffix(color, skin == 5 ? 0 : skin == 10 ? 1 : 2);
}

std::string Star::getDressImage(int color) {
    if (color < 0 || color > 4) {
        return specialImage(color);
    }
    const int level = levelOf(color);
    // A level outside 1 to 19, zero included, gets suffix 2.
    return withSuffix(color, level >= 1 && level <= 9 ? 0 : level >= 10 && level <= 19 ? 1 : 2);
}

std::string Star::getDressUpImage(int color, int k) {
    if (color < 0 || color > 4) {
        return specialImage(color);
    }
    return withSuffix(color, k == 5 ? 0 : k == 10 || k == 15 ? 1 : 2);
}
