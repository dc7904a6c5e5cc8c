#include "game/frontend/front_end.h"

#include "game/data/board_in_play.h"
#include "game/data/game_data.h"
#include "game/frontend/main_layer_routes.h"
#include "game/play/play_handoff.h"
#include "game/progress/daily_board_layer.h"
#include "game/progress/settlement_layer.h"

void installFrontEnd() {
    installHub();
    PlayHandoff::setMenuScene([]() -> sf::Scene* { return MainMenuScene::create(); });
    PlayHandoff::setSettlement([]() -> sf::Node* {
        const std::optional<BoardInPlay>& board = boardplay::current();
        if (GAMEDATA::getInstance()->m_gameMode == GameMode::Classic && board && board->isDaily()) return DailyBoardLayer::create();
        return SettlementLayer::create();
    });
    // With the textures cached the new scene shows its title menu already; build one only when
    // it has none yet, so the menu's bookkeeping runs once.
    PlayHandoff::setMenuShower([] {
        MainMenuScene* scene = g_pSceneMainMenu;
        if (scene != nullptr && scene->getMenuLayer() == nullptr) scene->EnterMenuLayer();
    });
}
