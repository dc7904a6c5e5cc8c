/*
 * Runs the screen of a level game as a chain of callbacks. init builds the display without a board
 * and starts floatLevelWord; when the tips have floated in, removeFloatWord sends them out, and
 * the end of that calls showStarMatrix to deal the board. gotoNextLevel starts the same chain
 * again for each further level. m_introRunning is true from the start of the tips until the board
 * is in place, which keeps a second advance out. The score stays in GAMEDATA across levels, and
 * its value at the start of each level is saved for a continued game.
 */
#include "game/play/game_layer.h"

#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/sprite.h"
#include "game/app/board_par.h"
#include "game/board/board_effects.h"
#include "game/board/star_matrix.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/play/play_backdrop.h"
#include "game/play/play_handoff.h"

namespace {

sf::Size visibleSize() { return sf::Director::getInstance()->getVisibleSize(); }

}  // namespace

// StarMatrix::m_layer is static and outlives this screen. It is cleared only while it still points
// here, so a newer layer that has taken it over keeps it.
GameLayer::~GameLayer() {
    if (StarMatrix::m_layer == this) {
        StarMatrix::m_layer = nullptr;
    }
}

bool GameLayer::init() {
    if (!initPlayLayer()) {
        return false;
    }
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size visible = visibleSize();

    sf::Sprite* background = addPlayBackdrop(this, "Game/game_bg0.jpg");

    sf::Sprite* bestBox = sf::Sprite::create("Game/game_highscore_bg.png");
    bestBox->setName("bestBox");
    bestBox->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    // Low enough that the caption, centred on the box, stays below the screen's top edge.
    bestBox->setPosition(10.0f, visible.height - 17.0f);
    background->addChild(bestBox, 1);
    sf::Label* bestWord = playshell::outlinedLabel(getWord("heighestScore"), 24);
    bestWord->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    bestWord->setPosition(20.0f, bestBox->getContentSize().height / 2.0f);
    bestBox->addChild(bestWord);

    sf::Sprite* levelBox = sf::Sprite::create("Game/game_levelscore_bg.png");
    levelBox->setName("levelBox");
    levelBox->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    // The plate holds its captions above the level and target figures and ends below the best box.
    levelBox->setPosition(10.0f, visible.height - 66.0f);
    background->addChild(levelBox, 1);

    // Starts from the stored score and not from 0, since a continued run brings its saved score
    // along.
    m_scoreLabel = sf::LabelAtlas::create(std::to_string(data->m_levelScore), "fonts/common_num_1.png", 16, 18, '0');
    m_scoreLabel->setName("scoreLabel");
    m_scoreLabel->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    // The label hangs on the layer and its box on the backdrop, so moving one does not move the
    // other. Both positions have to change together.
    m_scoreLabel->setPosition(visible.width / 2.0f, visible.height - 140.0f);
    addChild(m_scoreLabel);

    sf::Sprite* scoreBox = sf::Sprite::create("Game/game_levelmodescore_bg.png");
    scoreBox->setName("scoreBox");
    // Centred on the running score, as on the classic screen, so the figure sits inside it.
    scoreBox->setPosition(visible.width / 2.0f, visible.height - 140.0f);
    background->addChild(scoreBox, 1);

    m_topMenu = playshell::createTopMenu();
    addChild(m_topMenu);

    m_propLayer = PropLevelLayer::create(this);
    m_propLayer->setName("PropLevelLayer");
    setPropBar(m_propLayer);
    addChild(m_propLayer, 100);
    // No board yet: the bar waits for the first one.
    m_propLayer->setBoardLive(false);

    createLinkNode();
    // What a continued game starts from, in case the player leaves before passing a level.
    data->setSaveLevelScore(data->m_levelScore);
    floatLevelWord();
    createPauseButton();
    return true;
}

// Takes the level number and the target from GAMEDATA as they stand, so both must already belong
// to the coming level when this is called.
void GameLayer::floatLevelWord() {
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size visible = visibleSize();
    m_introRunning = true;
    m_levelTip = playshell::createFloatTip("Game/levelmode_level_txt.png",
                                           sf::Vec2(visible.width, visible.height / 2.0f + 200.0f),
                                           std::to_string(data->m_curLevelNum));
    m_levelTip->setName("levelTip");
    m_targetTip = playshell::createFloatTip("Game/levelmode_score_txt.png",
                                            sf::Vec2(visible.width, visible.height / 2.0f + 110.0f),
                                            std::to_string(data->m_targetScore));
    m_targetTip->setName("targetTip");
    addChild(m_levelTip, 1);
    addChild(m_targetTip, 1);
    playshell::floatIn(m_levelTip, 0.5f, nullptr);
    // Only this tip carries the callback. Both tips get the same 0.5, and a second callback would
    // run removeFloatWord twice and deal two boards.
    playshell::floatIn(m_targetTip, 0.5f, [this] { removeFloatWord(); });
    playshell::play(playshell::Sound::ReadyGo);
}

