// Sprite sheets and their frame lists, frame animations, and digit-sheet labels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/render_fixture.h"
#include "engine/core/actions.h"
#include "engine/render/animation.h"
#include "engine/render/label_atlas.h"
#include "engine/render/missing_assets.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace sf::testing {
namespace {

// Cell i of each test sheet is filled with kCell[i], so the colour of one pixel tells which cell
// was drawn. The three must stay different from one another and from black, which the tests read
// as "nothing drawn here".
const Color4B kCell[3] = {kRed, kGreen, kBlue};

// The fixture only writes files. Each test that uses the sheet calls writeSheet first and then
// loads the list or the texture itself.
class FramesTest : public RenderTest {
protected:
    // A 96 x 32 sheet of three 32 x 32 cells (red, green, blue) and its frame list.
    void writeSheet(const std::string& extraFrame = "") {
        Image sheet = solidImage(96, 32, kBlack);
        // Cell i starts at x = i * 32, giving 0, 32 and 64, so the cells cover the whole sheet and
        // none of the black fill is left.
        for (int i = 0; i < 3; ++i) {
            fillRect(sheet, i * 32, 0, 32, 32, kCell[i]);
        }
        writePng("Animation/fx.png", sheet);
        std::string frames;
        for (int i = 0; i < 3; ++i) {
            // Names count from 1 while offsets count from 0: fx_1.png is at x = 0 and fx_3.png at
            // x = 64.
            frames += "<key>fx_" + std::to_string(i + 1) + ".png</key><dict><key>x</key><integer>" +
                      std::to_string(i * 32) +
                      "</integer><key>y</key><integer>0</integer><key>w</key><integer>32</integer>"
                      "<key>h</key><integer>32</integer></dict>";
        }
        // extraFrame goes unchanged inside the frames dict, so it must hold complete key and dict
        // pairs or the whole list stops being valid XML.
        writeText("Animation/fx.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                  "<key>texture</key><string>Animation/fx.png</string><key>frames</key><dict>" +
                      frames + extraFrame + "</dict></dict></plist>");
    }
};

TEST_F(FramesTest, FrameListNamesRectanglesOfTheSheet) {
    writeSheet();
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    EXPECT_EQ(frames.addSpriteFramesWithFile("Animation/fx.plist"), 3);
    SpriteFrame* second = frames.getSpriteFrameByName("fx_2.png");
    ASSERT_NE(second, nullptr);
    // fx_2.png was written with i = 1, hence x = 1 * 32.
    EXPECT_EQ(second->getRect(), Rect(32.0f, 0.0f, 32.0f, 32.0f));

    // Inputs: each frame drawn as a sprite. Expected: its own cell's colour.
    for (int i = 0; i < 3; ++i) {
        // Drops the sprite of the previous pass, which would otherwise stay at the same point and
        // could hide a wrong picture.
        scene->removeAllChildren();
        Sprite* sprite = Sprite::createWithSpriteFrameName("fx_" + std::to_string(i + 1) + ".png");
        ASSERT_NE(sprite, nullptr);
        // The size comes from the 32 x 32 frame and not from the 96-wide sheet.
        EXPECT_EQ(sprite->getContentSize(), Size(32.0f, 32.0f));
        sprite->setPosition(100.0f, 100.0f);
        scene->addChild(sprite);
        const Image frame = drawFrame();
        EXPECT_TRUE(near(pixelAt(frame, 100.0f, 100.0f), kCell[i])) << "frame " << i + 1;
        // The sprite is centred on x = 100 and covers 84 to 116, so 117 lies just past its right
        // edge. Colour there would mean that a neighbouring cell was drawn too.
        EXPECT_TRUE(near(pixelAt(frame, 117.0f, 100.0f), kBlack)) << "frame " << i + 1 << " bleeds";
    }
}

TEST_F(FramesTest, ListBoundToAnAsyncLoadedTexture) {
    writeSheet();
    Texture* sheet = TextureCache::getInstance().addImage("Animation/fx.png");
    // With a texture passed in, the frames must refer to that very object; the next check compares
    // pointers, not contents.
    EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/fx.plist", sheet), 3);
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("fx_3.png")->getTexture(), sheet);
}

TEST_F(FramesTest, BadListsAddNothingAndSaySo) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Inputs: damaged frame lists. Expected: no frames, one line on stderr, no crash.
    const std::vector<Case> cases = {
        {"broken XML", "<plist><dict><key>frames</key>"},
        {"no frames", "<plist version=\"1.0\"><dict><key>texture</key><string>Animation/fx.png</string></dict></plist>"},
    };
    // The picture named by the second case really exists, so that list fails for its lack of
    // frames and not for a missing texture.
    writeSheet();
    for (const Case& c : cases) {
        writeText("Animation/bad.plist", c.text);
        ::testing::internal::CaptureStderr();
        // This must stay an EXPECT: leaving the loop early would skip GetCapturedStderr, and
        // GoogleTest allows only one stderr capture at a time.
        EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/bad.plist"), 0) << c.name;
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << c.name;
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/none.plist"), 0);
    ::testing::internal::GetCapturedStderr();
    // Only the list that does not exist counts as a missing asset. The damaged lists were found on
    // disk, so they leave the count alone.
    EXPECT_EQ(MissingAssets::count(), 1);
}

