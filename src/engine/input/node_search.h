#pragma once
// Finds nodes of a scene the way a player sees them: by name, or a label by the text it shows,
// among the nodes drawn (a hidden node hides everything under it). Scripts tap what they find.
// Thread safety: main thread only.

#include <string>
#include <vector>

namespace sf {

class Node;

struct NodeQuery {
    bool byText = false;  // a label's text rather than a node's name
    std::string wanted;
    // "name=pause" or "text=\"OK\"", for messages.
    std::string describe() const;
};

std::vector<const Node*> findVisibleNodes(const Node& root, const NodeQuery& query);

}  // namespace sf
