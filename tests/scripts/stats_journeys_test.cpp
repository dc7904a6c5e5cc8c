// The statistics through the real starfold binary: a time, a PK, a level and a classic game
// played by the journey scripts beside this file, one after the other in one data folder. After
// each, the saved statistics equal what its dumps show was played (score, result, pieces popped,
// biggest group, time); during play nothing of them is written; a relaunch shows them all on the
// profile's statistics screen.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/data_temp_dir.h"
#include "common/journey.h"
#include "engine/io/key_value_store.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class StatsJourney {
public:
    StatsJourney() : m_dir("stats_journey") {}

    // Plays tests/scripts/<file>.script with its dumps written into a folder of this game, then
    // tail, then a last dump "result.json". Shots are left out.
    void play(const std::string& game, const std::string& file, int seed, const std::string& start,
              const std::string& tail = "") {
        const fs::path folder = m_dir.path() / game;
        fs::create_directories(folder);
        std::ifstream in(std::string(STARFOLD_SOURCE_DIR) + "/tests/scripts/" + file + ".script");
        std::stringstream script;
        std::string line;
        const std::regex dump(R"(^(\s*)dump (\S+))");
        while (std::getline(in, line)) {
            if (std::regex_search(line, std::regex(R"(^\s*(shot|quit)\b)"))) continue;
            script << std::regex_replace(line, dump, "$1dump " + folder.string() + "/$2") << "\n";
        }
        script << tail << "dump " << (folder / "result.json").string() << "\nquit\n";
        sftest::writeAll((folder / "game.script").string(), script.str());
        run(game, (folder / "game.script").string(), seed, start);
    }
    // Runs a script of the test's own.
    void run(const std::string& game, const std::string& scriptPath, int seed, const std::string& start = "") {
        sftest::Launch launch;
        launch.dataDir = m_dir.file("data");
        launch.script = scriptPath;
        launch.seed = seed;
        launch.start = start;
        std::string output;
        EXPECT_EQ(sftest::runStarfold(launch, output), 0) << game << ": " << output;
    }
    json read(const std::string& game, const std::string& dump) const {
        return json::parse(sftest::readAll((m_dir.path() / game / dump).string()), nullptr, false);
    }
    // Values put in the save between launches (the front-end journeys start like a new player).
    void setSaved(const std::map<std::string, int>& values) {
        fs::create_directories(m_dir.file("data"));
        sf::KeyValueStore store(m_dir.file("data/" + std::string(sf::KeyValueStore::kSaveFileName)));
        for (const auto& [key, value] : values) store.setInt(key, value);
        store.flush();
    }
    const sftest::TempDir& dir() const { return m_dir; }

private:
    sftest::TempDir m_dir;
};

int saved(const json& dump, const std::string& key) { return dump["state"]["player"]["saved"].value(key, 0); }
json tallyOf(const json& dump) { return dump["state"]["player"]["tally"]; }

// The statistics a finished game adds, from its result dump and the dump before it.
struct Added {
    int games = 0, best = 0, total = 0, pieces = 0, biggest = 0, seconds = 0;
};

Added added(const json& before, const json& after, const std::string& mode) {
    Added a;
    a.games = saved(after, "stats" + mode + "Games") - saved(before, "stats" + mode + "Games");
    a.best = saved(after, "stats" + mode + "Best");
    a.total = saved(after, "stats" + mode + "TotalLo") - saved(before, "stats" + mode + "TotalLo");
    a.pieces = saved(after, "statsPiecesPopped") - saved(before, "statsPiecesPopped");
    a.biggest = saved(after, "statsBiggestGroup");
    a.seconds = saved(after, "statsTimePlayed") - saved(before, "statsTimePlayed");
    return a;
}

// What a game's tally says it did matches what the result wrote; during play nothing was.
void expectTallyWritten(const json& inPlay, const json& before, const json& after, const std::string& mode,
                        int score, const std::string& what) {
    EXPECT_EQ(saved(inPlay, "stats" + mode + "Games"), saved(before, "stats" + mode + "Games")) << what;
    EXPECT_EQ(saved(inPlay, "statsPiecesPopped"), saved(before, "statsPiecesPopped")) << what << ": play wrote";
    const Added a = added(before, after, mode);
    EXPECT_EQ(a.games, 1) << what;
    EXPECT_EQ(a.total, score) << what;
    EXPECT_GE(a.best, score) << what;
    const json tally = tallyOf(after);
    EXPECT_GT(tally["pieces"].get<int>(), 0) << what;
    EXPECT_EQ(a.pieces, tally["pieces"].get<int>()) << what;
    EXPECT_EQ(a.seconds, std::lround(tally["seconds"].get<double>())) << what;
    EXPECT_EQ(a.biggest, std::max(saved(before, "statsBiggestGroup"), tally["biggestGroup"].get<int>())) << what;
    EXPECT_GE(tally["biggestGroup"].get<int>(), 2) << what;
}

