// Time-mode journeys: from an empty save through the title menu, the mode select and the hub's
// prop panel into a time game, fifty seconds of play, the time-up offer and the settlement, driven
// through the starfold binary by the input scripts beside this file and checked through their
// state dumps and the save file the run leaves.
// Screenshots stay in <build>/journeys/<journey>/shots for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/journey.h"
#include "engine/io/file_utils.h"
#include "game/data/game_data.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using sftest::findNode;
using Journey = sftest::ScriptRun;

Journey run(const std::string& script, int seed) {
    sftest::ScriptRunOptions options;
    options.seed = seed;
    return Journey(script, options);
}

// The time game's part of a dump.
json timeState(const Journey& j, const std::string& dump) { return j.read(dump)["state"]["time"]; }

json named(const json& dump, const std::string& name) { return findNode(dump["scene"], "name", name); }

// The shipped tables, read the way the game reads them (on a throwaway save).
struct Tables {
    Tables() {
        const fs::path data = fs::path(STARFOLD_BINARY_DIR) / "journeys" / "time_tables";
        fs::create_directories(data);
        sf::FileUtils::setDataDir(data.string());
        GAMEDATA::destroyInstance();
        record = GAMEDATA::getInstance();
    }
    ~Tables() {
        GAMEDATA::destroyInstance();
        sf::FileUtils::setDataDir("");
    }
    GAMEDATA* record = nullptr;
};

int superBombsIn(const json& time) {
    int n = 0;
    for (const json& row : time["colours"]) {
        for (const json& code : row) n += code == 6 ? 1 : 0;
    }
    return n;
}

// The launch must give game scenes their time layer and the hub its prop panel; a build without
// that wiring stops at the title menu, and the journey fails there.
bool reachesThePanel(const Journey& j) { return !named(j.read("panel.json"), "TimePropLayer").is_null(); }

constexpr const char* kUnwired =
    "this build's launch does not wire time mode in (installTimeMode, the hub factory, and the mode select's way "
    "into the prop panel)";

TEST(TimeJourney, FromTheModeSelectThroughFiftySecondsToTheSettlement) {
    const Journey j = run("time_game", 11);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    ASSERT_TRUE(reachesThePanel(j)) << kUnwired << "; see " << j.log();

    // The panel opened from the mode select takes no stamina; the lucky box costs 5 diamonds once.
    EXPECT_EQ(j.read("panel.json")["state"]["frontend"]["layer"], "hub");
    const json before = j.read("panel.json")["state"]["player"]["saved"];
    EXPECT_EQ(before.value("physical", 5), 5);
    const json lucky = j.read("lucky.json");
    EXPECT_FALSE(named(lucky, "luckyResult").is_null());
    EXPECT_TRUE(named(lucky, "luckyBox").is_null());
    // A bomb dearer than the purse opens the coin store over the panel.
    EXPECT_FALSE(findNode(j.read("shortage.json")["scene"], "type", "StoreCoin").is_null());

    const json start = timeState(j, "start.json");
    EXPECT_EQ(start["gameMode"], 3);
    // The time props are the help here: no hint.
    EXPECT_TRUE(named(j.read("start.json"), "HintButton").is_null());
    EXPECT_EQ(start["timeScore"], 0);
    EXPECT_GE(start["gameTimes"].get<double>(), 98.0);
    const json bonus = start["lucky"];
    EXPECT_EQ((bonus["superBomb"] == 1) + (bonus["coinPercent"] > 0) + (bonus["scorePercent"] > 0), 1);

    // The clock only goes down while the score only goes up.
    const std::vector<json> play = j.series("play");
    ASSERT_EQ(play.size(), 47u);
    double clock = start["gameTimes"];
    int score = 0;
    for (const json& d : play) {
        const json t = d["state"]["time"];
        EXPECT_LE(t["gameTimes"].get<double>(), clock);
        EXPECT_GE(t["timeScore"].get<int>(), score);
        clock = t["gameTimes"];
        score = t["timeScore"];
        EXPECT_FALSE(t["offerOpen"].get<bool>());
    }
    EXPECT_GT(score, 0);
    EXPECT_LE(clock, 8.0);

    const json offer = j.read("offer.json");
    EXPECT_TRUE(offer["state"]["time"]["offerOpen"].get<bool>());
    EXPECT_EQ(offer["state"]["time"]["gameTimes"], 0.0);
    EXPECT_FALSE(named(offer, "offerLayer").is_null());
    // The offer came fifty seconds after the start, give or take the dumps' spacing.
    const double ranFor = offer["gameTime"].get<double>() - j.read("start.json")["gameTime"].get<double>();
    EXPECT_GE(ranFor, 49.5);

    const json closed = j.read("closed.json");
    EXPECT_FALSE(closed["state"]["time"]["offerOpen"].get<bool>());
    EXPECT_TRUE(closed["state"]["time"]["lastSuperBomb"].get<bool>());
    EXPECT_FALSE(named(closed, "boardCover").is_null());

    const json end = j.read("end.json");
    EXPECT_FALSE(end["state"]["time"]["layer"].get<bool>());
    EXPECT_FALSE(findNode(end["scene"], "tag", 9565).is_null());
    const int final = closed["state"]["time"]["timeScore"].get<int>();
    EXPECT_EQ(end["state"]["time"]["timeScore"], final);
    // Settlement pay-out: a fifth of the score in experience, plus the lucky coin percentage.
    const int gain = static_cast<int>(static_cast<float>(final) * (1.0f + static_cast<float>(bonus["scorePercent"].get<int>()) / 100.0f)) / 5;
    const int coins = static_cast<int>(static_cast<float>(gain) + static_cast<float>(gain) * static_cast<float>(bonus["coinPercent"].get<int>()) / 100.0f);
    // A new player's first game lifts them to level 2, whose reward is paid with it.
    const Tables tables;
    const int level = j.saved("personLevel", 1);
    const bool up = level == 2;
    EXPECT_EQ(up, gain >= tables.record->getExpByLv(2));
    const int coinAward = up ? tables.record->getAwardCoin(2) : 0;
    const int diamondAward = up ? tables.record->getAwardDiamond(2) : 0;
    const int staminaAward = up ? tables.record->getAwardPhysical(2) : 0;
    EXPECT_EQ(j.saved("coin", -1), 100 + coins + coinAward);
    EXPECT_EQ(j.saved("timeHighestScore", -1), static_cast<int>(static_cast<float>(final) * (1.0f + static_cast<float>(bonus["scorePercent"].get<int>()) / 100.0f)));
    EXPECT_EQ(j.saved("taskTimeModelTimes", -1), 1);
    // The game itself took one point; the hub took none, since the mode select let it through.
    EXPECT_EQ(j.saved("physical", -1), 4 + staminaAward);
    EXPECT_EQ(j.saved("TimeReducePhysical", -1), 0);
    EXPECT_EQ(j.saved("diamond", -1), before["diamond"].get<int>() - 5 + diamondAward);
}

