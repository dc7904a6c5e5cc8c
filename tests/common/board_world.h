#pragma once
// A small world for board tests: a running scene, a player record loaded from tables written
// for the test (every colour at upgrade level 1 with factor 5 and no extra percent unless a
// test says otherwise; level k's target 1000·k over 51 levels), a fresh save folder, recording
// sounds and effects, and recording play layers.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/board_fixture.h"
#include "common/data_temp_dir.h"
#include "common/engine_fixture.h"
#include "game/board/board_effects.h"
#include "game/board/board_layers.h"
#include "game/board/grid.h"
#include "game/data/game_data.h"

namespace board_fixture {

struct TableValues {
    // (score factor, extra percent) of star upgrade levels 1.. (the rest of the 30 rows repeat
    // the last one).
    std::vector<std::pair<int, int>> starLevels = {{5, 0}};
    // Target of level 1, 2, ... (51 rows; missing rows continue 1000·k).
    std::vector<int> checkpoints;
    int checkpointRows = 51;
};

// Writes the eleven tables into folder/Config.
void writeTables(const std::string& folder, const TableValues& values);

// Every call of a recorder as one line of text.
class CallLog {
public:
    void log(std::string line) { calls.push_back(std::move(line)); }
    int count(const std::string& call) const;
    bool has(const std::string& call) const { return count(call) > 0; }
    std::string last() const { return calls.empty() ? "" : calls.back(); }
    std::vector<std::string> calls;
};

class RecordingEffects : public BoardEffects, public CallLog {
public:
    void playPop() override { log("playPop"); }
    void playNotCrush() override { log("playNotCrush"); }
    void playCombo(int count) override { log("playCombo " + std::to_string(count)); }
    void playChange() override { log("playChange"); }
    void playChangeColor() override { log("playChangeColor"); }
    void showStarParticleEffect(int colour, const sf::Vec2&, sf::Node*) override {
        log("particle " + std::to_string(colour));
    }
    void showComboEffect(int count, sf::Node*) override { log("combo " + std::to_string(count)); }
    sf::Node* createFrameAnimation(const std::string& prefix, int frames, float delay, bool loop) override;
};

// A point as the recorders log it: "x,y" in whole units.
std::string pointText(const sf::Vec2& p);

// The calls the level and the classic board share, logged alike for both recorders.
template <class Layer>
class RecordingTwoTapLayer : public Layer, public CallLog {
public:
    void showLinkNum(int count, int colour) override {
        log("showLinkNum " + std::to_string(count) + " " + std::to_string(colour));
    }
    void hideLinkNum() override { log("hideLinkNum"); }
    void getScoreAni(int count, int colour, const sf::Vec2& p) override {
        log("getScoreAni " + std::to_string(count) + " " + std::to_string(colour) + " " + pointText(p));
    }
    void setStepBtnEnable(bool enable) override { log(enable ? "setStepBtnEnable 1" : "setStepBtnEnable 0"); }
    void removeChangeBtn() override { log("removeChangeBtn"); }
    void removeMoveBtn() override { log("removeMoveBtn"); }
    void floatLeftStarMsg(int left) override { log("floatLeftStarMsg " + std::to_string(left)); }
    void gotoGameOver() override { log("gotoGameOver"); }
    int getChangeColor() const override { return changeColor; }

    int changeColor = 0;
};

class RecordingLevelLayer : public RecordingTwoTapLayer<LevelBoardLayer> {
public:
    void reachTargetScore() override { log("reachTargetScore"); }
    void refreshMenu() override { log("refreshMenu"); }
    void gotoNextLevel() override { log("gotoNextLevel"); }
};

class RecordingClassicLayer : public RecordingTwoTapLayer<ClassicBoardLayer> {
public:
    void refreshCurScore() override { log("refreshCurScore"); }
};

class RecordingTimeLayer : public TimeBoardLayer, public CallLog {
public:
    void refreshCurScore() override { log("refreshCurScore"); }
    float getBombPercent() const override { return bombPercent; }
    void setBombPercent(float percent) override { bombPercent = percent; }
    void setCurBombPer(float percent) override;
    void setTurn(float popped) override;
    void superBombToDes(const sf::Vec2& dest) override;
    void createTimeMagic(const sf::Vec2& from, const sf::Vec2& to) override;
    void backTimeAddTime() override { log("backTimeAddTime"); }
    void createBlackEffect(const sf::Vec2& from, const sf::Vec2& to, int colour) override;
    void createBlackRotate(const sf::Vec2& at, int count) override;
    void createColorLayer() override { log("createColorLayer"); }
    void gotoGameOver() override { log("gotoGameOver"); }

    float bombPercent = 0.0f;
};

// The board-relative point at the centre of cell (i, j), as the play layers pass it.
sf::Vec2 cellPoint(int i, int j);

class BoardTest : public sf::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Reloads the player record from tables with these values.
    void useTables(const TableValues& values);
    // Makes the generated pictures, frame sheets and fonts of the build readable beside the
    // test's tables; false when the build has none.
    bool linkArt();

    RecordingEffects effects;

private:
    std::unique_ptr<sftest::TempDir> m_res;
    std::unique_ptr<sftest::TempDir> m_data;
};

// A level or classic board in the running scene with its recording layer.
template <class Board, class Layer>
class TwoTapBoardTest : public BoardTest {
protected:
    // The board laid out from rows, with the calls of dealing it forgotten.
    Board* makeBoard(std::initializer_list<std::string_view> rows) {
        Board* board = Board::create(&layer);
        scene->addChild(board);
        board->layOut(gridFromRows(rows));
        layer.calls.clear();
        effects.calls.clear();
        return board;
    }
    void tap(Board* board, int i, int j) { board->onTouch(cellPoint(i, j)); }
    GAMEDATA* data() { return GAMEDATA::getInstance(); }

    Layer layer;
};

}  // namespace board_fixture
