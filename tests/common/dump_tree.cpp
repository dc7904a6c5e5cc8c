/*
 * Searches a dump's node tree by recursion, testing a node before its children. The two searches
 * stop at the first hit, while the count visits the whole tree.
 */
#include "common/dump_tree.h"

namespace sftest {

bool treeHasType(const nlohmann::json& node, const std::string& type) {
    // value() gives "" for a node without a type, but throws when the type is there and is not a
    // string.
    if (node.is_object() && node.value("type", "") == type) return true;
    if (node.is_object() && node.contains("children")) {
        for (const nlohmann::json& child : node["children"]) {
            if (treeHasType(child, type)) return true;
        }
    }
    return false;
}

nlohmann::json findNode(const nlohmann::json& tree, const std::string& key, const nlohmann::json& value) {
    if (!tree.is_object()) return nullptr;
    // contains() comes first because operator[] on a const object must not be given a missing key.
    if (tree.contains(key) && tree[key] == value) return tree;
    if (tree.contains("children")) {
        for (const nlohmann::json& child : tree["children"]) {
            nlohmann::json hit = findNode(child, key, value);
            // Null means "not found in this branch", so the loop goes on to the next child. A hit
            // is returned as a copy of the node.
            if (!hit.is_null()) return hit;
        }
    }
    return nullptr;
}

int countNodes(const nlohmann::json& tree, const std::string& key, const nlohmann::json& value) {
    if (!tree.is_object()) return 0;
    // A match does not end the descent: a matching node with one matching child counts 2.
    int n = tree.contains(key) && tree[key] == value ? 1 : 0;
    if (tree.contains("children")) {
        for (const nlohmann::json& child : tree["children"]) n += countNodes(child, key, value);
    }
    return n;
}

}  // namespace sftest
