/*
 * Keeps the score of a two-tap board in the classic game data and ends the game once the board has
 * cleared. The shared base calls in through the overrides, and each score change refreshes the
 * layer's display.
 */
#include "game/board/star_matrix_classic.h"

#include "game/board/board_effects.h"
#include "game/data/board_in_play.h"
#include "game/data/game_data.h"

StarMatrixCalssic* StarMatrixCalssic::create(ClassicBoardLayer* layer) {
    auto* board = new StarMatrixCalssic();
    if (!board->init(layer)) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

bool StarMatrixCalssic::init(ClassicBoardLayer* layer) {
    if (layer == nullptr) {
        return false;
    }
    // Stored before initBoard, so twoTapLayer() already answers during the shared setup.
    m_layer = layer;
    return initBoard();
}

void StarMatrixCalssic::addToScore(int gain) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_classicScore += gain;
    if (data->m_classicScore > data->getClassicHighest()) {
        data->setClassicHighest(data->m_classicScore);
    }
    m_layer->refreshCurScore();
}

// Lowers the running score only; a record that addToScore has raised stays as it is.
void StarMatrixCalssic::takeBackScore(int gain) {
    GAMEDATA::getInstance()->m_classicScore -= gain;
    m_layer->refreshCurScore();
}

void StarMatrixCalssic::onLoneWhileHighlighted() { BoardEffects::get().playNotCrush(); }

void StarMatrixCalssic::onRefusedPop() { BoardEffects::get().playNotCrush(); }

void StarMatrixCalssic::onBoardCleared() {
    // The count of pieces left is handed over before the layer moves on to game over.
    boardplay::finish(m_leftAtEnd);
    m_layer->gotoGameOver();
}

void StarMatrixCalssic::seedDeal() {
    // A fresh seed is drawn either way, so the generator moves on alike for every board.
    const std::uint32_t fresh = board::seedForNewBoard();
    board::seedBoard(boardplay::deal(fresh).seed);
}
