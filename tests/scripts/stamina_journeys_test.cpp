// Stamina across restarts, through the real binary: a point spent on a level game comes back
// 30 minutes later even though the game was closed in between, and a clock set back gains
// nothing but starts a fresh 30-minute wait.

#include <chrono>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/journey.h"

namespace {

using nlohmann::json;

// The boot loading, then the daily pop-up's claim (empty menu space once today is claimed); the
// title menu's ranking button into the hub, whose bar shows stamina; its level tab and start
// button, which takes a point for the level game.
constexpr const char* kClaim = "wait 1\ntap 140 60\nwait 0.3\n";
constexpr const char* kOpenHub = "tap 240 202\nwait 1\n";
constexpr const char* kStartLevelGame = "tap 100 662\nwait 0.5\ntap 240 112\nwait 1\n";

std::int64_t nowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The stored start of the running regeneration interval, in milliseconds.
std::int64_t regenStart(const sftest::SaveFile& save) {
    const auto hi = static_cast<std::int64_t>(save.num("RoleTiLiCountDownHi", 0));
    const auto lo = static_cast<std::uint32_t>(save.num("RoleTiLiCountDownLo", 0));
    return (hi << 32) | lo;
}

// Every label text in the node tree, joined by spaces.
void collectTexts(const json& node, std::string& out) {
    if (!node.is_object()) return;
    if (node.contains("text") && node["text"].is_string()) out += node["text"].get<std::string>() + " ";
    if (node.contains("children")) {
        for (const json& child : node["children"]) collectTexts(child, out);
    }
}

TEST(StaminaJourney, ASpentPointComesBackAcrossARestart) {
    sftest::Journey journey("stamina_journey");
    journey.run(std::string(kClaim) + kOpenHub + kStartLevelGame + "wait 1\n");
    ASSERT_EQ(journey.status(), 0) << journey.output();
    const sftest::SaveFile spent = journey.save();
    ASSERT_EQ(spent.num("physical", -1), 4);
    // Spending from full starts the interval at that moment.
    EXPECT_NEAR(static_cast<double>(regenStart(spent)), static_cast<double>(nowMillis()), 120000.0);

    // Closed for a little over half an hour: the hub's bar counts the point back.
    journey.run(std::string("clock +1900\n") + kClaim + kOpenHub + "wait 1\n");
    ASSERT_EQ(journey.status(), 0) << journey.output();
    EXPECT_EQ(journey.save().num("physical", -1), 5);
}

TEST(StaminaJourney, AClockSetBackGainsNothingAndRestartsTheWait) {
    sftest::Journey journey("stamina_clock_back");
    journey.run(std::string(kClaim) + kOpenHub + kStartLevelGame + "wait 1\n");
    ASSERT_EQ(journey.status(), 0) << journey.output();
    ASSERT_EQ(journey.save().num("physical", -1), 4);

    const json shown = journey.run(std::string("clock -3600\n") + kClaim + kOpenHub + "wait 1\n");
    ASSERT_EQ(journey.status(), 0) << journey.output();
    const sftest::SaveFile after = journey.save();
    EXPECT_EQ(after.num("physical", -1), 4);
    // The wait starts again from the moved clock's now: a full 30 minutes to go.
    EXPECT_NEAR(static_cast<double>(regenStart(after)), static_cast<double>(nowMillis() - 3600000), 120000.0);
    std::string texts;
    collectTexts(shown["scene"], texts);
    EXPECT_TRUE(texts.find("29:5") != std::string::npos || texts.find("30:00") != std::string::npos) << texts;
}

}  // namespace
