#pragma once
// The JSON picture of a run that scripts and journeys check: frame count, game time, the running
// scene's node tree (each node's describe() plus "children"), and the state that parts of the
// game register by name (the player record, the board, asset counters).
// Thread safety: main thread only.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sf {

class Node;

class StateDump {
public:
    using Provider = std::function<nlohmann::json()>;

    // Registering a name again replaces its provider.
    static void registerProvider(const std::string& name, Provider provider);
    static void unregisterProvider(const std::string& name);
    static void clearProviders();

    // {"frame", "gameTime", "sceneCount", "scene": tree or null, "state": {name: provider()}}
    static nlohmann::json build();
    static nlohmann::json describeTree(const Node& node);
    // Writes build() to the file (parent folders made as needed); on failure says why in error.
    static bool writeFile(const std::string& path, std::string& error);
};

}  // namespace sf
