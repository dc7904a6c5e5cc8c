/*
 * Builds the surroundings a board test runs in and records what the board does to them.
 * writeTables generates configuration tables from TableValues, useTables points the resource root
 * at them and recreates the player record, and the recorders turn calls into lines of text that a
 * test can count or compare. SetUp and TearDown install and remove this state around each test,
 * and since it is global, the order of their steps matters.
 */
#include "common/board_world.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/node.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist.h"
#include "engine/io/value.h"
#include "game/data/game_data.h"
#include "game/data/table_mask.h"
#include "game/data/table_schema.h"

namespace board_fixture {
// The casts cut towards zero, so (24.9, 425) logs as "24,425".
std::string pointText(const sf::Vec2& p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

namespace {

// Rows count from 1. Key columns hold the row number, and a column with no rule here gets 0.
int cellValue(const TableValues& values, std::string_view table, std::string_view column, int row) {
    if (table == "starLevel") {
        const auto& levels = values.starLevels;
        // Rows past the end repeat the last entry: with only {5, 0}, row 7 still reads index 0.
        // starLevels must hold at least one entry, since size() - 1 would wrap round on an empty
        // list.
        const auto& entry = levels[std::min<std::size_t>(static_cast<std::size_t>(row - 1), levels.size() - 1)];
        if (column == "score") return entry.first;
        if (column == "scoreAdd") return entry.second;
    }
    if (table == "checkpoint" && column == "score") {
        const auto index = static_cast<std::size_t>(row - 1);
        // With checkpoints {500}, row 1 gives 500 and row 2 falls back to 2000.
        return index < values.checkpoints.size() ? values.checkpoints[index] : 1000 * row;
    }
    if (column == "lv" || column == "num" || column == "id") return row;
    return 0;
}

}  // namespace

void writeTables(const std::string& folder, const TableValues& values) {
    sf::FileUtils::makeDirs(folder + "/Config");
    for (const TableSchema& schema : kTableSchemas) {
        const int rows = schema.name == "checkpoint" ? values.checkpointRows : schema.minRows;
        sf::Value::Array list;
        for (int row = 1; row <= rows; ++row) {
            sf::Value::Dict cells;
            for (int c = 0; c < schema.columnCount; ++c) {
                const TableColumn& column = schema.columns[static_cast<std::size_t>(c)];
                if (column.isText) {
                    cells.emplace(std::string(column.key), sf::Value(std::string("t") + std::to_string(row)));
                } else {
                    // Only numbers are masked; text cells are written plainly, as "t1", "t2" and
                    // so on.
                    cells.emplace(std::string(column.key), sf::Value(maskTableInt(cellValue(values, schema.name, column.key, row))));
                }
            }
            list.emplace_back(std::move(cells));
        }
        sf::Value::Dict root;
        root.emplace("configList", sf::Value(std::move(list)));
        sf::writePlist(sf::Value(std::move(root)), folder + "/" + std::string(schema.file));
    }
}

sf::Node* RecordingEffects::createFrameAnimation(const std::string& prefix, int, float, bool) {
    log("animation " + prefix);
    // An empty node stands in for the animation, so the caller gets one without any frame pictures
    // being loaded.
    return sf::Node::create();
}

int CallLog::count(const std::string& call) const {
    // Compares whole lines, arguments included: "playCombo" does not count "playCombo 3".
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void RecordingTimeLayer::setCurBombPer(float percent) { log("setCurBombPer " + std::to_string(static_cast<int>(percent))); }

void RecordingTimeLayer::setTurn(float popped) { log("setTurn " + std::to_string(static_cast<int>(popped))); }

void RecordingTimeLayer::superBombToDes(const sf::Vec2& dest) { log("superBombToDes " + pointText(dest)); }

void RecordingTimeLayer::createTimeMagic(const sf::Vec2& from, const sf::Vec2& to) {
    log("createTimeMagic " + pointText(from) + " " + pointText(to));
}

void RecordingTimeLayer::createBlackEffect(const sf::Vec2& from, const sf::Vec2& to, int colour) {
    log("createBlackEffect " + pointText(from) + " " + pointText(to) + " " + std::to_string(colour));
}

void RecordingTimeLayer::createBlackRotate(const sf::Vec2& at, int count) {
    log("createBlackRotate " + pointText(at) + " " + std::to_string(count));
}

// Cells are 50 units wide and rows run downwards while y grows upwards: (0, 0) is at (25, 425) and
// (8, 0) at (25, 25).
sf::Vec2 cellPoint(int i, int j) { return sf::Vec2(25.0f + 50.0f * static_cast<float>(j), 425.0f - 50.0f * static_cast<float>(i)); }

void BoardTest::SetUp() {
    sf::testing::EngineTest::SetUp();
    m_data = std::make_unique<sftest::TempDir>("board_data");
    // Set before useTables, so the player record created there already finds the fresh save
    // folder.
    sf::FileUtils::setDataDir(m_data->path().string());
    useTables(TableValues{});
    BoardEffects::install(&effects);
}

void BoardTest::useTables(const TableValues& values) {
    // Replaces the previous resource folder together with any links linkArt made in it, so call
    // linkArt after this.
    m_res = std::make_unique<sftest::TempDir>("board_res");
    writeTables(m_res->path().string(), values);
    sf::FileUtils::setResourceRoot(m_res->path().string());
    // The old record goes first so that getInstance builds a new one under the new resource root.
    // Fetch the pointer again after calling this.
    GAMEDATA::destroyInstance();
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_touchState = TouchState::Pick;
}

bool BoardTest::linkArt() {
    const char* env = std::getenv("STARFOLD_RES_DIR");
    const std::filesystem::path art = env != nullptr && *env != '\0' ? env : STARFOLD_RES_DIR;
    bool any = false;
    for (const char* folder : {"Star", "Game", "Animation", "particle", "fonts"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(art / folder, ec)) {
            std::filesystem::create_directory_symlink(art / folder, m_res->path() / folder, ec);
            // One linked folder is enough for true. A second call on the same resource folder
            // returns false, because the links already exist.
            any = any || !ec;
        }
    }
    return any;
}

void BoardTest::TearDown() {
    // The installed pointer refers to a member of this fixture, so it must be cleared before the
    // fixture is destroyed.
    BoardEffects::install(nullptr);
    // The scene and its boards go before the record they read.
    sf::testing::EngineTest::TearDown();
    GAMEDATA::destroyInstance();
    sf::FileUtils::setResourceRoot("");
    sf::FileUtils::setDataDir("");
    // The folders go last, once the record is gone and no global path refers to them.
    m_res.reset();
    m_data.reset();
}

}  // namespace board_fixture
