/*
 * Checks a sprite that plays numbered frames from the sprite frame cache, from creation to its
 * end. The fixture loads the frame sheet first, because the animation looks its frames up by name
 * prefix and number. Creation can refuse its input, playing needs a parent, and a played sprite
 * either removes itself after one pass or loops until stopped. The tests follow this through the
 * scene's child count and the number of running actions.
 */
#include "common/ui_fixture.h"
#include "engine/render/animation.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/app/md_animation.h"

namespace {

using sftest::UiTest;

class MDAnimationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The count matters to the tests below, which ask for 3 frames or for more than exist. A
        // failed assertion here keeps the test body from running.
        ASSERT_EQ(sf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/normalEffect.plist"), 3);
    }
};

// Inputs: frame count and delay that leave nothing to play. Expected: no animation at all.
TEST_F(MDAnimationTest, NothingToPlayGivesNull) {
    const struct {
        int frames;
        float delay;
    } cases[] = {{0, 0.1f}, {-2, 0.1f}, {3, 0.0f}, {3, -0.5f}};
    for (const auto& c : cases) {
        EXPECT_EQ(MDAnimation::create("normalEffect_", c.frames, c.delay, false, 0), nullptr)
            << c.frames << " frames, delay " << c.delay;
    }
    EXPECT_EQ(MDAnimation::create(nullptr, 3, 0.1f, false, 0), nullptr);
}

TEST_F(MDAnimationTest, WithoutParentPlayDoesNothing) {
    MDAnimation* animation = MDAnimation::create("normalEffect_", 3, 0.1f, false, 0);
    ASSERT_NE(animation, nullptr);
    animation->play();
    EXPECT_EQ(animation->getNumberOfRunningActions(), 0u);
}

TEST_F(MDAnimationTest, OncePlaysEveryFrameThenRemovesItself) {
    // Two plain siblings make the expected order visible: with the animation the scene has 3
    // children, so it gets 3 - 1 = 2. They are also the 2 children left at the end.
    scene->addChild(sf::Node::create());
    scene->addChild(sf::Node::create());
    MDAnimation* animation = MDAnimation::create("normalEffect_", 3, 0.1f, false, 0);
    ASSERT_NE(animation, nullptr);
    scene->addChild(animation);
    animation->play();
    EXPECT_EQ(animation->getLocalZOrder(), 2) << "on top: children count - 1";
    frames(1);
    ASSERT_NE(animation->getSpriteFrame(), nullptr);
    EXPECT_EQ(animation->getSpriteFrame()->getName(), "normalEffect_1.png");
    // With 0.1 s a frame, this lands between 0.1 and 0.2 s, while the second frame shows; the next
    // step goes past 0.3 s, the end of the pass.
    seconds(0.15);
    EXPECT_EQ(animation->getSpriteFrame()->getName(), "normalEffect_2.png");
    seconds(0.2);
    EXPECT_EQ(scene->getChildrenCount(), 2u) << "removed after the last frame";
}

TEST_F(MDAnimationTest, LoopRunsUntilRemoved) {
    MDAnimation* animation = MDAnimation::create("normalEffect_", 3, 0.1f, true, 0);
    ASSERT_NE(animation, nullptr);
    scene->addChild(animation);
    animation->play();
    seconds(2.0);
    EXPECT_EQ(animation->getParent(), scene);
    EXPECT_EQ(animation->getNumberOfRunningActions(), 1u);
    animation->stop();
    EXPECT_EQ(animation->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(animation->getParent(), scene) << "stop keeps the sprite";
}

TEST_F(MDAnimationTest, MissingFramesAreSkippedAndCacheFlagStores) {
    MDAnimation* animation = MDAnimation::create("normalEffect_", 5, 0.1f, false, 2);
    ASSERT_NE(animation, nullptr);
    sf::Animation* cached = sf::AnimationCache::getInstance().getAnimation("normalEffect_");
    ASSERT_NE(cached, nullptr) << "any non-zero cache flag stores it";
    EXPECT_EQ(cached->getFrames().size(), 3u) << "frames 4 and 5 do not exist";

    EXPECT_EQ(MDAnimation::create("noSuchEffect_", 2, 0.1f, false, 0)->getNumberOfRunningActions(), 0u);
    MDAnimation* none = MDAnimation::create("noSuchEffect_", 2, 0.1f, false, 0);
    // The parent matters here: without one, play would do nothing anyway and the check would not
    // show that missing frames are the cause.
    scene->addChild(none);
    none->play();
    EXPECT_EQ(none->getNumberOfRunningActions(), 0u) << "no frame found: nothing runs";
}

}  // namespace
