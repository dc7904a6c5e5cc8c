// Desktop journeys through the starfold binary: the window losing focus in a time game, the game
// keys in a level game, and closing the app in and out of a game, driven by the scripts beside
// this file (focus, key and close go through the same input queue as the window's own events)
// and checked through their state dumps and the save file each run leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "common/journey.h"

namespace {

using nlohmann::json;
using sftest::findNode;
using Journey = sftest::ScriptRun;

Journey run(const std::string& script, int seed, const std::string& start = "") {
    sftest::ScriptRunOptions options;
    options.seed = seed;
    options.start = start;
    return Journey(script, options);
}

double clockOf(const Journey& j, const std::string& dump) { return j.read(dump)["state"]["time"]["gameTimes"]; }

bool hasNode(const json& dump, const std::string& key, const std::string& value) {
    return !findNode(dump["scene"], key, value).is_null();
}

TEST(DesktopJourney, FocusLossFreezesTheTimeClockAndReturnShowsThePauseScreen) {
    const Journey j = run("desktop_focus_time", 11);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    const double playing = clockOf(j, "playing.json");
    ASSERT_LT(playing, 100.0) << "the clock was running before focus went";
    // Five seconds away: not one tick of the clock.
    EXPECT_EQ(clockOf(j, "away.json"), playing);
    const json back = j.read("back.json");
    EXPECT_EQ(back["sceneCount"], 2);
    EXPECT_TRUE(hasNode(back, "name", "continue"));
    // The frame that brought the pause screen may finish one tick at most.
    EXPECT_LE(std::abs(clockOf(j, "back.json") - playing), 1.0);
    EXPECT_EQ(clockOf(j, "back_later.json"), clockOf(j, "back.json"));
    EXPECT_EQ(j.read("continued.json")["sceneCount"], 1);
    EXPECT_LT(clockOf(j, "running.json"), clockOf(j, "continued.json"));
}

TEST(DesktopJourney, LevelGameKeysPauseSwitchTheSoundAndQuitKeepsTheLevel) {
    const Journey j = run("desktop_keys_level", 7, "level");
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    const json paused = j.read("p_paused.json");
    EXPECT_EQ(paused["sceneCount"], 2);
    EXPECT_TRUE(hasNode(paused, "name", "continue"));
    EXPECT_EQ(j.read("space_continued.json")["sceneCount"], 1);
    EXPECT_EQ(j.read("m_off.json")["sceneCount"], 1) << "M only switches the sound";
    EXPECT_EQ(j.read("space_paused.json")["sceneCount"], 2);
    EXPECT_EQ(j.read("m_on.json")["sceneCount"], 2) << "M over the pause screen leaves it up";
    EXPECT_EQ(j.read("running.json")["sceneCount"], 1);
    EXPECT_EQ(j.read("prompt.json")["sceneCount"], 1);
    // The prompt's quit ended the run, and the level waits to be continued.
    EXPECT_FALSE(std::filesystem::exists(j.dir() / "never.json"));
    EXPECT_EQ(j.saved("saveLevel", -1), 1);
    // Off, then on again: the switch ends where it began.
    EXPECT_EQ(j.saved("audioSwitch", 0), 0);
}

TEST(DesktopJourney, ClosingTheWindowDuringALevelGameKeepsTheLevel) {
    const Journey j = run("desktop_close_level", 7, "level");
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    EXPECT_FALSE(std::filesystem::exists(j.dir() / "never.json"));
    EXPECT_EQ(j.saved("saveLevel", -1), 1);
}

TEST(DesktopJourney, MOnTheTitleIsTheSoundButtonAndClosingThereKeepsNoGame) {
    const Journey j = run("desktop_close_title", 7);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    EXPECT_TRUE(hasNode(j.read("title.json"), "texture", "MainUi/MainPage/menu_btn_set_normal.png"));
    EXPECT_TRUE(hasNode(j.read("title_off.json"), "texture", "MainUi/MainPage/menu_btn_set_click.png"));
    EXPECT_EQ(j.saved("audioSwitch", -1), 1);
    EXPECT_EQ(j.saved("saveLevel", 0), 0);
}

// The hover lights of a dump: whether each lit-up picture made so far is showing.
std::vector<bool> glows(const json& tree) {
    std::vector<bool> out;
    if (tree.value("name", "") == "hoverGlow") out.push_back(tree.value("visible", false));
    if (tree.contains("children")) {
        for (const json& child : tree["children"]) {
            for (bool g : glows(child)) out.push_back(g);
        }
    }
    return out;
}

TEST(DesktopJourney, ThePointerLightsTheButtonUnderItButNotOneUnderAPopUp) {
    const Journey j = run("desktop_hover_title", 7);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    EXPECT_EQ(glows(j.read("lit.json")["scene"]), std::vector<bool>{true});
    EXPECT_EQ(glows(j.read("unlit.json")["scene"]), std::vector<bool>{false});
    // Only the CLAIM button was ever lit: the covered help button never was.
    EXPECT_EQ(glows(j.read("covered.json")["scene"]), std::vector<bool>{false});
}

}  // namespace
