/*
 * Builds a playable world for the tests: a headless platform, temporary folders for resources and
 * saved data, and hooks that count handoffs instead of opening real screens. A test may change the
 * tables or prices, starts a game, lets frames run and may then replace the board with layOut.
 * Taps go in by screen position, and results come back as state dumps, which are copies made at
 * the time of the call. A node that isn't found comes back as null json.
 */
#include "play_world.h"

#include <cstdlib>
#include <filesystem>

#include "common/dump_tree.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/scene.h"
#include "engine/core/state_dump.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist.h"
#include "engine/io/value.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "game/board/board_effects.h"
#include "game/board/two_tap_board.h"
#include "game/data/game_data.h"
#include "game/data/table_mask.h"
#include "game/play/game_classic_layer.h"
#include "game/play/game_layer.h"
#include "game/play/game_scene.h"
#include "game/play/play_handoff.h"
#include "game/play/play_start.h"
#include "common/game_platform.h"

namespace play_test {
namespace fs = std::filesystem;

void PlayTest::SetUp() {
    sf::testing::EngineTest::SetUp();
    // The headless platform decodes the pictures, so sizes are real and stills can be taken.
    m_platform = sftest::makeGamePlatform();
    ASSERT_TRUE(m_platform->ok());
    director->setPlatform(m_platform.get());
    sf::AudioEngine::install(nullptr);
    m_data = std::make_unique<sftest::TempDir>("play_data");
    sf::FileUtils::setDataDir(m_data->path().string());
    // Prices for ids 6 to 10, the last being the hint. They are set before useTables, which writes
    // them into the prop table.
    m_prices = {{0, 200}, {0, 300}, {1, 3}, {1, 2}, {0, 100}};
    useTables(board_fixture::TableValues{});
    BoardEffects::install(&effects);
    PlayHandoff::setMenuScene([this] {
        ++menuScenesMade;
        sf::Scene* menu = sf::Scene::create();
        menu->setName("MenuScene");
        return menu;
    });
    PlayHandoff::setSettlement([this] {
        ++settlementsMade;
        sf::Node* layer = sf::Node::create();
        layer->setName("Settlement");
        return layer;
    });
    PlayHandoff::setMenuShower([this] { ++menuShown; });
}

// Order matters: hooks into the fixture go first, the engine is torn down while its platform still
// exists, and the platform is freed only after the director has dropped its pointer. The folders
// are deleted last, once the file paths no longer name them.
void PlayTest::TearDown() {
    BoardEffects::install(nullptr);
    PlayHandoff::setMenuScene(nullptr);
    PlayHandoff::setSettlement(nullptr);
    PlayHandoff::setMenuShower(nullptr);
    sf::testing::EngineTest::TearDown();
    director->setPlatform(nullptr);
    m_platform.reset();
    // The caches and GAMEDATA are shared by the whole process, so they are emptied to keep one
    // test's pictures and values out of the next.
    sf::TextureCache::getInstance().removeAllTextures();
    sf::SpriteFrameCache::getInstance().removeSpriteFrames();
    GAMEDATA::destroyInstance();
    sf::FileUtils::setResourceRoot("");
    sf::FileUtils::setDataDir("");
    m_res.reset();
    m_data.reset();
}

// SetUp calls this with default values, and a test may call it again before it starts a game. It
// destroys the GAMEDATA instance and makes a new one under the new resource root, so pointers to
// the old instance become invalid.
void PlayTest::useTables(const board_fixture::TableValues& values) {
    m_values = values;
    m_res = std::make_unique<sftest::TempDir>("play_res");
    const char* real = std::getenv("STARFOLD_RES_DIR");
    const fs::path shipped = real != nullptr ? fs::path(real) : fs::path(STARFOLD_RES_DIR);
    // The real pictures beside the test's own tables.
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        // Config is left out because files are written into it below; a link would lead those
        // writes into the real folder.
        if (entry.path().filename() != "Config") {
            fs::create_directory_symlink(entry.path(), m_res->path() / entry.path().filename());
        }
    }
    board_fixture::writeTables(m_res->path().string(), values);
    fs::create_symlink(shipped / "Config" / "word.plist", m_res->path() / "Config" / "word.plist");
    writeProps();
    sf::FileUtils::setResourceRoot(m_res->path().string());
    GAMEDATA::destroyInstance();
    GAMEDATA::getInstance();
}

