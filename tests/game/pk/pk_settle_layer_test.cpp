// The PK result screen: both scores count up, the result appears 0.2 s after the winner's number
// settles (a draw once both stand), a tap on it shows the reward lines once, the back button
// leads to the title menu once, and the game is paid before any of it.

#include <algorithm>
#include <string>

#include "engine/input/input_queue.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/data/word_list.h"
#include "game/frontend/menu_layer.h"
#include "game/pk/pk_fixture.h"
#include "game/pk/pk_settle_layer.h"

namespace {

class PkSettleTest : public pktest::PkTest {
protected:
    PkSettleLayer* open(sf::Node* parent = nullptr) {
        PkSettleLayer* layer = PkSettleLayer::create();
        (parent != nullptr ? parent : scene)->addChild(layer, PkSettleLayer::kZOrder, PkSettleLayer::kTag);
        frames(1);
        return layer;
    }
    // Steps frames until the result appears (or a limit of game time passes).
    int framesUntilResult(PkSettleLayer* layer) {
        int n = 0;
        while (layer->getResultPicture() == nullptr && n < 1200) {
            frames(1);
            ++n;
        }
        return n;
    }
    static std::string picture(sf::Sprite* sprite) { return sprite->getTexture()->getPath(); }
    void down(float x, float y, int id) {
        director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchDown, sf::Vec2(x, y), id));
    }
    void up(float x, float y, int id) {
        director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchUp, sf::Vec2(x, y), id));
    }
    static int addScoreCalls(const std::vector<sf::AudioCall>& calls, const char* op) {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [op](const sf::AudioCall& c) {
            return c.op == op && (c.op == "stopEffect" || c.path == "Music/addScore.ogg");
        }));
    }
};

// A win: the reward is in the record as the screen opens; the player's count runs with its sound,
// the result comes 0.2 s after it settles, and the picture fits the margin.
TEST_F(PkSettleTest, WinCountsUpThenShowsItsResult) {
    finishedGame(23456, 0, 500, 1200, 1);
    data().setCoin(10);
    forceOutcome(1);
    PkSettleLayer* layer = open();
    EXPECT_EQ(data().getCoin(), 1210) << "paid before any animation";
    EXPECT_EQ(layer->getPlayerScoreLabel()->getString(), std::to_string(23456 / 10));

    while (layer->getPlayerScoreLabel()->getString() != "23456") frames(1);
    EXPECT_EQ(layer->getResultPicture(), nullptr);
    EXPECT_GT(addScoreCalls(audio().calls(), "playEffect"), 10);
    EXPECT_EQ(addScoreCalls(audio().calls(), "stopEffect"), 1) << "the counting sound stops as the count settles";
    const int waited = framesUntilResult(layer);
    EXPECT_GE(waited, 11);
    EXPECT_LE(waited, 13);
    EXPECT_EQ(picture(layer->getResultPicture()), pkResultPicture(true, 23456 - layer->getMatchScore()));
    EXPECT_EQ(layer->getMatchScoreLabel()->getString(), std::to_string(layer->getMatchScore()));
}

// Inputs: the outcome. Expected: the picture of the result (the badge for a draw), shown once the
// side that decides it has settled.
TEST_F(PkSettleTest, LossAndDrawShowTheirResults) {
    struct Case {
        int score, winner;
    };
    for (const Case c : {Case{3000, -1}, Case{0, 0}}) {
        SCOPED_TRACE(c.winner);
        finishedGame(c.score, 0, 100, 250, 0);
        forceOutcome(c.winner);
        PkSettleLayer* layer = open();
        framesUntilResult(layer);
        ASSERT_NE(layer->getResultPicture(), nullptr);
        const int margin = layer->getMatchScore() - c.score;
        const std::string expected =
            c.winner == 0 ? "MainUi/Pk/showopponent_vs.png" : pkResultPicture(false, margin);
        EXPECT_EQ(picture(layer->getResultPicture()), expected);
        // The dimmed result says how to go on.
        ASSERT_NE(layer->getResultLayer(), nullptr);
        EXPECT_NE(layer->getResultLayer()->getChildByName("tapHint"), nullptr);
        EXPECT_EQ(layer->getMatchScoreLabel()->getString(), std::to_string(layer->getMatchScore()));
        EXPECT_EQ(layer->getPlayerScoreLabel()->getString(), std::to_string(c.score));
        layer->removeFromParent();
    }
}

