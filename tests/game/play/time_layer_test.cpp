// The time and duel play screen: layout, stamina, the clock and added time, the meter, the score
// run-up, the time-up offer and its grants, the end sequence, game over and the hand-off, pause,
// and the class-wide pointers of an old screen.

#include "game/play/game_time_layer.h"

#include <gtest/gtest.h>

#include "common/ui_fixture.h"
#include "engine/core/clock.h"
#include "engine/input/input_queue.h"
#include "engine/render/progress_timer.h"
#include "game/app/global_fun.h"
#include "game/board/star.h"
#include "game/board/star_matrix_time.h"
#include "game/data/game_data.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/stamina.h"
#include "game/play/game_scene.h"
#include "game/play/game_time_layer_install.h"
#include "game/play/play_handoff.h"
#include "game/play/scene_pause.h"
#include "game/play/time_prop_layer.h"
#include "time_world.h"

namespace {

using nlohmann::json;
using time_test::TimeTest;

// The clock holds 100 points and loses one each half second, so a full clock lasts 50 seconds and
// 1 second costs 2 points. Mode 3 is the time game and mode 4 the duel. The clock, its bar, the
// board and the offer are reached through static members of GameTimeLayer, which is why several
// tests check who owns them.
class TimeLayerTest : public TimeTest {
protected:
    // Counts pieces of colour 6 over the 9 by 9 board. An empty cell gives a null star and is
    // skipped, so the count also works while bombs are going off.
    int superBombs() const {
        int n = 0;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                const Star* s = timeBoard()->getStarAt(i, j);
                n += s != nullptr && s->getColor() == 6 ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(TimeLayerTest, TimeScreenLayoutShowsTheBestScoreAndAFullClock) {
    // The best score is stored before the start, because the screen has to show it as soon as it
    // opens.
    GAMEDATA::getInstance()->setTimeHighest(5120);
    startTimeGame(3);
    const json root = dump()["scene"];
    // Inputs: node name. Expected: position, z and picture.
    const std::vector<Placed> places = {
        {"background", 240, 400, -1, "Game/game_bg1.jpg"},
        {"boardFrame", 240, 390, -1, "Game/game_block_bg.png"},
        {"bestBox", 15, 760, 1, "Game/game_highscore_bg.png"},
        {"scoreBox", 70, 675, 1, "Game/game_timemode_scorebg.png"},
        {"meterFrame", 305, 675, 1, "Game/game_timemode_storeup_bg.png"},
        {"clockFrame", 240, 100, 1, "Game/game_timemode_timebg.png"},
    };
    ASSERT_NO_FATAL_FAILURE(expectPlaced(root, places));
    EXPECT_EQ(find(root, "bestLabel")["text"], "5120");
    EXPECT_EQ(find(root, "scoreLabel")["text"], "0");
    EXPECT_FALSE(find(root, "pause").is_null());
    EXPECT_TRUE(find(root, "pkHeader").is_null());
    EXPECT_FLOAT_EQ(GameTimeLayer::m_progressBar->getPercentage(), 100.0f);
    EXPECT_EQ(GameTimeLayer::m_matrix, timeBoard());
    EXPECT_EQ(timeState()["gameTimes"], 100.0);
}

TEST_F(TimeLayerTest, DuelScreenHasBothPlayersLowerBoxesAndNoPause) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->setPkMatchName("Rival");
    // Avatar 25 lies outside the valid range and must fall back to picture 1, while 4 is valid and
    // keeps its own picture.
    data->setPkMatchHead(25);
    data->setPlayerName("Me");
    data->setHead(4);
    startTimeGame(4);
    const json root = dump()["scene"];
    EXPECT_TRUE(find(root, "pause").is_null());
    EXPECT_EQ(find(root, "background")["texture"], "Game/game_pkbg.jpg");
    EXPECT_EQ(find(root, "scoreBox")["position"], json::array({70.0f, 655.0f}));
    EXPECT_EQ(find(root, "meterFrame")["position"], json::array({305.0f, 655.0f}));
    EXPECT_EQ(find(root, "matchName")["text"], "Rival");
    EXPECT_EQ(find(root, "playerName")["text"], "Me");
    // An avatar number outside 1..20 shows the first avatar.
    EXPECT_EQ(find(root, "matchHead")["texture"], "MainUi/Head/head_1.png");
    EXPECT_EQ(find(root, "playerHead")["texture"], "MainUi/Head/head_4.png");
    // The callback is called directly since a duel has no button to tap. One scene on the stack
    // means that no pause scene was pushed.
    timeLayer()->puaseCallBack();
    frames(1);
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(TimeLayerTest, EveryOpeningTakesOneStaminaPointButNeverGoesBelowNone) {
    // Inputs: stamina before. Expected: stamina after, and whether a regeneration interval starts now.
    struct Case {
        int before;
        int after;
        bool intervalStartsNow;
    };
    // From 5 a point is taken and a new interval begins; from 3 one is taken but the running
    // interval keeps its start; at 0 nothing is taken and nothing restarts.
    const Case cases[] = {{5, 4, true}, {3, 2, false}, {0, 0, false}};
    // With frozen time the start of the interval can be compared exactly with the present moment.
    sf::Clock::freezeAt(sftest::kUiEpochSeconds);
    for (const Case& c : cases) {
        GAMEDATA* data = GAMEDATA::getInstance();
        data->setPhysical(c.before);
        // The interval is set to have begun a minute ago, so a start equal to now can only come
        // from the opening of the game.
        Stamina::setRegenStart(GlobalFun::GetmMillisecondNow() - 60000);
        startTimeGame(4);
        EXPECT_EQ(data->getPhysical(), c.after) << c.before;
        EXPECT_EQ(Stamina::regenStart() == GlobalFun::GetmMillisecondNow(), c.intervalStartsNow) << c.before;
    }
    // Time must run again after this, or whatever follows would read the frozen moment.
    sf::Clock::reset();
}

TEST_F(TimeLayerTest, AFullClockRunsOutAfterFiftySecondsAndOpensTheOffer) {
    startTimeGame(3);
    // After 49.9 seconds 99 half-second steps have passed and 1 point is left; the step at 50
    // seconds takes it and opens the offer in the same moment.
    seconds(49.9);
    EXPECT_FALSE(timeLayer()->isOfferOpen());
    EXPECT_EQ(timeState()["gameTimes"], 1.0);
    seconds(0.1);
    EXPECT_TRUE(timeLayer()->isOfferOpen());
    EXPECT_EQ(timeState()["gameTimes"], 0.0);
    // The flag is false while the offer waits and true again once the extension is granted or a
    // new game starts.
    EXPECT_FALSE(timeState()["isYanShi"].get<bool>());
    EXPECT_FALSE(node("offerLayer").is_null());
    EXPECT_EQ(node("offerLayer")["z"], 100);
}

TEST_F(TimeLayerTest, BackTimeAddsByPlayerLevelAndNeverPastAFullClock) {
    // Inputs: player level and the clock before. Expected: the clock after and the label.
    struct Case {
        int level;
        float before;
        float after;
        const char* label;
    };
    // Level 9 gives 1 point, 10 gives 2 and 25 gives 3. In the last case 99 + 3 is cut to 100, yet
    // the label still names the full 3.
    const Case cases[] = {{9, 50, 51, "+1s"}, {10, 50, 52, "+2s"}, {25, 50, 53, "+3s"}, {25, 99, 100, "+3s"}};
    for (const Case& c : cases) {
        GAMEDATA::getInstance()->setPersonLv(c.level);
        startTimeGame(3);
        GameTimeLayer::m_gameTimes = c.before;
        timeLayer()->backTimeAddTime();
        EXPECT_FLOAT_EQ(GameTimeLayer::m_gameTimes, c.after) << c.level << " " << c.before;
        EXPECT_EQ(labelText("addedTime"), c.label);
        // Long enough for the bar to catch up with the clock, but short of the half-second step
        // that would take a point off again.
        seconds(0.11);
        EXPECT_FLOAT_EQ(GameTimeLayer::m_progressBar->getPercentage(), c.after);
        // The floating label removes itself in this time, so the next round finds only its own.
        seconds(1.7);
        EXPECT_TRUE(node("addedTime").is_null());
    }
}

TEST_F(TimeLayerTest, PoppingABackTimePieceInAGroupAddsTime) {
    GAMEDATA::getInstance()->setPersonLv(1);
    startTimeGame(3);
    layOutTime({"123412341", "234123412", "341234123", "412341234", "123412341", "234123412", "341234123",
                "412341234", "000412341"});
    // The marker sits on the middle 0 of a group of three and the tap goes to its neighbour, so
    // the time must come from the popped group and not from the tapped cell alone.
    timeBoard()->getStarAt(8, 1)->setTimeProp(StarMatrixTime::kBackTimeMarker);
    // A clock well below 100 keeps the added point clear of the cap: 40 + 1 = 41 at player level
    // 1.
    GameTimeLayer::m_gameTimes = 40.0f;
    tapCell(8, 0);
    EXPECT_FLOAT_EQ(GameTimeLayer::m_gameTimes, 41.0f);
    EXPECT_EQ(labelText("addedTime"), "+1s");
}

TEST_F(TimeLayerTest, MeterDrainsOnePointPerHalfSecondDownToZeroAndANegativeMeterStays) {
    startTimeGame(3);
    // The readings go 2.5, 1, 0, 0: the fraction disappears with the first step, which would
    // otherwise leave 1.5, and draining stops at zero.
    timeLayer()->setBombPercent(2.5f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(timeLayer()->getBombPercent(), 1.0f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(timeLayer()->getBombPercent(), 0.0f);
    seconds(1.0);
    EXPECT_FLOAT_EQ(timeLayer()->getBombPercent(), 0.0f);

    // A refused tap takes 5: the meter goes below zero, the bar shows empty, draining leaves it.
    layOutTime({"012340123", "123401234", "234012340", "340123401", "401234012", "012340123", "123401234",
                "234012340", "340123401"});
    // No two neighbours share a colour on this board, so the tap at (4,4) finds no group and costs
    // 5, taking the meter from 0 to -5.
    tapCell(4, 4);
    EXPECT_FLOAT_EQ(timeLayer()->getBombPercent(), -5.0f);
    seconds(1.0);
    EXPECT_FLOAT_EQ(timeLayer()->getBombPercent(), -5.0f);
    auto* bar = dynamic_cast<sf::ProgressTimer*>(sftest::findNodes(timeLayer(), [](sf::Node* n) {
                                                      return n->getName() == "meterBar";
                                                  }).front());
    ASSERT_NE(bar, nullptr);
    // The bar is held at 0 while the value behind it is -5, so later gains must first make up for
    // the debt.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f);
}

TEST_F(TimeLayerTest, APopScoresIntoTheModesScoreAndTheDisplayCountsUpToIt) {
    // Inputs: mode. Expected: the pop's points land in that mode's score and high score only.
    for (const int mode : {3, 4}) {
        GAMEDATA* data = GAMEDATA::getInstance();
        // Both high scores and both scores are cleared each round, so a pop that landed in the
        // wrong mode would show as a value other than 0.
        data->setTimeHighest(0);
        data->setPkHighest(0);
        data->m_timeScore = 0;
        data->m_pkScore = 0;
        startTimeGame(mode);
        layOutTime({"123412341", "234123412", "341234123", "412341234", "123412341", "234123412", "341234123",
                    "412341234", "000012341"});
        tapCell(8, 0);
        // The four 0s of the bottom row pop together: 5·4² = 80.
        const int gain = 5 * 16;
        EXPECT_EQ(mode == 3 ? data->m_timeScore : data->m_pkScore, gain) << mode;
        EXPECT_EQ(mode == 3 ? data->m_pkScore : data->m_timeScore, 0) << mode;
        EXPECT_EQ(mode == 3 ? data->getTimeHighest() : data->getPkHighest(), gain) << mode;
        // The score holds all 80 points at once, but the display climbs over several frames; after
        // two it must be on its way, neither still at 0 nor already there.
        frames(2);
        const int early = timeLayer()->getShownScore();
        EXPECT_GT(early, 0);
        EXPECT_LT(early, gain);
        seconds(1.0);
        EXPECT_EQ(timeLayer()->getShownScore(), gain);
    }
}

TEST_F(TimeLayerTest, TouchesShiftByTheBoardCornerAndTheBottomStripNeverReachesTheBoard) {
    startTimeGame(3);
    layOutTime({"123412341", "234123412", "341234123", "412341234", "123412341", "234123412", "341234123",
                "412341234", "000012341"});
    // Both taps share the same x, so only the height decides. At y 140 the touch falls in the
    // strip below the board and is ignored; at 170 it hits cell (8,0) and pops four 0s for 80
    // points.
    tap(39.0f, 140.0f);
    EXPECT_EQ(GAMEDATA::getInstance()->m_timeScore, 0);
    tap(39.0f, 170.0f);
    EXPECT_EQ(GAMEDATA::getInstance()->m_timeScore, 80);
}

TEST_F(TimeLayerTest, TheTimeExtensionFillsTheClockAndTheOfferComesBackAtTheNextRunOut) {
    startTimeGame(3);
    runOutTheClock();
    tapNode("offerTime");
    EXPECT_FALSE(timeLayer()->isOfferOpen());
    EXPECT_TRUE(node("offerLayer").is_null());
    // The static pointer must be cleared together with the offer, or it would keep pointing at a
    // removed layer.
    EXPECT_EQ(GameTimeLayer::m_tipLayer, nullptr);
    EXPECT_FLOAT_EQ(GameTimeLayer::m_gameTimes, 100.0f);
    EXPECT_FLOAT_EQ(GameTimeLayer::m_progressBar->getPercentage(), 100.0f);
    EXPECT_EQ(labelText("addedTime"), "+25s");
    EXPECT_TRUE(GameTimeLayer::m_isYanShi);
    // Play goes on with a full clock.
    layOutTime({"123412341", "234123412", "341234123", "412341234", "123412341", "234123412", "341234123",
                "412341234", "000012341"});
    tapCell(8, 0);
    EXPECT_EQ(GAMEDATA::getInstance()->m_timeScore, 80);
    // The extension doesn't use the offer up: running the refilled clock down brings it back.
    runOutTheClock();
    EXPECT_TRUE(timeLayer()->isOfferOpen());
}

TEST_F(TimeLayerTest, FiveSuperBombsExplodeHalfASecondApartThenTheGameEndsOnce) {
    startTimeGame(3);
    runOutTheClock();
    tapNode("offerSuperBombs");
    EXPECT_FALSE(timeLayer()->isOfferOpen());
    EXPECT_EQ(superBombs(), 5);
    seconds(0.5);
    // After the first half second the board is in its closing phase and covered, so the player
    // can't pop pieces between the explosions.
    EXPECT_TRUE(timeBoard()->isLastSuperBomb());
    ASSERT_FALSE(node("boardCover").is_null());
    const int before = superBombs();
    seconds(0.5);
    // One bomb goes per half second; its cross may take another with it only if none lies on it.
    EXPECT_LT(superBombs(), before);
    EXPECT_GT(GAMEDATA::getInstance()->m_timeScore, 0);
    // Five bombs at half a second each need about 2.5 seconds, so 5 is a generous limit.
    ASSERT_TRUE(runUntil([this] { return timeLayer()->isGameOverSent(); }, 5.0));
    EXPECT_EQ(superBombs(), 0);
    ASSERT_TRUE(runUntil([this] { return settlementsMade > 0; }, 3.0));
    // The extra seconds give a repeated hand-off time to show before the counts are checked.
    seconds(2.0);
    EXPECT_EQ(settlementsMade, 1);
    EXPECT_EQ(menuScenesMade, 1);
    EXPECT_EQ(director->getRunningScene()->getName(), "MenuScene");
}

TEST_F(TimeLayerTest, ClosingTheOfferOrLettingItsBarRunOutStartsTheSameEnd) {
    // Inputs: how the offer ends. Expected: the board's super bombs pop, then one settlement.
    for (const bool close : {true, false}) {
        settlementsMade = 0;
        startTimeGame(3);
        // Three 6s are laid out, one in the centre and two in the bottom corners, so the offer
        // ends with bombs already on the board and none have to be granted.
        layOutTime({"123412341", "234123412", "341234123", "412341234", "123462341", "234123412", "341234123",
                    "412341234", "600012346"});
        runOutTheClock();
        if (close) {
            tapNode("offerClose");
            EXPECT_FALSE(timeLayer()->isOfferOpen());
        } else {
            // The offer's bar lasts 5 seconds: still open at 4.9 and closed at 5.05.
            seconds(4.9);
            EXPECT_TRUE(timeLayer()->isOfferOpen());
            seconds(0.15);
            EXPECT_FALSE(timeLayer()->isOfferOpen());
        }
        EXPECT_TRUE(timeBoard()->isLastSuperBomb()) << close;
        EXPECT_EQ(superBombs(), 3) << close;
        // Board touches are covered while the bombs go.
        tapCell(8, 1);
        EXPECT_EQ(GAMEDATA::getInstance()->m_timeScore, 0) << close;
        seconds(0.5);
        EXPECT_EQ(superBombs(), 2) << close;
        ASSERT_TRUE(runUntil([this] { return timeLayer()->isGameOverSent(); }, 3.0)) << close;
        EXPECT_EQ(superBombs(), 0) << close;
        ASSERT_TRUE(runUntil([this] { return settlementsMade > 0; }, 3.0)) << close;
        seconds(1.0);
        EXPECT_EQ(settlementsMade, 1) << close;
    }
}

TEST_F(TimeLayerTest, TheOfferIsGrantedOnceWhateverArrivesInTheSameMoment) {
    startTimeGame(3);
    runOutTheClock();
    GameTimeLayer* layer = timeLayer();
    // The first grant closes the offer. Every later call must notice that it is closed, or the
    // player would get both rewards or go straight to the end with a full clock.
    layer->buyPackageSuccess(GameTimeLayer::kOfferTime);
    // The countdown's end and the other button in the same frame change nothing more.
    layer->checkHowSuperBomb();
    layer->buyPackageSuccess(GameTimeLayer::kOfferSuperBombs);
    layer->buyPackageSuccess(GameTimeLayer::kOfferTime);
    EXPECT_FALSE(timeBoard()->isLastSuperBomb());
    EXPECT_EQ(superBombs(), 0);
    // A second time grant would have put up a second label.
    EXPECT_EQ(countNodes("addedTime"), 1);
    seconds(1.0);
    EXPECT_FALSE(timeBoard()->isLastSuperBomb());
    EXPECT_FALSE(layer->isGameOverSent());
    // An unknown offer grants nothing, also while the offer is open.
    GameTimeLayer::m_gameTimes = 1.0f;
    runOutTheClock();
    layer->buyPackageSuccess(7);
    EXPECT_TRUE(layer->isOfferOpen());
}

TEST_F(TimeLayerTest, GameOverStopsAllInputPlaysTheTimeUpAndHandsOverOnce) {
    startTimeGame(3);
    layOutTime({"123412341", "234123412", "341234123", "412341234", "123412341", "234123412", "341234123",
                "412341234", "000012341"});
    // Earlier sounds are cleared so that the count covers the game over alone.
    sf::audioRecorder()->clearCalls();
    // Kept past the hand-off, to press it once more.
    sf::RefPtr<GameTimeLayer> layer(timeLayer());
    // The second call must do nothing: the sound plays once and only one hand-off is scheduled.
    layer->gotoGameOver();
    layer->gotoGameOver();
    EXPECT_EQ(effectCount("Music/timeOver.ogg"), 1);
    tapCell(8, 0);
    EXPECT_EQ(GAMEDATA::getInstance()->m_timeScore, 0);
    tapNode("pause");
    frames(1);
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_FALSE(node("timeUpText").is_null());
    // The meter no longer drains.
    layer->setBombPercent(10.0f);
    seconds(1.0);
    EXPECT_FLOAT_EQ(layer->getBombPercent(), 10.0f);
    ASSERT_TRUE(runUntil([this] { return settlementsMade > 0; }, 2.5));
    // The layer's scene is gone by now and only the held reference keeps the layer alive; calling
    // the hand-off again must not build another settlement.
    layer->goToSettlement();
    frames(2);
    EXPECT_EQ(settlementsMade, 1);
    EXPECT_EQ(menuScenesMade, 1);
}

TEST_F(TimeLayerTest, ADuelEndsOnThePkSettlementOfTheNewFrontEndScene) {
    int built = 0;
    GameTimeLayer::setPkSettlement([&built]() -> sf::Node* {
        ++built;
        sf::Node* layer = sf::Node::create();
        layer->setName("PkSettleLayer");
        return layer;
    });
    PlayHandoff::setMenuScene([this]() -> sf::Scene* {
        ++menuScenesMade;
        return MainMenuScene::create();
    });
    startTimeGame(4);
    timeLayer()->gotoGameOver();
    ASSERT_TRUE(runUntil([&built] { return built > 0; }, 3.0));
    frames(1);
    // A duel must not also open the ordinary settlement; its own layer is added to the new
    // front-end scene under a fixed tag and at z 100.
    EXPECT_EQ(settlementsMade, 0);
    sf::Node* pk = director->getRunningScene()->getChildByTag(GameTimeLayer::kPkSettlementTag);
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->getName(), "PkSettleLayer");
    EXPECT_EQ(pk->getLocalZOrder(), 100);
    EXPECT_EQ(director->getRunningScene(), g_pSceneMainMenu);
    seconds(1.0);
    EXPECT_EQ(built, 1);
    // The builder holds a reference to the local counter, so it has to be removed before the test
    // returns.
    GameTimeLayer::setPkSettlement(nullptr);
}

TEST_F(TimeLayerTest, PauseFreezesTheClockAndTwoQuickTapsPushOnePauseScene) {
    startTimeGame(3);
    seconds(5.0);
    const float clock = GameTimeLayer::m_gameTimes;
    const json pause = node("pause");
    ASSERT_FALSE(pause.is_null());
    timeLayer()->puaseCallBack();
    // Both calls come before the next frame, when the first pause scene isn't running yet. Two
    // scenes on the stack are the game and one pause.
    timeLayer()->puaseCallBack();
    frames(1);
    EXPECT_EQ(director->getSceneCount(), 2u);
    EXPECT_NE(dynamic_cast<ScenePause*>(director->getRunningScene()), nullptr);
    seconds(5.0);
    EXPECT_FLOAT_EQ(GameTimeLayer::m_gameTimes, clock);
    director->popScene();
    frames(1);
    seconds(1.0);
    // The 5 seconds under the pause cost nothing, and 1 second of play afterwards costs two steps
    // of 1 point.
    EXPECT_FLOAT_EQ(GameTimeLayer::m_gameTimes, clock - 2.0f);
}

TEST_F(TimeLayerTest, TheLuckyDrawStartsTheBoardWithThreeSuperBombs) {
    // The flag is set before the start because the bombs must be on the board when the game opens.
    // It is set back to 0 at the end so that no later game inherits it.
    GAMEDATA::getInstance()->m_luckySuperBomb = 1;
    startTimeGame(3);
    EXPECT_EQ(superBombs(), 3);
    GAMEDATA::getInstance()->m_luckySuperBomb = 0;
}

TEST_F(TimeLayerTest, AnOldScreenGoingAwayLeavesTheNewGamesPointersAlone) {
    startTimeGame(3);
    // The reference keeps the old screen alive past the start of the next game, which makes it go
    // away after the new one has set the shared pointers.
    sf::RefPtr<GameTimeLayer> old(timeLayer());
    // Running out the clock leaves an open offer, an empty clock and a false flag behind, so the
    // new game has to reset all three.
    runOutTheClock();
    startTimeGame(3);
    GameTimeLayer* fresh = timeLayer();
    ASSERT_NE(fresh, old.get());
    EXPECT_FLOAT_EQ(GameTimeLayer::m_gameTimes, 100.0f);
    EXPECT_TRUE(GameTimeLayer::m_isYanShi);
    // Letting go of the old screen is the critical moment: its clean-up may clear a static pointer
    // only if that pointer is still its own.
    old = nullptr;
    frames(1);
    EXPECT_EQ(GameTimeLayer::m_matrix, fresh->getBoard());
    EXPECT_NE(GameTimeLayer::m_progressBar, nullptr);
    EXPECT_EQ(GameTimeLayer::m_tipLayer, nullptr);
    EXPECT_TRUE(timeState()["layer"].get<bool>());
    // The last screen clears them when it goes.
    director->replaceScene(sf::Scene::create());
    // The scene change takes effect in the stepped frames. With no newer screen in place, the
    // pointers must now become null.
    frames(2);
    EXPECT_EQ(GameTimeLayer::m_matrix, nullptr);
    EXPECT_EQ(GameTimeLayer::m_progressBar, nullptr);
    EXPECT_FALSE(timeState()["layer"].get<bool>());
}

}  // namespace

namespace {

TEST_F(TimeLayerTest, InstallingTimeModeGivesTimeAndDuelScenesTheirLayerAndTheHubItsPanel) {
    HubScreens& screens = HubScreens::get();
    // Installing changes builders that the whole program shares, so the hub's are copied first and
    // put back at the end.
    const HubScreens saved = screens;
    installTimeMode();
    for (const int mode : {3, 4}) {
        // The mode is set before the scene is created, since creation picks the layer by it. Modes
        // 3 and 4 get the same class and differ only in isPk().
        GAMEDATA::getInstance()->m_gameMode = static_cast<GameMode>(mode);
        GameScene* game = GameScene::create();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->getChildren().size(), 1u) << mode;
        auto* layer = dynamic_cast<GameTimeLayer*>(game->getChildren().front());
        ASSERT_NE(layer, nullptr) << mode;
        EXPECT_EQ(layer->isPk(), mode == 4);
    }
    ASSERT_TRUE(static_cast<bool>(screens.timeProp));
    // The builder hands over a bare node; the reference keeps it alive while its type is checked.
    sf::RefPtr<sf::Node> panel(screens.timeProp());
    EXPECT_NE(dynamic_cast<TimePropLayer*>(panel.get()), nullptr);
    // The layer builder isn't part of the saved hub screens and is cleared separately.
    GameScene::setTimeLayerBuilder(nullptr);
    screens = saved;
}

}  // namespace
