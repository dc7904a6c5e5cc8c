/*
 * Prices a pop from the player's level data; the colour check keeps special codes such as 6 out of
 * getStarLevel.
 */
#include "game/board/pop_value.h"

#include "game/board/gain.h"
#include "game/board/grid.h"
#include "game/data/game_data.h"

int popValue(int colour, int count) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int level = board::isColour(colour) ? data->getStarLevel(colour) : 1;
    return board::popGain(data->getStarUpScore(level), data->getStarScoreAdd(level), count);
}
