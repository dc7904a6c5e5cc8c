/*
 * Presses the four prop buttons of a level game and checks what each press does to the purse, the
 * task counters, the tool state and the board. A test sets balances or prices, starts a game, taps
 * fixed screen points and reads the result from the state dump. The touch state links bar and
 * board: 1 is plain play, 3 waits for the piece to recolour and 4 for the pieces to swap. Closing
 * bars and the undo effect take game time, so tests step some seconds before they expect nodes to
 * be gone or the board to be restored.
 */
#include "game/play/prop_bar.h"

#include <gtest/gtest.h>

#include "engine/render/label_atlas.h"
#include "engine/render/menu_item.h"
#include "game/board/two_tap_board.h"
#include "game/data/game_data.h"
#include "game/play/game_layer.h"
#include "play_world.h"

namespace {

using play_test::PlayTest;
using nlohmann::json;

// Screen centres of the four buttons.
const sf::Vec2 kChange(80.0f, 106.0f);
const sf::Vec2 kMove(190.0f, 106.0f);
const sf::Vec2 kFlash(300.0f, 106.0f);
const sf::Vec2 kStep(410.0f, 106.0f);

// The 0s at (7,1), (8,1) and (8,2) form a group of three and the 2s at (7,0) and (8,0) a pair; no
// other piece touches its own colour. Popping the 0s scores 5·3² = 45. The recolour and swap tests
// rely on (8,0) holding 2 and (8,5) holding 4.
const std::vector<std::string> kTwoGroups = {
    ".........", ".........", ".........", ".........", ".........", ".........", "1........",
    "20.......", "2001343..",
};

// The readers below take a new dump on each call, so a json kept in a variable is a snapshot of
// that moment. The undo test uses this to compare the board before and after.
class PropBarTest : public PlayTest {
protected:
    // The purse is filled after the base has built the world with its fresh save. 1000 coins and
    // 10 diamonds cover any single default price (200 or 300 coins, 3 or 2 diamonds), so a test
    // that needs a shortage lowers them itself.
    void SetUp() override {
        PlayTest::SetUp();
        GAMEDATA::getInstance()->setCoin(1000);
        GAMEDATA::getInstance()->setDiamond(10);
    }
    void press(const sf::Vec2& at) { tap(at.x, at.y); }
    json props() const { return play()["layer"]["props"]; }
    json colours() const { return play()["layer"]["board"]["colours"]; }
    // A button that is not in the scene makes get<bool> throw on null, so it can't pass for a
    // disabled one.
    bool enabled(const char* name) const { return node(std::string("prop_") + name)["enabled"].get<bool>(); }
    // Where a swatch of the open colour bar is on screen.
    sf::Vec2 swatchAt(int colour) {
        // Works only while the colour bar is open, since it walks through changeBar. Swatches are
        // tagged with their colour number, and the centre is converted from the swatch's own space
        // so the bar's offset is included.
        sf::Node* item = levelLayer()->getPropBar()->getChildByName("menu_change")->getChildByName("prop_change");
        sf::Node* swatch = item->getChildByName("changeBar")->getChildByTag(colour);
        const sf::Size size = swatch->getContentSize();
        return swatch->convertToWorldSpace(sf::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    // Counter 33 follows purchases paid in coins and 37 those paid in diamonds.
    int task(int id) const { return GAMEDATA::getInstance()->getEveryTaskPro(id); }
};

// Inputs: a button pressed once with enough of both currencies. Expected: the price taken from
// its currency, one count on that currency's task counter, and the tool state that follows.
TEST_F(PropBarTest, BuyingTakesThePriceOfTheTable) {
    struct Case {
        const char* name;
        sf::Vec2 at;
        int coins;
        int diamonds;
        int coinTask;
        int diamondTask;
        bool changeOpen;
        bool moveOpen;
        int touchState;
    };
    // Start is 1000 coins and 10 diamonds: 1000 - 200 = 800, 1000 - 300 = 700 and 10 - 3 = 7. The
    // re-roll opens no tool, so its touch state stays 1. Undo is left out because it can't be
    // bought before a pop.
    const Case cases[] = {
        {"change", kChange, 800, 10, 1, 0, true, false, 1},
        {"move", kMove, 700, 10, 1, 0, false, true, 4},
        {"flash", kFlash, 1000, 7, 0, 1, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GAMEDATA* data = GAMEDATA::getInstance();
        data->setCoin(1000);
        data->setDiamond(10);
        // Both counters go back to zero each round, or the purchase of the round before would be
        // counted again.
        data->setEveryTaskPro(33, 0);
        data->setEveryTaskPro(37, 0);
        startLevelGameWithBoard();
        press(c.at);
        EXPECT_EQ(data->getCoin(), c.coins);
        EXPECT_EQ(data->getDiamond(), c.diamonds);
        EXPECT_EQ(task(33), c.coinTask);
        EXPECT_EQ(task(37), c.diamondTask);
        EXPECT_EQ(props()["changeOpen"], c.changeOpen);
        EXPECT_EQ(props()["moveOpen"], c.moveOpen);
        EXPECT_EQ(play()["touchState"], c.touchState);
        EXPECT_EQ(find(node("coinPanel"), "count")["text"], std::to_string(c.coins));
        EXPECT_EQ(find(node("diamondPanel"), "count")["text"], std::to_string(c.diamonds));
        // While a tool is open only its own button stays on.
        EXPECT_EQ(enabled("change"), c.changeOpen);
        EXPECT_EQ(enabled("move"), c.moveOpen);
        // The re-roll turns its own button off as well while it runs, and undo is off in all three
        // rounds because nothing has been popped.
        EXPECT_FALSE(enabled("flash"));
        EXPECT_FALSE(enabled("step"));
    }
}

// Inputs: the prop table's currency and price of each button. Expected: the badge under the
// button with the currency's icon (none when free) and the price.
TEST_F(PropBarTest, PriceBadgesShowTheTable) {
    // Type 2 makes the third prop free although its number is 9, so that badge shows the number
    // without an icon. The other prices differ from the defaults, which proves the badges read the
    // table.
    setPropPrices({{0, 250}, {1, 4}, {2, 9}, {1, 2}});
    startGame(2);
    struct Case {
        const char* button;
        const char* icon;  // "" when free
        const char* price;
    };
    const Case cases[] = {
        {"prop_change", "MainUi/game_coin.png", "250"},
        {"prop_move", "MainUi/game_diamond.png", "4"},
        {"prop_flash", "", "9"},
        {"prop_step", "MainUi/game_diamond.png", "2"},
    };
    for (const Case& c : cases) {
        const json badge = find(node(c.button), "price");
        ASSERT_FALSE(badge.is_null()) << c.button;
        EXPECT_EQ(badge["position"], json::array({46, -10})) << c.button;
        EXPECT_EQ(badge["z"], -1) << c.button;
        const json& parts = badge["children"];
        // The label is the last child with or without an icon, so back() finds it in both shapes;
        // front() is the icon only when there are two children.
        const json label = parts.back();
        EXPECT_EQ(label["text"], c.price) << c.button;
        EXPECT_EQ(label["position"][0], 31) << c.button;
        EXPECT_EQ(parts.size(), c.icon[0] == '\0' ? 1u : 2u) << c.button;
        if (c.icon[0] != '\0') {
            EXPECT_EQ(parts.front()["texture"], c.icon) << c.button;
            EXPECT_EQ(parts.front()["position"][0], 10) << c.button;
        }
    }
    EXPECT_FALSE(node("prop_step")["enabled"].get<bool>());
}

// The second press gives back the whole price and the count on the task counter, so opening and
// closing a tool can't advance a task. The purse is back at 1000 after each round, which lets the
// second tool start from the same sum.
TEST_F(PropBarTest, PressingAnOpenToolAgainRefundsIt) {
    for (const sf::Vec2& at : {kChange, kMove}) {
        startLevelGameWithBoard();
        press(at);
        press(at);
        GAMEDATA* data = GAMEDATA::getInstance();
        EXPECT_EQ(data->getCoin(), 1000);
        EXPECT_EQ(task(33), 0);
        EXPECT_FALSE(props()["changeOpen"].get<bool>());
        EXPECT_FALSE(props()["moveOpen"].get<bool>());
        EXPECT_EQ(play()["touchState"], 1);
        EXPECT_TRUE(enabled("change"));
        EXPECT_TRUE(enabled("move"));
        EXPECT_TRUE(enabled("flash"));
        // No pop yet: nothing to undo.
        EXPECT_FALSE(enabled("step"));
        // State and purse change at once, but the closing nodes stay for a short animation and are
        // looked for only after it.
        seconds(0.3);
        EXPECT_TRUE(node("colorLayer").is_null());
        EXPECT_TRUE(node("changeBar").is_null());
        EXPECT_TRUE(node("aperture").is_null());
    }
}

// Inputs: a button whose currency is short. Expected: nothing spent, the missing-currency
// message and the store of that currency over the screen.
TEST_F(PropBarTest, AShortageOpensTheMatchingStore) {
    struct Case {
        sf::Vec2 at;
        const char* store;
    };
    // 100 coins are below both 200 and 300, and 1 diamond is below 3.
    const Case cases[] = {{kChange, "StoreCoin"}, {kMove, "StoreCoin"}, {kFlash, "StoreDiamond"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        GAMEDATA* data = GAMEDATA::getInstance();
        data->setCoin(100);
        data->setDiamond(1);
        startLevelGameWithBoard();
        press(c.at);
        EXPECT_EQ(data->getCoin(), 100);
        EXPECT_EQ(data->getDiamond(), 1);
        EXPECT_EQ(task(33) + task(37), 0);
        EXPECT_FALSE(props()["changeOpen"].get<bool>());
        EXPECT_FALSE(props()["moveOpen"].get<bool>());
        // Over the whole game screen, not inside the bar that opened it.
        const json store = node(c.store);
        ASSERT_FALSE(store.is_null());
        EXPECT_EQ(store["z"], 1000);
        // The message is drawn over the store that slides in with it, never hidden under it.
        const json message = node("TextFloat");
        ASSERT_FALSE(message.is_null());
        EXPECT_GT(message["z"].get<int>(), 1000);
    }
}

TEST_F(PropBarTest, AFreePropCostsNothing) {
    // The third prop keeps the number 3 with type 2: the type alone decides that nothing is
    // charged.
    setPropPrices({{0, 200}, {0, 300}, {2, 3}, {1, 2}});
    startLevelGameWithBoard();
    press(kFlash);
    EXPECT_EQ(GAMEDATA::getInstance()->getCoin(), 1000);
    EXPECT_EQ(GAMEDATA::getInstance()->getDiamond(), 10);
    EXPECT_EQ(task(33) + task(37), 0);
    EXPECT_FALSE(node("restructureAni").is_null());
}

TEST_F(PropBarTest, ColourToolRecoloursThePieceTapped) {
    startLevelGameWithBoard();
    layOut(kTwoGroups);
    press(kChange);
    const json blocker = node("colorLayer");
    // The blocker spans the full width from y 150 to 633, so the buttons at y 106 stay reachable
    // and an open tool can still be cancelled.
    EXPECT_EQ(blocker["position"], json::array({0, 150}));
    EXPECT_EQ(blocker["size"], json::array({480, 483}));
    EXPECT_EQ(blocker["z"], 100);
    EXPECT_EQ(find(node("prop_change"), "aperture")["z"], 1);
    // The board is blocked until a colour is chosen.
    tapCell(8, 0);
    EXPECT_EQ(play()["layer"]["board"]["highlighted"], 0);
    // The bar needs time to open; a swatch measured earlier could still be moving away from the
    // point tapped.
    seconds(0.3);
    const sf::Vec2 swatch = swatchAt(4);
    tap(swatch.x, swatch.y);
    EXPECT_EQ(play()["touchState"], 3);
    EXPECT_EQ(play()["layer"]["changeColor"], 4);
    EXPECT_TRUE(node("colorLayer").is_null());
    tapCell(8, 0);
    EXPECT_EQ(colours()[8][0], 4);
    EXPECT_EQ(play()["touchState"], 1);
    EXPECT_FALSE(props()["changeOpen"].get<bool>());
    EXPECT_EQ(GAMEDATA::getInstance()->getCoin(), 800);
    seconds(0.3);
    EXPECT_TRUE(node("changeBar").is_null());
    EXPECT_TRUE(enabled("flash"));
}

TEST_F(PropBarTest, AClosingColourBarTakesNoPick) {
    startLevelGameWithBoard();
    press(kChange);
    seconds(0.3);
    const sf::Vec2 swatch = swatchAt(0);
    // The second press starts closing the bar, and the tap follows with no time stepped, while the
    // swatch can still be there. A pick would set the touch state to 3.
    press(kChange);
    tap(swatch.x, swatch.y);
    EXPECT_NE(play()["touchState"], 3);
    EXPECT_EQ(play()["layer"]["changeColor"], 0);
}

TEST_F(PropBarTest, SwapToolExchangesTwoColours) {
    startLevelGameWithBoard();
    layOut(kTwoGroups);
    press(kMove);
    // The first tap chooses a piece and the second completes the swap: 2 and 4 trade places, and
    // the tool closes without a refund because it was used.
    tapCell(8, 0);
    tapCell(8, 5);
    EXPECT_EQ(colours()[8][0], 4);
    EXPECT_EQ(colours()[8][5], 2);
    EXPECT_EQ(play()["touchState"], 1);
    EXPECT_FALSE(props()["moveOpen"].get<bool>());
    EXPECT_EQ(GAMEDATA::getInstance()->getCoin(), 700);
}

TEST_F(PropBarTest, UndoRestoresBoardAndScoreAndChargesOnce) {
    startLevelGameWithBoard();
    layOut(kTwoGroups);
    const json before = colours();
    // Two taps on the same cell pop the group of three 0s, worth 45 points.
    tapCell(8, 1);
    tapCell(8, 1);
    ASSERT_EQ(play()["levelScore"], 45);
    ASSERT_NE(colours(), before);
    ASSERT_TRUE(enabled("step"));
    // The second press falls inside the running effect and must not charge again: 10 - 2 = 8
    // diamonds and one task count.
    press(kStep);
    press(kStep);
    EXPECT_EQ(GAMEDATA::getInstance()->getDiamond(), 8);
    EXPECT_EQ(task(37), 1);
    const json effect = node("backStepAni");
    ASSERT_FALSE(effect.is_null());
    EXPECT_EQ(effect["position"], json::array({240, 370}));
    EXPECT_EQ(effect["scale"], json::array({2, 2}));
    EXPECT_EQ(effect["z"], 1000);
    EXPECT_EQ(effects.count("animation backStep_"), 1);
    EXPECT_FALSE(enabled("flash"));
    seconds(0.5);
    EXPECT_TRUE(node("backStepAni").is_null());
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(play()["levelScore"], 0);
    EXPECT_TRUE(play()["layer"]["board"]["firstCrush"].get<bool>());
    EXPECT_FALSE(enabled("step"));
    EXPECT_TRUE(enabled("flash"));
    // The score itself is back at 0 already; the label counts down to it and needs longer.
    seconds(1.0);
    EXPECT_EQ(labelText("scoreLabel"), "0");
}

// The undo takes effect only when its animation ends. If the board has been replaced by then,
// neither the old pieces nor the old score may be put back, so the 45 points stay.
TEST_F(PropBarTest, ADelayedUndoLeavesALaterBoardAlone) {
    startLevelGameWithBoard();
    layOut(kTwoGroups);
    tapCell(8, 1);
    tapCell(8, 1);
    press(kStep);
    // A new board arrives while the effect plays.
    levelLayer()->showStarMatrix();
    const json fresh = colours();
    seconds(0.6);
    EXPECT_EQ(colours(), fresh);
    EXPECT_EQ(play()["levelScore"], 45);
    EXPECT_TRUE(node("backStepAni").is_null());
}

TEST_F(PropBarTest, EndOfPlayClosesAnOpenToolWithARefundAndStopsSelling) {
    startLevelGameWithBoard();
    press(kMove);
    ASSERT_EQ(GAMEDATA::getInstance()->getCoin(), 700);
    // Announcing the left-over pieces ends play: the open swap tool returns its 300 coins and its
    // task count, and later presses buy nothing.
    levelLayer()->floatLeftStarMsg(5);
    EXPECT_EQ(GAMEDATA::getInstance()->getCoin(), 1000);
    EXPECT_EQ(task(33), 0);
    EXPECT_FALSE(props()["moveOpen"].get<bool>());
    EXPECT_EQ(play()["touchState"], 1);
    for (const char* name : {"change", "move", "flash", "step"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    press(kFlash);
    EXPECT_EQ(GAMEDATA::getInstance()->getDiamond(), 10);
}

TEST_F(PropBarTest, CountsAboveTheDisplayCapReadTheCap) {
    // One value lies above the cap and one exactly on it; both read 999999. Only the text is
    // capped.
    GAMEDATA::getInstance()->setCoin(1234567);
    GAMEDATA::getInstance()->setDiamond(999999);
    startGame(2);
    EXPECT_EQ(find(node("coinPanel"), "count")["text"], "999999");
    EXPECT_EQ(find(node("diamondPanel"), "count")["text"], "999999");
    EXPECT_EQ(PropLevelLayer::m_coin->getString(), "999999");
}

TEST_F(PropBarTest, ButtonsFadeInDuringTheIntro) {
    startGame(2);
    EXPECT_FALSE(node("prop_change")["visible"].get<bool>());
    // The buttons appear between 1.45 and 1.55 seconds into the intro, then fade up to full
    // opacity.
    seconds(1.45);
    EXPECT_FALSE(node("prop_change")["visible"].get<bool>());
    seconds(0.1);
    EXPECT_TRUE(node("prop_change")["visible"].get<bool>());
    seconds(1.0);
    EXPECT_EQ(node("prop_step")["opacity"], 255);
}

// The two labels are static pointers, so they must be cleared with the bar or later code would
// reach freed nodes.
TEST_F(PropBarTest, CountLabelsAreForgottenWithTheirBar) {
    startGame(2);
    ASSERT_NE(PropLevelLayer::m_coin, nullptr);
    director->replaceScene(sf::Scene::create());
    frames(2);
    EXPECT_EQ(PropLevelLayer::m_coin, nullptr);
    EXPECT_EQ(PropLevelLayer::m_diamond, nullptr);
}

}  // namespace
