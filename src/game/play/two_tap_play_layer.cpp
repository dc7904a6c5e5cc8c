/*
 * Links a two-tap board, the prop bar and the display for two screens that differ in their board
 * interface and a few virtual hooks. Taps go to the board, which calls back to show a group's
 * value, a pop's points and the end of play. The prop bar calls in for undo and re-roll, which
 * reach the board only after their effect has played. The subclass must set the prop bar and
 * create the labels before calls that use them arrive: the board pointer is tested for null, these
 * are not.
 */
#include "game/play/two_tap_play_layer.h"

#include <cstdlib>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/board/board_effects.h"
#include "game/board/pop_value.h"
#include "game/board/two_tap_board.h"
#include "game/data/game_data.h"
#include "game/play/play_handoff.h"
#include "game/play/play_layout.h"
#include "game/play/scene_pause.h"
#include "game/play/score_counter.h"

namespace {

constexpr const char* kCounterKey = "runChangeScore";

sf::Size visibleSize() { return sf::Director::getInstance()->getVisibleSize(); }

}  // namespace

template <class BoardLayer>
bool TwoTapPlayLayer<BoardLayer>::initPlayLayer() {
    if (!playshell::BaseLayer::init()) {
        return false;
    }
    m_board = nullptr;
    // update() has to run each frame: it drives the board and makes the pause button ready again.
    scheduleUpdate();

    auto* listener = sf::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](sf::Touch* t, sf::Event* e) { return onTouchBegan(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // The strip behind the prop bar: taps that begin on it never reach the board.
    sf::LayerColor* strip =
        sf::LayerColor::create(sf::Color4B(255, 255, 255, 60), 480.0f, playlayout::kPropStripHeight);
    strip->setName("propStrip");
    strip->setPosition(0.0f, 0.0f);
    addChild(strip, 0);
    sf::swallowTouchesInside(strip, sf::Rect(0.0f, 0.0f, strip->getContentSize().width, playlayout::kPropStripHeight));
    return true;
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::createLinkNode() {
    const sf::Size visible = visibleSize();
    m_linkNode = sf::Sprite::create("Game/del_getscore_txt.png");
    m_linkNode->setName("linkNode");
    m_linkNode->setPosition(visible.width / 2.0f - 170.0f, visible.height - 120.0f);
    m_linkNode->setVisible(false);
    addChild(m_linkNode, 1);
    m_linkLabel = sf::LabelAtlas::create("0", "fonts/common_num_1.png", 16, 18, '0');
    m_linkLabel->setName("linkLabel");
    m_linkLabel->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    // In the box's lower well, under its caption; below the box it would hang over the next plate.
    m_linkLabel->setPosition(m_linkNode->getContentSize().width / 2.0f, 12.0f);
    // As a child of the box the number shows and hides with it, so showLinkNum and hideLinkNum
    // switch only the box.
    m_linkNode->addChild(m_linkLabel);
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::createPauseButton() {
    const sf::Size visible = visibleSize();
    auto* pause = sf::MenuItemImage::create("Game/game_btn_pause_normal.png", "Game/game_btn_pause_click.png",
                                            [this](sf::Ref*) { puaseCallBack(); });
    pause->setName("pause");
    auto* menu = sf::Menu::create(pause);
    menu->setName("pauseMenu");
    // One whole button size in from the top right corner: a 60 x 60 button on a 480 x 800 view
    // puts the menu at (420, 740).
    menu->setPosition(visible.width - pause->getContentSize().width, visible.height - pause->getContentSize().height);
    addChild(menu);
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::update(float dt) {
    // puaseCallBack sets this flag and the next frame clears it, so several presses within one
    // frame open a single pause.
    m_pausing = false;
    if (m_board != nullptr) {
        m_board->updateStar(dt);
    }
}

template <class BoardLayer>
bool TwoTapPlayLayer<BoardLayer>::onTouchBegan(sf::Touch* touch, sf::Event*) {
    // The board acts as soon as the finger lands. The listener has no move or end handler, so
    // where the finger goes afterwards does not matter.
    if (m_board != nullptr) {
        const sf::Vec2 p = touch->getLocation();
        m_board->onTouch(StarBoard::toBoardPoint(p));
    }
    return true;
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::showLinkNum(int count, int colour) {
    // popValue takes the colour first and the count second, the reverse of this method's own
    // order. Both are plain ints, so the compiler would not notice a swap.
    m_linkLabel->setString(std::to_string(popValue(colour, count)));
    m_linkNode->setVisible(true);
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::hideLinkNum() {
    m_linkNode->setVisible(false);
}

// Uses the same popValue as the link box, so a group of the same colour and size floats the number
// that was previewed.
template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::getScoreAni(int count, int colour, const sf::Vec2& p) {
    sf::LabelAtlas* points =
        sf::LabelAtlas::create(std::to_string(popValue(colour, count)), "fonts/game_nums_mid.png", 28, 42, '0');
    points->setName("scoreAni");
    points->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    points->setPosition(p.x, p.y + 200.0f);
    addChild(points);
    // For a pop at y = 300 the number starts at 500, bounces up to 600 in 0.5 s, shrinks away in
    // 0.2 s and then removes itself, so nobody has to keep a pointer to it.
    points->runAction(sf::Sequence::create(sf::EaseBounceOut::create(sf::MoveTo::create(0.5f, sf::Vec2(p.x, p.y + 300.0f))),
                                           sf::ScaleTo::create(0.2f, 0.0f), sf::RemoveSelf::create(true)));
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::setStepBtnEnable(bool enable) {
    m_propBar->setStepBtnEnable(enable);
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::removeChangeBtn() {
    m_propBar->removeChangeBar();
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::removeMoveBtn() {
    m_propBar->removeMoveBtn();
}

template <class BoardLayer>
bool TwoTapPlayLayer<BoardLayer>::getIsFirstCrush() const {
    // With no board nothing can have been crushed yet, so the answer is true.
    return m_board == nullptr || m_board->getIsFirstCrush();
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::removeMoveSelect() {
    if (m_board != nullptr) {
        m_board->removeMoveSelect();
    }
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::removeSelectMoveProp() {
    if (m_board != nullptr) {
        m_board->removeSelectMoveProp();
    }
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::startScoreCounter() {
    // The key makes this one counter however often it is started. It is not unscheduled when the
    // display catches up, so a later rise in the score is followed as well.
    schedule([this](float dt) { runChangeScore(dt); }, 0.02f, kCounterKey);
}

template <class BoardLayer>
int TwoTapPlayLayer<BoardLayer>::getShownScore() const {
    // The label's text is the only record of the shown score, so it is read back from there; atoi
    // gives 0 for text without a leading number.
    return std::atoi(m_scoreLabel->getString().c_str());
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::runChangeScore(float) {
    const int shown = std::atoi(m_scoreLabel->getString().c_str());
    // currentScore() is asked again at each step, so points added while the display is still
    // counting just move the target.
    m_scoreLabel->setString(std::to_string(nextShownScore(shown, currentScore())));
}

// Shared by undo and re-roll: shows the effect at once and lets the tool act when it ends. The
// flag chooses the node's name, the member that tracks the effect and the board call.
template <class BoardLayer>
sf::Node* TwoTapPlayLayer<BoardLayer>::playToolEffect(const char* frames, bool undo) {
    const sf::Size visible = visibleSize();
    // 4 times 0.125 is 0.5 s, the same as the delay below that removes the effect; change them
    // together.
    sf::Node* effect = BoardEffects::get().createFrameAnimation(frames, 4, 0.125f, true);
    // An empty node stands in when there is no animation, so the delay, the tool and effectDone
    // still take place.
    if (effect == nullptr) {
        effect = sf::Node::create();
    }
    effect->setName(undo ? "backStepAni" : "restructureAni");
    effect->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    effect->setScale(2.0f);
    effect->setPosition(visible.width / 2.0f, visible.height / 2.0f - 30.0f);
    addChild(effect, 1000);
    // The tool acts on the board of the moment it was bought, never on a later one.
    sf::RefPtr<TwoTapBoard> pressedOn(m_board);
    effect->runAction(sf::Sequence::create(sf::DelayTime::create(0.5f), sf::CallFunc::create([this, effect, pressedOn, undo] {
        sf::Node*& member = undo ? m_backStepAni : m_restructureAni;
        // A second effect started within the half second owns the member by now, so it is cleared
        // only if it still points to this one.
        if (member == effect) {
            member = nullptr;
        }
        effect->removeFromParentAndCleanup(true);
        if (pressedOn.get() == m_board && m_board != nullptr) {
            if (undo) {
                m_board->backLastStep();
            } else {
                m_board->restructureStars();
            }
        }
        // Called whether or not the tool ran, because the effect is over in both cases.
        m_propBar->effectDone();
    })));
    return effect;
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::setBackStep() {
    // The member is set here, after the effect was started; the delayed callback needs it to tell
    // whether this effect is still the latest.
    m_backStepAni = playToolEffect("backStep_", true);
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::restructureStars() {
    m_restructureAni = playToolEffect("restructureEffect_", false);
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::floatLeftStarMsg(int left) {
    // Play is over: the prop bar stops selling until a new board is in play.
    m_propBar->setBoardLive(false);
    const sf::Size visible = visibleSize();
    // Worked out now and carried into the callback, so the number on the tip and the points added
    // later are the same.
    const int bonus = GAMEDATA::getJiangli(left);
    sf::Node* leftTip = playshell::createFloatTip("Game/gameend_leftblock_txt.png",
                                                  sf::Vec2(visible.width, visible.height / 2.0f), std::to_string(left));
    leftTip->setName("leftTip");
    sf::Node* bonusTip = playshell::createFloatTip(
        "Game/gameend_score_txt.png", sf::Vec2(visible.width, visible.height / 2.0f - 80.0f), std::to_string(bonus));
    bonusTip->setName("bonusTip");
    // Both cross the leftover pieces: each gets a backing so its words and number read.
    playshell::backFloatTip(leftTip);
    playshell::backFloatTip(bonusTip);
    addChild(leftTip);
    addChild(bonusTip);
    // The callback must clear the board that ended, even if m_board has been changed by then, so
    // that board is kept alive until the tip has gone.
    sf::RefPtr<TwoTapBoard> ended(m_board);
    playshell::floatInOut(leftTip, 0.5f, 1.0f, [this, ended, bonus] {
        hideLinkNum();
        if (ended.get() != nullptr) {
            ended->setNeedClear(true);
        }
        // Added before the counter is started, so the display counts towards a score that includes
        // the bonus.
        addBonus(bonus);
        startScoreCounter();
    });
    // No callback on this tip: the first one already adds the bonus, and a second would add it
    // twice.
    playshell::floatInOut(bonusTip, 0.5f, 1.0f, nullptr);
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::gotoGameOver() {
    // Whichever path ends the game, the settlement comes once.
    if (m_gameOverSent) {
        return;
    }
    // Set before openSettlement, so a call that comes back in while the settlement opens ends at
    // the test above. puaseCallBack reads it too.
    m_gameOverSent = true;
    m_propBar->setBoardLive(false);
    openSettlement();
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::puaseCallBack() {
    sf::Director* director = sf::Director::getInstance();
    // One pause per press, and none once the game is ending.
    if (m_pausing || m_gameOverSent || director->isSceneChangePending()) {
        return;
    }
    m_pausing = true;
    playshell::pauseMusic();
    if (ScenePause* pause = ScenePause::create(this, saveLevelForPause())) {
        director->pushScene(pause);
    }
}

template <class BoardLayer>
bool TwoTapPlayLayer<BoardLayer>::onPauseKey() {
    puaseCallBack();
    return true;
}

template <class BoardLayer>
void TwoTapPlayLayer<BoardLayer>::startScreenMusic() {
    playshell::playGameMusic(false);
}

// The method bodies are in this .cpp, so only the modes instantiated here will link. A new board
// interface needs its own line.
template class TwoTapPlayLayer<LevelBoardLayer>;
template class TwoTapPlayLayer<ClassicBoardLayer>;
