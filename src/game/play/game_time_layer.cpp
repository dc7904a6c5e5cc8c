/*
 * Runs the play screen of time games and PK games, which share the board, the clock and the meter
 * but differ in header and score field. init builds the header first, then the board, then the two
 * bars with their timers. From then on each frame drives the board, half-second ticks drain the
 * clock and the meter, and a faster tick moves the shown score towards the stored one. The current
 * board, clock bar, clock value and tip layer are static, while the m_own pointers remember what
 * this layer itself made, so that an old layer leaves a newer game's objects alone.
 */
#include "game/play/game_time_layer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "game/app/c_label.h"
#include "game/app/md_animation.h"
#include "game/board/star.h"
#include "game/board/star_matrix_time.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/stamina.h"
#include "game/play/game_time_layer_state.h"
#include "game/play/play_backdrop.h"
#include "game/play/play_layout.h"
#include "game/play/score_counter.h"

StarMatrixTime* GameTimeLayer::m_matrix = nullptr;
sf::ProgressTimer* GameTimeLayer::m_progressBar = nullptr;
// The value goes unchanged to the bar as its percentage, so one unit is one percent of the bar.
// updateTime takes one unit every half second: 60 units last 30 seconds.
float GameTimeLayer::m_gameTimes = GameTimeLayer::kFullClock;
// True while the offer at the end of the clock may still open; updateTime sets it to false when it
// opens it.
bool GameTimeLayer::m_isYanShi = true;
sf::LayerColor* GameTimeLayer::m_tipLayer = nullptr;

namespace {

// The three timers run on the same node, so each needs a key of its own. The counter's key is also
// what onExit uses to stop it.
constexpr const char* kCounterKey = "runChangeScore";
constexpr const char* kClockKey = "updateTime";
constexpr const char* kMeterKey = "updateBombPercent";
const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kOutline(92, 103, 175);
const sf::Color3B kAddedTime(176, 23, 31);

sf::Size visibleSize() { return sf::Director::getInstance()->getVisibleSize(); }

sf::Label* outlined(const std::string& text) {
    return CLabel::textAddOutline(text.c_str(), "Microsoft Yahei", 24, kWhite, kOutline, 1);
}

// The atlas begins at '0', so the text should hold digits only; a minus sign or a space comes
// before its first cell.
sf::LabelAtlas* digits(const std::string& text) {
    return sf::LabelAtlas::create(text, "fonts/common_num_1.png", 16, 18, '0');
}

// A bar-type progress timer of picture that fills from its left end.
sf::ProgressTimer* leftBar(const char* picture) {
    sf::ProgressTimer* bar = sf::ProgressTimer::create(sf::Sprite::create(picture));
    bar->setType(sf::ProgressTimer::Type::BAR);
    // A midpoint at x 0 holds the left end still, and the change rate lets only the width vary. At
    // 25 percent the left quarter of the picture shows.
    bar->setMidpoint(sf::Vec2(0.0f, 0.5f));
    bar->setBarChangeRate(sf::Vec2(1.0f, 0.0f));
    return bar;
}

// Avatars are numbered 1..20; a number outside (a damaged save) shows the first.
std::string headPicture(int head) {
    char path[48];
    // The number is checked before it is formatted: 0 and 21 both give head_1.png. With at most
    // two digits the path takes 23 characters, well within the buffer.
    std::snprintf(path, sizeof path, "MainUi/Head/head_%d.png", head >= 1 && head <= 20 ? head : 1);
    return path;
}

}  // namespace

// The clock is static and still holds what the last game left. It has to be reset before init,
// because creatProgressBar draws the bar from it.
GameTimeLayer::GameTimeLayer() {
    // One game at a time: a new layer starts a full clock with the offer still to come.
    m_gameTimes = kFullClock;
    m_isYanShi = true;
}

