/*
 * Checks how FileUtils picks its resource root and data folder, and how it reads files below the
 * root. The root, data folder and app name are static settings shared by the whole process, and
 * some defaults come from environment variables. Each test therefore works in a scratch folder,
 * and the settings and variables it changes are put back for the next one.
 */
#include "engine/io/file_utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct FileUtilsTest : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::path(::testing::TempDir()) / ("fileutils_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        sf::FileUtils::setResourceRoot("");
        sf::FileUtils::setDataDir("");
        sf::FileUtils::setAppName("");
        fs::remove_all(dir);
    }
};

TEST_F(FileUtilsTest, ResourceRootOrder) {
    // getenv gives null for an unset variable, which must not reach std::string. The value is
    // copied because later setenv or unsetenv calls may invalidate the pointer.
    std::string oldEnv = std::getenv("STARFOLD_RES_DIR") ? std::getenv("STARFOLD_RES_DIR") : "";
    // Without the variable the build's folder is the root; the variable beats it.
    ::unsetenv("STARFOLD_RES_DIR");
    // Outside the quotes STARFOLD_RES_DIR is a macro set by the build, not the environment
    // variable of the same name.
    EXPECT_EQ(sf::FileUtils::resourceRoot(), std::string(STARFOLD_RES_DIR));
    ::setenv("STARFOLD_RES_DIR", (dir / "env").c_str(), 1);
    EXPECT_EQ(sf::FileUtils::resourceRoot(), (dir / "env").string());
    // The explicit setting beats both.
    sf::FileUtils::setResourceRoot(dir.string() + "/");
    // The trailing slash given above is dropped, so joining a relative path adds exactly one.
    EXPECT_EQ(sf::FileUtils::resourceRoot(), dir.string());
    EXPECT_EQ(sf::FileUtils::resourcePath("Config/word.plist"), dir.string() + "/Config/word.plist");
    EXPECT_EQ(sf::FileUtils::resourcePath("/abs/file.png"), "/abs/file.png");
    if (oldEnv.empty()) ::unsetenv("STARFOLD_RES_DIR"); else ::setenv("STARFOLD_RES_DIR", oldEnv.c_str(), 1);
}

TEST_F(FileUtilsTest, ExistsAndReadFile) {
    sf::FileUtils::setResourceRoot(dir.string());
    fs::create_directories(dir / "Config");
    // The explicit length of 8 keeps the zero byte; without it the string would end after "one"
    // and the test would miss reads that stop at a zero.
    std::string bytes("one\0two\n", 8);
    std::ofstream(dir / "Config" / "a.bin", std::ios::binary) << bytes;

    EXPECT_TRUE(sf::FileUtils::exists("Config/a.bin"));
    EXPECT_FALSE(sf::FileUtils::exists("Config/missing.bin"));
    // A folder is not a resource.
    EXPECT_FALSE(sf::FileUtils::exists("Config"));
    auto read = sf::FileUtils::readFile("Config/a.bin");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, bytes);
    EXPECT_FALSE(sf::FileUtils::readFile("Config/missing.bin"));
    EXPECT_FALSE(sf::FileUtils::readFile("Config"));
}

TEST_F(FileUtilsTest, DataDirIsCreatedOnUse) {
    fs::path nested = dir / "deep" / "er";
    sf::FileUtils::setDataDir(nested.string());
    // This call creates both missing levels, so the folder check has to come after it.
    EXPECT_EQ(sf::FileUtils::dataDir(), nested.string());
    EXPECT_TRUE(fs::is_directory(nested));
}

TEST_F(FileUtilsTest, DefaultDataDirFollowsXdgThenHomeUnderTheAppName) {
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    // Unnamed, the program keeps its files where it runs; the name it gives picks the folder.
    EXPECT_EQ(sf::FileUtils::dataDir(), ".");
    sf::FileUtils::setAppName("puzzle");
    EXPECT_EQ(sf::FileUtils::dataDir(), (dir / "xdg" / "puzzle").string());
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (dir / "home").c_str(), 1);
    // HOME counts only once XDG_DATA_HOME is unset, and .local/share is then put before the app
    // name.
    EXPECT_EQ(sf::FileUtils::dataDir(), (dir / "home" / ".local/share/puzzle").string());
    if (oldXdg.empty()) ::unsetenv("XDG_DATA_HOME"); else ::setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    ::setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
