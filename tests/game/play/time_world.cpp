/*
 * Builds the state that time-mode tests run in and gives them ways to drive and inspect it. SetUp
 * writes a prop table in which nothing needs more than level 1, and a test may replace it before
 * it opens a panel. The board and clock helpers find their target through the global game scene at
 * each call, so startTimeGame has to come before layOutTime and runOutTheClock. Taps and stills
 * work on whatever scene the director is running.
 */
#include "time_world.h"

#include <filesystem>

#include "common/ui_fixture.h"
#include "engine/core/platform.h"
#include "engine/core/state_dump.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist.h"
#include "engine/io/value.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/board/star_matrix_time.h"
#include "game/data/game_data.h"
#include "game/data/table_mask.h"
#include "game/play/game_scene.h"
#include "game/play/game_time_layer.h"

namespace time_test {
namespace fs = std::filesystem;

namespace {

// startTimeGame loads these before it builds the scene, skipping any sheet that the shared frame
// cache already holds.
constexpr const char* kSheets[] = {
    "Animation/gameOverAnimation.plist", "Animation/timePropAnimation.plist", "Animation/normalEffect.plist",
    "Animation/bombEffect.plist",        "Animation/pkVs.plist",
};

}  // namespace

void TimeTest::SetUp() {
    // The base fixture goes first, so that the table written next is the one that stays.
    PlayTest::SetUp();
    setTimeProps({{0, 100, 1}, {1, 3, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}});
}

// Writes the whole table file anew, ten rows, and reloads the game data. The vector needs at least
// five entries, since props[0] to props[4] are read for ids 1 to 5 without a check.
void TimeTest::setTimeProps(const std::vector<Prop>& props) {
    m_props = props;
    sf::Value::Array list;
    for (int id = 1; id <= 10; ++id) {
        // Props 6..10 are the tools and hint of the other modes; their prices do not matter here.
        const Prop p = id <= 5 ? props[static_cast<std::size_t>(id - 1)] : Prop{0, 200, 1};
        sf::Value::Dict cells;
        // Each number is stored in its masked form, like the other cells of the row, and not as a
        // plain integer.
        cells.emplace("propId", sf::Value(maskTableInt(id)));
        cells.emplace("type", sf::Value(maskTableInt(p.type)));
        cells.emplace("num", sf::Value(maskTableInt(p.num)));
        cells.emplace("level", sf::Value(maskTableInt(p.level)));
        list.emplace_back(std::move(cells));
    }
    sf::Value::Dict root;
    root.emplace("configList", sf::Value(std::move(list)));
    const fs::path file = fs::path(sf::FileUtils::resourceRoot()) / "Config" / "prop.plist";
    // remove() does nothing if the file is absent, and it deletes a link rather than its target,
    // so the write below cannot change a file linked here.
    fs::remove(file);
    sf::writePlist(sf::Value(std::move(root)), file.string());
    // Without another init() the game data would keep the rows it read earlier.
    GAMEDATA::getInstance()->init();
}

void TimeTest::startTimeGame(int mode) {
    sf::SpriteFrameCache& frames = sf::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) {
        if (!frames.isSpriteFramesWithFileLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    }
    GAMEDATA* data = GAMEDATA::getInstance();
    // The mode is set before init() and before the scene is built, so both run with the mode that
    // the test asked for.
    data->m_gameMode = static_cast<GameMode>(mode);
    data->init();
    GameScene* game = GameScene::create();
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_NE(game, nullptr);
    // The layer has to be the first child, because timeLayer() looks at no other.
    game->addChild(GameTimeLayer::create());
    director->replaceScene(game);
    // The local variable frames hides the fixture's method, hence this->. The step lets the
    // director switch to the new scene before it is checked.
    this->frames(1);
    ASSERT_EQ(director->getRunningScene(), g_pSceneGame);
    ASSERT_NE(timeLayer(), nullptr);
}

// Gives null when there is no game scene, when it has no children, or when its first child is of
// another type.
GameTimeLayer* TimeTest::timeLayer() const {
    return g_pSceneGame != nullptr && !g_pSceneGame->getChildren().empty()
               ? dynamic_cast<GameTimeLayer*>(g_pSceneGame->getChildren().front())
               : nullptr;
}

StarMatrixTime* TimeTest::timeBoard() const { return timeLayer() != nullptr ? timeLayer()->getBoard() : nullptr; }

// A dot empties a cell and a digit is its piece code, so '3' gives 3. Rows and columns beyond the
// board's size are ignored. A time game must be running.
void TimeTest::layOutTime(const std::vector<std::string>& rows) {
    board::Grid grid;
    for (int i = 0; i < board::kSize && i < static_cast<int>(rows.size()); ++i) {
        for (int j = 0; j < board::kSize && j < static_cast<int>(rows[static_cast<std::size_t>(i)].size()); ++j) {
            const char c = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            grid.set(i, j, c == '.' ? board::kEmpty : c - '0');
        }
    }
    timeBoard()->layOut(grid);
}

nlohmann::json TimeTest::timeState() const { return sf::StateDump::build()["state"]["time"]; }

void TimeTest::runOutTheClock() {
    ASSERT_TRUE(runUntil([this] { return timeLayer() != nullptr && timeLayer()->isOfferOpen(); }, 60.0));
}

std::string TimeTest::still(const std::string& name) {
    const fs::path dir = fs::path(STARFOLD_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    // Drawing first makes the picture show the present state. If saving fails, the test is marked
    // as failed but the path is still returned.
    director->drawScene();
    std::string error;
    EXPECT_TRUE(director->getPlatform()->saveScreenshot(path, error)) << error;
    return path;
}

// Taps a position, the centre of the first match, so a node lying on top may receive the touch
// instead.
void TimeTest::tapNode(const std::string& name) {
    sf::Node* root = director->getRunningScene();
    const auto found = sftest::findNodes(root, [&name](sf::Node* n) { return n->getName() == name; });
    ASSERT_FALSE(found.empty()) << name;
    const sf::Vec2 at = sftest::worldCentre(found.front());
    tap(at.x, at.y);
}

}  // namespace time_test
