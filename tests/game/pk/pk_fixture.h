#pragma once
// The PK screens on a plain running scene: the shell's UI fixture plus the frame sheets the boot
// scene would have loaded, a named player and a stake table read from the build's tables.

#include <string>

#include "common/ui_fixture.h"
#include "engine/core/random48.h"
#include "engine/core/scene.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "game/board/gain.h"
#include "game/frontend/main_menu_scene.h"
#include "game/pk/pk_settle_rules.h"

namespace pktest {

class PkTest : public sftest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        sf::SpriteFrameCache& frames = sf::SpriteFrameCache::getInstance();
        for (const char* sheet : {"Animation/showUp.plist", "Animation/showDown.plist", "Animation/pkVs.plist"}) {
            if (!frames.isSpriteFramesWithFileLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
        }
        data().setPlayerName("Ada");
        data().setHead(4);
    }
    void TearDown() override {
        sf::Random48::clearForcedSeed();
        UiTest::TearDown();
    }
    // A layer put in the scene at z, under the screen the test opens next; returns the number of
    // touches that have begun on it.
    const int& touchesBelow(int z = -1) {
        sf::Node* under = sf::Layer::create();
        scene->addChild(under, z);
        auto* listener = sf::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](sf::Touch*, sf::Event*) { return ++m_touchesBelow > 0; };
        under->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
        return m_touchesBelow;
    }
    void tapNode(sf::Node* node) {
        const sf::Vec2 at = sftest::worldCentre(node);
        tap(at.x, at.y);
    }
    // A seed under which a game of final score s ends as wanted (1 win, -1 loss, 0 draw).
    static long seedFor(int s, int winner) {
        for (long seed = 1; seed < 200000; ++seed) {
            sf::Random48::seed(seed);
            const int m = pkMatchScore(s);
            if ((winner > 0 && s > m) || (winner < 0 && s < m) || (winner == 0 && s == m)) return seed;
        }
        ADD_FAILURE() << "no seed gives that outcome";
        return 0;
    }
    // Forces the game's draws so the game just finished ends as wanted.
    void forceOutcome(int winner) {
        sf::Random48::forceSeed(seedFor(
            board::scoreWithBonus(data().m_pkScore, data().m_scoreAddPercent, data().m_luckyScorePercent), winner));
    }
    // Runs a new front-end scene and lets it load into its title menu.
    MainMenuScene* bootFrontEnd() {
        sf::TextureCache::getInstance().setWaitForLoads(true);
        MainMenuScene* menu = MainMenuScene::create();
        director->replaceScene(menu);
        for (int i = 0; i < 300 && menu->isLoading(); ++i) frames(1);
        frames(1);
        return menu;
    }
    // A PK game's in-memory result as the game leaves it.
    void finishedGame(int score, int stakeType, int stake, int reward, int starTimes, int scoreAdd = 0) {
        data().m_gameMode = GameMode::Pk;
        data().m_pkScore = score;
        data().m_pkStakeType = stakeType;
        data().m_pkStake = stake;
        data().m_pkReward = reward;
        data().m_pkStarTimes = starTimes;
        data().m_scoreAddPercent = scoreAdd;
        data().m_luckyScorePercent = 0;
    }

private:
    int m_touchesBelow = 0;
};

}  // namespace pktest
