/*
 * Walks the tree depth first and lists each matching node before its matching descendants; no
 * match gives an empty list.
 */
#include "engine/input/node_search.h"

#include "engine/core/node.h"
#include "engine/render/label.h"

namespace sf {
namespace {

bool matches(const Node& node, const NodeQuery& query) {
    if (!query.byText) return node.getName() == query.wanted;
    // Other node types fail the cast, so they never match a text query.
    const auto* label = dynamic_cast<const Label*>(&node);
    return label && label->getString() == query.wanted;
}

void collect(const Node& node, const NodeQuery& query, std::vector<const Node*>& found) {
    // This comes before the match and the recursion, so a visible child of a hidden parent is not
    // reached.
    if (!node.isVisible()) return;
    if (matches(node, query)) found.push_back(&node);
    for (const Node* child : node.getChildren()) collect(*child, query, found);
}

}  // namespace

std::string NodeQuery::describe() const { return byText ? "text=\"" + wanted + "\"" : "name=" + wanted; }

std::vector<const Node*> findVisibleNodes(const Node& root, const NodeQuery& query) {
    std::vector<const Node*> found;
    collect(root, query, found);
    return found;
}

}  // namespace sf
