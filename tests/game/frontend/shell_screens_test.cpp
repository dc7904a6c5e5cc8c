// Draws each shell piece on a plain scene with the headless renderer and writes the pictures to
// <build>/shots/shell/ for a person to look at; the checks here catch blank or missing drawing.

#include <memory>
#include <string>

#include "common/render_fixture.h"
#include "common/ui_fixture.h"
#include "engine/backend/sdl_platform.h"
#include "engine/render/layer_color.h"
#include "engine/render/missing_assets.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/app/c_label.h"
#include "game/app/float_tips.h"
#include "game/app/md_animation.h"
#include "game/app/visual_effects.h"
#include "game/frontend/base_layer.h"
#include "game/frontend/top_coin.h"
#include "game/frontend/top_menu.h"
#include "game/play/timer_label.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/store_physical.h"
#include "engine/render/label.h"
#include "common/game_platform.h"

namespace {

using sftest::UiTest;

// The pixel checks measure against this colour: a pixel near it counts as not drawn on. Changing
// it also moves the limit in the store test, which compares the blue of 110 with a dimmed corner.
const sf::Color4B kBackdrop(40, 60, 110, 255);

class ShellScreensTest : public UiTest {
protected:
    // The base class goes first because the director and scene used here come from it. If the
    // platform is not ok, the ASSERT leaves SetUp early and GoogleTest skips the test body, but
    // TearDown still runs.
    void SetUp() override {
        UiTest::SetUp();
        platform = sftest::makeGamePlatform();
        ASSERT_TRUE(platform->ok());
        director->setPlatform(platform.get());
        // Order -10 keeps the backdrop behind nodes added with the default order.
        scene->addChild(sf::LayerColor::create(kBackdrop), -10);
    }
    void TearDown() override {
        // The director was given a plain pointer, so it has to let go of the platform before reset
        // destroys it.
        director->setPlatform(nullptr);
        platform.reset();
        UiTest::TearDown();
    }

    // Draws the scene, writes it as NAME.png and returns the frame.
    sf::Image shoot(const std::string& name) {
        director->drawScene();
        sf::testing::saveShot(*platform, "shell/" + name + ".png");
        std::optional<sf::Image> frame = platform->lastFrame();
        EXPECT_TRUE(frame.has_value());
        // A missing asset fails the shot even where the pixel checks would still pass. The first
        // path goes into the message, and the empty test keeps front() off an empty list.
        EXPECT_EQ(sf::MissingAssets::count(), 0) << "missing: " << (sf::MissingAssets::paths().empty() ? "" : sf::MissingAssets::paths().front());
        // EXPECT does not stop the function, so a missing frame gives an empty image here instead
        // of dereferencing an empty optional.
        return frame ? *frame : sf::Image{};
    }
    static bool isBackdrop(const sf::Image& frame, float x, float y) {
        return sf::testing::near(sf::testing::RenderTest::pixelAt(frame, x, y), kBackdrop, 6);
    }

