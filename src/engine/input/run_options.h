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
//   --start MODE       developer start straight into a game: level or classic
//   --version          prints the version
//   --help             prints the options and where the save and the resources are

#include <optional>
#include <string>
#include <vector>

namespace sf {

struct RunOptions {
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
    std::string startMode;  // "", "level" or "classic"

    // On a bad argument returns nothing and says why in error.
    static std::optional<RunOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage(const std::string& program);
    // "starfold VERSION"
    static std::string versionLine();
};

}  // namespace sf
