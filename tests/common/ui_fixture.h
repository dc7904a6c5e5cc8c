#pragma once
// Screens and helpers of the shell on a plain running scene: a fresh director, a player record on
// an empty save in its own temp folder (UTC dates), the build's resources, an empty audio recorder
// and the wall clock pinned to a fixed instant that tests move by hand.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/data_temp_dir.h"
#include "common/engine_fixture.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/node.h"
#include "game/data/game_data.h"

namespace sf {
class Menu;
}  // namespace sf
class TopCoin;

namespace sftest {

// 2026-01-12, chosen so its milliseconds have a low half above 2^31 (negative as an int).
constexpr long long kUiEpochSeconds = 1768231558;

class UiTest : public sf::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    GAMEDATA& data() { return *GAMEDATA::getInstance(); }
    // Drops the record and opens it again from the save, like a new launch.
    GAMEDATA& relaunch();
    std::string savePath() const;

    sf::AudioRecorder& audio();
    // Paths of the effects started since the last clearCalls().
    std::vector<std::string> playedEffects();

    // The pinned wall clock in milliseconds.
    static long long nowMs();
    static void moveClock(double seconds);
    // Stores the stamina interval start as an offset from now.
    void setRegenStartAgo(double seconds);

    // Taps the centre of node through the input queue.
    void tapNode(const sf::Node* node);
    // A currency bar of variant along the top of the running scene.
    TopCoin* makeBar(int variant);

    std::unique_ptr<TempDir> m_dir;
};

// Every node below root (not root itself) for which match holds, in tree order.
std::vector<sf::Node*> findNodes(sf::Node* root, const std::function<bool(sf::Node*)>& match);
template <class T>
std::vector<T*> findAll(sf::Node* root) {
    std::vector<T*> out;
    for (sf::Node* n : findNodes(root, [](sf::Node* n) { return dynamic_cast<T*>(n) != nullptr; })) {
        out.push_back(static_cast<T*>(n));
    }
    return out;
}
// The centre of a node in world coordinates.
sf::Vec2 worldCentre(const sf::Node* node);

// The picture file a sprite shows; empty for other nodes and for a sprite with no texture.
std::string pictureOf(const sf::Node* node);

// The strings of the labels below root, without the outline copies drawn behind them at z -1.
std::vector<std::string> labelTexts(sf::Node* root);
bool showsText(sf::Node* root, const std::string& text);
// The top of node's tree (its scene, when it is in one): floating tips go there.
sf::Node* screenOf(sf::Node* node);

// A plain button at `at` on parent that counts its presses in *pressed: what a popup above it
// must keep from being tapped.
sf::Menu* addCountingButton(sf::Node* parent, const sf::Vec2& at, int* pressed);

}  // namespace sftest
