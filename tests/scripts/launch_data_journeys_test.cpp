// Launches of the real binary on damaged or missing game data: it stops with exit 1, names the
// bad file on stderr, and leaves the player's save exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/data_temp_dir.h"
#include "common/journey.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSave =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<save version=\"1\">\n\t<int key=\"coin\">4321</int>\n"
    "\t<string key=\"playerName\">Ada</string>\n</save>\n";

class LaunchDataJourney : public ::testing::Test {
protected:
    void SetUp() override {
        // The build's resources, with a Config folder of the test's own to damage.
        fs::create_directories(m_res);
        for (const fs::directory_entry& entry : fs::directory_iterator(STARFOLD_RES_DIR)) {
            if (entry.path().filename() == "Config") {
                fs::copy(entry.path(), m_res / "Config", fs::copy_options::recursive);
            } else {
                fs::create_directory_symlink(entry.path(), m_res / entry.path().filename());
            }
        }
        fs::create_directories(m_data);
        sftest::writeAll((m_data / "save.xml").string(), kSave);
        sftest::writeAll(m_dir.file("run.script"), "frames 5\nquit\n");
    }
    int launch(const std::string& resDir) {
        sftest::Launch run;
        run.dataDir = m_data.string();
        run.script = m_dir.file("run.script");
        run.resDir = resDir;
        return sftest::runStarfold(run, m_output);
    }
    void expectSaveUntouched() {
        EXPECT_EQ(sftest::readAll((m_data / "save.xml").string()), kSave);
        int files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_data)) ++files;
        EXPECT_EQ(files, 1) << "nothing beside the save";
    }

    sftest::TempDir m_dir{"launch-data"};
    fs::path m_res = m_dir.path() / "res";
    fs::path m_data = m_dir.path() / "data";
    std::string m_output;
};

// Inputs: a damage to the game data. Expected: exit 1, the bad file named on stderr, the save
// as it was (no first-run name, no daily claim, no launch count).
TEST_F(LaunchDataJourney, DamagedDataStopsTheLaunchAndLeavesTheSave) {
    const struct {
        const char* what;
        const char* file;
        bool remove;
    } cases[] = {
        {"truncated store table", "Config/store.plist", false},
        {"truncated word list", "Config/word.plist", false},
        {"missing word list", "Config/word.plist", true},
        {"missing level table", "Config/level.plist", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy and save for each damage.
        fs::remove_all(m_dir.path());
        SetUp();
        const fs::path file = m_res / c.file;
        const std::string intact = sftest::readAll(file.string());
        if (c.remove) {
            fs::remove(file);
        } else {
            sftest::writeAll(file.string(), intact.substr(0, intact.size() / 2));
        }
        EXPECT_EQ(launch(m_res.string()), 1) << m_output;
        EXPECT_NE(m_output.find(c.file), std::string::npos) << m_output;
        EXPECT_NE(m_output.find("cannot start"), std::string::npos) << m_output;
        expectSaveUntouched();
    }
}

TEST_F(LaunchDataJourney, AMissingResourceFolderStopsTheLaunch) {
    EXPECT_EQ(launch((m_dir.path() / "nowhere").string()), 1) << m_output;
    EXPECT_NE(m_output.find("Config/level.plist"), std::string::npos) << m_output;
    expectSaveUntouched();
}

// The same copy, intact, launches and writes the save as usual: the cases above fail for
// their damage alone.
TEST_F(LaunchDataJourney, IntactCopyLaunches) {
    EXPECT_EQ(launch(m_res.string()), 0) << m_output;
    EXPECT_NE(sftest::readAll((m_data / "save.xml").string()), kSave);
}

}  // namespace
