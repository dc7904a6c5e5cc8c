/*
 * Gives each test a record over an empty temp folder and undoes that afterwards. The record, the
 * data folder, the resource root and the clock are shared by the whole process, so both ends of a
 * test reset state there. The old record is dropped before the folder changes, and the next
 * getInstance() call works on the new one.
 */
#include "common/data_fixture.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/io/file_utils.h"

namespace sftest {

void GameDataTest::SetUp() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    GAMEDATA::destroyInstance();
    m_dir = std::make_unique<TempDir>("gamedata");
    sf::FileUtils::setDataDir(m_dir->path().string());
    sf::Clock::reset();
}

void GameDataTest::TearDown() {
    GAMEDATA::destroyInstance();
    sf::FileUtils::setDataDir("");
    sf::FileUtils::setResourceRoot("");
    sf::Clock::reset();
    m_resDir.reset();
    m_dir.reset();
}

std::string GameDataTest::savePath() const {
    return (m_dir->path() / sf::KeyValueStore::kSaveFileName).string();
}

GAMEDATA& GameDataTest::relaunch() {
    GAMEDATA::destroyInstance();
    return *GAMEDATA::getInstance();
}

std::string GameDataTest::useCopiedResources() {
    m_resDir = std::make_unique<TempDir>("gamedata_res");
    // The source path is resolved before setResourceRoot() below moves the root to the copy.
    std::filesystem::copy(sf::FileUtils::resourcePath("Config"), m_resDir->path() / "Config",
                          std::filesystem::copy_options::recursive);
    sf::FileUtils::setResourceRoot(m_resDir->path().string());
    return m_resDir->path().string();
}

long long GameDataTest::epochOf(int yyyymmdd, int hour) {
    std::tm tm{};
    // For 20240315: 2024 - 1900 = 124, month 3 - 1 = 2 because tm counts months from 0, day 15.
    // timegm reads the fields as UTC whatever TZ says.
    tm.tm_year = yyyymmdd / 10000 - 1900;
    tm.tm_mon = yyyymmdd / 100 % 100 - 1;
    tm.tm_mday = yyyymmdd % 100;
    tm.tm_hour = hour;
    return static_cast<long long>(timegm(&tm));
}

void GameDataTest::setDate(int yyyymmdd) { sf::Clock::freezeAt(epochOf(yyyymmdd)); }

}  // namespace sftest
