#pragma once
// Journeys through the real starfold binary: a script run headless in a data folder of the test's
// own, read back through the state dump the script writes last and the save file it leaves.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "common/data_temp_dir.h"

namespace sftest {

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

// True when the node tree holds a node of the C++ type.
bool treeHasType(const nlohmann::json& node, const std::string& type);

}  // namespace sftest
