#pragma once
// The progression screens drawn with the game's art on the headless renderer. Each picture goes
// to build/<preset>/shots/NAME for a person to look at; a picture that asked for a file the
// resource folder lacks fails its test.

#include <memory>
#include <string>

#include "common/render_fixture.h"
#include "common/ui_fixture.h"
#include "engine/backend/sdl_platform.h"
#include "engine/render/missing_assets.h"
#include "common/game_platform.h"

namespace sftest {

class ScreenshotTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform = sftest::makeGamePlatform();
        ASSERT_TRUE(platform->ok());
        director->setPlatform(platform.get());
    }
    void TearDown() override {
        director->setPlatform(nullptr);
        UiTest::TearDown();
        platform.reset();
    }
    // Draws the running scene and writes it under shots/.
    void shot(const std::string& name) {
        director->drawScene();
        sf::testing::saveShot(*platform, name);
        EXPECT_EQ(sf::MissingAssets::count(), 0) << name << " lacks " << sf::MissingAssets::paths().front();
    }

    std::unique_ptr<sf::SdlHeadlessPlatform> platform;
};

}  // namespace sftest
