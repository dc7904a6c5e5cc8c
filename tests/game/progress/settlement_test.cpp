/*
 * Checks what the end of a classic, level or time game pays and what its result screen shows. One
 * group of tests fills in the record, calls settleGame directly and compares the returned result
 * with the balances, experience and weekly figures. The other group hands the same record to a
 * settlement layer on a fresh front-end scene, then steps frames to watch the run-up, the panels,
 * the level-up reward and the ways out. Creating the layer settles the game, so mode, score and
 * bonuses must be in the record before the hand-off.
 */
#include "game/progress/settlement_layer.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/render_fixture.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "game/frontend/main_menu_scene.h"
#include "../frontend/menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;

// The helpers write the end of a game straight into the record, so no board has to be played.
// endGame or endLevelGame comes first, then either settleGame or handOff, not both for the same
// game.
class SettlementTest : public FrontEndTest {
protected:
    // Modes 1, 2 and 3 are classic, level and time. Just the score of the chosen mode is written;
    // the other two keep what an earlier case left there.
    void endGame(int mode, int score) {
        data().m_gameMode = static_cast<GameMode>(mode);
        if (mode == 1) data().m_classicScore = score;
        if (mode == 2) data().m_levelScore = score;
        if (mode == 3) data().m_timeScore = score;
    }
    // The record holds one less than the level the game ended on, and the pay follows that stored
    // number: ending on level 12 stores 11, and levelModeGain(11) is 838.
    void endLevelGame(int levelNum, int score) {
        endGame(2, score);
        data().setCurLevel(levelNum - 1);
    }
    // The game's hand-off: a new front-end scene with the settlement on it.
    SettlementLayer* handOff() {
        MainMenuScene* scene = boot();
        auto* layer = SettlementLayer::create();
        scene->addChild(layer, 100, kSettlementTag);
        frames(1);
        return layer;
    }
    // Finds the panel among the layer's direct children by its picture and reads the first
    // LabelAtlas on it. Without such a panel or label the answer is an empty string, which callers
    // can tell from a shown "0".
    std::string scoreShown(SettlementLayer* layer) {
        // The score is the only game-number label on the score panel.
        for (sf::Node* n : layer->getChildren()) {
            if (auto* panel = dynamic_cast<sf::Sprite*>(n)) {
                if (!panel->getTexture() || panel->getTexture()->getPath() != "MainUi/Settlement/result_score_bg.png") {
                    continue;
                }
                for (sf::Node* c : panel->getChildren()) {
                    if (auto* label = dynamic_cast<sf::LabelAtlas*>(c)) return label->getString();
                }
            }
        }
        return "";
    }
};

// The task starts at 1200 and ends at 5000, not 6200: a better score replaces the stored progress
// instead of being added to it.
TEST_F(SettlementTest, ClassicPaysNoCoinsAndRecordsTheWeekAndTheTask) {
    endGame(1, 5000);
    data().setEveryTaskPro(28, 1200);
    const int coins = data().getCoin();
    const SettlementResult r = settleGame();
    EXPECT_EQ(r.finalScore, 5000);
    EXPECT_EQ(r.coinGain, 0);
    EXPECT_EQ(r.expGain, 0);
    EXPECT_EQ(data().getCoin(), coins);
    EXPECT_EQ(data().getEveryTaskPro(28), 5000);
    EXPECT_EQ(data().getClassicWeekHighest(), 5000);
    EXPECT_EQ(data().getClassicUpdateRank(), 1);
    EXPECT_EQ(data().getExp(), 0);
    EXPECT_TRUE(r.highest);
}

// The two score bonuses are added before they are applied: 1000 plus 18 percent is 1180, where one
// after the other would give 1188. Experience is a fifth of that, 236. The lucky coin percent
// raises only the coins: 236 plus 5 percent is 247.8, cut to 247.
TEST_F(SettlementTest, TimeScoreTakesBothBonusesAndCoinsTheLuckyPercent) {
    endGame(3, 1000);
    data().m_scoreAddPercent = 10;
    data().m_luckyScorePercent = 8;
    data().m_luckyCoinPercent = 5;
    const int coins = data().getCoin();
    const SettlementResult r = settleGame();
    EXPECT_EQ(r.finalScore, 1180);
    EXPECT_EQ(r.expGain, 236);
    EXPECT_EQ(r.coinGain, 247);
    EXPECT_EQ(data().getCoin(), coins + 247);
    EXPECT_EQ(data().getTimeHighest(), 1180);
    EXPECT_EQ(data().getTimeWeekHighest(), 1180);
    EXPECT_EQ(data().getExp(), 236);
}