// Each pointer is dropped when its tip has gone. Only the target's callback goes on to deal the
// board, so the deal happens once per intro.
void GameLayer::removeFloatWord() {
    playshell::floatOut(m_levelTip, 0.5f, [this] { m_levelTip = nullptr; });
    playshell::floatOut(m_targetTip, 0.5f, [this] {
        m_targetTip = nullptr;
        showStarMatrix();
    });
}

void GameLayer::showStarMatrix() {
    m_starMatrix = StarMatrix::create(this);
    m_starMatrix->setName("StarMatrix");
    addChild(m_starMatrix, 0);
    setBoard(m_starMatrix);
    boardpar::boardDealt(m_starMatrix->colourGrid());
    // Cleared only when the board is set and reported, so gotoNextLevel stays blocked until there
    // is a level to finish. The prop bar goes live last, with a board to work on.
    m_introRunning = false;
    m_propLayer->setBoardLive(true);
}

int GameLayer::currentScore() const { return GAMEDATA::getInstance()->m_levelScore; }

void GameLayer::refreshMenu() {
    playshell::refreshTopMenu(m_topMenu);
    startScoreCounter();
}

// m_goalSprite doubles as the mark that the badge was shown. Later calls in the same level return
// at once, until gotoNextLevel removes the sprite.
void GameLayer::reachTargetScore() {
    if (m_goalSprite != nullptr) {
        return;
    }
    const sf::Size visible = visibleSize();
    const sf::Vec2 at(visible.width / 2.0f, visible.height / 2.0f + 150.0f);
    playshell::play(playshell::Sound::AchieveTarget);
    BoardEffects::get().showStarParticleEffect(4, at, this);
    BoardEffects::get().showStarParticleEffect(3, at, this);
    m_goalSprite = sf::Sprite::create("Game/levelmode_goal_txt.png");
    m_goalSprite->setName("goalSprite");
    m_goalSprite->setPosition(at);
    m_goalSprite->setScale(0.0f);
    addChild(m_goalSprite);
    // The badge grows from nothing to 0.7 while it makes two full turns, rests 0.2 seconds, then
    // moves to the upper right: 2 seconds in all. Nothing removes it at the end, so it stays there
    // for the rest of the level.
    m_goalSprite->runAction(sf::Sequence::create(
        sf::Spawn::create(sf::ScaleTo::create(1.0f, 0.7f), sf::RotateBy::create(1.0f, 720.0f)), sf::DelayTime::create(0.2f),
        sf::MoveTo::create(0.8f, sf::Vec2(visible.width - 80.0f, visible.height / 2.0f + 260.0f))));
}

// The record follows the running score. With a score of 4800, a record of 5000 and a bonus of 500,
// both end at 5300. The menu is redrawn last so that it shows the new values.
void GameLayer::addBonus(int bonus) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_levelScore += bonus;
    if (data->m_levelScore > data->getHistoryScore()) {
        data->setHistoryScore(data->m_levelScore);
    }
    playshell::refreshTopMenu(m_topMenu);
}

void GameLayer::gotoNextLevel() {
    // One advance per level, and none once the game is over.
    if (m_introRunning || isGameOverSent()) {
        return;
    }
    setStepBtnEnable(false);
    if (m_goalSprite != nullptr) {
        // Cleanup also stops a flight still under way. Setting the pointer to null lets
        // reachTargetScore show the badge again in the next level.
        m_goalSprite->removeFromParentAndCleanup(true);
        m_goalSprite = nullptr;
    }
    playshell::refreshTopMenu(m_topMenu);
    startScoreCounter();
    floatLevelWord();
    // The score carried into the new level becomes the one a continued game starts from, as init
    // does for the first level.
    GAMEDATA::getInstance()->setSaveLevelScore(GAMEDATA::getInstance()->m_levelScore);
}

void GameLayer::openSettlement() { PlayHandoff::leaveGame(true, false); }

// Gives the level in play, where the classic screen gives 0, the value GameScene stores for no
// saved game.
int GameLayer::saveLevelForPause() const { return GAMEDATA::getInstance()->m_curLevelNum; }
