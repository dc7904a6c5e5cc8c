// The stake screen: where its rows sit, what a row shows, taking a stake (exactly affordable,
// short of it, released outside, tapped twice) and the way back.

#include <string>
#include <vector>

#include "engine/input/input_queue.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "game/frontend/top_coin.h"
#include "game/pk/pk_fixture.h"
#include "game/pk/pk_select_layer.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/data/word_list.h"

namespace {

class PkSelectTest : public pktest::PkTest {
protected:
    PkSelectLayer* open() {
        PkSelectLayer* layer = PkSelectLayer::create();
        scene->addChild(layer);
        frames(1);
        return layer;
    }
    void press(sf::Node* node) {
        const sf::Vec2 at = sftest::worldCentre(node);
        director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchDown, at));
        frames(1);
    }
    void release(float x, float y) {
        director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchUp, sf::Vec2(x, y)));
        frames(1);
    }
    static std::string picture(sf::Sprite* sprite) { return sprite->getTexture()->getPath(); }
    static bool shows(sf::Node* root, const std::string& file) {
        return !sftest::findNodes(root, [&file](sf::Node* n) {
                    auto* s = dynamic_cast<sf::Sprite*>(n);
                    return s != nullptr && s->getTexture() != nullptr && s->getTexture()->getPath() == file;
                }).empty();
    }
};

// Inputs: row 1..5. Expected: its centre 150, 228, 338, 416, 500 below the panel's top, its
// button tagged with the row, and the big-spender look on row 5 only.
TEST_F(PkSelectTest, RowsSitWhereTheyShould) {
    PkSelectLayer* layer = open();
    const float top = layer->getPanel()->getContentSize().height;
    const float depths[] = {150, 228, 338, 416, 500};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FLOAT_EQ(top - layer->getRow(r)->getPositionY(), depths[r - 1]);
        // Every row lies inside the pop-up (its picture's shadow rows included).
        EXPECT_GE(layer->getRow(r)->getBoundingBox().origin.y, 0.0f);
        EXPECT_EQ(layer->getSelectButton(r)->getTag(), r);
        EXPECT_EQ(picture(layer->getRow(r)), r == 5 ? "MainUi/Pk/rich_bg.png" : "MainUi/Pk/info_bg.png");
        EXPECT_EQ(picture(layer->getSelectButton(r)),
                  r == 5 ? "MainUi/Pk/pk_select_big_normal.png" : "MainUi/Pk/pk_select_small_normal.png");
        // Stars are shown exactly on the rows that give them.
        EXPECT_EQ(shows(layer->getRow(r), "MainUi/Pk/selfpkinfo_honor.png"), data().getPkStarTimes(r) > 0);
        EXPECT_EQ(shows(layer->getRow(r), "MainUi/Pk/tuhao_title.png"), r == 5);
    }
    EXPECT_EQ(layer->getTopCoin()->getVariant(), 1);
}

// Exactly the stake in hand: it is taken, leaving 0, and the row's values are kept for the game.
TEST_F(PkSelectTest, ExactStakeLeavesNothingAndProceeds) {
    struct Case {
        int row;
    };
    for (const Case c : {Case{2}, Case{4}}) {
        SCOPED_TRACE(c.row);
        const bool diamonds = data().getPkDepleteType(c.row) == 1;
        const int stake = data().getPkDepleteNum(c.row);
        data().setCoin(diamonds ? 77 : stake);
        data().setDiamond(diamonds ? stake : 77);
        data().m_gameMode = GameMode::Time;
        PkSelectLayer* layer = open();
        sf::Sprite* button = layer->getSelectButton(c.row);
        press(button);
        EXPECT_EQ(picture(button), c.row == 5 ? "MainUi/Pk/pk_select_big_click.png" : "MainUi/Pk/pk_select_small_click.png");
        const sf::Vec2 at = sftest::worldCentre(button);
        release(at.x, at.y);
        EXPECT_EQ(diamonds ? data().getDiamond() : data().getCoin(), 0);
        EXPECT_EQ(diamonds ? data().getCoin() : data().getDiamond(), 77);
        EXPECT_EQ(data().m_gameMode, GameMode::Pk);
        EXPECT_EQ(data().m_pkStake, stake);
        EXPECT_EQ(data().m_pkStakeType, diamonds ? 1 : 0);
        EXPECT_EQ(data().m_pkReward, data().getPkReward(c.row));
        EXPECT_EQ(data().m_pkStarTimes, data().getPkStarTimes(c.row));
        EXPECT_EQ(picture(button), "MainUi/Pk/pk_select_small_normal.png");
        EXPECT_TRUE(layer->isChosen());
        layer->removeFromParent();
    }
}

// One short of the stake: the currency's tip and store open on the screen, nothing is taken and
// no value changes.
TEST_F(PkSelectTest, ShortOfTheStakeOpensTheStore) {
    for (const int row : {3, 5}) {
        SCOPED_TRACE(row);
        const bool diamonds = data().getPkDepleteType(row) == 1;
        const int held = data().getPkDepleteNum(row) - 1;
        if (diamonds) data().setDiamond(held); else data().setCoin(held);
        data().m_pkStake = -1;
        data().m_gameMode = GameMode::Time;
        PkSelectLayer* layer = open();
        layer->chooseRow(row);
        EXPECT_EQ(diamonds ? data().getDiamond() : data().getCoin(), held);
        EXPECT_EQ(data().m_pkStake, -1);
        EXPECT_EQ(data().m_gameMode, GameMode::Time);
        EXPECT_FALSE(layer->isChosen());
        EXPECT_EQ(sftest::findAll<StoreDiamond>(layer).size(), diamonds ? 1u : 0u);
        EXPECT_EQ(sftest::findAll<StoreCoin>(layer).size(), diamonds ? 0u : 1u);
        const std::string tip = getWord(diamonds ? "diamond" : "coin");
        sf::Node* screen = sftest::screenOf(layer);
        EXPECT_FALSE(sftest::findNodes(screen, [&tip](sf::Node* n) {
                         auto* l = dynamic_cast<sf::Label*>(n);
                         return l != nullptr && l->getString() == tip;
                     }).empty());
        layer->removeFromParent();
    }
}

// A press released outside its button restores the picture and takes nothing.
TEST_F(PkSelectTest, ReleaseOutsideChoosesNothing) {
    PkSelectLayer* layer = open();
    sf::Sprite* button = layer->getSelectButton(1);
    press(button);
    release(5, 5);
    EXPECT_EQ(picture(button), "MainUi/Pk/pk_select_small_normal.png");
    EXPECT_EQ(data().getCoin(), 100);
    EXPECT_FALSE(layer->isChosen());
}

// Two quick taps, or two fingers, on a row take its stake once.
TEST_F(PkSelectTest, OneStakePerVisit) {
    data().setCoin(1000);
    PkSelectLayer* layer = open();
    tapNode(layer->getSelectButton(1));
    tapNode(layer->getSelectButton(1));
    layer->chooseRow(2);
    EXPECT_EQ(data().getCoin(), 1000 - data().getPkDepleteNum(1));
    EXPECT_EQ(data().m_pkStake, data().getPkDepleteNum(1));
}

// The screen swallows touches while listening, and lets them through when told not to.
TEST_F(PkSelectTest, SwallowsWhileListening) {
    const int& below = touchesBelow();
    PkSelectLayer* layer = open();
    tap(240, 5);
    EXPECT_EQ(below, 0);
    layer->setEventListening(false);
    tap(240, 5);
    EXPECT_EQ(below, 1);
}

}  // namespace