// Two fingers on the result lift one after the other: the reward panels and the back button come
// once, and the screen pays nothing more.
TEST_F(PkSettleTest, OneRewardForTwoFingers) {
    finishedGame(5000, 1, 10, 25, 3);
    forceOutcome(1);
    PkSettleLayer* layer = open();
    framesUntilResult(layer);
    const int diamonds = data().getDiamond();
    down(200, 400, 1);
    down(280, 400, 2);
    frames(1);
    up(200, 400, 1);
    frames(1);
    up(280, 400, 2);
    frames(1);
    ASSERT_NE(layer->getPlayerRewardPanel(), nullptr);
    EXPECT_EQ(layer->getResultLayer(), nullptr);
    EXPECT_EQ(sftest::findAll<sf::MenuItemImage>(layer).size(), 1u);
    EXPECT_EQ(data().getDiamond(), diamonds);

    std::vector<std::string> lines;
    for (sf::Node* child : layer->getPlayerRewardPanel()->getChildren()) {
        if (auto* label = dynamic_cast<sf::Label*>(child)) lines.push_back(label->getString());
    }
    // No line for the coins that did not change: a "+0" would read as a gain.
    EXPECT_EQ(lines, (std::vector<std::string>{"+25", "+20"}));

    // The back button takes the screen away (here there is no title menu to show).
    tapNode(layer->getBackItem());
    EXPECT_EQ(scene->getChildByTag(PkSettleLayer::kTag), nullptr);
}

// A draw moves nothing: no reward panels, and the reward view says why.
TEST_F(PkSettleTest, DrawRewardViewExplainsTheEmptyRewards) {
    finishedGame(0, 0, 100, 250, 0);
    forceOutcome(0);
    PkSettleLayer* layer = open();
    framesUntilResult(layer);
    tapNode(layer->getResultPicture());
    frames(1);
    ASSERT_EQ(layer->getResultLayer(), nullptr);
    EXPECT_EQ(layer->getPlayerRewardPanel(), nullptr);
    auto* note = dynamic_cast<sf::Label*>(layer->getChildByName("drawNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getString(), getWord("pkDraw"));
}

// Leaving before the reward shows (the app killed, the screen gone) keeps what was paid.
TEST_F(PkSettleTest, LeavingEarlyKeepsThePayout) {
    finishedGame(40000, 0, 2000, 5000, 2);
    data().setCoin(0);
    forceOutcome(1);
    PkSettleLayer* layer = open();
    layer->removeFromParentAndCleanup(true);
    frames(2);
    GAMEDATA& again = relaunch();
    EXPECT_EQ(again.getCoin(), 5000);
    EXPECT_EQ(again.getPkHighestStar(), 120);
    EXPECT_EQ(again.getPkHighest(), 40000);
}

// Nothing under the screen reacts to touches, from the first frame on.
TEST_F(PkSettleTest, SwallowsEveryTouch) {
    const int& below = touchesBelow(0);
    finishedGame(100, 0, 100, 250, 0);
    open();
    tap(240, 400);
    tap(20, 20);
    EXPECT_EQ(below, 0);
}

// The back button, pressed twice, leaves the settlement for one fresh title menu.
TEST_F(PkSettleTest, BackLeadsToOneTitleMenu) {
    MainMenuScene* menu = bootFrontEnd();
    ASSERT_FALSE(menu->isLoading());
    finishedGame(5000, 0, 100, 250, 0);
    forceOutcome(1);
    PkSettleLayer* layer = open(menu);
    MenuLayer* before = menu->getMenuLayer();
    framesUntilResult(layer);
    tap(240, 400);
    ASSERT_NE(layer->getBackItem(), nullptr);
    audio().clearCalls();
    layer->enterMainLayer();
    layer->enterMainLayer();
    frames(1);
    EXPECT_EQ(menu->getChildByTag(PkSettleLayer::kTag), nullptr);
    ASSERT_NE(menu->getMenuLayer(), nullptr);
    EXPECT_NE(menu->getMenuLayer(), before);
    EXPECT_EQ(sftest::findAll<MenuLayer>(menu).size(), 1u);
    const std::vector<std::string> played = playedEffects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Music/button.ogg"), 1);
}

// The back key over the settlement opens the exit prompt on it, not on the title menu beneath;
// closing the prompt leaves the settlement as it was.
TEST_F(PkSettleTest, BackKeyPromptsOverTheSettlement) {
    MainMenuScene* menu = bootFrontEnd();
    finishedGame(5000, 0, 100, 250, 0);
    PkSettleLayer* layer = open(menu);
    director->getInputQueue()->pushKey(sf::KeyCode::Back);
    frames(1);
    ASSERT_NE(layer->getTipLayer(), nullptr);
    EXPECT_EQ(menu->getMenuLayer()->getTipLayer(), nullptr);
    layer->closeTipLayer();
    frames(1);
    EXPECT_EQ(layer->getTipLayer(), nullptr);
    EXPECT_EQ(menu->getChildByTag(PkSettleLayer::kTag), layer);
}

}  // namespace
