#pragma once
// A world for the time-mode screens: the play world's pictures, tables and save, with a time or
// PK game started the way the game scene starts one (music, task counter, score reset, then the
// time layer as its only child), a prop table the test chooses, and stills of the screen.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "play_world.h"

class GameTimeLayer;
class StarMatrixTime;

namespace time_test {

struct Prop {
    int type = 0;  // 0 coins, 1 diamonds
    int num = 0;
    int level = 1;
};

class TimeTest : public play_test::PlayTest {
protected:
    void SetUp() override;

    // Rewrites props 1..5 of the prop table (the tool props 6..9 keep the play world's prices).
    void setTimeProps(const std::vector<Prop>& props);
    // Starts a game of mode 3 (time) or 4 (PK) and lands its scene.
    void startTimeGame(int mode = 3);
    GameTimeLayer* timeLayer() const;
    StarMatrixTime* timeBoard() const;
    // Replaces the board's pieces (rows top to bottom; digits are piece codes 0..8).
    void layOutTime(const std::vector<std::string>& rows);
    nlohmann::json timeState() const;
    // Steps until the clock has run out and the offer is open.
    void runOutTheClock();
    // Draws the running scene into <build>/shots/<name>.png and returns the path.
    std::string still(const std::string& name);
    // Taps the centre of a node of the running scene found by name.
    void tapNode(const std::string& name);

    std::vector<Prop> m_props;
};

}  // namespace time_test
