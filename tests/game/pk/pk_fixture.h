#pragma once
// The PK screens on a plain running scene: the shell's UI fixture plus the frame sheets the boot
// scene would have loaded, a named player and a stake table read from the build's tables.

#include <string>

#include "common/ui_fixture.h"
#include "engine/core/random48.h"
#include "engine/render/sprite_frame_cache.h"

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
    void tapNode(sf::Node* node) {
        const sf::Vec2 at = sftest::worldCentre(node);
        tap(at.x, at.y);
    }
    // A PK game's in-memory result as the game leaves it.
    void finishedGame(int score, int stakeType, int stake, int reward, int starTimes, int scoreAdd = 0) {
        data().m_gameMode = 4;
        data().m_pkScore = score;
        data().m_pkStakeType = stakeType;
        data().m_pkStake = stake;
        data().m_pkReward = reward;
        data().m_pkStarTimes = starTimes;
        data().m_scoreAddPercent = scoreAdd;
    }
};

}  // namespace pktest
