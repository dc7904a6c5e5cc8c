#include "game/board/star.h"

#include <gtest/gtest.h>

#include "common/board_world.h"
#include "game/data/game_data.h"

namespace {

using StarTest = board_fixture::BoardTest;

int stepsToRest(Star* star, int limit = 1000) {
    int steps = 0;
    while (star->getPosition() != star->getDesPosition() && steps < limit) {
        star->updatePosition();
        ++steps;
    }
    return steps;
}

struct MoveCase {
    sf::Vec2 from;
    sf::Vec2 to;
    int speed;
    int steps;
};

// Inputs: start, destination, speed. Expected: steps until the piece rests exactly on its
// destination; pieces only glide down and left, anything else snaps in one step.
TEST_F(StarTest, GlidesDownAndLeftOneStepPerFrame) {
    const MoveCase cases[] = {
        {{100, 200}, {100, 100}, 4, 25},  // 100 units: 25 full steps
        {{100, 198}, {100, 100}, 4, 25},  // 98 units: the last step cut short
        {{300, 100}, {100, 100}, 4, 50},
        {{100, 100}, {100, 300}, 4, 1},   // below its destination: one step
        {{0, 0}, {439, 590}, 4, 1},       // a new piece at the origin
        {{140, 160}, {100, 100}, 15, 4},
    };
    for (const MoveCase& c : cases) {
        Star* star = Star::create(2);
        star->m_speed = c.speed;
        star->setPosition(c.from);
        star->setDesPosition(c.to);
        EXPECT_EQ(stepsToRest(star), c.steps) << c.from.x << "," << c.from.y;
        EXPECT_EQ(star->getPosition(), c.to);
    }
}

TEST_F(StarTest, MovesVerticallyBeforeHorizontally) {
    Star* star = Star::create(0);
    star->setPosition(sf::Vec2(108, 108));
    star->setDesPosition(sf::Vec2(100, 100));
    star->updatePosition();
    EXPECT_EQ(star->getPosition(), sf::Vec2(104, 104));
}

TEST_F(StarTest, CreateStartsAtTheOriginUnselected) {
    Star* star = Star::create(4);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getColor(), 4);
    EXPECT_FALSE(star->isSelected());
    EXPECT_EQ(star->getPosition(), sf::Vec2());
    EXPECT_EQ(star->getDesPosition(), sf::Vec2());
    EXPECT_EQ(star->m_speed, 4);
    EXPECT_EQ(star->getTimeProp(), 0);
    // A new code keeps the picture (the time board manages those looks itself).
    star->setColor(7);
    EXPECT_EQ(star->getColor(), 7);
}

// Inputs: colour and chosen skin. Expected: the picture of that skin; specials by code.
TEST_F(StarTest, PictureFollowsTheChosenSkin) {
    GAMEDATA* data = GAMEDATA::getInstance();
    EXPECT_EQ(Star::getImage(3), "Star/red_normal0.png");
    data->setStarDressNum(3, 10);
    EXPECT_EQ(Star::getImage(3), "Star/red_normal1.png");
    data->setStarDressNum(3, 15);
    EXPECT_EQ(Star::getImage(3), "Star/red_normal2.png");
    data->setStarDressNum(2, 10);
    EXPECT_EQ(Star::getImage(2), "Star/orange_normal1.png");
    EXPECT_EQ(Star::getImage(0), "Star/blue_normal0.png");
    EXPECT_EQ(Star::getImage(6), "Game/game_timemode_storeup_candy.png");
    EXPECT_EQ(Star::getImage(5), "Game/game_timemode_storeup_candy.png");
    EXPECT_EQ(Star::getImage(8), "Game/timemode_item_hole.png");
    EXPECT_EQ(Star::getImage(9), "Game/game_timemode_storeup_candy.png");
}

TEST_F(StarTest, PictureByUpgradeLevelAndByValue) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const std::pair<int, const char*> levels[] = {{1, "Star/green_normal0.png"}, {9, "Star/green_normal0.png"},
                                                  {10, "Star/green_normal1.png"}, {19, "Star/green_normal1.png"},
                                                  {20, "Star/green_normal2.png"}, {30, "Star/green_normal2.png"}};
    for (const auto& [level, file] : levels) {
        data->setGreenLv(level);
        EXPECT_EQ(Star::getDressImage(1), file) << "level " << level;
    }
    EXPECT_EQ(Star::getDressImage(8), "Game/timemode_item_hole.png");
    const std::pair<int, const char*> values[] = {{5, "Star/purple_normal0.png"}, {10, "Star/purple_normal1.png"},
                                                  {15, "Star/purple_normal1.png"}, {7, "Star/purple_normal2.png"}};
    for (const auto& [k, file] : values) {
        EXPECT_EQ(Star::getDressUpImage(4, k), file) << "k " << k;
    }
}

}  // namespace
