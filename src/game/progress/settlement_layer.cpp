/*
 * Runs a result screen whose figures are fixed in init(); the later steps only reveal them. The
 * score panel's pop-in ends in createAddAni(), which starts the score count and, half a second
 * later, createExpAni(), which brings up the level panel, the gains and the OK button. OK calls
 * enterMainLayer(). After a level-up the first tap goes on to createUpLevelAfter() and
 * createReward() instead, whose own OK button comes back to enterMainLayer() to leave.
 */
#include "game/progress/settlement_layer.h"

#include <cstdlib>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/menu_layer.h"
#include "game/frontend/word_button.h"
#include "game/progress/settlement_board_code.h"
#include "game/progress/settlement_par.h"

namespace {

// The same key starts the score count and cancels it, in runChangeScore() once the score has
// settled and in onExit() when the screen goes earlier.
constexpr const char* kRunUpKey = "runChangeScore";
const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kBlueRim(92, 103, 175);
const sf::Color3B kOrangeRim(255, 153, 18);

sf::Vec2 centre() {
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    return sf::Vec2(size.width / 2, size.height / 2);
}

// The font picture is cut into cells of w by h, with '0' as the first character. A minus sign
// comes before '0' in the character set, so value is expected to be zero or more.
sf::LabelAtlas* digits(const char* font, int w, int h, int value) {
    return sf::LabelAtlas::create(std::to_string(value), font, w, h, '0');
}

// Returns the item and not its menu, so a caller can hide the button itself. The menu's z of 20
// puts it above the panels, which lie at 2 to 7.
sf::MenuItem* okButton(sf::Node* parent, float x, float y, const std::function<void()>& action) {
    auto* item = sf::MenuItemImage::create("MainUi/Settlement/update_btn_ok_normal.png",
                                           "MainUi/Settlement/update_btn_ok_click.png",
                                           [action](sf::Ref*) { action(); });
    item->setPosition(x, y);
    auto* menu = sf::Menu::create(item);
    menu->setPosition(0, 0);
    parent->addChild(menu, 20);
    return item;
}

// An icon with a "+N" label to its right.
sf::Node* gainLine(sf::Node* parent, const char* icon, int amount, float x, float y) {
    auto* line = sf::Node::create();
    line->setPosition(x, y);
    parent->addChild(line, 5);
    placePicture(line, icon, -30, 0);
    sf::Label* label = CLabel::textAddOutline(("+" + std::to_string(amount)).c_str(), "Microsoft Yahei", 24, kWhite,
                                              kBlueRim, 1);
    // Anchored at its left edge, the label starts at the line's origin and a longer amount grows
    // to the right, away from the icon.
    label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    label->setPosition(0, 0);
    line->addChild(label);
    return line;
}

}  // namespace

bool SettlementLayer::init() {
    if (!TBaseLayer::init()) return false;
    // Everything is paid here, before any animation, in one flush (the board code's best too).
    auto payout = GAMEDATA::getInstance()->batch();
    // Every call pays the game out again, so it runs once, here. It also has to come before the
    // build methods, which take their figures from m_result.
    m_result = settleGame();
    m_finalScore = m_result.finalScore;
    // Marks a level-up reward still to be shown. enterMainLayer() clears it after the first OK,
    // while m_result.levelUp stays set for the experience bar.
    m_levelUp = m_result.levelUp;

    const sf::Vec2 c = centre();
    placePicture(this, "MainUi/common_bg.jpg", c.x, c.y);
    sf::Sprite* light = placePicture(this, "MainUi/pkresult_light.png", c.x, c.y + 250);
    // 10 degrees every half second makes one full turn in 18 seconds.
    light->runAction(sf::RepeatForever::create(sf::RotateBy::create(0.5f, 10.0f)));
    if (m_result.highest) {
        m_highestBadge = placePicture(this, "MainUi/Settlement/highest.png", c.x - 130, c.y + 220, 10);
        m_highestBadge->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        // Hidden until createExpAni(), like the best line, the level panel and the reward lines.
        m_highestBadge->setVisible(false);
    }
    buildScorePanel();
    buildLevelPanel();
    buildLines();
    addBoardCodeLines(this, m_result);
    return true;
}