// Inputs: the level number the game ended on. Expected: coins (and experience) and diamonds.
TEST_F(SettlementTest, LevelGamePaysByTheLevelReached) {
    const struct {
        int levelNum;
        int coins;
        int diamonds;
    } cases[] = {{1, 0, 0}, {4, int(std::pow(3.0, 1.1) * 60), 0}, {5, int(std::pow(4.0, 1.1) * 60), 1},
                 {12, 838, 2}, {20, int(std::pow(19.0, 1.1) * 60), 3}, {50, int(std::pow(49.0, 1.1) * 60), 6}};
    for (const auto& c : cases) {
        // Person level and experience are put back for each case, so that the gain of one row does
        // not decide the level-up of the next.
        endLevelGame(c.levelNum, 100);
        data().setPersonLv(1);
        data().setExp(0);
        const int coins = data().getCoin();
        const int diamonds = data().getDiamond();
        const SettlementResult r = settleGame();
        EXPECT_EQ(r.coinGain, c.coins) << c.levelNum;
        EXPECT_EQ(r.expGain, c.coins) << c.levelNum;
        EXPECT_EQ(r.diamondGain, c.diamonds) << c.levelNum;
        // A large gain can also raise the person level, and that reward lands in the same
        // balances. It is taken off here so that the row compares the level pay alone.
        EXPECT_EQ(data().getCoin() - r.rewardCoin, coins + c.coins) << c.levelNum;
        EXPECT_EQ(data().getDiamond() - r.rewardDiamond, diamonds + c.diamonds) << c.levelNum;
    }
    EXPECT_EQ(levelModeGain(11), 838);
}

// The saved game's 4000 points are dropped, not settled: the week's best and the task both show
// the 2500 of the game that just ended.
TEST_F(SettlementTest, LevelGameEndsTheSavedGameAndRaisesTheWeek) {
    data().setSaveLevel(6);
    data().setSaveLevelScore(4000);
    endLevelGame(3, 2500);
    settleGame();
    EXPECT_EQ(data().getSaveLevel(), 0);
    EXPECT_EQ(data().getSaveLevelScore(), 0);
    EXPECT_EQ(data().getLevelWeekHighest(), 2500);
    EXPECT_EQ(data().getLevelUpdateRank(), 1);
    EXPECT_EQ(data().getEveryTaskPro(18), 2500);
}

TEST_F(SettlementTest, AtMostOneLevelIsGainedAndItsRewardPaid) {
    // Level 5 begins at 3000 experience and needs 1100 more (shipped level table).
    data().setFirstExp(1);
    // Starting exactly at the threshold of level 5 makes the numbers easy to follow: 3000 plus a
    // gain of 2436 is 5436, past the 4100 where level 6 begins. The level still moves by one,
    // while the experience keeps the whole gain.
    data().setPersonLv(5);
    data().setExp(data().getExpByLv(5));
    endLevelGame(30, 100);  // gain int(29^1.1 * 60), far more than two levels
    const int stamina = data().getPhysical();
    const SettlementResult r = settleGame();
    EXPECT_TRUE(r.levelUp);
    EXPECT_EQ(data().getPersonLv(), 6);
    EXPECT_EQ(data().getExp(), data().getExpByLv(5) + r.expGain);
    // The reward is that of the level reached, 6, not of the level left behind.
    EXPECT_EQ(r.rewardCoin, data().getAwardCoin(6));
    EXPECT_EQ(data().getPhysical(), stamina + data().getAwardPhysical(6));
    EXPECT_FLOAT_EQ(r.expPercentEnd, 100.0f);  // the surplus beyond a full bar waits
}

TEST_F(SettlementTest, LevelTwentyNineToThirtyShowsAFullBarAndThirtyGainsNothing) {
    data().setFirstExp(1);
    data().setPersonLv(29);
    // One point short of level 30, so even a small gain crosses the threshold.
    data().setExp(data().getExpByLv(30) - 1);
    endLevelGame(10, 100);
    SettlementResult r = settleGame();
    EXPECT_TRUE(r.levelUp);
    EXPECT_EQ(data().getPersonLv(), 30);
    EXPECT_FLOAT_EQ(r.expPercentEnd, 100.0f);

    // From here the person is at the top level: a second game of the same kind must leave both the
    // experience and the level as they are.
    const int exp = data().getExp();
    endLevelGame(10, 100);
    r = settleGame();
    EXPECT_TRUE(r.maxLevel);
    EXPECT_FALSE(r.levelUp);
    EXPECT_EQ(data().getExp(), exp);
    EXPECT_EQ(data().getPersonLv(), 30);
}

