// Stamina across launches, played through the input-script language the starfold binary runs:
// each launch opens the record from the save, shows a stamina bar and plays a script that may
// move the wall clock ("clock +S") and dumps the state; the test reads the dumps back. Time
// between launches (the game closed) is moved by the test.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/ui_fixture.h"
#include "engine/core/scene.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "game/app/launch_options.h"
#include "game/frontend/stamina.h"
#include "game/frontend/top_coin.h"

namespace {

using nlohmann::json;
using sftest::UiTest;

constexpr double kMinute = 60.0;

// What a dump shows of the stamina bar.
struct BarView {
    int icons = 0;
    bool countdownShown = false;
    std::string countdown;
    std::string extra;
};

void walk(const json& node, bool inLifeStars, BarView& view, bool inTimer) {
    const std::string type = node.value("type", "");
    if (inLifeStars && node.value("texture", "") == "MainUi/life_star.png") ++view.icons;
    if (inLifeStars && type == "sf::Label") view.extra = node.value("text", "");
    if (inTimer && type == "sf::Label") view.countdown = node.value("text", "");
    if (type == "TimerLabel") {
        view.countdownShown = node.value("visible", false);
        inTimer = true;
    }
    // The icon container: a plain node holding the star icons (and the "+N" above the cap).
    bool stars = inLifeStars;
    if (type == "sf::Node" && node.contains("children")) {
        for (const json& child : node["children"]) stars = stars || child.value("texture", "") == "MainUi/life_star.png";
    }
    if (node.contains("children")) {
        for (const json& child : node["children"]) walk(child, stars, view, inTimer);
    }
}

class StaminaJourneyTest : public UiTest {
protected:
    // One launch: the record from the save, a screen with a stamina bar, then the script. Returns
    // the bar as the script's last dump shows it.
    BarView launch(const std::string& script) {
        relaunch();
        director->reset();
        scene = sf::Scene::create();
        director->runWithScene(scene);
        makeBar(2);

        const std::string dump = m_dir->file("dump.json");
        sf::ScriptError error;
        std::optional<sf::Script> parsed =
            sf::Script::parse(script + "\ndump " + dump + "\n", "journey", kDesignSize, error);
        EXPECT_TRUE(parsed.has_value()) << error.toString();
        if (!parsed) return {};
        sf::ScriptHost host;
        host.stepFrame = [this] { director->stepFrame(sf::testing::kFrame); };
        host.screenshot = [](const std::string&, std::string& why) {
            why = "no screenshots here";
            return false;
        };
        sf::ScriptRunner runner(std::move(*parsed), std::move(host));
        EXPECT_EQ(runner.run(), sf::ScriptRunner::Outcome::Finished) << runner.getError();
        std::ifstream in(dump);
        const json state = json::parse(in, nullptr, false);
        EXPECT_FALSE(state.is_discarded());
        BarView view;
        if (!state.is_discarded()) walk(state["scene"], false, view, false);
        return view;
    }
};

TEST_F(StaminaJourneyTest, RefillAcrossLaunchesAndMovedClocks) {
    BarView bar = launch("wait 0.5");
    EXPECT_EQ(bar.icons, 5) << "fresh install";
    EXPECT_FALSE(bar.countdownShown);

    // Two points spent, then the game is closed for 45 minutes.
    ASSERT_TRUE(Stamina::spend(2));
    moveClock(45 * kMinute);
    bar = launch("wait 0.5");
    EXPECT_EQ(bar.icons, 4);
    EXPECT_TRUE(bar.countdownShown);
    EXPECT_EQ(bar.countdown, "15:00");

    // While it runs the clock reaches the next point: the countdown goes away at the cap.
    bar = launch("clock +900\nwait 1.5");
    EXPECT_EQ(bar.icons, 5);
    EXPECT_FALSE(bar.countdownShown);

    // Three spent; the clock is set back two hours while the game runs: nothing is gained and a
    // full interval starts.
    ASSERT_TRUE(Stamina::spend(3));
    bar = launch("wait 0.5\nclock -7200\nwait 1.5");
    EXPECT_EQ(bar.icons, 2);
    EXPECT_TRUE(bar.countdownShown);
    EXPECT_TRUE(bar.countdown == "30:00" || bar.countdown == "29:59") << bar.countdown;

    // Closed for 31 minutes: one point, and the countdown continues from the stored start.
    moveClock(31 * kMinute);
    bar = launch("wait 0.2");
    EXPECT_EQ(bar.icons, 3);
    EXPECT_EQ(bar.countdown, "29:00");

    // A store grant lifts stamina above the cap: five icons and the rest as "+N".
    data().setPhysical(9);
    bar = launch("clock +36000\nwait 1.5");
    EXPECT_EQ(bar.icons, 5);
    EXPECT_EQ(bar.extra, "+4");
    EXPECT_FALSE(bar.countdownShown);
}

}  // namespace