TEST(StatsJourney, FourGamesAreCountedAsPlayedAndShownAfterARelaunch) {
    StatsJourney j;
    const json empty = json{{"state", {{"player", {{"saved", json::object()}}}}}};

    // A time game from a new player's first launch to its settlement.
    j.play("time", "time_game", 11, "");
    const json timeEnd = j.read("time", "result.json");
    const json timeScore = saved(timeEnd, "taskTimeModelScore");
    expectTallyWritten(j.read("time", "closed.json"), empty, timeEnd, "Time", timeScore.get<int>(), "time");
    // The time game ran for its fifty seconds and the few of its end.
    EXPECT_NEAR(tallyOf(timeEnd)["seconds"].get<double>(), 53.0, 4.0);

    // A PK game, with the day's reward to claim again, to its reward and back.
    j.setSaved({{"dailyLandTime", 0}, {"coin", 100}, {"diamond", 100}});
    j.play("pk", "pk_stake", 11, "");
    const json pkSettle = j.read("pk", "settle.json")["state"]["pk"]["settle"];
    const json pkEnd = j.read("pk", "result.json");
    expectTallyWritten(j.read("pk", "played.json"), timeEnd, pkEnd, "Pk", pkSettle["finalScore"].get<int>(), "pk");
    const int winner = pkSettle["winner"];
    EXPECT_EQ(saved(pkEnd, "statsPkWins"), winner > 0 ? 1 : 0);
    EXPECT_EQ(saved(pkEnd, "statsPkLosses"), winner < 0 ? 1 : 0);
    EXPECT_EQ(saved(pkEnd, "statsPkDraws"), winner == 0 ? 1 : 0);

    // A level game through its failure to the settlement: one board, popped down to 21 pieces.
    j.play("level", "play_level_fail", 6, "level", "wait 5\n");
    const json levelEnd = j.read("level", "result.json");
    const json levelOver = j.read("level", "cell_03.json");
    ASSERT_TRUE(levelOver["state"]["play"]["layer"]["board"]["playOver"].get<bool>());
    expectTallyWritten(levelOver, pkEnd, levelEnd, "Level", levelEnd["state"]["player"]["levelScore"].get<int>(),
                       "level");
    EXPECT_EQ(tallyOf(levelEnd)["pieces"], 81 - levelOver["state"]["play"]["layer"]["board"]["left"].get<int>());

    // A classic game to its settlement.
    j.play("classic", "play_classic", 5, "classic", "wait 4\n");
    const json classicEnd = j.read("classic", "result.json");
    expectTallyWritten(j.read("classic", "cell_08.json"), levelEnd, classicEnd, "Classic",
                       classicEnd["state"]["player"]["classicScore"].get<int>(), "classic");
    EXPECT_EQ(tallyOf(classicEnd)["pieces"],
              81 - classicEnd["state"]["boardInPlay"]["current"]["leftAtEnd"].get<int>());
    EXPECT_EQ(saved(classicEnd, "statsBoardsCleared"), 0);

    // Relaunch: the hub, the profile, its statistics.
    j.setSaved({{"dailyLandTime", 99991231}});
    const std::string script = j.dir().file("show.script");
    sftest::writeAll(script, "wait 1.2\ntap 240 200\nwait 1\ntap 50 50\nwait 1\ntap-node name=statsButton\nwait 0.5\n"
                             "dump " + j.dir().file("shown.json") + "\nquit\n");
    j.run("show", script, 7);
    const json shown = json::parse(sftest::readAll(j.dir().file("shown.json")), nullptr, false);
    const json stats = sftest::findNode(shown["scene"], "type", "StatsLayer")["stats"];
    ASSERT_TRUE(stats.is_object()) << "no statistics screen";
    for (const char* mode : {"time", "pk", "level", "classic"}) EXPECT_EQ(stats["modes"][mode]["games"], 1) << mode;
    EXPECT_EQ(stats["modes"]["daily"]["games"], 0);
    EXPECT_EQ(stats["modes"]["time"]["best"], timeScore);
    EXPECT_EQ(stats["modes"]["pk"]["best"], pkSettle["finalScore"]);
    EXPECT_EQ(stats["modes"]["level"]["average"], levelEnd["state"]["player"]["levelScore"]);
    EXPECT_EQ(stats["modes"]["classic"]["best"], classicEnd["state"]["player"]["classicScore"]);
    int pieces = 0, biggest = 0, seconds = 0;
    for (const json* end : {&timeEnd, &pkEnd, &levelEnd, &classicEnd}) {
        pieces += tallyOf(*end)["pieces"].get<int>();
        biggest = std::max(biggest, tallyOf(*end)["biggestGroup"].get<int>());
        seconds += static_cast<int>(std::lround(tallyOf(*end)["seconds"].get<double>()));
    }
    EXPECT_EQ(stats["piecesPopped"], pieces);
    EXPECT_EQ(stats["biggestGroup"], biggest);
    EXPECT_EQ(stats["secondsPlayed"], seconds);
    EXPECT_EQ(stats["pkWins"].get<int>() + stats["pkLosses"].get<int>() + stats["pkDraws"].get<int>(), 1);
}

// A level game left through the pause screen never reaches its result: nothing of it counts.
TEST(StatsJourney, AGameLeftBeforeItsResultCountsNothing) {
    StatsJourney j;
    j.play("left", "play_pause", 7, "level");
    EXPECT_GT(tallyOf(j.read("left", "before.json"))["pieces"].get<int>(), 0);
    const json after = j.read("left", "result.json");
    EXPECT_EQ(after["scene"]["type"], "MainMenuScene");
    for (const char* key : {"statsLevelGames", "statsPiecesPopped", "statsBiggestGroup", "statsTimePlayed"}) {
        EXPECT_FALSE(after["state"]["player"]["saved"].contains(key)) << key;
    }
}

}  // namespace