// When the next game's layer is made before this one is destroyed, the statics already point to
// the new objects. Comparing each with this layer's own pointer leaves those in place and clears
// only what would dangle.
GameTimeLayer::~GameTimeLayer() {
    // A newer game may already have put its own in place.
    if (m_ownMatrix != nullptr && m_matrix == m_ownMatrix) m_matrix = nullptr;
    if (m_ownProgressBar != nullptr && m_progressBar == m_ownProgressBar) m_progressBar = nullptr;
    if (m_ownTipLayer != nullptr && m_tipLayer == m_ownTipLayer) m_tipLayer = nullptr;
    forgetTimeLayer(this);
}

bool GameTimeLayer::init() {
    if (!TBaseLayer::init()) return false;
    setName("GameTimeLayer");
    GAMEDATA* data = GAMEDATA::getInstance();
    // Read before anything is built, since the header, the backdrop, the height of the score row
    // and the score field all depend on it.
    m_isPk = data->m_gameMode == GameMode::Pk;
    // Every time or PK game costs a point; never below none (a PK game checks no stamina).
    Stamina::spend(1);
    // The last game's board must not be reached through the static while this screen is being
    // built; the new one takes its place below.
    m_matrix = nullptr;
    scheduleUpdate();

    auto* listener = sf::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](sf::Touch* t, sf::Event* e) { return onTouchBegan(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // The strip under the board: taps that begin on it never reach the board.
    sf::LayerColor* strip =
        sf::LayerColor::create(sf::Color4B(255, 255, 255, 60), 480.0f, playlayout::kPropStripHeight);
    strip->setName("bottomStrip");
    addChild(strip, 0);
    sf::swallowTouchesInside(strip);

    buildHeader();

    // Comes after buildHeader, so the score label already exists when the board can first report a
    // score. A null board is tolerated: the frame update, the touch handler and the board effects
    // each test for it.
    m_ownMatrix = StarMatrixTime::create(this);
    m_matrix = m_ownMatrix;
    if (m_ownMatrix != nullptr) addChild(m_ownMatrix, 0);
    creatProgressBar();
    watchTimeLayer(this);
    return true;
}

void GameTimeLayer::buildHeader() {
    const sf::Size visible = visibleSize();
    sf::Sprite* background = addPlayBackdrop(this, m_isPk ? "Game/game_pkbg.jpg" : "Game/game_bg1.jpg");

    if (m_isPk) {
        buildPkHeader(background);
    } else {
        buildTimeHeader(background);
    }

    sf::Sprite* scoreBox = sf::Sprite::create("Game/game_timemode_scorebg.png");
    scoreBox->setName("scoreBox");
    // creatProgressBar places the meter with the same 145 or 125, so a change here has to be made
    // there too or the two leave their common row.
    scoreBox->setPosition(visible.width / 2.0f - 170.0f, visible.height - (m_isPk ? 145.0f : 125.0f));
    background->addChild(scoreBox, 1);
    // GameScene clears the time or PK score before it adds the layer, so "0" agrees with the
    // stored value.
    m_scoreLabel = digits("0");
    m_scoreLabel->setName("scoreLabel");
    m_scoreLabel->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    const sf::Size box = scoreBox->getContentSize();
    m_scoreLabel->setPosition(box.width / 2.0f, box.height / 2.0f);
    scoreBox->addChild(m_scoreLabel);
}

void GameTimeLayer::buildTimeHeader(sf::Sprite* background) {
    const sf::Size visible = visibleSize();
    sf::Sprite* best = sf::Sprite::create("Game/game_highscore_bg.png");
    best->setName("bestBox");
    best->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    best->setPosition(15.0f, visible.height - 40.0f);
    background->addChild(best, 1);
    const sf::Size box = best->getContentSize();
    sf::Label* word = outlined(getWord("heighestScore"));
    word->setName("bestWord");
    word->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    word->setPosition(20.0f, box.height / 2.0f);
    best->addChild(word);
    sf::LabelAtlas* score = digits(std::to_string(GAMEDATA::getInstance()->getTimeHighest()));
    score->setName("bestLabel");
    score->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    score->setPosition(box.width / 2.0f - 40.0f, box.height / 2.0f - 3.0f);
    best->addChild(score);

    // The pause button is made only here, so a PK game has none. The menu is a child of the layer,
    // which keeps the captured pointer valid as long as the button can be pressed.
    auto* pause = sf::MenuItemImage::create("Game/game_btn_pause_normal.png", "Game/game_btn_pause_click.png",
                                            [this](sf::Ref*) { puaseCallBack(); });
    pause->setName("pause");
    auto* menu = sf::Menu::create(pause);
    menu->setName("pauseMenu");
    const sf::Size size = pause->getContentSize();
    menu->setPosition(visible.width - size.width, visible.height - size.height + 10.0f);
    addChild(menu, 1);
}

void GameTimeLayer::buildPkHeader(sf::Sprite* background) {
    (void)background;
    const sf::Size visible = visibleSize();
    GAMEDATA* data = GAMEDATA::getInstance();
    sf::Sprite* header = sf::Sprite::create("MainUi/Pk/head_bg.png");
    header->setName("pkHeader");
    const sf::Size size = header->getContentSize();
    header->setPosition(visible.width / 2.0f, visible.height - size.height / 2.0f);
    addChild(header, 1);
    // Names and faces are children of the header, so their places count from its lower left
    // corner. On a header 480 wide the middle is 240, which puts the names at 140 for the opponent
    // and 340 for the player.
    const float mid = size.width / 2.0f;
    auto name = [header](const std::string& text, float x, float y, const char* tag) {
        sf::Label* label = sf::Label::createWithSystemFont(text, "Microsoft Yahei", 14);
        label->setName(tag);
        label->setPosition(x, y);
        header->addChild(label, 1);
    };
    auto avatar = [header](int head, float x, float y, const char* tag) {
        sf::Sprite* face = sf::Sprite::create(headPicture(head));
        face->setName(tag);
        face->setScale(0.8f);
        face->setPosition(x, y);
        header->addChild(face, 1);
    };
    name(data->getPkMatchName(), mid - 100.0f, size.height - 18.0f, "matchName");
    avatar(data->getPkMatchHead(), mid - 95.0f, size.height - 65.0f, "matchHead");
    name(data->getPlayerName(), mid + 100.0f, size.height - 18.0f, "playerName");
    avatar(data->getHead(), mid + 100.0f, size.height - 65.0f, "playerHead");
}

void GameTimeLayer::onEnter() { TBaseLayer::onEnter(); }

// The score counter does not stop by itself once started, so it is stopped here. The next
// refreshCurScore starts it again.
void GameTimeLayer::onExit() {
    TBaseLayer::onExit();
    unschedule(kCounterKey);
}

void GameTimeLayer::update(float dt) {
    // Falls back to false on every frame the layer runs, so a true value lasts only until the next
    // update.
    m_pausing = false;
    if (m_ownMatrix != nullptr) m_ownMatrix->updateStar(dt);
}

bool GameTimeLayer::onTouchBegan(sf::Touch* touch, sf::Event*) {
    if (m_ownMatrix != nullptr) {
        const sf::Vec2 p = touch->getLocation();
        // The touch arrives in screen coordinates and the board works in its own, hence the
        // conversion. The touch is claimed even when there is no board.
        m_ownMatrix->onTouch(StarBoard::toBoardPoint(p));
    }
    return true;
}

// ---- Clock and meter ----------------------------------------------------------------------

void GameTimeLayer::creatProgressBar() {
    const sf::Size visible = visibleSize();
    sf::Sprite* clock = sf::Sprite::create("Game/game_timemode_timebg.png");
    clock->setName("clockFrame");
    clock->setPosition(visible.width / 2.0f, visible.height / 2.0f - 300.0f);
    addChild(clock, 1);
    const sf::Size frame = clock->getContentSize();
    sf::Label* word = outlined(getWord("time"));
    word->setName("clockWord");
    word->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    word->setPosition(30.0f, frame.height / 2.0f);
    clock->addChild(word);
    m_ownProgressBar = leftBar("Game/game_timemode_timebar.png");
    m_ownProgressBar->setName("clockBar");
    m_ownProgressBar->setPosition(frame.width / 2.0f + 45.0f, frame.height / 2.0f - 2.0f);
    // Uses the value the constructor reset, so the bar opens in step with the clock and not at a
    // fixed figure.
    m_ownProgressBar->setPercentage(m_gameTimes);
    clock->addChild(m_ownProgressBar);
    m_progressBar = m_ownProgressBar;
    schedule([this](float dt) { updateTime(dt); }, 0.5f, kClockKey);

    sf::Sprite* meter = sf::Sprite::create("Game/game_timemode_storeup_bg.png");
    meter->setName("meterFrame");
    meter->setPosition(visible.width / 2.0f + 65.0f, visible.height - (m_isPk ? 145.0f : 125.0f));
    addChild(meter, 1);
    const sf::Size box = meter->getContentSize();
    m_bombBar = leftBar("Game/game_timemode_storeup_bar.png");
    m_bombBar->setName("meterBar");
    m_bombBar->setPosition(box.width / 2.0f - 47.0f, box.height / 2.0f);
    // The meter's value may be below 0 while the bar cannot be, so only the drawn figure is
    // limited and the field keeps its debt.
    m_bombBar->setPercentage(std::max(m_bombPercent, 0.0f));
    meter->addChild(m_bombBar, 1);
    m_candy = sf::Sprite::create("Game/game_timemode_storeup_candy.png");
    m_candy->setName("meterCandy");
    m_candy->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    m_candy->setPosition(box.width - m_candy->getContentSize().width / 2.0f, box.height - 10.0f);
    meter->addChild(m_candy, 1);
    schedule([this](float dt) { updateBombPercent(dt); }, 0.5f, kMeterKey);
}

// At a clock of 1 the tick brings it to 0 and opens the offer in the same call. On later ticks
// nothing is subtracted and the cleared flag keeps the offer shut.
void GameTimeLayer::updateTime(float) {
    if (m_gameTimes > 0.0f) {
        m_gameTimes -= 1.0f;
    }
    // The offer opens once per run-out; after a time extension it may open again.
    if (m_gameTimes <= 0.0f && m_isYanShi && !m_gameOverSent) {
        // Cleared before the call, so whatever getSuperBomb does to the flag is not overwritten
        // afterwards.
        m_isYanShi = false;
        getSuperBomb();
    }
    if (m_ownProgressBar != nullptr) {
        // Two running ProgressTo actions would pull the bar to different values, so the old one is
        // stopped first. The glide of 0.3 seconds ends before the next tick at 0.5.
        m_ownProgressBar->stopAllActions();
        m_ownProgressBar->runAction(sf::ProgressTo::create(0.3f, std::max(m_gameTimes, 0.0f)));
    }
}

void GameTimeLayer::backTimeAddTime() {
    // Whole-number division gives one more unit for every ten levels: level 9 adds 1, level 10
    // adds 2 and level 25 adds 3.
    const int added = GAMEDATA::getInstance()->getPersonLv() / 10 + 1;
    // The cap keeps the clock from rising above the full bar.
    m_gameTimes = std::min(m_gameTimes + static_cast<float>(added), kFullClock);
    if (m_ownProgressBar != nullptr) {
        m_ownProgressBar->stopAllActions();
        m_ownProgressBar->runAction(sf::ProgressTo::create(0.1f, m_gameTimes));
    }
    const sf::Size visible = visibleSize();
    showAddedTime(added, this, sf::Vec2(visible.width / 2.0f, visible.height / 2.0f - 340.0f));
}

void GameTimeLayer::showAddedTime(int seconds, sf::Node* parent, const sf::Vec2& at) {
    char text[16];
    std::snprintf(text, sizeof text, "+%ds", seconds);
    sf::Label* label = sf::Label::createWithSystemFont(text, "Microsoft Yahei", 24);
    label->setName("addedTime");
    label->setColor(kAddedTime);
    label->setPosition(at);
    label->setOpacity(0);
    parent->addChild(label, 100);
    label->runAction(sf::Sequence::create(sf::FadeIn::create(0.3f), sf::DelayTime::create(1.0f),
                                          sf::FadeOut::create(0.3f), sf::RemoveSelf::create(true)));
}

void GameTimeLayer::updateBombPercent(float) {
    // The cast drops the fraction before the step: 7.6 becomes 7 and then 6. A value below 1, such
    // as 0.5, is left as it is.
    const int v = static_cast<int>(m_bombPercent);
    // Draining stops at 0; a meter pushed below by refused taps stays until pops raise it.
    if (v >= 1) {
        m_bombPercent = static_cast<float>(v - 1);
        if (m_bombBar != nullptr) {
            m_bombBar->stopAllActions();
            m_bombBar->runAction(sf::ProgressTo::create(0.2f, m_bombPercent));
        }
    }
}

// Moves the picture only. m_bombPercent is not changed here, and the next tick that drains the
// meter draws the bar from that field again, so the caller must keep the field in step.
void GameTimeLayer::setCurBombPer(float percent) {
    if (m_bombBar == nullptr) return;
    m_bombBar->stopAllActions();
    m_bombBar->runAction(sf::ProgressTo::create(0.2f, std::max(percent, 0.0f)));
}

void GameTimeLayer::setTurn(float popped) {
    // The candy turns 50 degrees for each unit passed in, so a value of 3 gives 150 degrees in a
    // quarter of a second.
    if (m_candy != nullptr) m_candy->runAction(sf::RotateBy::create(0.25f, 50.0f * popped));
}

// ---- Score --------------------------------------------------------------------------------

int GameTimeLayer::currentScore() const {
    const GAMEDATA* data = GAMEDATA::getInstance();
    // Each mode has its own score field, and the counter reads it afresh on each tick, so a score
    // that grows while the figure is still running is caught up with.
    return m_isPk ? data->m_pkScore : data->m_timeScore;
}

void GameTimeLayer::refreshCurScore() {
    schedule([this](float dt) { runChangeScore(dt); }, 0.02f, kCounterKey);
}

// The label's own text is the counter's state: each tick reads the figure shown, asks
// nextShownScore for the one after it on the way to the stored score, and writes that back.
void GameTimeLayer::runChangeScore(float) {
    m_scoreLabel->setString(std::to_string(nextShownScore(getShownScore(), currentScore())));
}

int GameTimeLayer::getShownScore() const { return std::atoi(m_scoreLabel->getString().c_str()); }

// ---- Effects ------------------------------------------------------------------------------

void GameTimeLayer::createTimeMagic(const sf::Vec2& from, const sf::Vec2& to) {
    if (m_ownMatrix == nullptr) return;
    // A splash still showing gives way to the new one.
    deleteTimeEffect();
    sf::Sprite* icon = sf::Sprite::create("Game/timemode_item_color.png");
    icon->setName("magicIcon");
    icon->setPosition(from);
    // The icon and the splash are children of the board, so both points are board coordinates and
    // not screen ones.
    m_ownMatrix->addChild(icon, 100);
    MDAnimation* ani = MDAnimation::create("timemode_item_color_ani", 3, 0.125f, true, 1);
    sf::Node* shown = ani;
    // If the animation cannot be made the icon still flies, and m_magicAni stays null, which
    // deleteTimeEffect accepts.
    if (ani != nullptr) {
        ani->setName("magicAni");
        ani->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
        ani->setPosition(to);
        m_ownMatrix->addChild(ani, 100);
        ani->start();
    }
    m_magicIcon = icon;
    m_magicAni = shown;
    // The icon flies for 0.2 seconds, is hidden, and waits another 0.5 before the callback clears
    // icon and splash together. It is hidden and not removed because it carries this sequence:
    // removing it earlier would drop the callback and leave the splash standing.
    icon->runAction(sf::Sequence::create(
        sf::Spawn::create(sf::MoveTo::create(0.2f, to), sf::RotateBy::create(0.2f, 130.0f)), sf::Hide::create(),
        sf::DelayTime::create(0.5f), sf::CallFunc::create([this, icon] {
            // Only the effect this icon belongs to; a newer splash keeps its own.
            if (m_magicIcon == icon) deleteTimeEffect();
        })));
}

// May be called with nothing showing, and a second call does nothing because the pointers are
// cleared. Removing the icon with cleanup also ends its waiting callback, so a replaced splash
// does not act later.
void GameTimeLayer::deleteTimeEffect() {
    if (m_magicIcon != nullptr) {
        m_magicIcon->removeFromParentAndCleanup(true);
        m_magicIcon = nullptr;
    }
    if (m_magicAni != nullptr) {
        m_magicAni->removeFromParentAndCleanup(true);
        m_magicAni = nullptr;
    }
}

void GameTimeLayer::createBlackEffect(const sf::Vec2& from, const sf::Vec2& to, int colour) {
    if (m_ownMatrix == nullptr) return;
    Star* piece = Star::create(colour);
    if (piece == nullptr) return;
    piece->setName("blackEffect");
    piece->setPosition(from);
    m_ownMatrix->addChild(piece, 100);
    // The piece removes itself on arrival and no member refers to it, so several can be in flight
    // at once.
    piece->runAction(sf::Sequence::create(sf::MoveTo::create(0.3f, to), sf::RemoveSelf::create(true)));
}

void GameTimeLayer::createBlackRotate(const sf::Vec2& at, int) {
    if (m_ownMatrix == nullptr) return;
    sf::Sprite* hole = sf::Sprite::create("Game/timemode_item_hole_ani.png");
    hole->setName("blackRotate");
    hole->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    hole->setPosition(at);
    m_ownMatrix->addChild(hole, 100);
    // The two actions run side by side. The spin has no end of its own; it stops when the second
    // action removes the sprite after 0.6 seconds, by which time it has turned 1200 degrees.
    hole->runAction(sf::RepeatForever::create(sf::RotateBy::create(0.1f, 200.0f)));
    hole->runAction(sf::Sequence::create(sf::DelayTime::create(0.6f), sf::RemoveSelf::create(true)));
}

void GameTimeLayer::superBombToDes(const sf::Vec2& dest) {
    const sf::Size visible = visibleSize();
    sf::Sprite* candy = sf::Sprite::create("Game/game_timemode_storeup_candy.png");
    candy->setName("flyingCandy");
    candy->setPosition(visible.width - 80.0f, visible.height - 150.0f);
    // Added to the layer and not to the board, so dest must be in layer coordinates, unlike the
    // points of the effects above. This is a second candy; the one on the meter stays where it is.
    addChild(candy, 100);
    candy->runAction(sf::Sequence::create(sf::MoveTo::create(0.3f, dest),
                                          sf::CallFunc::create([this, candy] { deleteSuperBomb(candy); })));
}

void GameTimeLayer::deleteSuperBomb(sf::Sprite* candy) {
    if (candy != nullptr) candy->removeFromParentAndCleanup(true);
}

void GameTimeLayer::createColorLayer() {
    // One cover is enough, however the end sequence was reached.
    if (m_colorLayer != nullptr) return;
    // The colour has alpha 0, so the board stays visible beneath. The cover matters for its
    // touches: it swallows those from y 150 up to 633 across a width of 480, and the board no
    // longer gets them.
    m_colorLayer = sf::LayerColor::create(sf::Color4B(0, 0, 0, 0), 480.0f, 483.0f);
    m_colorLayer->setName("boardCover");
    m_colorLayer->setPosition(0.0f, 150.0f);
    addChild(m_colorLayer, 100);
    sf::swallowTouchesInside(m_colorLayer);
}
