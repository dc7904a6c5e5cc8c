#pragma once
// Searches through the node tree of a state dump (each node an object, its children in
// "children").

#include <string>

#include <nlohmann/json.hpp>

namespace sftest {

// True when the node tree holds a node of the C++ type.
bool treeHasType(const nlohmann::json& node, const std::string& type);

// The first node of the tree, depth first, whose field key holds value; null when none does.
nlohmann::json findNode(const nlohmann::json& tree, const std::string& key, const nlohmann::json& value);
// How many nodes of the tree hold value in field key.
int countNodes(const nlohmann::json& tree, const std::string& key, const nlohmann::json& value);

}  // namespace sftest
