// Stills of a time game (start, play with special pieces, time up) and of the duel's screen,
// drawn with the game's own art into <build>/shots for a person to look at; each checks that
// no picture the screen asked for is missing.

#include <gtest/gtest.h>

#include "engine/render/missing_assets.h"
#include "game/app/board_effects_app.h"
#include "game/board/board_effects.h"
#include "game/board/star.h"
#include "game/board/star_matrix_time.h"
#include "game/data/game_data.h"
#include "game/play/game_time_layer.h"
#include "game/play/time_prop_layer.h"
#include "time_world.h"

namespace {

using time_test::TimeTest;

class TimeShotsTest : public TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        BoardEffects::install(&AppBoardEffects::instance());
    }
};

TEST_F(TimeShotsTest, ATimeGameFromStartToTimeUp) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->setTimeHighest(12800);
    data->m_timeProp1 = data->m_timeProp2 = data->m_timeProp3 = data->m_timeProp4 = 1;
    data->m_timePropCount = 4;
    const int missingBefore = sf::MissingAssets::count();
    startTimeGame(3);
    seconds(0.5);
    still("time_start");

    // A board with every kind of special piece, a few pops in.
    layOutTime({"012340123", "123401234", "234012340", "340123401", "401234012", "012340123", "123401234",
                "234012340", "340123401"});
    StarMatrixTime* board = timeBoard();
    board->createBomb();
    board->getStarAt(2, 6)->setColor(0);
    board->createSuperBomb();
    board->createLastSuperBomb(2);
    tapCell(8, 0);
    frames(8);
    timeLayer()->setBombPercent(64.0f);
    timeLayer()->setCurBombPer(64.0f);
    timeLayer()->backTimeAddTime();
    seconds(0.3);
    still("time_mid");

    runOutTheClock();
    seconds(0.6);
    still("time_up_offer");
    tapNode("offerClose");
    ASSERT_TRUE(runUntil([this] { return timeLayer()->isGameOverSent(); }, 10.0));
    seconds(0.25);
    still("time_up");
    EXPECT_EQ(sf::MissingAssets::count(), missingBefore);
}

TEST_F(TimeShotsTest, ADuelShowsBothPlayers) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->setPkMatchName("Rival");
    data->setPkMatchHead(7);
    data->setPlayerName("Me");
    data->setHead(3);
    const int missingBefore = sf::MissingAssets::count();
    startTimeGame(4);
    seconds(0.5);
    still("time_pk");
    EXPECT_EQ(sf::MissingAssets::count(), missingBefore);
}

}  // namespace

namespace {

TEST_F(TimeShotsTest, ThePropPanelWithChoicesALockAndTheLuckyBox) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = GameMode::Time;
    data->setCoin(1500);
    data->setDiamond(30);
    data->setMagicNum(2);
    setTimeProps({{0, 100, 1}, {1, 3, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 12}});
    const int missingBefore = sf::MissingAssets::count();
    TimePropLayer* panel = TimePropLayer::create();
    scene->addChild(panel);
    frames(1);
    still("time_prop_open");
    tapNode("propButton1");
    tapNode("propButton2");
    tapNode("luckyButton");
    seconds(0.6);
    still("time_prop_chosen");
    EXPECT_EQ(sf::MissingAssets::count(), missingBefore);
}

}  // namespace
