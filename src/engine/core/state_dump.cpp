/*
 * Gathers a JSON snapshot of the running game and can save it to a file. Saving builds the
 * snapshot on the spot: the director's counters, the running scene's tree walked recursively, then
 * the result of each registered provider. Providers live in one process-wide map, so a part of the
 * game shows up only if it registered beforehand.
 */
#include "engine/core/state_dump.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace sf {
namespace {

std::map<std::string, StateDump::Provider>& providers() {
    static std::map<std::string, StateDump::Provider> registry;
    return registry;
}

}  // namespace

void StateDump::registerProvider(const std::string& name, Provider provider) {
    providers()[name] = std::move(provider);
}

void StateDump::unregisterProvider(const std::string& name) { providers().erase(name); }

void StateDump::clearProviders() { providers().clear(); }

nlohmann::json StateDump::describeTree(const Node& node) {
    nlohmann::json out = nlohmann::json::object();
    node.describe(out);
    nlohmann::json children = nlohmann::json::array();
    for (const Node* child : node.getChildren()) children.push_back(describeTree(*child));
    // Set after describe(), so it replaces a "children" key that a node wrote itself.
    out["children"] = std::move(children);
    return out;
}

nlohmann::json StateDump::build() {
    const Director* director = Director::getInstance();
    nlohmann::json out = nlohmann::json::object();
    out["frame"] = director->getTotalFrames();
    out["gameTime"] = director->getGameTime();
    out["sceneCount"] = director->getSceneCount();
    const Scene* scene = director->getRunningScene();
    out["scene"] = scene ? describeTree(*scene) : nlohmann::json();
    nlohmann::json state = nlohmann::json::object();
    // The map is walked in name order, and an empty provider yields null. A provider must not
    // unregister itself during its call, since that would invalidate this loop.
    for (const auto& [name, provider] : providers()) {
        state[name] = provider ? provider() : nlohmann::json();
    }
    out["state"] = std::move(state);
    return out;
}

bool StateDump::writeFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // The error code is not examined; a folder that could not be made shows up as the failed open
    // below.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    // Label texts come from data files; bad UTF-8 is replaced rather than failing the dump.
    file << build().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file.close();
    // Closing flushes the buffer, so a write that fails late, on a full disk say, is caught here.
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace sf
