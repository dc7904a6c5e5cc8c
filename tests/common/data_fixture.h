#pragma once
// A player record on a fresh, empty save in its own temp folder, on UTC dates, with the build's
// tables. Each test starts like a first launch.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/data_temp_dir.h"
#include "game/data/game_data.h"

namespace sftest {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GAMEDATA& data() { return *GAMEDATA::getInstance(); }
    // The path of the save file the record writes.
    std::string savePath() const;
    // Drops the record and opens it again from the save file, like a new launch.
    GAMEDATA& relaunch();
    // Copies the build's Config/ folder into a temp resource root and points the game at it, so a
    // test may change table files.
    std::string useCopiedResources();
    // Freezes the clock at local noon (UTC) of the date given as YYYYMMDD.
    static void setDate(int yyyymmdd);
    static long long epochOf(int yyyymmdd, int hour = 12);

    std::unique_ptr<TempDir> m_dir;
    std::unique_ptr<TempDir> m_resDir;
};

}  // namespace sftest
