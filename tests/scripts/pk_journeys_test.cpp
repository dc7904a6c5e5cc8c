// PK journeys through the starfold binary from a first launch: the title menu into the hub's PK
// leaderboard, the stake screen, the prop screen, the opponent search, a PK game, its settlement
// and the way back; and a stake the player cannot pay. Checked
// through the state dumps the scripts beside this file write and the save file the run leaves;
// screenshots stay in <build>/journeys/<journey>/shots.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/journey.h"

namespace {

using nlohmann::json;

using sftest::findNode;
using PkRun = sftest::ScriptRun;

// Every PK journey runs on the seed whose opponents and boards the scripts were written for;
// coins, when given, are in the save before.
PkRun runPk(const std::string& script, std::optional<int> coins = {}) {
    sftest::ScriptRunOptions options;
    options.seed = 11;
    if (coins) options.save = {{"coin", *coins}};
    return PkRun(script, options);
}

json screen(const json& dump, const char* type) { return findNode(dump["scene"], "type", type); }

// Without the hub and the PK screens in the launch, the title menu's PK button leads nowhere.
bool pkRouteInBuild(const PkRun& r) { return !screen(r.read("pkrank.json"), "PkRankLayer").is_null(); }

TEST(PkJourney, TitleMenuThroughAPkGameAndBack) {
    const PkRun r = runPk("pk_stake");
    ASSERT_EQ(r.status(), 0) << "see " << r.log();
    ASSERT_TRUE(pkRouteInBuild(r)) << "the launch does not show the hub's PK screens; see " << r.log();

    const json pkrank = r.read("pkrank.json");
    const json page = screen(pkrank, "PkRankLayer");
    EXPECT_EQ(page["tag"], 8888);
    EXPECT_EQ(findNode(page, "tag", 7875)["type"], "TopCoin");
    EXPECT_EQ(pkrank["state"]["pk"]["gameMode"], 4);

    const json select = r.read("select.json");
    EXPECT_FALSE(screen(select, "PkSelectLayer").is_null());
    EXPECT_TRUE(screen(select, "PkRankLayer").is_null());

    // The first row's stake is taken once, and the hub moves on to the prop screen.
    const json chosen = r.read("chosen.json");
    EXPECT_EQ(chosen["state"]["pk"]["stake"], (json{{"type", 0}, {"amount", 100}, {"reward", 250}, {"starTimes", 0}}));
    EXPECT_EQ(chosen["state"]["pk"]["coin"], 0);
    EXPECT_TRUE(screen(chosen, "PkSelectLayer").is_null());
    EXPECT_FALSE(screen(r.read("search.json"), "SearchLayer").is_null());

    // The opponent made up by the search is the one the game shows.
    const json game = r.read("game.json");
    EXPECT_EQ(game["state"]["play"]["gameMode"], 4);
    EXPECT_TRUE(sftest::findNode(game["scene"], "name", "HintButton").is_null());
    const std::string opponent = game["state"]["pk"]["matchName"];
    EXPECT_FALSE(opponent.empty());
    const int head = game["state"]["pk"]["matchHead"];
    EXPECT_GE(head, 1);
    EXPECT_LE(head, 19);
    const int played = r.read("played.json")["state"]["pk"]["pkScore"];
    EXPECT_GT(played, 0);

    // The settlement: the score counted, the result, the reward after a tap, the way back.
    const json settle = r.read("settle.json")["state"]["pk"]["settle"];
    ASSERT_TRUE(settle.is_object());
    const int s = settle["finalScore"];
    const int m = settle["matchScore"];
    EXPECT_EQ(s, played);
    EXPECT_EQ(settle["winner"], s > m ? 1 : s < m ? -1 : 0);
    const json result = r.read("result.json")["state"]["pk"]["settle"];
    EXPECT_EQ(result["resultShown"], s != m);
    EXPECT_TRUE(r.read("reward.json")["state"]["pk"]["settle"]["rewardShown"].get<bool>());
    const json back = r.read("back.json");
    EXPECT_FALSE(back["state"]["pk"].contains("settle"));
    EXPECT_FALSE(screen(back, "MenuLayer").is_null());

    // What the game paid, as the save holds it after the next visit of the PK page.
    const int coins = settle["winner"] == 1 ? 250 : settle["winner"] == 0 ? 100 : 0;
    EXPECT_EQ(r.saved("coin", -1), coins);
    EXPECT_EQ(r.saved("pkHighest", -1), s);
    EXPECT_EQ(r.saved("taskPkModelScore", -1), s);
    EXPECT_EQ(r.saved("PkHighestStar", -1), settle["winner"] == 1 ? settle["stars"].get<int>() : 0);
    EXPECT_FALSE(screen(r.read("pkrank_after.json"), "PkRankLayer").is_null());
    EXPECT_EQ(r.saved("PkRankUpdate", -1), 0) << "the page sorted the player in";
    EXPECT_GE(r.saved("pkCurRanking", -1), 1);
    EXPECT_EQ(r.saved("PkRankInit", 0), 1);
}

TEST(PkJourney, AStakeTooDearOpensTheCoinStore) {
    const PkRun r = runPk("pk_shortage", 50);
    ASSERT_EQ(r.status(), 0) << "see " << r.log();
    const json dump = r.read("short.json");
    ASSERT_FALSE(screen(dump, "PkSelectLayer").is_null()) << "the launch does not show the hub's PK screens; see " << r.log();
    EXPECT_FALSE(screen(dump, "StoreCoin").is_null());
    EXPECT_EQ(dump["state"]["pk"]["stake"]["amount"], 0);
    EXPECT_EQ(r.saved("coin", -1), 50);
}

}  // namespace
