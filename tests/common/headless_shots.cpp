/*
 * Lends a headless platform to the director while the object lives, and saves the drawn scene as a
 * picture on request.
 */
#include "common/headless_shots.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/missing_assets.h"
#include "common/game_platform.h"

namespace sftest {

HeadlessShots::HeadlessShots(sf::Director* director)
    : m_director(director), m_platform(sftest::makeGamePlatform()) {
    if (m_platform->ok()) m_director->setPlatform(m_platform.get());
}

HeadlessShots::~HeadlessShots() {
    // The director holds a bare pointer, so it is cleared before m_platform is freed, and only if
    // the constructor set it.
    if (m_platform->ok()) m_director->setPlatform(nullptr);
}

void HeadlessShots::shoot(const std::string& name) {
    m_director->drawScene();
    const std::filesystem::path shots = std::filesystem::path(STARFOLD_BINARY_DIR) / "shots";
    std::filesystem::create_directories(shots);
    std::string error;
    // A failed save ends shoot() here, but the calling test goes on.
    ASSERT_TRUE(m_platform->saveScreenshot((shots / name).string(), error)) << error;
    EXPECT_EQ(sf::MissingAssets::count(), 0) << name;
}

}  // namespace sftest
