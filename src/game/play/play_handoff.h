#pragma once
// Where a game goes when it ends or is left: a new front-end scene, with the settlement on top
// at the end of a game. The front end supplies both builders at start-up; without them (a run
// started straight into a game) the game ends on an empty scene.
// Main thread only.

#include <functional>

namespace sf {
class Node;
class Scene;
}  // namespace sf

class PlayHandoff {
public:
    using SceneBuilder = std::function<sf::Scene*()>;
    using LayerBuilder = std::function<sf::Node*()>;
    // Shows the title menu in the front-end scene that the scene builder made last.
    using MenuShower = std::function<void()>;

    static void setMenuScene(SceneBuilder builder);
    static void setSettlement(LayerBuilder builder);
    static void setMenuShower(MenuShower shower);

    // The settlement's z-order and tag on the front-end scene.
    static constexpr int kSettlementZ = 100;
    static constexpr int kSettlementTag = 9565;

    // Replaces the whole scene stack with a new front-end scene; with settlement set, adds the
    // settlement to it (showing the title menu first when showMenu is set).
    static void leaveGame(bool settlement, bool showMenu);
};
