// The game names its own data folder: run without --data-dir, the save lands under the player's
// data home in "starfold", the folder name the game hands the engine.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/data_temp_dir.h"

namespace {

TEST(StarfoldDataDir, DefaultSaveFolderIsNamedByTheGame) {
    sftest::TempDir dir{"starfold_home"};
    const std::string script = dir.file("journey.script");
    sftest::writeAll(script, "wait 1\nquit\n");
    const std::string command = "env -u XDG_DATA_HOME HOME=" + dir.path().string() + " " +
                                std::string(STARFOLD_BINARY_DIR) + "/src/starfold --headless --script " + script +
                                " > " + dir.file("out.txt") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << sftest::readAll(dir.file("out.txt"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / ".local/share/starfold/save.xml"))
        << sftest::readAll(dir.file("out.txt"));
}

}  // namespace
