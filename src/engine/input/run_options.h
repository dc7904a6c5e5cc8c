#pragma once
// The command line of the desktop binary.
//   --headless         no window; frames are stepped at a fixed 1/60 s
//   --data-dir DIR     folder of the save file
//   --res-dir DIR      resource folder (default: the build's)
//   --seed N           every random seeding point seeds from N
//   --script FILE      input script to play
//   --frames N         frames to run after the script (headless), or before quitting (window)
//   --screenshot FILE  PNG of the last frame, written at the end of the run
//   --shots-dir DIR    folder for the script's relative screenshot paths
//   --start MODE       developer start: one of the modes the program offers
//   --renderer MODE    auto (from what the machine offers), software or accelerated
//   --version          prints the version
//   --help             prints the options and where the save and the resources are

#include <optional>
#include <string>
#include <vector>

#include "engine/core/renderer_mode.h"

namespace sf {

struct RunOptions {
    // What the program built on the engine brings to its command line.
    struct Program {
        std::string name;  // --version prints "NAME VERSION"
        std::string version;
        // The values --start takes, in the order the usage lists them; none: there is no --start.
        std::vector<std::string> startModes;
        std::string startHelp;  // the usage's line for --start
    };

    bool headless = false;
    bool help = false;
    bool version = false;
    std::string dataDir;
    std::string resDir;
    std::optional<long> seed;
    std::string scriptPath;
    std::optional<long> frames;
    std::string screenshotPath;
    std::string shotsDir;
    std::string startMode;  // "" or one of the program's start modes
    std::optional<RendererMode> renderer;  // nothing: not given

    // On a bad argument returns nothing and says why in error.
    static std::optional<RunOptions> parse(const std::vector<std::string>& args, const Program& program,
                                           std::string& error);
    static std::string usage(const std::string& command, const Program& program);
    // "NAME VERSION"
    static std::string versionLine(const Program& program);
};

}  // namespace sf