void SettlementLayer::buildScorePanel() {
    const sf::Vec2 c = centre();
    sf::Sprite* panel = placePicture(this, "MainUi/Settlement/result_score_bg.png", c.x, c.y + 130, 2);
    m_scorePanel = panel;
    const sf::Size p = panel->getContentSize();
    // Starts at 0 because runChangeScore() reads the current value back from this label's text and
    // counts on from there.
    m_scoreLabel = digits("fonts/game_nums_mid.png", 28, 42, 0);
    m_scoreLabel->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    m_scoreLabel->setPosition(p.width / 2 - 45 + 45, p.height / 2 + 20);
    panel->addChild(m_scoreLabel, 2);

    // The burst speaks of a bonus, so it shows only when the score-bonus prop or the lucky draw
    // raised this game's score (time games only).
    if (m_result.bonusPercent > 0) buildBonusBadge(panel);

    // The best line sits in the lower part of the score panel.
    m_bestLine = sf::Node::create();
    m_bestLine->setPosition(p.width / 2 - 50, p.height / 2 - 60);
    panel->addChild(m_bestLine, 2);
    placePicture(m_bestLine, "MainUi/Settlement/result_maxscore_txt.png", 0, 0);
    sf::LabelAtlas* best = digits("fonts/common_num_1.png", 16, 18, m_result.best);
    best->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    best->setPosition(60, 0);
    m_bestLine->addChild(best);
    m_bestLine->setVisible(false);
    // Par between the score and the best line; its mark in the panel's free upper-right corner.
    addParLine(panel, m_result.mode, m_result.finalScore,
               {sf::Vec2(p.width / 2, p.height / 2 - 20), sf::Vec2(p.width - 50, p.height - 50)});

    // The panel grows from nothing in half a second, and the callback then starts everything that
    // follows. Nothing else in this class calls createAddAni(), so without this callback the OK
    // button would stay hidden.
    panel->setScale(0.0f);
    panel->runAction(sf::Sequence::create(sf::EaseElasticOut::create(sf::ScaleTo::create(0.5f, 1.0f)),
                                          sf::CallFunc::create([this] { createAddAni(); })));
}

// Leaves the badge hidden at scale 0 for createAddAni() to grow. A set m_bonusBadge is also how
// that method knows there is a burst to wait for.
void SettlementLayer::buildBonusBadge(sf::Sprite* panel) {
    const sf::Size p = panel->getContentSize();
    // Left of the panel's corner, so the burst keeps clear of the screen's right edge.
    sf::Sprite* badge = placePicture(panel, "MainUi/Settlement/result_scoreadd.png", p.width - 60, p.height - 10, 5);
    m_bonusBadge = badge;
    const sf::Size b = badge->getContentSize();
    sf::Label* word = CLabel::textAddOutline(getWord("timeProp4").c_str(), "Microsoft Yahei", 18, kWhite, kOrangeRim, 1);
    word->setPosition(b.width / 2, b.height / 2 + 10);
    badge->addChild(word);
    // The percent is a whole number, so the decimal is fixed text: 15 becomes "15.0%".
    const std::string percent = std::to_string(m_result.bonusPercent) + ".0%";
    sf::Label* figure = CLabel::textAddOutline(percent.c_str(), "Microsoft Yahei", 18, kWhite, kOrangeRim, 1);
    figure->setPosition(b.width / 2, b.height / 2 - 10);
    badge->addChild(figure);
    badge->setVisible(false);
    badge->setScale(0.0f);
}

