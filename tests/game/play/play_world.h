#pragma once
// A world for play-screen tests: the real pictures and fonts, tables written for the test
// (every colour at upgrade level 1 with factor 5, level k's target 1000·k, the shipped prop
// prices unless a test says otherwise), a fresh save folder, recording board effects and the
// audio recorder. Games start the way the developer start does; checks read the state dump.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/board_world.h"
#include "common/data_temp_dir.h"
#include "common/engine_fixture.h"
#include "engine/backend/sdl_platform.h"
#include "game/board/grid.h"

class GameLayer;
class GameClassicLayer;
class TwoTapBoard;

namespace play_test {

struct PropPrice {
    int type = 0;  // 0 coins, 1 diamonds, other: free
    int num = 0;
};

class PlayTest : public sf::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rewrites the tables (before a game starts).
    void useTables(const board_fixture::TableValues& values);
    // Price of props 6..9 (colour change, swap, re-roll, undo) and, when given, 10 (the hint).
    void setPropPrices(const std::vector<PropPrice>& prices);

    // Starts a new game of mode (1 classic, 2 level) and lands its scene.
    void startGame(int mode);
    // A level game past its intro, with the board dealt.
    void startLevelGameWithBoard();
    GameLayer* levelLayer() const;
    GameClassicLayer* classicLayer() const;
    TwoTapBoard* board() const;
    // Replaces the current board's pieces (rows top to bottom, '.' empty, digits colours).
    void layOut(const std::vector<std::string>& rows);

    // Taps the centre of cell (i, j) on screen.
    void tapCell(int i, int j);

    nlohmann::json dump() const;
    nlohmann::json play() const;
    // The first node named name in the running scene (depth first), or null json.
    nlohmann::json node(const std::string& name) const;
    static nlohmann::json find(const nlohmann::json& tree, const std::string& name);
    // Where a screen puts one of its nodes; texture, when given, is the picture it shows.
    struct Placed {
        const char* name;
        float x;
        float y;
        int z;
        const char* texture = nullptr;
    };
    // Checks each place against the node of that name in the tree: there, at its position and z.
    static void expectPlaced(const nlohmann::json& tree, const std::vector<Placed>& places);
    int countNodes(const std::string& name) const;
    // The first node showing this texture file, or null json.
    nlohmann::json nodeWithTexture(const std::string& file) const;
    // Steps frames until done() holds or the game seconds run out; false when they ran out.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);
    // The text of the named label.
    std::string labelText(const std::string& name) const;
    // The number a named floating tip shows under its picture.
    std::string tipNumber(const std::string& name) const;

    // Audio effects played since the last clear, by file.
    int effectCount(const std::string& file) const;

    // The hand-off's front-end scene and settlement, counted.
    int menuScenesMade = 0;
    int settlementsMade = 0;
    int menuShown = 0;
    board_fixture::RecordingEffects effects;

private:
    void writeProps();

    std::unique_ptr<sf::SdlHeadlessPlatform> m_platform;
    std::unique_ptr<sftest::TempDir> m_res;
    std::unique_ptr<sftest::TempDir> m_data;
    board_fixture::TableValues m_values;
    std::vector<PropPrice> m_prices;
};

}  // namespace play_test
