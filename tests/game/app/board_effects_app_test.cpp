/*
 * Checks the app's side of the board effects: sounds asked for through the board's interface reach
 * the sound object, and pictures, particles and frame animations end up on the scene. The effects
 * object is shared by the process, so it is installed before each test and taken out after it. The
 * tests call it through BoardEffects::get().
 */
#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/app/board_effects_app.h"
#include "game/app/md_animation.h"

namespace {

using sftest::UiTest;

class AppBoardEffectsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        audio().clearCalls();
        BoardEffects::install(&AppBoardEffects::instance());
    }
    void TearDown() override {
        BoardEffects::install(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(AppBoardEffectsTest, BoardSoundsReachTheSoundObject) {
    BoardEffects& fx = BoardEffects::get();
    fx.playPop();
    fx.playNotCrush();
    // A group of 4 is too small for a combo sound, so six calls leave five files in the list.
    fx.playCombo(4);
    fx.playCombo(7);
    fx.playChange();
    fx.playChangeColor();
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"Music/pop.ogg", "Music/notCrush.ogg", "Music/combo_2.ogg",
                                                          "Music/change.ogg", "Music/changeColor.ogg"}));
    data().setAudioSwitch(1);
    audio().clearCalls();
    fx.playPop();
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(AppBoardEffectsTest, PicturesAndFramesOnTheBoard) {
    BoardEffects& fx = BoardEffects::get();
    fx.showStarParticleEffect(1, sf::Vec2(39.0f, 590.0f), scene);
    fx.showComboEffect(10, scene);
    // A group of 5 has a combo sound but no picture, so it adds no child.
    fx.showComboEffect(5, scene);
    EXPECT_EQ(sftest::findAll<sf::ParticleSystem>(scene).size(), 1u);
    EXPECT_EQ(scene->getChildrenCount(), 2u) << "a burst and one combo picture";

    // The frames must be in the cache before an animation can be built from their names.
    ASSERT_GT(sf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/normalEffect.plist"), 0);
    sf::Node* marker = fx.createFrameAnimation("normalEffect_", 3, 0.125f, true);
    ASSERT_NE(marker, nullptr);
    scene->addChild(marker, -1);
    // One round takes 3 × 0.125 = 0.375 s, so a marker that did not loop would have finished by
    // now.
    seconds(1.0);
    EXPECT_EQ(marker->getLocalZOrder(), -1) << "the board's own z-order stays";
    EXPECT_EQ(marker->getParent(), scene) << "a looping marker stays";
    EXPECT_EQ(fx.createFrameAnimation("normalEffect_", 0, 0.1f, false), nullptr);
}

}  // namespace