// While the first-experience mark is not set, the old 777 points are thrown away and the count
// begins with this game's gain. Tests that prepare their own experience therefore set the mark to
// 1 first. The single flush means pay, experience and records reach the save together.
TEST_F(SettlementTest, FirstSettlementStartsTheExperienceAndEverythingIsOneFlush) {
    data().setExp(777);  // left over from before experience counted
    endLevelGame(3, 100);
    const long before = data().store().flushCount();
    const SettlementResult r = settleGame();
    EXPECT_EQ(data().store().flushCount(), before + 1);
    EXPECT_EQ(data().getFirstExp(), 1);
    EXPECT_EQ(data().getExp(), r.expGain);
}

TEST_F(SettlementTest, ScoreRunsUpAndTheCountingSoundStopsWhenItSettles) {
    endGame(1, 7);
    SettlementLayer* layer = handOff();
    // The score panel pops in, then the run-up ticks every 0.02 s: record each change.
    std::vector<std::string> seen;
    // The limit of 120 frames lets a run-up that never reaches 7 fail in the comparison below
    // instead of looping for ever. Only "0" is skipped, so an empty text from a missing label
    // would enter the list and fail the test too.
    for (int i = 0; i < 120 && (seen.empty() || seen.back() != "7"); ++i) {
        frames(1);
        const std::string shown = scoreShown(layer);
        if (shown != "0" && (seen.empty() || seen.back() != shown)) seen.push_back(shown);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "7"}));
    // The sounds of the run-up itself are cleared first; any addScore call in the following second
    // would mean the ticking went on after the final score was shown.
    audio().clearCalls();
    seconds(1);
    for (const sf::AudioCall& call : audio().calls()) EXPECT_NE(call.path, "Music/addScore.ogg");
}

// The score-bonus burst speaks of a bonus: it shows only when one raised the score, and the
// level panel follows in every case.
TEST_F(SettlementTest, TheBonusBurstShowsOnlyWhenABonusRaisedTheScore) {
    const struct {
        const char* name;
        int mode;
        int scoreAdd;
        int lucky;
        bool burst;
    } cases[] = {
        {"classic", 1, 0, 0, false},        {"level", 2, 0, 0, false},
        {"time without props", 3, 0, 0, false}, {"time with the score prop", 3, 10, 0, true},
        {"time with a lucky bonus", 3, 0, 8, true}, {"classic after a time prop", 1, 10, 8, false},
    };
    // The last row leaves both percents set from a time game and then ends a classic one: the
    // burst must depend on the score really being raised, not on the percents being non-zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endGame(c.mode, 1000);
        data().m_scoreAddPercent = c.scoreAdd;
        data().m_luckyScorePercent = c.lucky;
        SettlementLayer* layer = handOff();
        EXPECT_EQ(findSprite(layer, "MainUi/Settlement/result_scoreadd.png") != nullptr, c.burst);
        seconds(1.5);
        sf::Sprite* panel = findSprite(layer, "MainUi/Settlement/result_level_bg.png");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        layer->enterMainLayer();
        frames(1);
    }
}

// The coin line shows only what was earned: never a "+0".
TEST_F(SettlementTest, TheCoinLineShowsOnlyWhenCoinsWereEarned) {
    const struct {
        const char* name;
        int mode;
        int levelNum;
        bool line;
    } cases[] = {
        {"classic", 1, 1, false}, {"level game ended on level 1", 2, 1, false},
        {"level game ended on level 5", 2, 5, true}, {"time", 3, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mode == 2) {
            endLevelGame(c.levelNum, 1000);
        } else {
            endGame(c.mode, 1000);
        }
        SettlementLayer* layer = handOff();
        seconds(2.5);
        sf::Sprite* coin = findSprite(layer, "MainUi/game_coin.png");
        EXPECT_EQ(coin != nullptr && coin->isVisible(), c.line);
        layer->enterMainLayer();
        frames(1);
    }
}

