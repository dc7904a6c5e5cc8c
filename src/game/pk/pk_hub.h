#pragma once
// The hub a PK screen is shown in: the MainLayer above it in the tree, else the hub of the
// newest front-end scene. Null on a scene without a hub.
// Main thread only.

namespace sf {
class Node;
}  // namespace sf
class MainLayer;

namespace pk {

MainLayer* hubOf(sf::Node* screen);

}  // namespace pk
