// Runs the real starfold binary headless with small scripts and checks what a journey relies on:
// exit status, the error line of a bad script, the dump and the screenshot files.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/data_temp_dir.h"
#include "common/shell_run.h"

namespace {

using sftest::RunResult;

// Writes a script into a temporary folder, runs the game binary on it without a window, and hands
// back exit status and output for the test to check. Save data, screenshots and dumps all go below
// that same folder, and each test has its own fixture, so runs share nothing. Scripts that should
// succeed end in quit, while the failing ones are expected to stop at the faulty line.
class StarfoldCli : public ::testing::Test {
protected:
    RunResult run(const std::string& script, const std::string& extraArgs = "") {
        const std::string scriptPath = dir.file("journey.script");
        sftest::writeAll(scriptPath, script);
        const std::string command = std::string(STARFOLD_BINARY_DIR) + "/src/starfold --headless --data-dir " +
                                    dir.file("data") + " --shots-dir " + dir.file("shots") + " --script " +
                                    scriptPath + " " + extraArgs;
        return sftest::runShell(command);
    }

    sftest::TempDir dir{"starfold_cli"};
};

TEST_F(StarfoldCli, WaitDumpQuit) {
    const std::string dump = dir.file("out/state.json");
    // One second of waiting is 60 frames, and moving the clock by a day adds none, so the dump
    // shows frame 60. The wait after quit must not run.
    const RunResult r = run("# a short journey\nwait 1\nclock +86400\ndump " + dump + "\nquit\nwait 100\n");
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dump);
    // Parsing a file that could not be opened would throw, so the test stops here and shows the
    // run's output instead.
    ASSERT_TRUE(in) << r.output;
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["frame"], 60);
    EXPECT_EQ(state["sceneCount"], 1);
    EXPECT_TRUE(state["scene"].is_object());
}

TEST_F(StarfoldCli, BadLineStopsWithFileLineAndStatusTwo) {
    const RunResult r = run("wait 1\njump 3\n");
    EXPECT_EQ(r.status, 2);
    // Searched for as a part of the output, because the script's folder differs between runs.
    EXPECT_NE(r.output.find("journey.script:2: unknown command 'jump'"), std::string::npos) << r.output;
}

TEST_F(StarfoldCli, TapOnAMissingNodeStopsWithFileLineAndStatusTwo) {
    const RunResult r = run("wait 1\ntap-node name=noSuchButton\nquit\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("journey.script:2: no visible node with name=noSuchButton"), std::string::npos) << r.output;
}

TEST_F(StarfoldCli, UnknownOptionIsStatusTwoWithUsage) {
    // The script itself is valid, so the status can only come from the extra option.
    const RunResult r = run("quit\n", "--turbo");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("unknown option '--turbo'"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("usage:"), std::string::npos);
}

TEST_F(StarfoldCli, ShotLandsInTheShotsFolderOrFailsClearly) {
    const RunResult r = run("wait 0.5\nshot first.png\nquit\n");
    if (r.status == 0) {
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "shots" / "first.png")) << r.output;
    } else {
        // A build without a drawing backend says so on the shot's line.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.output.find("journey.script:2: cannot write screenshot"), std::string::npos) << r.output;
    }
}

}  // namespace