// Shows the level and percent from before the payout; createExpAni() later moves them to the
// values after it.
void SettlementLayer::buildLevelPanel() {
    const sf::Vec2 c = centre();
    sf::Sprite* panel = placePicture(this, "MainUi/Settlement/result_level_bg.png", c.x, c.y - 10, 2);
    m_levelPanel = panel;
    const sf::Size p = panel->getContentSize();
    m_levelNumLabel = digits("fonts/levelmode_num.png", 16, 18, m_result.levelBefore);
    m_levelNumLabel->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    m_levelNumLabel->setPosition(55, p.height / 2);
    panel->addChild(m_levelNumLabel, 2);

    sf::Sprite* barBg = placePicture(panel, "MainUi/Settlement/result_exp_bg.png", p.width / 2 + 5, p.height / 2, 1);
    // The experience bar becomes a child of this picture, so the 0.8 narrows both alike and they
    // stay aligned.
    barBg->setScale(0.8f, 1.0f);
    m_expBar = sf::ProgressTimer::create(sf::Sprite::create("MainUi/Settlement/result_exp_bar.png"));
    m_expBar->setType(sf::ProgressTimer::Type::BAR);
    // The midpoint at the left edge and a change rate along x alone make the bar fill from left to
    // right at full height.
    m_expBar->setMidpoint(sf::Vec2(0.0f, 0.5f));
    m_expBar->setBarChangeRate(sf::Vec2(1.0f, 0.0f));
    m_expBar->setPosition(barBg->getContentSize().width / 2, barBg->getContentSize().height / 2);
    m_expBar->setPercentage(m_result.expPercentStart);
    barBg->addChild(m_expBar, 1);

    // Percent digits end just left of the "%" sign, on the bar's right part.
    sf::Sprite* sign = placePicture(panel, "MainUi/Settlement/exp_per.png", p.width / 2 + 95, p.height / 2, 3);
    // The cast cuts the fraction: a start of 37.9 reads 37, while the bar itself stands at 37.9.
    m_expPercentLabel = digits("fonts/levelmode_num.png", 16, 18, static_cast<int>(m_result.expPercentStart));
    m_expPercentLabel->setAnchorPoint(sf::Vec2(1.0f, 0.5f));
    m_expPercentLabel->setPosition(sign->getPositionX() - sign->getContentSize().width / 2 - 2, p.height / 2);
    panel->addChild(m_expPercentLabel, 3);

    // The gain sits under its "EXP" caption in the panel's right end, clear of the rim.
    sf::LabelAtlas* gain = digits("fonts/levelmode_num.png", 16, 18, m_result.expGain);
    gain->setName("expGain");
    gain->setScale(0.8f);
    gain->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    gain->setPosition(p.width - 50, p.height / 2 - 6);
    panel->addChild(gain, 2);
    panel->setVisible(false);
}

// m_coinIcon and m_diamondIcon stay null when their line is not built, which is why createExpAni()
// and enterMainLayer() test them before use.
void SettlementLayer::buildLines() {
    const sf::Vec2 c = centre();
    // A gain line only for what was gained: a classic game, or a level game ended on its first
    // level, earns no coins, and "+0" would read as a fault.
    if (m_result.coinGain > 0) {
        m_coinIcon = gainLine(this, "MainUi/game_coin.png", m_result.coinGain, c.x - 15, c.y - 100);
        m_coinIcon->setVisible(false);
    }
    if (m_result.mode == GameMode::Level && m_result.diamondGain > 0) {
        m_diamondIcon = gainLine(this, "MainUi/game_diamond.png", m_result.diamondGain, c.x - 15, c.y - 160);
        m_diamondIcon->setVisible(false);
    }
    // Below the reward lines, so the button never covers them.
    m_okItem = okButton(this, c.x, c.y - 240, [this] { enterMainLayer(); });
    // createExpAni() shows it about one second into the screen: 0.5 s for the score panel's pop-in
    // and 0.5 s for the burst or the delay in its place.
    m_okItem->setVisible(false);
}

void SettlementLayer::onEnter() {
    TBaseLayer::onEnter();
    sf::swallowAllTouches(this);
}

void SettlementLayer::onExit() {
    unschedule(kRunUpKey);
    // runChangeScore() stops the sound only when the score settles, so a screen that goes in the
    // middle of the count has to stop it here.
    if (m_counting) Audio::getInstance()->stopAddScore();
    m_counting = false;
    TBaseLayer::onExit();
}

// Starts two things that do not wait for each other: the count, one tick every 0.02 s, and the
// half second that leads to createExpAni(). A long count can still be running when the OK button
// appears.
void SettlementLayer::createAddAni() {
    m_counting = true;
    schedule([this](float dt) { runChangeScore(dt); }, 0.02f, kRunUpKey);
    if (m_bonusBadge == nullptr) {
        // Without a burst the level panel follows after the same half second.
        runAction(sf::Sequence::create(sf::DelayTime::create(0.5f), sf::CallFunc::create([this] { createExpAni(); })));
        return;
    }
    m_bonusBadge->setVisible(true);
    // The burst grows and turns once at the same time, then hands over. Just one of the two
    // branches may lead to createExpAni(), since a second run would add the top-level labels
    // twice.
    m_bonusBadge->runAction(sf::Sequence::create(
        sf::Spawn::create(sf::ScaleTo::create(0.5f, 1.0f), sf::RotateBy::create(0.5f, 360.0f)),
        sf::CallFunc::create([this] { createExpAni(); })));
}

