/*
 * Builds the screen of a classic game and keeps its score in GAMEDATA rather than in the layer.
 * init hangs the score plates on the backdrop, deals the board, and only then adds the parts that
 * depend on it: the daily caption, the hint button and the best-score tip. During play the board
 * and the hint call back into this layer, which forwards coin changes to the prop bar. At the end
 * addBonus pays into the running score and openSettlement leaves the game.
 */
#include "game/play/game_classic_layer.h"

#include <string>

#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/sprite.h"
#include "game/app/board_par.h"
#include "game/board/star_matrix_classic.h"
#include "game/data/board_in_play.h"
#include "game/data/daily_record.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/play/board_code_card.h"
#include "game/play/play_backdrop.h"
#include "game/play/play_handoff.h"

bool GameClassicLayer::init() {
    if (!initPlayLayer()) {
        return false;
    }
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();

    sf::Sprite* background = addPlayBackdrop(this, "MainUi/menu_bg.jpg");

    sf::Sprite* bestBox = sf::Sprite::create("Game/game_highscore_bg.png");
    bestBox->setName("bestBox");
    bestBox->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    bestBox->setPosition(10.0f, visible.height - 25.0f);
    background->addChild(bestBox, 1);
    const sf::Size box = bestBox->getContentSize();
    // The box shows the best classic score, so it carries the best-score word.
    sf::Label* bestWord = playshell::outlinedLabel(getWord("heighestScore"), 24);
    bestWord->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    bestWord->setPosition(20.0f, box.height / 2.0f);
    bestBox->addChild(bestWord);
    // The atlas starts at '0' with cells of 16 by 18, so the digit 7 is drawn from the eighth
    // cell.
    sf::LabelAtlas* best = sf::LabelAtlas::create(std::to_string(GAMEDATA::getInstance()->getClassicHighest()),
                                                  "fonts/common_num_1.png", 16, 18, '0');
    best->setName("bestLabel");
    best->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    best->setPosition(box.width / 2.0f - 60.0f, box.height / 2.0f - 3.0f);
    bestBox->addChild(best);

    sf::Sprite* plate = sf::Sprite::create("Game/game_classicmode_name.png");
    plate->setName("modePlate");
    plate->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    plate->setPosition(10.0f, visible.height - 80.0f);
    background->addChild(plate, 1);
    sf::Label* modeWord = playshell::outlinedLabel(getWord("classic"), 24);
    modeWord->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    modeWord->setPosition(plate->getContentSize().width / 2.0f, plate->getContentSize().height / 2.0f);
    plate->addChild(modeWord);

    createLinkNode();

    sf::Sprite* scoreBox = sf::Sprite::create("Game/game_levelmodescore_bg.png");
    scoreBox->setName("scoreBox");
    scoreBox->setPosition(visible.width / 2.0f, visible.height - 140.0f);
    background->addChild(scoreBox, 1);
    // "0" matches the stored score, because GameScene clears m_classicScore before it creates this
    // layer.
    m_scoreLabel = sf::LabelAtlas::create("0", "fonts/common_num_1.png", 16, 18, '0');
    m_scoreLabel->setName("scoreLabel");
    m_scoreLabel->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    m_scoreLabel->setPosition(scoreBox->getContentSize().width / 2.0f, scoreBox->getContentSize().height / 2.0f);
    scoreBox->addChild(m_scoreLabel);

    m_starMatrix = StarMatrixCalssic::create(this);
    m_starMatrix->setName("StarMatrixCalssic");
    addChild(m_starMatrix, 0);
    setBoard(m_starMatrix);
    // The grid is read from the board itself, so this has to follow its creation.
    boardpar::boardDealt(m_starMatrix->colourGrid());
    // The daily board plays by the classic rules under its own name (known once it is dealt).
    if (const std::optional<BoardInPlay>& dealt = boardplay::current(); dealt && dealt->isDaily()) {
        sf::Label* dailyWord = playshell::outlinedLabel(getWord("daily"), 24);
        // The new word copies its place from the old one, so modeWord must stay on the plate until
        // both values are read.
        dailyWord->setAnchorPoint(modeWord->getAnchorPoint());
        dailyWord->setPosition(modeWord->getPosition());
        plate->addChild(dailyWord);
        modeWord->removeFromParent();
    }

    m_propLayer = PropLayer::create(this);
    m_propLayer->setName("PropLayer");
    setPropBar(m_propLayer);
    addChild(m_propLayer, 1);

    createPauseButton();
    // In the free corner right of the score, under the pause button. A daily game that will not
    // count (a practice game) gets its hints for nothing.
    const std::optional<BoardInPlay>& dealt = boardplay::current();
    // The tests run left to right, so dealt is checked before it is dereferenced. With no board
    // record, or with one that is not daily, practice is false.
    const bool practice = dealt && dealt->isDaily() && !daily::wouldCount(dealt->dailyDate, dealt->countable);
    m_hint = HintButton::create(this, practice);
    m_hint->setName("HintButton");
    m_hint->setPosition(visible.width - 78.0f, visible.height - 136.0f);
    addChild(m_hint, 1);
    showBoardBestTip(this);
    return true;
}

TwoTapBoard* GameClassicLayer::hintBoard() const { return getBoard(); }

// init makes the prop bar before the hint button, so m_propLayer is set by the time the hint can
// call this.
void GameClassicLayer::coinsChanged() { m_propLayer->refreshCoin(); }

int GameClassicLayer::currentScore() const { return GAMEDATA::getInstance()->m_classicScore; }

// The best is compared after the bonus is added. With a score of 1900, a best of 2000 and a bonus
// of 150, the score becomes 2050 and so does the best. A score that only equals the best writes
// nothing.
void GameClassicLayer::addBonus(int bonus) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_classicScore += bonus;
    if (data->m_classicScore > data->getClassicHighest()) {
        data->setClassicHighest(data->m_classicScore);
    }
}

// The second argument is what differs from the level screen, which passes false there.
void GameClassicLayer::openSettlement() { PlayHandoff::leaveGame(true, true); }
