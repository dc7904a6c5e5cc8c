// Label layout: alignment inside a fixed box, wrapping, and the progress actions' timing.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/render_fixture.h"
#include "engine/render/label.h"
#include "engine/render/progress_timer.h"

namespace sf::testing {
namespace {

using LabelLayout = RenderTest;

// The leftmost and rightmost lit columns of a frame, in design units.
std::pair<int, int> inkColumns(const Image& frame) {
    // The start values lie outside the frame on opposite sides. If no pixel is lit they come back
    // unchanged with left greater than right, and callers use that order to recognise an empty
    // frame.
    int left = frame.width;
    int right = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Only the red channel is read, so text must have a strong red part to be seen. Faint
            // edge pixels of 100 or less do not count.
            if (frame.pixel(x, y)[0] > 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

TEST_F(LabelLayout, AlignmentPlacesTheTextInsideItsBox) {
    struct Case {
        TextHAlignment align;
        const char* name;
    };
    // Inputs: "ab" in a 300-unit box anchored at its lower-left corner at x = 100.
    // Expected: the ink hugs the left edge, the centre, or the right edge of 100..400.
    for (const Case c : {Case{TextHAlignment::LEFT, "left"}, Case{TextHAlignment::CENTER, "centre"},
                         Case{TextHAlignment::RIGHT, "right"}}) {
        // The columns are measured over the whole frame, so a label left from the previous case
        // would spoil the result.
        scene->removeAllChildren();
        Label* label = Label::createWithSystemFont("ab", "Arial", 30.0f, Size(300.0f, 60.0f), c.align);
        label->setAnchorPoint(Vec2());
        label->setPosition(100.0f, 300.0f);
        scene->addChild(label);
        // With a fixed box the content size is the box, however little of it the text fills.
        EXPECT_EQ(label->getContentSize(), Size(300.0f, 60.0f)) << c.name;
        const auto [left, right] = inkColumns(drawFrame());
        // An empty frame ends the test here, since the middle computed below would mean nothing.
        ASSERT_GE(right, left) << c.name;
        const float middle = (left + right) * 0.5f;
        switch (c.align) {
            case TextHAlignment::LEFT:
                // The 10 units of slack leave room for the gap between the box edge and the first
                // lit pixel of a glyph.
                EXPECT_LT(left, 110) << c.name;
                break;
            case TextHAlignment::CENTER:
                // The box runs from 100 to 400, so its middle is 100 + 150 = 250.
                EXPECT_NEAR(middle, 250.0f, 4.0f) << c.name;
                break;
            case TextHAlignment::RIGHT:
                EXPECT_GT(right, 390) << c.name;
                break;
        }
    }
}

TEST_F(LabelLayout, DumpGivesTheTextBoxItsScreenSizeAndColours) {
    // "ab" left-aligned in a 300 x 60 box at scale 2: the text hugs the box's top-left corner.
    Node* holder = Node::create();
    // The scale sits on the parent, so the dump is right only if it includes the transforms of
    // ancestors.
    holder->setScale(2.0f);
    scene->addChild(holder);
    Label* label = Label::createWithSystemFont("ab", "Arial", 15.0f, Size(150.0f, 30.0f));
    label->setAnchorPoint(Vec2());
    label->setPosition(10.0f, 100.0f);
    label->setTextColor(Color4B(200, 100, 50, 255));
    label->setOpacity(128);
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    holder->addChild(label);
    nlohmann::json out;
    label->describe(out);
    // Values are left, bottom, right, top on screen. The position (10, 100) doubles to (20, 200),
    // and the 150 x 30 box becomes 300 x 60, ending at (320, 260).
    EXPECT_EQ(out["box"], nlohmann::json({20.0, 200.0, 320.0, 260.0}));
    const nlohmann::json& text = out["textBox"];
    // The text touches the box at its left and top edges, so those two values are exact. The other
    // two depend on glyph sizes and are only bounded.
    EXPECT_FLOAT_EQ(text[0].get<float>(), 20.0f);
    EXPECT_FLOAT_EQ(text[3].get<float>(), 260.0f);
    EXPECT_GT(text[1].get<float>(), 200.0f);
    EXPECT_LT(text[2].get<float>(), 120.0f);
    EXPECT_FLOAT_EQ(out["fontSize"].get<float>(), 30.0f);
    // The label's opacity of 128 appears as the alpha of the text colour.
    EXPECT_EQ(out["textColor"], nlohmann::json({200, 100, 50, 128}));
    // The outline width is reported as it was set, while the font size above is doubled by the
    // scale.
    EXPECT_EQ(out["outline"]["width"], 2);
}

TEST_F(LabelLayout, TextHiddenFramesShowWhatLiesBehindTheText) {
    Label* label = Label::createWithSystemFont("WWWW", "Arial", 40.0f);
    label->setPosition(240.0f, 400.0f);
    scene->addChild(label);
    const auto [left, right] = inkColumns(drawFrame());
    // Shows that the text is visible at first; without this the empty frame below would prove
    // nothing.
    EXPECT_LT(left, right);
    platform->getRenderer()->setTextHidden(true);
    const auto [hiddenLeft, hiddenRight] = inkColumns(drawFrame());
    // Switched back before the check, so the renderer is left as it was found whatever the result.
    platform->getRenderer()->setTextHidden(false);
    EXPECT_GT(hiddenLeft, hiddenRight);
}

TEST_F(LabelLayout, WidthWrapsLongText) {
    Label* one = Label::createWithSystemFont("one two three four five six", "Arial", 20.0f);
    // A height of 0 leaves the height open, so it grows with the number of wrapped lines.
    Label* wrapped = Label::createWithSystemFont("one two three four five six", "Arial", 20.0f, Size(120.0f, 0.0f));
    EXPECT_EQ(wrapped->getContentSize().width, 120.0f);
    // More than 2.5 times a single line's height means at least three lines.
    EXPECT_GT(wrapped->getContentSize().height, one->getContentSize().height * 2.5f);
    // A new line always starts a line.
    Label* lines = Label::createWithSystemFont("a\nb", "Arial", 20.0f);
    EXPECT_GT(lines->getContentSize().height, one->getContentSize().height * 1.5f);
}

TEST_F(LabelLayout, MissingFontDrawsNothingAndIsCounted) {
    // The fonts must be gone before the label is created, because its size is checked without any
    // drawing in between.
    std::filesystem::remove_all(resources->path() / "fonts");
    ::testing::internal::CaptureStderr();
    Label* label = Label::createWithSystemFont("text", "Arial", 20.0f);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(label->getContentSize(), Size());
    // The message names the font file that was looked for, not the requested name "Arial".
    EXPECT_NE(err.find("fonts/DejaVuSans.ttf"), std::string::npos);
    // A label without a font must still be usable as a node: it is added and drawn, and leaves no
    // ink.
    scene->addChild(label);
    const auto [left, right] = inkColumns(drawFrame());
    EXPECT_LT(right, left);
}

TEST_F(LabelLayout, ProgressActionsMoveThePercentageOverTheirDuration) {
    const std::string file = writePng("Test/bar.png", solidImage(10, 10, Color4B(255, 255, 255, 255)));
    ProgressTimer* timer = ProgressTimer::create(Sprite::create(file));
    timer->setPercentage(20.0f);
    scene->addChild(timer);
    // ProgressTo starts from where the timer is.
    timer->runAction(ProgressTo::create(1.0f, 100.0f));
    seconds(0.5);
    // Halfway from 20 to 100 is 20 + 80 * 0.5 = 60. One step of 1/60 s moves about 1.3, so the
    // tolerance covers one step of drift.
    EXPECT_NEAR(timer->getPercentage(), 60.0f, 2.0f);
    // 1.1 s in total passes the end of the action, and the value must stop at exactly 100.
    seconds(0.6);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100.0f);
    timer->runAction(ProgressFromTo::create(0.5f, 80.0f, 30.0f));
    frames(1);
    // ProgressFromTo begins at 80 although the timer stands at 100. It falls 50 in 0.5 s, about
    // 1.7 per step, which gives 78.3 after one.
    EXPECT_NEAR(timer->getPercentage(), 78.3f, 1.0f);
    seconds(0.6);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 30.0f);
}

}  // namespace
}  // namespace sf::testing