    std::unique_ptr<sf::SdlHeadlessPlatform> platform;
};

TEST_F(ShellScreensTest, CurrencyBarsAndTopMenu) {
    data().setCoin(12345);
    // More than the 999999 a bar shows at most, so the picture holds a capped count next to the
    // plain 12345.
    data().setDiamond(1234567);
    data().setPhysical(3);
    // Ten minutes into a 30 minute interval, so the bar built with 3 points has 20 minutes left to
    // count.
    setRegenStartAgo(10 * 60.0);
    makeBar(1);
    TopCoin* stamina = TopCoin::create(2);
    stamina->setPosition(0.0f, 740.0f);
    scene->addChild(stamina);
    // Set between the two create calls, so the second stamina bar is built above the cap of 5:
    // five icons and "+3".
    data().setPhysical(8);
    TopCoin* above = TopCoin::create(2);
    above->setPosition(0.0f, 680.0f);
    scene->addChild(above);
    data().setHistoryScore(4560);
    data().setCurLevel(4);
    TopMenu* menu = TopMenu::create();
    menu->setPosition(0.0f, -200.0f);
    scene->addChild(menu);
    frames(2);
    const sf::Image frame = shoot("currency_bars");
    // Pills centred at x 90 and 330, one pill height below each bar's origin.
    EXPECT_FALSE(isBackdrop(frame, 90.0f, 762.0f));
    EXPECT_FALSE(isBackdrop(frame, 330.0f, 702.0f));
    // An empty spot must stay backdrop, otherwise something covering the whole screen would
    // satisfy the two checks above.
    EXPECT_TRUE(isBackdrop(frame, 240.0f, 300.0f));
}

TEST_F(ShellScreensTest, EffectsAndLabels) {
    // The frames have to be in the cache before the animation below asks for them by the prefix
    // normalEffect_. ASSERT ends the test here, since without them the later shots would say
    // little.
    ASSERT_GT(sf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/normalEffect.plist"), 0);
    TimerLabel* timer = TimerLabel::create(1.0f, -1);
    timer->setCurrentTime(3725);
    timer->setPosition(40.0f, 760.0f);
    scene->addChild(timer);
    timer->start();
    sf::Label* outlined = CLabel::textAddOutline("X5500", "Microsoft Yahei", 28.0f, sf::Color3B(255, 240, 120),
                                                 sf::Color3B(120, 40, 0), 2.0f);
    outlined->setPosition(360.0f, 760.0f);
    scene->addChild(outlined);
    // The tip starts at x 480, and the second shot looks for it at x 240 on the same height, so
    // the check there fails if it never moves.
    FloatTips* tip = FloatTips::create("MainUi/game_coin.png", sf::Vec2(480.0f, 640.0f), "25");
    scene->addChild(tip);
    tip->floatIn(0.3f, nullptr);
    showComboEffect(13, scene);
    showTextFloat("x", scene, 2);
    for (int colour = 0; colour < 5; ++colour) {
        // Colours 0 to 4 land at x 80, 160, 240, 320 and 400, so each burst can be told apart in
        // the picture.
        showStarParticleEffect(colour, sf::Vec2(80.0f + 80.0f * static_cast<float>(colour), 200.0f), scene);
    }
    MDAnimation* animation = MDAnimation::create("normalEffect_", 3, 0.2f, true, 0);
    animation->setPosition(240.0f, 100.0f);
    scene->addChild(animation);
    animation->play();
    // Short enough to catch the effects while they are still moving. The second shot comes after
    // another 0.95 seconds, 1.1 in all.
    seconds(0.15);
    const sf::Image flight = shoot("effects_in_flight");
    EXPECT_FALSE(isBackdrop(flight, 240.0f, 400.0f)) << "combo picture in the middle";
    seconds(0.95);
    const sf::Image frame = shoot("effects");
    EXPECT_FALSE(isBackdrop(frame, 240.0f, 640.0f)) << "the tip reached the middle";
    // The selection ring lies on a piece's rim, 8 units in from the cell's edge.
    EXPECT_FALSE(isBackdrop(frame, 218.0f, 100.0f)) << "the frame animation draws";
}

TEST_F(ShellScreensTest, ThreeStores) {
    TopCoin* bar = makeBar(2);
    const struct {
        const char* name;
        // Each lambda turns its own store type into a StoreLayer pointer, so one loop can run all
        // three. The name serves as both the picture's file name and the failure message.
        std::function<StoreLayer*(TopCoin*)> make;
    } stores[] = {{"store_physical", [](TopCoin* b) { return StorePhysical::create(b); }},
                  {"store_coin", [](TopCoin* b) { return StoreCoin::create(b); }},
                  {"store_diamond", [](TopCoin* b) { return StoreDiamond::create(b); }}};
    for (const auto& s : stores) {
        StoreLayer* store = s.make(bar);
        // The same order the bar uses when its own button opens the coin store.
        bar->addChild(store, 1000);
        seconds(0.6);
        const sf::Image frame = shoot(s.name);
        EXPECT_FALSE(isBackdrop(frame, 240.0f, 450.0f)) << s.name;
        // The dimmed screen around the panel is darker than the backdrop.
        const sf::Color4B corner = sf::testing::RenderTest::pixelAt(frame, 5.0f, 5.0f);
        // Less than, not just different: a corner that became brighter would also differ from the
        // backdrop. Blue is the backdrop's strongest channel, so dimming shows most clearly there.
        EXPECT_LT(corner.b, kBackdrop.b) << s.name;
        store->close();
        // Gives the closed store a frame to go away, so it does not show up in the next store's
        // picture on the same bar.
        frames(1);
    }
}

TEST_F(ShellScreensTest, ExitPrompt) {
    TBaseLayer* layer = TBaseLayer::create();
    scene->addChild(layer);
    frames(1);
    // The event is handled in the frame that follows, so the prompt can only be looked for after
    // frames(1).
    push(sf::InputEvent::keyUp(sf::KeyCode::Back));
    frames(1);
    ASSERT_NE(layer->getTipLayer(), nullptr);
    const sf::Image frame = shoot("exit_prompt");
    EXPECT_FALSE(isBackdrop(frame, 240.0f, 400.0f));
    EXPECT_FALSE(isBackdrop(frame, 140.0f, 330.0f)) << "quit button";
    EXPECT_FALSE(isBackdrop(frame, 340.0f, 330.0f)) << "close button";
}

}  // namespace
