// The PK screens drawn on the headless renderer and written to build/<preset>/shots/pk_*.png for
// a person to look at; each also checks that every picture it names is in the resource folder.

#include <memory>
#include <string>

#include "common/headless_shots.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_screens.h"
#include "game/pk/pk_rank_layer.h"
#include "game/pk/pk_screens.h"
#include "game/pk/pk_select_layer.h"
#include "game/pk/pk_settle_layer.h"
#include "game/pk/search_layer.h"
#include "game/pk/pk_fixture.h"

namespace {

class PkShots : public pktest::PkTest {
protected:
    void SetUp() override {
        PkTest::SetUp();
        m_shots = std::make_unique<sftest::HeadlessShots>(director);
        ASSERT_TRUE(m_shots->ok());
        data().setPlayerName("Ada Lovelace");
        data().setPkHighestStar(1240);
    }
    void TearDown() override {
        m_shots.reset();
        PkTest::TearDown();
    }
    void shoot(const std::string& name, int settleFrames = 30) {
        frames(settleFrames);
        m_shots->shoot(name);
    }

    std::unique_ptr<sftest::HeadlessShots> m_shots;
};

TEST_F(PkShots, StakeSelection) {
    scene->addChild(PkSelectLayer::create());
    shoot("pk_select.png");
}

TEST_F(PkShots, SearchAndMatch) {
    data().m_pkStakeType = 1;
    data().m_pkReward = 150;
    scene->addChild(SearchLayer::create());
    shoot("pk_search.png", 20);
    // The panels have landed, the badge has grown and the reward is fading in.
    shoot("pk_match.png", 108);
}

TEST_F(PkShots, Leaderboard) {
    scene->addChild(PkRankLayer::create());
    shoot("pk_rank.png");
}

TEST_F(PkShots, LeaderboardWithThePlayerSecond) {
    data().setPkRankInit(1);
    for (int row = 1; row <= 5; ++row) {
        data().setPkRankData(row, RankData{10, row + 1, 60000 - 9000 * row, "Rival " + std::to_string(row)});
    }
    data().setPkHighestStar(45000);
    data().setPkRankUpdate(1);
    scene->addChild(PkRankLayer::create());
    shoot("pk_rank_second.png");
}

TEST_F(PkShots, SettlementCountingResultAndReward) {
    data().setPkMatchName("Grace Hopper");
    data().setPkMatchHead(7);
    finishedGame(23456, 0, 500, 1200, 1);
    auto* layer = PkSettleLayer::create();
    scene->addChild(layer, PkSettleLayer::kZOrder, PkSettleLayer::kTag);
    shoot("pk_settle_count.png", 10);
    shoot("pk_settle_result.png", 200);
    ASSERT_NE(layer->getResultLayer(), nullptr);
    tap(240, 400);
    shoot("pk_settle_reward.png", 10);
}

// Inputs: the outcome. Expected: its result over the counted scores (a draw shows the badge).
TEST_F(PkShots, SettlementLossAndDraw) {
    data().setPkMatchName("Grace Hopper");
    data().setPkMatchHead(7);
    struct Case {
        int score, winner;
        const char* shot;
    };
    for (const Case c : {Case{4200, -1, "pk_settle_loss.png"}, Case{0, 0, "pk_settle_draw.png"}}) {
        finishedGame(c.score, 1, 10, 25, 3);
        forceOutcome(c.winner);
        auto* layer = PkSettleLayer::create();
        scene->addChild(layer, PkSettleLayer::kZOrder, PkSettleLayer::kTag);
        shoot(c.shot, 300);
        ASSERT_NE(layer->getResultLayer(), nullptr) << c.shot;
        layer->removeFromParent();
    }
}

// The PK page and the stake screen inside the hub, as the player reaches them.
TEST_F(PkShots, InTheHub) {
    const HubScreens saved = HubScreens::get();
    installPkScreens();
    MainLayer* hub = MainLayer::create();
    hub->setEventListening(true);
    scene->addChild(hub);
    data().m_gameMode = GameMode::Pk;
    hub->EnterPkRankLayer();
    shoot("pk_hub_rank.png");
    hub->EnterPkSelectLayer();
    shoot("pk_hub_select.png");
    hub->removeFromParent();
    frames(1);
    HubScreens::get() = saved;
}

}  // namespace