TEST_F(FramesTest, FrameOutsideTheSheetIsSkipped) {
    // The stray frame would run from x = 90 to 90 + 32 = 122, beyond the sheet's width of 96.
    writeSheet(
        "<key>stray.png</key><dict><key>x</key><integer>90</integer><key>y</key><integer>0</integer>"
        "<key>w</key><integer>32</integer><key>h</key><integer>32</integer></dict>");
    ::testing::internal::CaptureStderr();
    // Three, not four: one bad frame is left out without costing the list its good ones.
    EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/fx.plist"), 3);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("stray.png"), std::string::npos);
    EXPECT_FALSE(SpriteFrameCache::getInstance().hasSpriteFrame("stray.png"));
}

TEST_F(FramesTest, AnimateShowsEachFrameForItsDelayThenEnds) {
    writeSheet();
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Animation/fx.plist");
    std::vector<SpriteFrame*> list;
    for (int i = 1; i <= 3; ++i) {
        list.push_back(frames.getSpriteFrameByName("fx_" + std::to_string(i) + ".png"));
    }
    Animation* animation = Animation::createWithSpriteFrames(list, 0.1f);
    // Three frames of 0.1 s each.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    AnimationCache::getInstance().addAnimation(animation, "fx");

    // The sprite starts without a picture, so any frame it shows later was put there by the
    // animation.
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    bool done = false;
    // The callback is second in the sequence, so done turns true only once the animation has
    // ended.
    sprite->runAction(Sequence::create({Animate::create(AnimationCache::getInstance().getAnimation("fx")),
                                       CallFunc::create([&done] { done = true; })}));
    // Inputs: frames of 1/60 s. Expected: the frame shown after each step.
    struct Step {
        int frames;
        const char* shown;
    };
    // A delay of 0.1 s is 6 steps of 1/60 s. The checks come after 1, 7 and 13 steps in total, one
    // full delay apart, so each finds the next frame.
    for (const Step s : {Step{1, "fx_1.png"}, Step{6, "fx_2.png"}, Step{6, "fx_3.png"}}) {
        // The local variable frames hides the fixture's method of the same name, so the call needs
        // this->.
        this->frames(s.frames);
        ASSERT_NE(sprite->getSpriteFrame(), nullptr);
        EXPECT_EQ(sprite->getSpriteFrame()->getName(), s.shown);
    }
    EXPECT_FALSE(done);
    // That makes 19 steps, one more than the 18 that fill 0.3 s, so the sequence has passed its
    // end.
    this->frames(6);
    EXPECT_TRUE(done);
    // The last frame stays on the sprite; the empty starting state does not come back.
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "fx_3.png");
}

TEST_F(FramesTest, AtlasLabelDrawsEachCharacterFromItsCell) {
    // A digit sheet "012" in one row of 10 x 16 cells, coloured by digit.
    Image sheet = solidImage(30, 16, kBlack);
    for (int i = 0; i < 3; ++i) {
        fillRect(sheet, i * 10, 0, 10, 16, kCell[i]);
    }
    const std::string file = writePng("fonts/digits.png", sheet);
    // '0' is the character of the first cell, and the others follow in code order, so "201" takes
    // cells 2, 0 and 1.
    LabelAtlas* label = LabelAtlas::create("201", file, 10, 16, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(30.0f, 16.0f));
    label->setPosition(100.0f, 100.0f);
    scene->addChild(label);
    Image frame = drawFrame();
    // The label's lower-left corner is at (100, 100). Samples at x = 105, 115 and 125 hit the
    // middle of each 10-wide cell, and 135 lies past the end at 130.
    EXPECT_TRUE(near(pixelAt(frame, 105.0f, 108.0f), kCell[2]));
    EXPECT_TRUE(near(pixelAt(frame, 115.0f, 108.0f), kCell[0]));
    EXPECT_TRUE(near(pixelAt(frame, 125.0f, 108.0f), kCell[1]));
    EXPECT_TRUE(near(pixelAt(frame, 135.0f, 108.0f), kBlack));

    // A character outside the sheet leaves its cell blank but keeps the width.
    label->setString("2x");
    // In ASCII 'x' is 72 places after '0', far beyond the last cell, yet it still counts towards
    // the width: 2 * 10 = 20.
    EXPECT_EQ(label->getContentSize(), Size(20.0f, 16.0f));
    frame = drawFrame();
    EXPECT_TRUE(near(pixelAt(frame, 105.0f, 108.0f), kCell[2]));
    // This place showed red for the "0" of the old string, so black also proves that the old
    // character is gone.
    EXPECT_TRUE(near(pixelAt(frame, 115.0f, 108.0f), kBlack));
}

}  // namespace
}  // namespace sf::testing