// One tick of the count. The label's text is the only store of the value reached so far. Far from
// the goal a tick covers a fifth of the distance, closer in it moves by 1, and the last 2 points
// go in one step. A final score of 100 runs 20, 36, 48, 58 and so on, and settles on the 20th
// tick, after about 0.4 s.
void SettlementLayer::runChangeScore(float) {
    if (!m_counting || m_scoreLabel == nullptr) return;
    // Called on every tick, the last one included, so stopAddScore() below has to come after it.
    Audio::getInstance()->playAddScore();
    int value = std::atoi(m_scoreLabel->getString().c_str());
    const int d = m_finalScore - value;
    // The distance is signed, so a goal below the shown value is counted down to in the same way.
    // At 11 or more, d / 5 is at least 2 in size, so this branch always moves the value.
    if (std::abs(d) >= 11) {
        value += d / 5;
    } else if (std::abs(d) >= 3) {
        value += d > 0 ? 1 : -1;
    } else {
        value = m_finalScore;
    }
    m_scoreLabel->setString(std::to_string(value));
    if (value == m_finalScore) {
        // Settled: the counting sound stops and stays stopped.
        m_counting = false;
        Audio::getInstance()->stopAddScore();
        unschedule(kRunUpKey);
    }
}

void SettlementLayer::createExpAni() {
    // Set only for a player who was at the top level before this game, who gets two labels in
    // place of the level panel. Going from 29 to 30 in this game still takes the other branch.
    if (m_result.maxLevel) {
        m_expBar->setPercentage(100.0f);
        const sf::Vec2 c = centre();
        sf::Label* word = sf::Label::createWithSystemFont(getWord("playerLevel"), "Microsoft Yahei", 24);
        word->setPosition(c.x, c.y - 50);
        addChild(word, 5);
        sf::Label* top = sf::Label::createWithSystemFont("LV:30", "Microsoft Yahei", 24);
        top->setPosition(c.x, c.y - 20);
        addChild(top, 5);
    } else {
        m_levelPanel->setVisible(true);
        m_bestLine->setVisible(true);
        if (m_highestBadge) m_highestBadge->setVisible(true);
        // A classic game gives no experience, so its bar and digits keep the values
        // buildLevelPanel() gave them.
        if (m_result.mode != GameMode::Classic) {
            const float end = m_result.expPercentEnd;
            if (m_result.levelUp) {
                m_levelNumLabel->setString(std::to_string(m_result.levelAfter));
                // The bar fills up, then runs again from empty to the share of the new level. The
                // second run names its start, because the bar stands at 100 by then and ProgressTo
                // would shrink it instead.
                m_expBar->runAction(sf::Sequence::create(sf::ProgressTo::create(0.2f, 100.0f),
                                                         sf::ProgressFromTo::create(0.2f, 0.0f, end)));
            } else {
                m_expBar->runAction(sf::ProgressTo::create(0.2f, end));
            }
            // The digits jump to the end value at once, while the bar takes 0.2 s or, on a
            // level-up, 0.4 s.
            m_expPercentLabel->setString(std::to_string(static_cast<int>(end)));
        }
    }
    m_okItem->setVisible(true);
    if (m_coinIcon) m_coinIcon->setVisible(true);
    if (m_diamondIcon) m_diamondIcon->setVisible(true);
}

