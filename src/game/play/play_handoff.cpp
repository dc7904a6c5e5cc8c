/*
 * Keeps the front end's callbacks in function-local statics, set through the setters, and uses
 * them to leave a game. leaveGame builds the next scene first, pops the stack down to one scene
 * and replaces that last one, and only then shows the menu and adds the settlement.
 */
#include "game/play/play_handoff.h"

#include "engine/core/director.h"
#include "engine/core/scene.h"

namespace {

PlayHandoff::SceneBuilder& menuScene() {
    static PlayHandoff::SceneBuilder builder;
    return builder;
}

PlayHandoff::LayerBuilder& settlement() {
    static PlayHandoff::LayerBuilder builder;
    return builder;
}

PlayHandoff::MenuShower& menuShower() {
    static PlayHandoff::MenuShower shower;
    return shower;
}

}  // namespace

void PlayHandoff::setMenuScene(SceneBuilder builder) { menuScene() = std::move(builder); }

void PlayHandoff::setSettlement(LayerBuilder builder) { settlement() = std::move(builder); }

void PlayHandoff::setMenuShower(MenuShower shower) { menuShower() = std::move(shower); }

void PlayHandoff::leaveGame(bool withSettlement, bool showMenu) {
    sf::Director* director = sf::Director::getInstance();
    sf::Scene* next = menuScene() ? menuScene()() : nullptr;
    if (next == nullptr) {
        next = sf::Scene::create();
    }
    // Every scene of the game (a pause above it too) goes in this one step.
    while (director->getSceneCount() > 1) {
        director->popScene();
    }
    director->replaceScene(next);
    // showMenu has an effect only together with the settlement; a plain exit ends here.
    if (!withSettlement) {
        return;
    }
    if (showMenu && menuShower()) {
        menuShower()();
    }
    if (settlement()) {
        // A builder that returns null leaves the new scene without a settlement.
        if (sf::Node* layer = settlement()()) {
            next->addChild(layer, kSettlementZ, kSettlementTag);
        }
    }
}
