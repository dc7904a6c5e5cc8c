// The opponent search: the whole sequence runs by itself into one PK game, the opponent is drawn
// from the name table and avatars 1..19, the reward figures follow the stake's currency, and no
// touch gets through meanwhile.

#include <set>
#include <string>

#include "engine/render/label_atlas.h"
#include "game/app/md_animation.h"
#include "game/pk/pk_fixture.h"
#include "game/pk/search_layer.h"
#include "game/play/game_scene.h"

namespace {

class SearchTest : public pktest::PkTest {
protected:
    SearchLayer* open() {
        SearchLayer* layer = SearchLayer::create();
        scene->addChild(layer);
        return layer;
    }
    static std::vector<std::string> figures(sf::Node* panel) {
        std::vector<std::string> out;
        for (sf::Node* child : panel->getChildren()) {
            if (auto* digits = dynamic_cast<sf::LabelAtlas*>(child)) out.push_back(digits->getString());
        }
        return out;
    }
};

// Searching (1 s) -> match (0.5 s) -> VS (0.4 s) -> reward (0.4 s) -> one PK game scene.
TEST_F(SearchTest, SequenceRunsIntoOnePkGame) {
    data().m_gameMode = GameMode::Pk;
    data().setPkMatchName("");
    SearchLayer* layer = open();
    seconds(0.9);
    EXPECT_NE(layer->getFinder(), nullptr);
    EXPECT_NE(layer->getLight(), nullptr);
    EXPECT_EQ(layer->getOpponentPanel(), nullptr);
    seconds(0.15);
    EXPECT_EQ(layer->getFinder(), nullptr);
    EXPECT_EQ(layer->getLight(), nullptr);
    ASSERT_NE(layer->getOpponentPanel(), nullptr);
    EXPECT_FALSE(data().getPkMatchName().empty());
    EXPECT_EQ(layer->getVs(), nullptr);
    seconds(0.5);
    ASSERT_NE(layer->getVs(), nullptr);
    const sf::Size size = director->getVisibleSize();
    EXPECT_FLOAT_EQ(layer->getPlayerPanel()->getPositionY(), size.height / 2 + 49);
    EXPECT_FLOAT_EQ(layer->getOpponentPanel()->getPositionY(), size.height / 2 - 3);
    EXPECT_EQ(layer->getRewardPanel(), nullptr);
    seconds(0.4);
    ASSERT_NE(layer->getRewardPanel(), nullptr);
    EXPECT_FLOAT_EQ(layer->getVs()->getScale(), 2.0f);
    EXPECT_FALSE(layer->isStarting());
    // The scene change lands at the end of the frame that asks for it, and takes the layer along.
    seconds(0.45);
    EXPECT_NE(dynamic_cast<GameScene*>(director->getRunningScene()), nullptr);
    EXPECT_EQ(data().m_pkScore, 0);
    EXPECT_EQ(director->getSceneCount(), 1);
}

// Inputs: the stake's currency. Expected: the reward in its figure and 0 in the other.
TEST_F(SearchTest, RewardFiguresFollowTheStake) {
    struct Case {
        int type;
        std::vector<std::string> expected;  // coin figure, diamond figure
    };
    for (const Case& c : {Case{0, {"1200", "0"}}, Case{1, {"0", "1200"}}}) {
        data().m_pkStakeType = c.type;
        data().m_pkReward = 1200;
        SearchLayer* layer = open();
        layer->onShowReward();
        EXPECT_EQ(figures(layer->getRewardPanel()), c.expected) << c.type;
        layer->removeFromParentAndCleanup(true);
    }
}

// The opponent comes from the clock's second: a later search draws a new one, the same second
// the same one. Avatars stay within 1..19 over many draws.
TEST_F(SearchTest, OpponentIsDrawnAfresh) {
    auto drawAt = [this](double ahead) {
        moveClock(ahead);
        SearchLayer* layer = open();
        layer->EnterMatchLayer();
        const std::string who = data().getPkMatchName() + "/" + std::to_string(data().getPkMatchHead());
        layer->removeFromParentAndCleanup(true);
        return who;
    };
    const std::string first = drawAt(0);
    EXPECT_EQ(drawAt(0), first);
    EXPECT_NE(drawAt(1), first);

    // Surnames of rows 1..20 with given names of rows 2..21.
    std::set<std::string> names;
    for (int a = 1; a <= 20; ++a) {
        for (int b = 2; b <= 21; ++b) names.insert(data().getRandSurname(a) + data().getRandName(b));
    }
    std::set<int> heads;
    for (long seed = 1; seed <= 2000; ++seed) {
        sf::Random48::seed(seed);
        const PkOpponent opponent = makePkOpponent();
        heads.insert(opponent.head);
        ASSERT_EQ(names.count(opponent.name), 1u) << opponent.name;
    }
    EXPECT_EQ(*heads.begin(), 1);
    EXPECT_EQ(*heads.rbegin(), 19);
    EXPECT_EQ(heads.size(), 19u);
}

// No touch reaches the hub below during the sequence.
TEST_F(SearchTest, SwallowsEveryTouch) {
    const int& below = touchesBelow();
    open();
    frames(1);
    tap(240, 400);
    seconds(1.2);
    tap(240, 100);
    EXPECT_EQ(below, 0);
}

}  // namespace