void PlayTest::setPropPrices(const std::vector<PropPrice>& prices) {
    // Taken before m_prices is overwritten: a list of four gets the old hint price back as its
    // fifth entry.
    const PropPrice hint = m_prices.size() > 4 ? m_prices[4] : PropPrice{0, 100};
    m_prices = prices;
    if (m_prices.size() == 4) m_prices.push_back(hint);
    writeProps();
    GAMEDATA::getInstance()->init();
}

void PlayTest::writeProps() {
    sf::Value::Array list;
    for (int id = 1; id <= 10; ++id) {
        // A test that sets only the four tools keeps the hint's price.
        const std::size_t tool = static_cast<std::size_t>(id - 6);
        // Id 6 reads entry 0 and id 10 entry 4. Below 6 the subtraction wraps to a huge index,
        // which is why id < 6 is tested first.
        const PropPrice price = id < 6 ? PropPrice{0, 100} : tool < m_prices.size() ? m_prices[tool] : PropPrice{0, 100};
        sf::Value::Dict cells;
        cells.emplace("propId", sf::Value(maskTableInt(id)));
        cells.emplace("type", sf::Value(maskTableInt(price.type)));
        cells.emplace("num", sf::Value(maskTableInt(price.num)));
        cells.emplace("level", sf::Value(maskTableInt(1)));
        list.emplace_back(std::move(cells));
    }
    sf::Value::Dict root;
    root.emplace("configList", sf::Value(std::move(list)));
    sf::writePlist(sf::Value(std::move(root)), (m_res->path() / "Config" / "prop.plist").string());
}

// The asserts return only from this helper, so a caller goes on after a failure unless it checks.
void PlayTest::startGame(int mode) {
    ASSERT_TRUE(startGameDirectly(mode));
    frames(1);
    ASSERT_NE(g_pSceneGame, nullptr);
    ASSERT_EQ(director->getRunningScene(), g_pSceneGame);
}

void PlayTest::startLevelGameWithBoard() {
    startGame(2);
    // The intro lasts about 2 seconds, so the board has been dealt by now.
    seconds(2.2);
    ASSERT_NE(levelLayer()->getStarMatrix(), nullptr);
}

// The game layer is the scene's first child. The cast gives null for a classic game, as does
// having no game, so board() can try one layer type after the other.
GameLayer* PlayTest::levelLayer() const {
    return g_pSceneGame != nullptr && !g_pSceneGame->getChildren().empty()
               ? dynamic_cast<GameLayer*>(g_pSceneGame->getChildren().front())
               : nullptr;
}

GameClassicLayer* PlayTest::classicLayer() const {
    return g_pSceneGame != nullptr && !g_pSceneGame->getChildren().empty()
               ? dynamic_cast<GameClassicLayer*>(g_pSceneGame->getChildren().front())
               : nullptr;
}

TwoTapBoard* PlayTest::board() const {
    if (GameLayer* level = levelLayer()) return level->getBoard();
    if (GameClassicLayer* classic = classicLayer()) return classic->getBoard();
    return nullptr;
}

// Rows run from top to bottom; a digit is a colour, so '3' becomes 3, and a dot is empty. Cells
// beyond a short list or string keep what a new Grid holds. A board must already exist.
void PlayTest::layOut(const std::vector<std::string>& rows) {
    board::Grid grid;
    for (int i = 0; i < board::kSize && i < static_cast<int>(rows.size()); ++i) {
        for (int j = 0; j < board::kSize && j < static_cast<int>(rows[static_cast<std::size_t>(i)].size()); ++j) {
            const char c = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            grid.set(i, j, c == '.' ? board::kEmpty : c - '0');
        }
    }
    board()->layOut(grid);
}