void SettlementLayer::enterMainLayer() {
    // Once leaving has begun, further taps do nothing, not even play the sound.
    if (m_leaving) return;
    Audio::getInstance()->playButton();
    // The first OK after a level-up clears the result away and shows the reward. With the flag
    // cleared, the next OK falls through to the part that leaves.
    if (m_levelUp) {
        m_levelUp = false;
        m_levelPanel->setVisible(false);
        m_scorePanel->setVisible(false);
        m_bestLine->setVisible(false);
        if (m_highestBadge) m_highestBadge->setVisible(false);
        if (m_coinIcon) m_coinIcon->setVisible(false);
        if (m_diamondIcon) m_diamondIcon->setVisible(false);
        // createReward() adds an OK button of its own, so this one must not stay beside it.
        m_okItem->setVisible(false);
        createUpLevelAfter();
        return;
    }
    m_leaving = true;
    MainMenuScene* scene = g_pSceneMainMenu;
    // Outside the main menu scene there is no menu to bring back, so the layer just removes
    // itself. That can release it, so no member may be touched afterwards.
    if (scene == nullptr || getParent() != scene) {
        removeFromParent();
        return;
    }
    // A menu is built only when the scene has neither a menu nor a main layer and is not loading
    // one, so an existing layer is never doubled.
    if (scene->getMenuLayer() == nullptr && scene->getMainLayer() == nullptr && !scene->isLoading()) {
        scene->EnterMenuLayer();
    }
    // Asked for again because EnterMenuLayer() may just have made it; it can also still be null,
    // as when the scene is loading.
    if (MenuLayer* menu = scene->getMenuLayer()) menu->setVisible(true);
    // Comes last because removing the layer can release it. The scene finds it by tag, so whoever
    // adds the layer must give it kSettlementTag.
    scene->removeChildByTag(kSettlementTag, true);
}

void SettlementLayer::createUpLevelAfter() {
    // One panel per screen: a second call would play the pop-in again and add a second set of
    // rewards.
    if (m_levelUpPanel) return;
    const sf::Vec2 c = centre();
    sf::Sprite* panel = placePicture(this, "MainUi/Settlement/result_score_bg.png", c.x, c.y + 120, 6);
    m_levelUpPanel = panel;
    const sf::Size p = panel->getContentSize();
    placePicture(panel, "MainUi/Settlement/levelup_title.png", p.width / 2, p.height / 2 - 5);
    panel->setScale(0.0f);
    // The reward appears only after the 0.4 s pop-in, when the panel it is laid over has its full
    // size.
    panel->runAction(sf::Sequence::create(sf::EaseElasticOut::create(sf::ScaleTo::create(0.4f, 1.0f)),
                                          sf::CallFunc::create([this] { createReward(); })));
}

// Only displays the reward; settleGame() has already granted these amounts. The pieces are
// children of the layer, not of the panel, so they are placed from the screen's centre.
void SettlementLayer::createReward() {
    const sf::Vec2 c = centre();
    const int level = m_result.levelAfter;
    // 12 units above the panel's lower rim, where the caption and number sit inside it.
    placePicture(this, "MainUi/Settlement/levelup_lv_txt.png", c.x - 30, c.y + 52, 7);
    sf::LabelAtlas* number = digits("fonts/game_nums_mid.png", 28, 42, level);
    number->setName("levelUpNumber");
    number->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    number->setPosition(c.x + 20, c.y + 52);
    addChild(number, 7);
    sf::Sprite* strip = placePicture(this, "MainUi/Settlement/levelup_reward_bg.png", c.x, c.y - 40, 7);
    const sf::Size s = strip->getContentSize();
    const struct {
        const char* icon;
        int amount;
        float dx;
    } rewards[] = {{"MainUi/life_star.png", m_result.rewardPhysical, -80},
                   {"MainUi/game_coin.png", m_result.rewardCoin, 10},
                   {"MainUi/game_diamond.png", m_result.rewardDiamond, 120}};
    // dx is the number's left edge from the strip's middle, with the icon 22 further left. On a
    // strip 400 wide the first number starts at 120 and its icon is placed at 98.
    for (const auto& reward : rewards) {
        placePicture(strip, reward.icon, s.width / 2 + reward.dx - 22, s.height / 2, 1);
        sf::LabelAtlas* amount = digits("fonts/common_num_1.png", 16, 18, reward.amount);
        amount->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        amount->setPosition(s.width / 2 + reward.dx, s.height / 2);
        strip->addChild(amount, 2);
    }
    // m_levelUp is false by now, so this button leaves the screen.
    okButton(this, c.x, c.y - 200, [this] { enterMainLayer(); });
}