TEST(TimeJourney, AnExtendedClockRunsOutAgainAndTheOfferExpiresOnItsOwn) {
    const Journey j = run("time_extend", 12);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    ASSERT_TRUE(reachesThePanel(j)) << kUnwired << "; see " << j.log();

    EXPECT_TRUE(timeState(j, "offer.json")["offerOpen"].get<bool>());
    const json extended = j.read("extended.json");
    EXPECT_FALSE(extended["state"]["time"]["offerOpen"].get<bool>());
    EXPECT_EQ(extended["state"]["time"]["gameTimes"], 100.0);
    EXPECT_TRUE(extended["state"]["time"]["isYanShi"].get<bool>());
    EXPECT_EQ(named(extended, "addedTime")["text"], "+25s");

    // A full clock again: fifty more seconds, then the offer once more.
    EXPECT_FALSE(timeState(j, "before_second.json")["offerOpen"].get<bool>());
    EXPECT_GT(timeState(j, "before_second.json")["gameTimes"].get<double>(), 0.0);
    EXPECT_TRUE(timeState(j, "second_offer.json")["offerOpen"].get<bool>());
    const json expired = timeState(j, "expired.json");
    EXPECT_FALSE(expired["offerOpen"].get<bool>());
    EXPECT_TRUE(expired["lastSuperBomb"].get<bool>());
    EXPECT_FALSE(findNode(j.read("end.json")["scene"], "tag", 9565).is_null());
    EXPECT_EQ(j.saved("taskTimeModelTimes", -1), 1);
}

TEST(TimeJourney, FiveSuperBombsGoOffOneByOneAndScoreBeforeTheSettlement) {
    const Journey j = run("time_bombs", 13);
    ASSERT_EQ(j.status(), 0) << "see " << j.log();
    ASSERT_TRUE(reachesThePanel(j)) << kUnwired << "; see " << j.log();

    const json offer = timeState(j, "offer.json");
    const json granted = timeState(j, "granted.json");
    EXPECT_FALSE(granted["offerOpen"].get<bool>());
    EXPECT_EQ(superBombsIn(granted), superBombsIn(offer) + 5);
    const json sequence = timeState(j, "sequence.json");
    EXPECT_TRUE(sequence["lastSuperBomb"].get<bool>());
    const json end = j.read("end.json");
    const int final = end["state"]["time"]["timeScore"];
    EXPECT_GT(final, offer["timeScore"].get<int>());
    EXPECT_FALSE(findNode(end["scene"], "tag", 9565).is_null());
    EXPECT_EQ(j.saved("timeHighestScore", -1), final);
}

}  // namespace
