// Play journeys: whole level and classic games driven through the starfold binary by the input
// scripts beside this file, checked through the state dumps
// they write and the save file the run leaves. Screenshots of each state stay in
// <build>/journeys/<journey>/shots for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/journey.h"

namespace {

using nlohmann::json;

using sftest::findNode;
using Journey = sftest::ScriptRun;

// Runs one journey in a fresh folder; coins and diamonds, when given, are in the save before.
Journey run(const std::string& script, const std::string& mode, int seed, std::optional<std::pair<int, int>> purse = {}) {
    sftest::ScriptRunOptions options;
    options.seed = seed;
    options.start = mode;
    if (purse) options.save = {{"coin", purse->first}, {"diamond", purse->second}};
    return Journey(script, options);
}

json play(const Journey& j, const std::string& dump) { return j.read(dump)["state"]["play"]; }

json named(const json& dump, const std::string& name) { return findNode(dump["scene"], "name", name); }

bool hasBoard(const json& play) { return play.contains("layer") && play["layer"].contains("board"); }

TEST(PlayJourney, LevelGameFromTheIntroThroughPopsToAPass) {
    const Journey j = run("play_level_pass", "level", 4);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();

    const json intro = j.read("intro.json");
    EXPECT_TRUE(intro["state"]["play"]["layer"]["intro"].get<bool>());
    EXPECT_FALSE(hasBoard(intro["state"]["play"]));
    EXPECT_FALSE(named(intro, "levelTip").is_null());
    EXPECT_FALSE(intro["state"]["play"]["layer"]["props"]["boardLive"].get<bool>());

    EXPECT_EQ(play(j, "board.json")["layer"]["board"]["left"], 81);
    // The level props are the help here: no hint.
    EXPECT_TRUE(named(j.read("board.json"), "HintButton").is_null());
    const json highlight = j.read("highlight.json");
    EXPECT_EQ(highlight["state"]["play"]["touchState"], 2);
    EXPECT_TRUE(named(highlight, "linkNode")["visible"].get<bool>());
    EXPECT_EQ(named(highlight, "linkLabel")["text"], "80");
    const json pop = j.read("pop.json");
    EXPECT_EQ(pop["state"]["play"]["levelScore"], 80);
    EXPECT_EQ(named(pop, "scoreAni")["text"], "80");
    EXPECT_EQ(play(j, "counted.json")["layer"]["shownScore"], 80);

    // The level ends, passes with the score carried over, and the next level's intro and board follow.
    std::vector<json> all = j.series("row");
    for (json& d : j.series("cell")) all.push_back(std::move(d));
    for (json& d : j.series("end")) all.push_back(std::move(d));
    const auto over = std::find_if(all.begin(), all.end(), [](const json& d) {
        return hasBoard(d["state"]["play"]) && d["state"]["play"]["layer"]["board"]["playOver"].get<bool>();
    });
    ASSERT_NE(over, all.end());
    const int endScore = (*over)["state"]["play"]["levelScore"];
    EXPECT_GE(endScore, (*over)["state"]["play"]["targetScore"].get<int>());
    EXPECT_FALSE((*over)["state"]["play"]["layer"]["props"]["boardLive"].get<bool>());
    const auto next = std::find_if(over, all.end(), [](const json& d) { return d["state"]["play"]["curLevelNum"] == 2; });
    ASSERT_NE(next, all.end());
    EXPECT_TRUE((*next)["state"]["play"]["layer"]["intro"].get<bool>());
    const auto dealt = std::find_if(next, all.end(), [](const json& d) {
        return d["state"]["play"]["curLevelNum"] == 2 && !d["state"]["play"]["layer"]["intro"].get<bool>();
    });
    ASSERT_NE(dealt, all.end());
    EXPECT_EQ((*dealt)["state"]["play"]["layer"]["board"]["left"], 81);
    EXPECT_EQ((*dealt)["state"]["play"]["targetScore"], 2290);
    EXPECT_FALSE(named(*dealt, "prop_step")["enabled"].get<bool>());
    const int carried = (*dealt)["state"]["play"]["levelScore"];
    EXPECT_GE(carried, endScore);

    EXPECT_EQ(j.saved("saveLevelScore", -1), carried);
    EXPECT_EQ(j.saved("saveLevel", -1), 0);
    EXPECT_GE(j.saved("levelHighestScore", -1), carried);
    EXPECT_EQ(j.saved("taskLevelModelTimes", -1), 1);
}

TEST(PlayJourney, AFailedLevelCountsDownThreeTwoOneThenHandsOver) {
    const Journey j = run("play_level_fail", "level", 6);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    std::vector<json> all = j.series("cell");
    for (json& d : j.series("fail")) all.push_back(std::move(d));
    auto tipShown = [](const json& d) {
        const json& p = d["state"]["play"];
        return hasBoard(p) && p["layer"]["board"]["failTip"].get<bool>();
    };
    const auto first = std::find_if(all.begin(), all.end(), tipShown);
    ASSERT_NE(first, all.end());
    ASSERT_NE(first, all.begin());
    const auto gone = std::find_if(first, all.end(), [](const json& d) { return !d["state"]["play"]["gameScene"].get<bool>(); });
    ASSERT_NE(gone, all.end());
    EXPECT_LT((*first)["state"]["play"]["levelScore"].get<int>(), (*first)["state"]["play"]["targetScore"].get<int>());

    // The dialog came between the dump before `first` and `first`, and the game went between the
    // dump before `gone` and `gone`: three seconds, within the dumps' quarter-second spacing.
    const double shownAfter = (*(first - 1))["gameTime"];
    const double shownBy = (*first)["gameTime"];
    const double goneAfter = (*(gone - 1))["gameTime"];
    const double goneBy = (*gone)["gameTime"];
    EXPECT_LE(goneAfter - shownAfter, 3.0 + 1e-6);
    EXPECT_GE(goneBy - shownBy, 3.0 - 1e-6);

    std::vector<int> counted;
    for (auto it = first; it != gone; ++it) {
        const int n = (*it)["state"]["play"]["layer"]["board"]["countDown"];
        if (counted.empty() || counted.back() != n) counted.push_back(n);
        const json digit = findNode((*it)["scene"], "texture", "Game/chuangguanshibai/" + std::to_string(n) + ".png");
        EXPECT_FALSE(digit.is_null()) << n;
    }
    EXPECT_EQ(counted, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ((*gone)["sceneCount"], 1);

    const int finalScore = (*first)["state"]["play"]["levelScore"];
    EXPECT_EQ(j.saved("levelHighestScore", -1), finalScore);
    EXPECT_EQ(j.saved("saveLevel", -1), 0);
    // One board played: the run's par is that board's.
    EXPECT_EQ((*gone)["state"]["par"]["pars"].size(), 1u);
    EXPECT_EQ(named(*gone, "parLine")["text"], sftest::parLineOf((*gone)["state"]["par"], finalScore));
}

TEST(PlayJourney, EachPropBoughtUsedAndCancelledWithARefund) {
    const Journey j = run("play_props", "level", 7, std::make_pair(1000, 10));
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    // Inputs: the dump after each step. Expected: coins, diamonds, the open tool and touch state.
    struct Step {
        const char* dump;
        int coin;
        int diamond;
        bool changeOpen;
        bool moveOpen;
        int touchState;
    };
    const Step steps[] = {
        {"start.json", 1000, 10, false, false, 1},       {"change_open.json", 800, 10, true, false, 1},
        {"change_cancel.json", 1000, 10, false, false, 1}, {"move_open.json", 700, 10, false, true, 4},
        {"move_cancel.json", 1000, 10, false, false, 1}, {"swap_first.json", 700, 10, false, true, 4},
        {"swap_done.json", 700, 10, false, false, 1},    {"colour_chosen.json", 500, 10, true, false, 3},
        {"colour_used.json", 500, 10, false, false, 1},  {"undo_pressed.json", 500, 8, false, false, 1},
        {"undo_done.json", 500, 8, false, false, 1},     {"reroll_done.json", 500, 5, false, false, 1},
    };
    for (const Step& s : steps) {
        const json p = play(j, s.dump);
        EXPECT_EQ(p["coin"], s.coin) << s.dump;
        EXPECT_EQ(p["diamond"], s.diamond) << s.dump;
        EXPECT_EQ(p["layer"]["props"]["changeOpen"], s.changeOpen) << s.dump;
        EXPECT_EQ(p["layer"]["props"]["moveOpen"], s.moveOpen) << s.dump;
        EXPECT_EQ(p["touchState"], s.touchState) << s.dump;
    }
    const json start = play(j, "start.json")["layer"]["board"]["colours"];
    const json swapped = play(j, "swap_done.json")["layer"]["board"]["colours"];
    EXPECT_EQ(swapped[0][0], start[8][8]);
    EXPECT_EQ(swapped[8][8], start[0][0]);
    EXPECT_EQ(play(j, "colour_used.json")["layer"]["board"]["colours"][0][1], 3);

    // Undo gives back the board and the score exactly.
    const json before = play(j, "before_pop.json");
    const json popped = play(j, "pop.json");
    const json undone = play(j, "undo_done.json");
    ASSERT_GT(popped["levelScore"].get<int>(), before["levelScore"].get<int>());
    EXPECT_EQ(undone["layer"]["board"]["colours"], before["layer"]["board"]["colours"]);
    EXPECT_EQ(undone["levelScore"], before["levelScore"]);
    EXPECT_TRUE(named(j.read("undo_pressed.json"), "backStepAni").is_object());
    EXPECT_TRUE(named(j.read("undo_done.json"), "backStepAni").is_null());
    // A re-roll keeps every cell's occupancy.
    const json rerolled = play(j, "reroll_done.json")["layer"]["board"]["colours"];
    for (std::size_t i = 0; i < 9; ++i) {
        for (std::size_t k = 0; k < 9; ++k) {
            EXPECT_EQ(rerolled[i][k] < 0, undone["layer"]["board"]["colours"][i][k] < 0) << i << "," << k;
        }
    }

    EXPECT_EQ(j.saved("coin", -1), 500);
    EXPECT_EQ(j.saved("diamond", -1), 5);
    EXPECT_EQ(j.saved("taskUseCoinPropTimes", -1), 2);
    EXPECT_EQ(j.saved("taskUseDiamondPropTimes", -1), 2);
}

TEST(PlayJourney, AShortageOpensTheMatchingStore) {
    const Journey j = run("play_shortage", "level", 7, std::make_pair(100, 1));
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    const json coin = j.read("coin_short.json");
    EXPECT_EQ(named(coin, "StoreCoin")["z"], 1000);
    EXPECT_FALSE(named(coin, "TextFloat").is_null());
    EXPECT_TRUE(named(coin, "StoreDiamond").is_null());
    EXPECT_FALSE(coin["state"]["play"]["layer"]["props"]["changeOpen"].get<bool>());
    // An offer bought in the store shows at once on the prop bar below it.
    const json bought = j.read("coin_bought.json");
    const int coins = bought["state"]["play"]["coin"];
    EXPECT_GT(coins, 100);
    EXPECT_EQ(findNode(named(bought, "coinPanel"), "name", "count")["text"], std::to_string(coins));
    EXPECT_TRUE(named(j.read("store_closed.json"), "StoreCoin").is_null());
    const json diamond = j.read("diamond_short.json");
    EXPECT_EQ(named(diamond, "StoreDiamond")["z"], 1000);
    EXPECT_EQ(j.saved("coin", -1), coins);
    EXPECT_EQ(j.saved("diamond", -1), 1);
}

TEST(PlayJourney, PauseFreezesTheGameAndLeaveStoresTheLevel) {
    const Journey j = run("play_pause", "level", 7);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    const json paused = j.read("paused.json");
    EXPECT_EQ(paused["sceneCount"], 2);
    EXPECT_FALSE(named(paused, "snapshot").is_null());
    EXPECT_FALSE(named(paused, "continue").is_null());
    // Two seconds and two taps later nothing of the game has moved.
    EXPECT_EQ(play(j, "paused_later.json"), paused["state"]["play"]);
    const json resumed = j.read("resumed.json");
    EXPECT_EQ(resumed["sceneCount"], 1);
    EXPECT_GT(play(j, "running.json")["layer"]["shownScore"].get<int>(), paused["state"]["play"]["layer"]["shownScore"].get<int>());
    const json left = j.read("left.json");
    EXPECT_EQ(left["sceneCount"], 1);
    EXPECT_FALSE(left["state"]["play"]["gameScene"].get<bool>());
    EXPECT_EQ(j.saved("saveLevel", -1), 1);
}

TEST(PlayJourney, ClassicGameToItsEndStoresTheHighScore) {
    const Journey j = run("play_classic", "classic", 5);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    const json start = j.read("start.json");
    EXPECT_EQ(named(start, "bestLabel")["text"], "0");
    EXPECT_EQ(named(start, "scoreLabel")["text"], "0");
    std::vector<json> all = j.series("row");
    for (json& d : j.series("cell")) all.push_back(std::move(d));
    for (json& d : j.series("end")) all.push_back(std::move(d));
    const auto gone = std::find_if(all.begin(), all.end(), [](const json& d) { return !d["state"]["play"]["gameScene"].get<bool>(); });
    ASSERT_NE(gone, all.end());
    ASSERT_NE(gone, all.begin());
    const json& last = (gone - 1)->at("state").at("play");
    // Play had ended and the board was being cleared when the game left.
    EXPECT_TRUE(last["layer"]["board"]["playOver"].get<bool>());
    const int finalScore = (*gone)["state"]["play"]["classicScore"];
    EXPECT_GT(finalScore, 0);
    EXPECT_EQ(j.saved("classicHighest", -1), finalScore);
    EXPECT_EQ(j.saved("taskClassicModelTimes", -1), 1);
    // The result puts the board's par beside the score, and the mark only from the par on.
    int par = 0;
    EXPECT_EQ(named(*gone, "parLine")["text"], sftest::parLineOf((*gone)["state"]["par"], finalScore, &par));
    EXPECT_GT(par, 0);
    EXPECT_EQ(named(*gone, "parMark").is_null(), finalScore < par);
}

// The colour in (row, col) of a dump's board.
int colourAt(const json& play, int row, int col) {
    return play["layer"]["board"]["colours"][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

int countColour(const json& play, int colour) {
    int n = 0;
    for (const json& row : play["layer"]["board"]["colours"]) {
        for (const json& code : row) n += code.get<int>() == colour ? 1 : 0;
    }
    return n;
}

TEST(PlayJourney, AHintIsPaidForPulsesTheSolversGroupAndThatGroupPops) {
    const Journey j = run("play_hint", "classic", 5, std::make_pair(1000, 0));
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    const json before = play(j, "before.json");
    EXPECT_EQ(before["layer"]["hint"]["state"], "idle");
    EXPECT_EQ(before["layer"]["hint"]["price"], 100);

    // Paid: the coins drop by the hint's price, and its group pulses.
    const json hinted = j.read("hinted.json");
    const json atHint = hinted["state"]["play"];
    EXPECT_EQ(atHint["coin"], 900);
    ASSERT_EQ(atHint["layer"]["hint"]["state"], "showing");
    const json cells = atHint["layer"]["hint"]["cells"];
    // The solver opens this board with a pair in column 2.
    ASSERT_EQ(cells.size(), 2u);
    const int colour = colourAt(atHint, cells[0][0], cells[0][1]);
    for (const json& c : cells) EXPECT_EQ(colourAt(atHint, c[0], c[1]), colour);
    EXPECT_EQ(sftest::countNodes(hinted["scene"], "name", "hintMarker"), 2);
    // The script taps the group through cell (6, 2).
    EXPECT_NE(std::find(cells.begin(), cells.end(), json::array({6, 2})), cells.end());

    // Popped like any group: gone from the board, the score up by its value (2 pieces at factor 5).
    const json popped = play(j, "popped.json");
    EXPECT_EQ(popped["classicScore"], 5 * 2 * 2);
    EXPECT_EQ(popped["layer"]["board"]["left"], 81 - 2);
    EXPECT_EQ(countColour(popped, colour), countColour(atHint, colour) - 2);
    EXPECT_EQ(popped["layer"]["hint"]["state"], "idle");

    // Asked while the pieces fall: paid, but shown only once they rest.
    const json falling = j.read("falling.json");
    EXPECT_EQ(falling["state"]["play"]["coin"], 800);
    EXPECT_EQ(falling["state"]["play"]["layer"]["hint"]["state"], "waiting");
    EXPECT_EQ(sftest::countNodes(falling["scene"], "name", "hintMarker"), 0);
    const json rested = play(j, "rested.json");
    EXPECT_EQ(rested["layer"]["hint"]["state"], "showing");
    EXPECT_GE(rested["layer"]["hint"]["cells"].size(), 2u);
    EXPECT_EQ(j.saved("coin", -1), 800);
}

}  // namespace
