/*
 * Checks how a floating picture with a number under it travels across the screen and when it
 * reports back. Each tip starts at x 480 on the test scene; a test starts one move, steps the
 * clock and reads the position of the inner image, since that is what travels. The two ways of
 * leaving are compared by what the callback sees: the tip still has its parent after one and has
 * lost it after the other.
 */
#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/label_atlas.h"
#include "game/app/float_tips.h"

namespace {

using sftest::UiTest;

class FloatTipsTest : public UiTest {
protected:
    FloatTips* makeTip() {
        FloatTips* tip = FloatTips::create("MainUi/game_coin.png", sf::Vec2(480.0f, 500.0f), "25");
        scene->addChild(tip);
        return tip;
    }
};

TEST_F(FloatTipsTest, BuildsPictureWithNumberBelow) {
    FloatTips* tip = makeTip();
    sf::Sprite* image = tip->getImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPosition(), sf::Vec2(480.0f, 500.0f));
    ASSERT_EQ(image->getChildrenCount(), 1u);
    auto* digits = dynamic_cast<sf::LabelAtlas*>(image->getChildren().front());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), "25");
    EXPECT_EQ(digits->getPosition(), sf::Vec2(image->getContentSize().width / 2.0f, -20.0f));
}

TEST_F(FloatTipsTest, FloatInStopsInTheMiddleThenCallsDone) {
    FloatTips* tip = makeTip();
    int done = 0;
    tip->floatIn(0.5f, [&] { ++done; });
    // The checks sit on both sides of the 0.5 s move: 0.4 s is short of its end, 0.55 s just past
    // it.
    seconds(0.4);
    EXPECT_EQ(done, 0);
    seconds(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tip->getImage()->getPosition(), sf::Vec2(240.0f, 500.0f));
    EXPECT_EQ(tip->getParent(), scene) << "floatIn keeps the tip";
}

// Expected order: floatOut calls done before the tip leaves; floatInOut removes it first.
TEST_F(FloatTipsTest, FloatOutAndInOutRemoveTheTip) {
    FloatTips* out = makeTip();
    std::vector<std::string> events;
    out->floatOut(0.5f, [&] { events.push_back(out->getParent() ? "done on screen" : "done after removal"); });
    // By 1.4 s the move is over (0.8 + 0.5 = 1.3 s), but the closing wait lasts until 1.5 s, so
    // the picture is already off screen while the callback is still due.
    seconds(1.4);
    EXPECT_TRUE(events.empty()) << "waits 0.8 s, moves 0.5 s, waits 0.2 s";
    EXPECT_EQ(out->getImage()->getPosition(), sf::Vec2(-70.0f, 500.0f));
    seconds(0.15);
    EXPECT_EQ(events, std::vector<std::string>{"done on screen"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    events.clear();
    FloatTips* both = makeTip();
    both->floatInOut(0.3f, 1.0f, [&] { events.push_back(both->getParent() ? "done on screen" : "done after removal"); });
    seconds(0.35);
    EXPECT_EQ(both->getImage()->getPosition(), sf::Vec2(240.0f, 500.0f));
    seconds(1.3);
    EXPECT_EQ(events, std::vector<std::string>{"done after removal"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
