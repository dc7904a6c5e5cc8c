#include "common/journey.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include <pugixml.hpp>

namespace sftest {

int SaveFile::num(const std::string& key, int fallback) const {
    auto it = values.find(key);
    return it == values.end() ? fallback : std::stoi(it->second);
}

std::string SaveFile::text(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? "" : it->second;
}

nlohmann::json Journey::run(const std::string& script, const std::string& shotsDir) {
    const std::string dumpPath = m_dir.file("state.json");
    std::filesystem::remove(dumpPath);
    const std::string scriptPath = m_dir.file("journey.script");
    writeAll(scriptPath, script + "dump " + dumpPath + "\nquit\n");
    std::string command = std::string(STARFOLD_BINARY_DIR) + "/src/starfold --headless --seed 7 --data-dir " +
                          m_dir.file("data") + " --script " + scriptPath;
    if (!shotsDir.empty()) command += " --shots-dir " + shotsDir;
    command += " 2>&1";
    m_output.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return nlohmann::json();
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) m_output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dumpPath);
    if (!in) return nlohmann::json();
    return nlohmann::json::parse(in, nullptr, false);
}

SaveFile Journey::save() const {
    SaveFile out;
    pugi::xml_document doc;
    if (!doc.load_file(m_dir.file("data/save.xml").c_str())) return out;
    for (pugi::xml_node node : doc.child("save").children()) {
        out.values[node.attribute("key").value()] = node.text().get();
    }
    return out;
}

bool treeHasType(const nlohmann::json& node, const std::string& type) {
    if (node.is_object() && node.value("type", "") == type) return true;
    if (node.is_object() && node.contains("children")) {
        for (const nlohmann::json& child : node["children"]) {
            if (treeHasType(child, type)) return true;
        }
    }
    return false;
}

}  // namespace sftest
