// The hub with each leaderboard tab and the hub's pop-ups, drawn on the headless renderer and
// written to build/<preset>/shots/hub_*.png for a person to look at; each also checks that every
// picture it names is in the resource folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui_fixture.h"
#include "common/headless_shots.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_screens.h"
#include "game/rank/rank_layer.h"
#include "game/rank/rank_main_layer.h"

namespace {

class HubShots : public sftest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_shots = std::make_unique<sftest::HeadlessShots>(director);
        ASSERT_TRUE(m_shots->ok());
        data().setPlayerName("Ada Lovelace");
        data().setPersonLv(7);
        data().setHead(4);
        data().setTimeWeekHighest(48210);
        data().setClassicWeekHighest(15020);
        data().setLevelWeekHighest(9120);
        m_hub = MainLayer::create();
        m_hub->setEventListening(true);
        scene->addChild(m_hub);
        m_hub->EnterRankLayer();
        frames(2);
    }
    void TearDown() override {
        m_shots.reset();
        UiTest::TearDown();
    }
    void shoot(const std::string& name) {
        frames(30);
        m_shots->shoot(name);
    }
    RankLayer* board() { return m_hub->getRankMainLayer()->getRankLayer(); }

    std::unique_ptr<sftest::HeadlessShots> m_shots;
    MainLayer* m_hub = nullptr;
};

TEST_F(HubShots, TimeTab) { shoot("hub_rank_time.png"); }

TEST_F(HubShots, ClassicTab) {
    board()->selectTab(RankBoard::Classic);
    shoot("hub_rank_classic.png");
}

TEST_F(HubShots, LevelTabWithThePlayerSecond) {
    data().setLevelCurRank(0);
    data().setLevelWeekHighest(2000000000);
    data().setLevelUpdateRank(1);
    // A fresh page, so the level board is sorted as it opens.
    m_hub->EnterRankLayer();
    board()->selectTab(RankBoard::Level);
    shoot("hub_rank_level.png");
}

TEST_F(HubShots, ContinueOrNewGame) {
    m_hub->createTipLayer();
    shoot("hub_continue_or_new.png");
}

TEST_F(HubShots, GiftPackages) {
    bool shot[2] = {false, false};
    for (int i = 0; i < 40 && !(shot[0] && shot[1]); ++i) {
        m_hub->enterPackageLayer();
        const int kind = m_hub->getPackageKind();
        if (!shot[kind]) {
            shoot(kind == MainLayer::kStaminaPackage ? "hub_package_stamina.png" : "hub_package_coin.png");
            shot[kind] = true;
        }
        m_hub->closePackageLayer();
    }
    EXPECT_TRUE(shot[0] && shot[1]);
}

}  // namespace
