// The desktop binary as a player and a packager meet it: --version and --help, the refusals of a
// bad command line, a window build without a real display, the window it opens on a small and a
// large screen, and an installed game moved to another folder.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/data_temp_dir.h"
#include "common/render_xvfb.h"
#include "common/shell_run.h"
#include "common/window_manager.h"
#include "engine/core/platform_window_state.h"
#include "engine/backend/sdl_media.h"
#include "engine/render/media.h"

namespace {

namespace fs = std::filesystem;

using sftest::RunResult;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

RunResult shell(const std::string& command) { return sftest::runShell(command); }

const std::string kBinary = std::string(STARFOLD_BINARY_DIR) + "/src/starfold";

class DesktopCli : public ::testing::Test {
protected:
    RunResult starfold(const std::string& args) {
        return shell(quoted(kBinary) + " --data-dir " + quoted(dir.file("data")) + " " + args);
    }
    sftest::TempDir dir{"desktop_cli"};
};

TEST_F(DesktopCli, VersionAndHelpSayWhatAPlayerNeeds) {
    const RunResult version = starfold("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("starfold ", 0), 0u) << version.output;
    EXPECT_NE(version.output.find('.'), std::string::npos) << version.output;

    const RunResult help = starfold("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Save: " + dir.file("data") + "/save.xml"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--version"), std::string::npos);
    EXPECT_NE(help.output.find("F11"), std::string::npos);
    // Asking for help changes nothing on disk.
    EXPECT_FALSE(fs::exists(dir.file("data")));
}

TEST_F(DesktopCli, BadRunsStopWithTheirReason) {
    fs::create_directories(dir.file("scripts"));
    const struct {
        const char* name;
        std::string args;
        int status;
        std::string says;
    } cases[] = {
        {"a folder as the script", "--headless --script " + quoted(dir.file("scripts")), 2,
         dir.file("scripts") + ": is a folder, not a script"},
        {"frames for ever", "--headless --frames 1000000000000", 2, "--frames 1000000000000 is longer than a day"},
        // SDL would fall back to a driver that draws into memory: a window nobody sees.
        {"no real display", "", 1, "no display: run with --headless"},
    };
    for (const auto& c : cases) {
        const std::string env = std::string(c.name) == "no real display" ? "env SDL_VIDEODRIVER=offscreen " : "";
        const RunResult r = shell(env + quoted(kBinary) + " --data-dir " + quoted(dir.file("data")) + " " + c.args);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.name << "\n" << r.output;
    }
    // No display at all: the same answer.
    const RunResult none = shell("env -u DISPLAY -u WAYLAND_DISPLAY " + quoted(kBinary) + " --data-dir " +
                                 quoted(dir.file("data")) + " --frames 5");
    EXPECT_EQ(none.status, 1) << none.output;
    EXPECT_NE(none.output.find("no display: run with --headless"), std::string::npos) << none.output;
}

// Under the sanitizers, a window's X11 extension libraries (and a software GL) keep start-up
// buffers that count as leaks of an unloaded module at exit; they are not ours, and every headless
// run checks the game's own memory. " ASAN_OPTIONS=..." for an env command line.
std::string withoutLeakCheck() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return std::string(" ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") + "detect_leaks=0";
}

// Inputs: a small and a large screen with a window manager. Expected: the game's window at the
// largest 3:5 size whose frame fits, centred, as its own screenshot and its kept place show. The
// window's pictures stay in <build>/shots.
TEST_F(DesktopCli, TheWindowFitsASmallAndALargeScreen) {
    const struct {
        const char* screen;
        int width;
        int height;
    } cases[] = {{"1366x768x24", 1366, 768}, {"2560x1440x24", 2560, 1440}};
    for (const auto& c : cases) {
        const std::string data = dir.file(std::string("data_") + c.screen);
        const std::string shot = std::string(STARFOLD_BINARY_DIR) + "/shots/window_" + c.screen + ".png";
        fs::remove(shot);
        RunResult r;
        {
            sf::testing::XvfbSession display(c.screen);
            ASSERT_TRUE(display.ok()) << display.error();
            sf::testing::WindowManagerSession manager;
            ASSERT_TRUE(manager.ok()) << manager.error();
            const std::string sanitizer = withoutLeakCheck();
            r = shell("env DISPLAY=" + display.display() + sanitizer + " " + quoted(kBinary) + " --data-dir " +
                      quoted(data) + " --seed 7 --frames 240 --screenshot " + quoted(shot));
        }
        ASSERT_EQ(r.status, 0) << c.screen << "\n" << r.output;
        sf::installSdlMedia();
        std::optional<sf::Image> png = sf::imageCodec()->decode(shot);
        ASSERT_TRUE(png.has_value()) << shot;
        const std::optional<sf::WindowState> kept = sf::WindowState::parse(sftest::readAll(data + "/window.ini"));
        ASSERT_TRUE(kept.has_value()) << c.screen;
        const sf::WindowRect w = kept->windowed;
        EXPECT_EQ(png->width, w.width) << c.screen;
        EXPECT_EQ(png->height, w.height) << c.screen;
        EXPECT_LE(std::abs(w.width * 5 - w.height * 3), 5) << c.screen << ": " << w.width << " x " << w.height;
        // All of it on the screen, the title bar above it included, and nearly as tall as the screen.
        EXPECT_GT(w.y, 0) << c.screen;
        EXPECT_LE(w.y + w.height, c.height) << c.screen;
        EXPECT_GT(w.height, c.height - 60) << c.screen;
        EXPECT_LE(std::abs(w.x + w.width / 2 - c.width / 2), 2) << c.screen;
        EXPECT_FALSE(kept->fullscreen);
    }
}

// Inputs: --renderer and STARFOLD_RENDERER, on an X server whose GL can only be a software one.
// Expected: the option over the environment over the machine's offer, as the state dump says.
TEST_F(DesktopCli, TheRendererFollowsTheOptionThenTheEnvironmentThenTheMachine) {
    const std::string script = dir.file("dump.script");
    const std::string dumped = dir.file("renderer.json");
    std::ofstream(script) << "dump " << dumped << "\n";
    const struct {
        const char* name;
        std::string args;
        std::string env;
        const char* mode;
        const char* reason;
        const char* says;
    } cases[] = {
        {"left to choose", "", "", "software", "GL could only be a software one", ""},
        {"the environment", "", "STARFOLD_RENDERER=accelerated", "accelerated", "asked for by the environment", ""},
        {"the option first", "--renderer software", "STARFOLD_RENDERER=accelerated", "software",
         "asked for on the command line", ""},
        {"a wrong environment", "", "STARFOLD_RENDERER=fast", "software", "GL could only be a software one",
         "ignoring STARFOLD_RENDERER=fast (auto, software or accelerated)"},
    };
    sf::testing::XvfbSession display("1366x768x24");
    ASSERT_TRUE(display.ok()) << display.error();
    sf::testing::WindowManagerSession manager;
    ASSERT_TRUE(manager.ok()) << manager.error();
    const std::string sanitizer = withoutLeakCheck();
    for (const auto& c : cases) {
        fs::remove(dumped);
        const RunResult r = shell("env -u STARFOLD_RENDERER DISPLAY=" + display.display() + sanitizer + " " + c.env +
                                  " " + quoted(kBinary) + " --data-dir " + quoted(dir.file("data")) + " --script " +
                                  quoted(script) + " " + c.args);
        ASSERT_EQ(r.status, 0) << c.name << "\n" << r.output;
        const nlohmann::json renderer = nlohmann::json::parse(sftest::readAll(dumped))["state"]["renderer"];
        EXPECT_EQ(renderer["mode"], c.mode) << c.name;
        EXPECT_NE(renderer["reason"].get<std::string>().find(c.reason), std::string::npos) << c.name << ": " << renderer;
        EXPECT_EQ(renderer["driver"] == "software", std::string(c.mode) == "software") << c.name << ": " << renderer;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.name << "\n" << r.output;
    }
    const RunResult help = starfold("--help");
    EXPECT_NE(help.output.find("--renderer MODE"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("STARFOLD_RENDERER"), std::string::npos) << help.output;
}

// The names of the start-up marks in the order the run wrote them.
std::vector<std::string> startupMarks(const std::string& output) {
    std::vector<std::string> names;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("startup: ", 0) == 0) names.push_back(line.substr(9, line.find(' ', 9) - 9));
    }
    return names;
}

std::ptrdiff_t positionOf(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : found - names.begin();
}

// Inputs: a sound device that opens (SDL's disk driver) and one that does not. Expected: the
// first frame is on screen before the device is even asked for, the device is ready (or known
// missing) later, and the boot still delivers every texture and reaches the title menu.
TEST_F(DesktopCli, SoundOpensAfterTheFirstFrameAndTheBootStillCompletes) {
    const struct {
        const char* name;
        std::string driver;
        const char* outcome;
    } cases[] = {{"a device", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + quoted(dir.file("mix.raw")), "audio-ready"},
                 {"no device", "SDL_AUDIODRIVER=nosuchdriver", "audio-none"}};
    sf::testing::XvfbSession display("720x1280x24");
    ASSERT_TRUE(display.ok()) << display.error();
    sf::testing::WindowManagerSession manager;
    ASSERT_TRUE(manager.ok()) << manager.error();
    const std::string sanitizer = withoutLeakCheck();
    for (const auto& c : cases) {
        const std::string data = dir.file(std::string("data_") + c.outcome);
        const std::string dump = dir.file(std::string(c.outcome) + ".json");
        const std::string script = dir.file("title.script");
        sftest::writeAll(script, "wait 2\ndump " + dump + "\nquit\n");
        const RunResult r = shell("env DISPLAY=" + display.display() + sanitizer + " STARFOLD_STARTUP_TRACE=1 " +
                                  c.driver + " " + quoted(kBinary) + " --data-dir " + quoted(data) + " --seed 7 --script " +
                                  quoted(script));
        ASSERT_EQ(r.status, 0) << c.name << "\n" << r.output;
        const std::vector<std::string> marks = startupMarks(r.output);
        const std::ptrdiff_t present = positionOf(marks, "first-present");
        const std::ptrdiff_t opening = positionOf(marks, "audio-opening");
        const std::ptrdiff_t outcome = positionOf(marks, c.outcome);
        ASSERT_GE(present, 0) << c.name << "\n" << r.output;
        EXPECT_GT(opening, present) << c.name << "\n" << r.output;
        EXPECT_GT(outcome, opening) << c.name << "\n" << r.output;
        EXPECT_GE(positionOf(marks, "title"), 0) << c.name << "\n" << r.output;

        std::ifstream in(dump);
        ASSERT_TRUE(in) << c.name << "\n" << r.output;
        const nlohmann::json state = nlohmann::json::parse(in);
        EXPECT_EQ(state["state"]["frontend"]["loaded"], 89) << c.name;
        EXPECT_EQ(state["state"]["frontend"]["layer"], "menu") << c.name;
        EXPECT_EQ(state["state"]["assets"]["missing"], 0) << c.name << state["state"]["assets"]["missingFiles"];
    }
}

TEST(InstalledGame, AMovedInstallRunsFromItsOwnResources) {
    sftest::TempDir dir("installed_game");
    const fs::path first = dir.path() / "first";
    const fs::path moved = dir.path() / "elsewhere" / "starfold";
    const RunResult install =
        shell("cmake --install " + quoted(STARFOLD_BINARY_DIR) + " --prefix " + quoted(first.string()));
    ASSERT_EQ(install.status, 0) << install.output;
    fs::create_directories(moved.parent_path());
    fs::rename(first, moved);

    EXPECT_TRUE(fs::is_regular_file(moved / "bin" / "starfold"));
    EXPECT_TRUE(fs::is_regular_file(moved / "share" / "starfold" / "res" / "Config" / "word.plist"));
    EXPECT_TRUE(fs::is_regular_file(moved / "share" / "icons" / "hicolor" / "128x128" / "apps" / "starfold.png"));
    const std::string desktop = sftest::readAll((moved / "share" / "applications" / "starfold.desktop").string());
    EXPECT_NE(desktop.find("Exec=starfold"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("Icon=starfold"), std::string::npos) << desktop;

    // The build's own resources must play no part: the moved game names and uses its own.
    const std::string program = "env -u STARFOLD_RES_DIR " + quoted((moved / "bin" / "starfold").string());
    const RunResult help = shell(program + " --help");
    EXPECT_NE(help.output.find("Resources: " + (moved / "share" / "starfold" / "res").string()), std::string::npos)
        << help.output;
    const std::string script = dir.file("title.script");
    const std::string dump = dir.file("title.json");
    sftest::writeAll(script, "wait 4\ndump " + dump + "\nshot " + dir.file("title.png") + "\nquit\n");
    const RunResult played = shell(program + " --headless --seed 7 --data-dir " + quoted(dir.file("data")) +
                                   " --script " + quoted(script));
    ASSERT_EQ(played.status, 0) << played.output;
    std::ifstream in(dump);
    ASSERT_TRUE(in) << played.output;
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["state"]["assets"]["missing"], 0) << state["state"]["assets"]["missingFiles"];
    EXPECT_GT(state["state"]["assets"]["textures"].get<int>(), 80);
    EXPECT_TRUE(fs::is_regular_file(dir.file("title.png")));
}

}  // namespace
