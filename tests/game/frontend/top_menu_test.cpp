/*
 * Builds the title menu from saved progress and checks the text and placement of its best-score,
 * level and target labels, then changes the progress and checks the text again after a refresh.
 */
#include "common/ui_fixture.h"
#include "engine/render/label_atlas.h"
#include "game/frontend/top_menu.h"

namespace {

using sftest::UiTest;

class TopMenuTest : public UiTest {};

TEST_F(TopMenuTest, ShowsBestLevelAndTargetAndRefreshes) {
    data().setHistoryScore(12345);
    // The stored level is one behind the level shown: 2 reads as "3", and the target is the check
    // score of level 3.
    data().setCurLevel(2);
    TopMenu* menu = TopMenu::create();
    scene->addChild(menu);
    EXPECT_EQ(menu->getBestLabel()->getString(), "12345");
    EXPECT_EQ(menu->getLevelLabel()->getString(), "3");
    EXPECT_EQ(menu->getTargetLabel()->getString(), std::to_string(data().getCheckScore(3)));
    EXPECT_EQ(menu->getBestLabel()->getPosition(), sf::Vec2(145.0f, 780.0f));
    EXPECT_EQ(menu->getLevelLabel()->getPosition(), sf::Vec2(83.0f, 716.0f));
    EXPECT_EQ(menu->getTargetLabel()->getPosition(), sf::Vec2(248.0f, 716.0f));
    // Anchored at its left edge, so a longer target grows rightwards from x 248.
    EXPECT_EQ(menu->getTargetLabel()->getAnchorPoint(), sf::Vec2(0.0f, 0.5f));

    data().setHistoryScore(20000);
    data().setCurLevel(3);
    // The same menu object must pick up the new values here, without being rebuilt.
    menu->refresh();
    EXPECT_EQ(menu->getBestLabel()->getString(), "20000");
    EXPECT_EQ(menu->getLevelLabel()->getString(), "4");
    EXPECT_EQ(menu->getTargetLabel()->getString(), std::to_string(data().getCheckScore(4)));
}

}  // namespace