// A time game with both bonuses that raises the level: the result and the level-up panel are
// written to <build>/shots/settlement/ for a person to look at; the burst and the level-up
// caption must lie inside the screen and the panel they belong to.
TEST_F(SettlementTest, ResultAndLevelUpPanelsStayInsideTheirPlaces) {
    data().setFirstExp(1);
    endGame(3, 20000);
    data().m_scoreAddPercent = 10;
    data().m_luckyScorePercent = 8;
    SettlementLayer* layer = handOff();
    ASSERT_TRUE(layer->getResult().levelUp);
    seconds(1.5);
    director->drawScene();
    sf::testing::saveShot(*platform, "settlement/time_bonus.png");
    sf::Sprite* burst = findSprite(layer, "MainUi/Settlement/result_scoreadd.png");
    ASSERT_NE(burst, nullptr);
    // The burst's lower right corner in world coordinates, so that the position and scale of the
    // nodes above it are included.
    const sf::Vec2 right = burst->convertToWorldSpace(sf::Vec2(burst->getContentSize().width, 0.0f));
    EXPECT_LE(right.x, 475.0f) << "the burst keeps clear of the screen's right edge";

    layer->enterMainLayer();
    seconds(1);
    director->drawScene();
    sf::testing::saveShot(*platform, "settlement/level_up.png");
    sf::Sprite* caption = findSprite(layer, "MainUi/Settlement/levelup_lv_txt.png");
    ASSERT_NE(caption, nullptr);
    sf::Sprite* panel = nullptr;
    // The result and the level-up panel can share this picture, so hidden sprites are passed over,
    // and of several visible ones the last in child order is kept.
    for (sf::Node* n : layer->getChildren()) {
        auto* sprite = dynamic_cast<sf::Sprite*>(n);
        if (sprite && sprite->isVisible() && sprite->getTexture() &&
            sprite->getTexture()->getPath() == "MainUi/Settlement/result_score_bg.png") {
            panel = sprite;
        }
    }
    ASSERT_NE(panel, nullptr);
    // The caption's lower edge stays above the panel's lower rim (its shadow margin is 12 units).
    const float captionBottom = caption->getBoundingBox().origin.y;
    EXPECT_GE(captionBottom, panel->getBoundingBox().origin.y + 12.0f);
}

TEST_F(SettlementTest, OkLeavesForTheTitleMenuOnceAndPaysNothingMore) {
    endLevelGame(3, 400);
    SettlementLayer* layer = handOff();
    // Read after the hand-off, when the game is already paid; leaving must not change it.
    const int coins = data().getCoin();
    seconds(2);  // through the animations to the OK button
    // Two calls with no frame between them, as a quick double tap would give: the second must not
    // leave or pay again.
    layer->enterMainLayer();
    layer->enterMainLayer();
    frames(1);
    EXPECT_EQ(g_pSceneMainMenu->getChildByTag(kSettlementTag), nullptr);
    ASSERT_NE(g_pSceneMainMenu->getMenuLayer(), nullptr);
    EXPECT_TRUE(g_pSceneMainMenu->getMenuLayer()->isVisible());
    EXPECT_EQ(data().getCoin(), coins);
}

TEST_F(SettlementTest, LevelUpShowsItsRewardBeforeLeaving) {
    data().setFirstExp(1);
    endLevelGame(10, 400);  // enough for level 2
    SettlementLayer* layer = handOff();
    ASSERT_TRUE(layer->getResult().levelUp);
    seconds(2);
    // With a level-up the first call does not leave: it brings up the reward panel, and the
    // settlement stays on the scene until the second call.
    layer->enterMainLayer();
    seconds(1);
    EXPECT_EQ(g_pSceneMainMenu->getChildByTag(kSettlementTag), layer);
    EXPECT_NE(findSprite(layer, "MainUi/Settlement/levelup_reward_bg.png"), nullptr);
    layer->enterMainLayer();
    frames(1);
    EXPECT_EQ(g_pSceneMainMenu->getChildByTag(kSettlementTag), nullptr);
}

TEST_F(SettlementTest, BackKeyPromptsOverTheSettlementAndClosingKeepsIt) {
    endGame(1, 300);
    SettlementLayer* layer = handOff();
    seconds(2);
    key(sf::KeyCode::Back);
    // The second press must not stack another prompt; the single LayerColor counted below shows
    // that one is open.
    key(sf::KeyCode::Back);
    ASSERT_NE(layer->getTipLayer(), nullptr);
    EXPECT_EQ(count<sf::LayerColor>(layer), 1);
    layer->closeTipLayer();
    frames(1);
    EXPECT_EQ(layer->getTipLayer(), nullptr);
    EXPECT_EQ(g_pSceneMainMenu->getChildByTag(kSettlementTag), layer);
}

TEST_F(SettlementTest, LeavingEarlyLosesNothing) {
    data().setFirstExp(1);
    endLevelGame(10, 400);
    const int coins = data().getCoin();
    // The result is returned by value, so it outlives the layer, which goes with its scene below.
    // The coins were read before the hand-off because creating the layer already pays.
    const SettlementResult expected = [&] {
        SettlementLayer* layer = handOff();
        return layer->getResult();
    }();
    // The scene goes before any animation ran.
    director->replaceScene(sf::Scene::create());
    frames(2);
    EXPECT_EQ(data().getPersonLv(), 2);
    EXPECT_EQ(data().getCoin(), coins + expected.coinGain + expected.rewardCoin);
}

}  // namespace
