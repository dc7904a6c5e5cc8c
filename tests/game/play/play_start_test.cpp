/*
 * Checks how a game is started: the command line option and its mapping to a game mode, the reset
 * done by a direct level start, and what a game scene sets up and clears. The option test needs no
 * engine, while the others run in the PlayTest world and look at shared state such as GAMEDATA,
 * g_pSceneGame and the StarMatrix pointers.
 */
#include "game/play/play_start.h"

#include <gtest/gtest.h>

#include "engine/input/run_options.h"
#include "game/app/launch_options.h"
#include "game/board/star_matrix.h"
#include "game/data/game_data.h"
#include "game/play/game_layer.h"
#include "game/play/game_scene.h"
#include "play_world.h"

namespace {

using play_test::PlayTest;

// Inputs: the command line. Expected: the start mode taken and the game mode it begins, or an
// error naming the option.
TEST(StartOption, TakesLevelOrClassicOnly) {
    // mode and gameMode count only when ok is true; a refused line is checked for its message
    // instead. Giving no option is accepted, with an empty mode and game mode 0.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* mode;
        int gameMode;
    };
    const Case cases[] = {
        {{"--start", "level"}, true, "level", 2},
        {{"--headless", "--start", "classic"}, true, "classic", 1},
        {{"--start", "time"}, false, "", 0},
        {{"--start"}, false, "", 0},
        {{}, true, "", 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<sf::RunOptions> options = sf::RunOptions::parse(c.args, starfoldProgram(), error);
        ASSERT_EQ(options.has_value(), c.ok) << testing::PrintToString(c.args);
        if (options) {
            EXPECT_EQ(options->startMode, c.mode);
            EXPECT_EQ(startModeOf(options->startMode), c.gameMode);
        } else {
            EXPECT_NE(error.find("--start"), std::string::npos) << error;
        }
    }
    std::string error;
    sf::RunOptions::parse({"--start", "time"}, starfoldProgram(), error);
    EXPECT_EQ(error, "--start needs level or classic, got 'time'");
    const std::string usage = sf::RunOptions::usage("starfold", starfoldProgram());
    EXPECT_NE(usage.find("[--start level|classic]\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --start MODE       start straight into a level or classic game (developer)\n"),
              std::string::npos);
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // version free.
    EXPECT_EQ(sf::RunOptions::versionLine(starfoldProgram()).rfind("starfold ", 0), 0u);
}

class PlayStartTest : public PlayTest {};

TEST_F(PlayStartTest, ALevelStartBeginsAtTheFirstLevelWithNoScore) {
    GAMEDATA* data = GAMEDATA::getInstance();
    // Leftovers of an earlier game, which the start must reset to level 1 and score 0.
    data->setCurLevel(6);
    data->m_levelScore = 5000;
    startGame(2);
    EXPECT_EQ(data->m_gameMode, GameMode::Level);
    EXPECT_EQ(data->m_curLevelNum, 1);
    EXPECT_EQ(data->m_levelScore, 0);
    EXPECT_NE(levelLayer(), nullptr);
    EXPECT_FALSE(startGameDirectly(3));
}

TEST_F(PlayStartTest, ClassWidePointersAreForgottenWithTheirOwners) {
    startLevelGameWithBoard();
    ASSERT_EQ(StarMatrix::m_layer, static_cast<LevelBoardLayer*>(levelLayer()));
    director->replaceScene(sf::Scene::create());
    // By now the old scene is gone, and the statics must be null rather than point at its freed
    // objects.
    frames(2);
    EXPECT_EQ(g_pSceneGame, nullptr);
    EXPECT_EQ(StarMatrix::m_layer, nullptr);
    EXPECT_EQ(StarMatrix::m_tipLayer, nullptr);
}

TEST_F(PlayStartTest, TimeGamesTakeTheLayerTheirScreenSupplies) {
    int built = 0;
    GameScene::setTimeLayerBuilder([&built] {
        ++built;
        return sf::Node::create();
    });
    for (int mode : {3, 4}) {
        // startGameDirectly refuses mode 3, so the mode is set by hand and the scene created
        // directly.
        GAMEDATA::getInstance()->m_gameMode = static_cast<GameMode>(mode);
        GameScene* scene = GameScene::create();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getChildren().size(), 1u) << mode;
    }
    // The builder would outlive this test, and it holds a reference to the local built.
    GameScene::setTimeLayerBuilder(nullptr);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(GAMEDATA::getInstance()->m_timeScore, 0);
}

}  // namespace
