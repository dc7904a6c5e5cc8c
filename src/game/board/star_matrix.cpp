/*
 * Connects the level board's events to the saved game data and to the layer that shows them. Score
 * changes update the data first and then refresh the menu. When the board is cleared, the score,
 * target and level decide between the next level and the fail tip, and finishGame reports the end
 * of play once.
 */
#include "game/board/star_matrix.h"

#include "game/board/board_effects.h"
#include "game/board/level_flow.h"
#include "game/data/game_data.h"

// Shared by all boards: each successful layer check in init replaces it for every one of them.
LevelBoardLayer* StarMatrix::m_layer = nullptr;
sf::Node* StarMatrix::m_tipLayer = nullptr;
bool StarMatrix::m_isStopUptime = false;

StarMatrix* StarMatrix::create(LevelBoardLayer* layer) {
    auto* board = new StarMatrix();
    if (!board->init(layer)) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

bool StarMatrix::init(LevelBoardLayer* layer) {
    if (layer == nullptr) {
        return false;
    }
    m_countDown = 3;
    m_layer = layer;
    return initBoard();
}

StarMatrix::~StarMatrix() {
    // Clears the shared pointer only if the tip belongs to this board, so another board's tip
    // survives.
    if (m_tipLayer != nullptr && m_tipLayer->getParent() == this) {
        m_tipLayer = nullptr;
    }
}

void StarMatrix::addToScore(int gain) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_levelScore += gain;
    if (data->m_levelScore > data->getHistoryScore()) {
        data->setHistoryScore(data->m_levelScore);
    }
    // The menus show the best level as its 1-based number.
    if (data->m_curLevel + 1 > data->getHistoryLevel()) {
        data->setHistoryLevel(data->m_curLevel + 1);
    }
    // Holds on every gain once the target is met, so reachTargetScore can be called repeatedly.
    if (data->m_levelScore >= data->m_targetScore) {
        m_layer->reachTargetScore();
    }
    m_layer->refreshMenu();
}

void StarMatrix::takeBackScore(int gain) {
    GAMEDATA::getInstance()->m_levelScore -= gain;
    m_layer->refreshMenu();
}

void StarMatrix::onLonePick() { BoardEffects::get().playNotCrush(); }

void StarMatrix::afterPopScored(int count, int colour) {
    // The link box keeps showing what the group just popped was worth.
    m_layer->showLinkNum(count, colour);
}

void StarMatrix::onBoardCleared() {
    GAMEDATA* data = GAMEDATA::getInstance();
    if (board::advancesToNextLevel(data->m_levelScore, data->m_targetScore, data->m_curLevel,
                                   data->getCheckPointTotal())) {
        // The level is stored before the layer is told to move on.
        data->setCurLevel(data->m_curLevel + 1);
        m_layer->gotoNextLevel();
        return;
    }
    showFailTip();
}

void StarMatrix::finishGame() {
    if (m_gameOverSent) {
        return;
    }
    // Set before the call, so a nested finishGame returns early.
    m_gameOverSent = true;
    m_layer->gotoGameOver();
}
