/*
 * Builds a shell command for the game binary, runs it to its end and reads back what it left on
 * disk. Both runners go through runStarfold(): Journey writes its own script and returns the final
 * dump, while ScriptRun does its whole run in the constructor, so its readers only look at
 * finished files.
 */
#include "common/journey.h"

#include <fstream>
#include <utility>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "common/shell_run.h"
#include "engine/io/key_value_store.h"

namespace sftest {

namespace fs = std::filesystem;

namespace {

// Quotes keep a path with spaces together as one shell argument.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

int runStarfold(const Launch& launch, std::string& output) {
    std::string command;
    // Because of &&, the binary does not start when the folder cannot be entered.
    if (!launch.workDir.empty()) command = "cd " + quoted(launch.workDir) + " && ";
    command += quoted(std::string(STARFOLD_BINARY_DIR) + "/src/starfold") + " --headless";
    if (!launch.start.empty()) command += " --start " + launch.start;
    command += " --seed " + std::to_string(launch.seed) + " --data-dir " + quoted(launch.dataDir);
    if (!launch.shotsDir.empty()) command += " --shots-dir " + quoted(launch.shotsDir);
    if (!launch.resDir.empty()) command += " --res-dir " + quoted(launch.resDir);
    command += " --script " + quoted(launch.script);
    RunResult run = runShell(command);
    output = std::move(run.output);
    return run.status;
}

std::string parLineOf(const nlohmann::json& parState, int score, int* par) {
    // With 1000 carried and pars of 1500 and 2050, the total is 4550.
    long long total = parState.value("carried", 0);
    for (const nlohmann::json& p : parState["pars"]) total += p.get<int>();
    if (par != nullptr) *par = static_cast<int>(total);
    auto grouped = [](long long value) {
        std::string digits = std::to_string(value);
        // Spaces go in from the right, so positions further left stay valid: 1234567 becomes "1234
        // 567", then "1 234 567".
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), " ");
        return digits;
    };
    // A score of 3980 against 4550 gives 398000 / 4550 = 87, rounded down. 100LL widens the
    // product past int range, and a total of 0 counts as 100 %, which avoids dividing by zero.
    const long long percent = total > 0 ? score * 100LL / total : 100;
    return "Par " + grouped(total) + " \u00b7 you " + grouped(score) + " \u00b7 " + std::to_string(percent) + " %";
}

int SaveFile::num(const std::string& key, int fallback) const {
    auto it = values.find(key);
    // The fallback covers only a missing key; std::stoi throws on text that does not start with a
    // number.
    return it == values.end() ? fallback : std::stoi(it->second);
}

std::string SaveFile::text(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? "" : it->second;
}

nlohmann::json Journey::run(const std::string& script, const std::string& shotsDir) {
    const std::string dumpPath = m_dir.file("state.json");
    // Without this, a run that wrote no dump would return the one from the run before. The data
    // folder is kept, so later runs of the same Journey start from the earlier save.
    fs::remove(dumpPath);
    const std::string scriptPath = m_dir.file("journey.script");
    // The dump line is joined straight on, so a non-empty script must end with a newline.
    writeAll(scriptPath, script + "dump " + dumpPath + "\nquit\n");
    Launch launch;
    launch.dataDir = m_dir.file("data");
    launch.script = scriptPath;
    launch.shotsDir = shotsDir;
    m_status = runStarfold(launch, m_output);
    std::ifstream in(dumpPath);
    if (!in) return nlohmann::json();
    // Parsing without exceptions: malformed text gives a discarded value, which is not the same as
    // null.
    return nlohmann::json::parse(in, nullptr, false);
}

SaveFile Journey::save() const {
    SaveFile out;
    pugi::xml_document doc;
    // A missing or malformed save gives an empty SaveFile, so num() then returns its fallback.
    if (!doc.load_file(m_dir.file("data/save.xml").c_str())) return out;
    for (pugi::xml_node node : doc.child("save").children()) {
        out.values[node.attribute("key").value()] = node.text().get();
    }
    return out;
}

ScriptRun::ScriptRun(const std::string& script, const ScriptRunOptions& options)
    : m_dir(fs::path(STARFOLD_BINARY_DIR) / "journeys" / script) {
    // Cleared at the start and not at the end, so the results stay on disk until the next run of
    // the same script.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "data");
    fs::create_directories(m_dir / "shots");
    if (!options.save.empty()) {
        // The block closes this store before the binary is started on the same save.
        sf::KeyValueStore store((m_dir / "data" / sf::KeyValueStore::kSaveFileName).string());
        for (const auto& [key, value] : options.save) store.setInt(key.c_str(), value);
        store.flush();
    }
    Launch launch;
    launch.dataDir = (m_dir / "data").string();
    launch.script = std::string(STARFOLD_SOURCE_DIR) + "/tests/scripts/" + script + ".script";
    launch.seed = options.seed;
    launch.start = options.start;
    launch.shotsDir = (m_dir / "shots").string();
    // Running inside m_dir makes dumps with relative names land where read() looks for them.
    launch.workDir = m_dir.string();
    std::string output;
    m_status = runStarfold(launch, output);
    writeAll(log().string(), output);
}

nlohmann::json ScriptRun::read(const std::string& dump) const {
    std::ifstream in(m_dir / dump);
    if (!in) {
        ADD_FAILURE() << "no dump " << (m_dir / dump);
        return nlohmann::json::object();
    }
    // Unlike Journey::run(), this throws on malformed JSON.
    return nlohmann::json::parse(in);
}

std::vector<nlohmann::json> ScriptRun::series(const std::string& prefix) const {
    std::vector<nlohmann::json> out;
    for (int k = 0;; ++k) {
        char name[64];
        // Numbers are padded to two digits: shot gives shot_00.json, then shot_01.json. The first
        // gap ends the series, even if later numbers exist.
        std::snprintf(name, sizeof name, "%s_%02d.json", prefix.c_str(), k);
        if (!fs::exists(m_dir / name)) break;
        out.push_back(read(name));
    }
    return out;
}

int ScriptRun::saved(const std::string& key, int fallback) const {
    sf::KeyValueStore store((m_dir / "data" / sf::KeyValueStore::kSaveFileName).string());
    return store.getInt(key.c_str(), fallback);
}

}  // namespace sftest
