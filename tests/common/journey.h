#pragma once
// Journeys through the real starfold binary, run headless and read back through the state dumps
// its script writes and the save file it leaves. Journey runs a script written by the test in a
// data folder of the test's own; ScriptRun runs one of the script files beside the journey tests
// and keeps its folder (log, dumps, screenshots) in <build>/journeys/<script> for a person to
// look at.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/data_temp_dir.h"
#include "common/dump_tree.h"

namespace sftest {

// The par line a result screen shows for score, from the dump's "par" state: the score the game
// started with plus each board's par ("Par 4 550 · you 3 980 · 87 %"); the par itself in par.
std::string parLineOf(const nlohmann::json& parState, int score, int* par = nullptr);

// One headless launch of the binary.
struct Launch {
    std::string dataDir;
    std::string script;
    int seed = 7;
    std::string start;     // --start mode; none when empty
    std::string shotsDir;  // --shots-dir; none when empty
    std::string workDir;   // the folder it runs in; the test's own when empty
    std::string resDir;    // --res-dir; the build's resources when empty
};

// Runs the launch; returns the exit status (-1 when it did not run or did not exit) and puts
// what it wrote to stdout and stderr in output.
int runStarfold(const Launch& launch, std::string& output);

// The save file as key -> text.
struct SaveFile {
    std::map<std::string, std::string> values;
    int num(const std::string& key, int fallback) const;
    std::string text(const std::string& key) const;
};

class Journey {
public:
    explicit Journey(const std::string& tag) : m_dir(tag) {}

    // Runs script (a dump and quit are appended) with --seed 7; returns the dump, or null when the
    // run wrote none. status() and output() tell how the run went.
    nlohmann::json run(const std::string& script, const std::string& shotsDir = "");
    SaveFile save() const;

    int status() const { return m_status; }
    const std::string& output() const { return m_output; }
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
    std::string m_output;
    int m_status = -1;
};

struct ScriptRunOptions {
    int seed = 7;
    std::string start;               // --start mode; none when empty
    std::map<std::string, int> save;  // values in the save before the run
};

class ScriptRun {
public:
    // Runs tests/scripts/<script>.script in a fresh <build>/journeys/<script>, with its data and
    // shots folders there and its output in log.txt.
    explicit ScriptRun(const std::string& script, const ScriptRunOptions& options = {});

    // The dump the script wrote under that name; a test failure and an empty object when none.
    nlohmann::json read(const std::string& dump) const;
    // The dumps prefix_00.json, prefix_01.json, ... in order, up to the first missing one.
    std::vector<nlohmann::json> series(const std::string& prefix) const;
    // A whole number from the save the run left.
    int saved(const std::string& key, int fallback) const;

    int status() const { return m_status; }
    const std::filesystem::path& dir() const { return m_dir; }
    std::filesystem::path log() const { return m_dir / "log.txt"; }

private:
    std::filesystem::path m_dir;
    int m_status = -1;
};

}  // namespace sftest