// Cells are 50 apart and y grows upwards: (8, 0) gives (39, 590 - 400) = (39, 190). That is board
// point (25, 25), so the board starts at (14, 165), just above the strip's height of 155.
void PlayTest::tapCell(int i, int j) { tap(39.0f + 50.0f * static_cast<float>(j), 590.0f - 50.0f * static_cast<float>(i)); }

nlohmann::json PlayTest::dump() const { return sf::StateDump::build(); }

nlohmann::json PlayTest::play() const { return sf::StateDump::build()["state"]["play"]; }

nlohmann::json PlayTest::find(const nlohmann::json& tree, const std::string& name) {
    return sftest::findNode(tree, "name", name);
}

void PlayTest::expectPlaced(const nlohmann::json& tree, const std::vector<Placed>& places) {
    for (const Placed& p : places) {
        const nlohmann::json n = find(tree, p.name);
        ASSERT_FALSE(n.is_null()) << p.name;
        EXPECT_EQ(n["position"], nlohmann::json::array({p.x, p.y})) << p.name;
        EXPECT_EQ(n["z"], p.z) << p.name;
        if (p.texture != nullptr) EXPECT_EQ(n["texture"], p.texture) << p.name;
    }
}

nlohmann::json PlayTest::node(const std::string& name) const { return find(dump()["scene"], name); }

namespace {

// Counts the node itself and then its whole subtree, so namesakes under different parents add up.
int countIn(const nlohmann::json& tree, const std::string& name) {
    int n = tree.value("name", "") == name ? 1 : 0;
    if (tree.contains("children")) {
        for (const nlohmann::json& child : tree["children"]) n += countIn(child, name);
    }
    return n;
}

}  // namespace

int PlayTest::countNodes(const std::string& name) const { return countIn(dump()["scene"], name); }

namespace {

nlohmann::json findTexture(const nlohmann::json& tree, const std::string& file) {
    if (tree.value("texture", "") == file) return tree;
    if (tree.contains("children")) {
        for (const nlohmann::json& child : tree["children"]) {
            nlohmann::json hit = findTexture(child, file);
            if (!hit.is_null()) return hit;
        }
    }
    return nullptr;
}

}  // namespace

nlohmann::json PlayTest::nodeWithTexture(const std::string& file) const { return findTexture(dump()["scene"], file); }

// Checks before each frame, so a condition that already holds costs no time, and once more after
// the last. The limit assumes 60 frames a second: 0.2 gives 12 frames.
bool PlayTest::runUntil(const std::function<bool()>& done, double maxSeconds) {
    const int limit = static_cast<int>(maxSeconds * 60.0);
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        frames(1);
    }
    return done();
}

std::string PlayTest::labelText(const std::string& name) const {
    const nlohmann::json n = node(name);
    // The bracketed words tell a missing node from one without text in a failure message.
    return n.is_null() ? "<none>" : n.value("text", "<no text>");
}

std::string PlayTest::tipNumber(const std::string& name) const {
    const nlohmann::json tip = node(name);
    if (tip.is_null() || tip["children"].empty()) return "<none>";
    // The number sits two levels down: among the children of the tip's first child, the first one
    // with a text is taken.
    for (const nlohmann::json& child : tip["children"][0]["children"]) {
        if (child.contains("text")) return child["text"];
    }
    return "<no number>";
}

int PlayTest::effectCount(const std::string& file) const {
    int n = 0;
    if (const sf::AudioRecorder* recorder = sf::audioRecorder()) {
        for (const sf::AudioCall& call : recorder->calls()) {
            if (call.op == "playEffect" && call.path == file) ++n;
        }
    }
    return n;
}

}  // namespace play_test
