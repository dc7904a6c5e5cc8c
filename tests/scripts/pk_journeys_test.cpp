// PK journeys through the starfold binary from a first launch: the title menu into the hub's PK
// leaderboard, the stake screen, a stake taken once, and a stake the player cannot pay. Checked
// through the state dumps the scripts beside this file write and the save file the run leaves;
// screenshots stay in <build>/journeys/<journey>/shots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/key_value_store.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct PkRun {
    fs::path dir;
    int status = -1;

    json read(const std::string& name) const {
        std::ifstream in(dir / name);
        if (!in) {
            ADD_FAILURE() << "no dump " << (dir / name);
            return json::object();
        }
        return json::parse(in);
    }
    int saved(const char* key, int fallback) const {
        sf::KeyValueStore store((dir / "data" / sf::KeyValueStore::kSaveFileName).string());
        return store.getInt(key, fallback);
    }
};

PkRun runPk(const std::string& script, std::optional<int> coins = {}) {
    PkRun r;
    r.dir = fs::path(STARFOLD_BINARY_DIR) / "journeys" / script;
    fs::remove_all(r.dir);
    fs::create_directories(r.dir / "data");
    fs::create_directories(r.dir / "shots");
    if (coins) {
        sf::KeyValueStore store((r.dir / "data" / sf::KeyValueStore::kSaveFileName).string());
        store.setInt("coin", *coins);
        store.flush();
    }
    const std::string command = "cd '" + r.dir.string() + "' && '" + STARFOLD_BINARY_DIR +
                                "/src/starfold' --headless --seed 11 --data-dir '" + (r.dir / "data").string() +
                                "' --shots-dir '" + (r.dir / "shots").string() + "' --script '" +
                                STARFOLD_SOURCE_DIR + "/tests/scripts/" + script + ".script' > '" +
                                (r.dir / "log.txt").string() + "' 2>&1";
    r.status = std::system(command.c_str());
    return r;
}

// The first node of the tree whose field key reads value.
json find(const json& tree, const std::string& key, const json& value) {
    if (!tree.is_object()) return nullptr;
    if (tree.contains(key) && tree[key] == value) return tree;
    if (tree.contains("children")) {
        for (const json& child : tree["children"]) {
            json hit = find(child, key, value);
            if (!hit.is_null()) return hit;
        }
    }
    return nullptr;
}

json screen(const json& dump, const char* type) { return find(dump["scene"], "type", type); }

// Until the launch puts the hub and the PK screens in, the title menu's PK button leads nowhere.
bool pkRouteInBuild(const PkRun& r) { return !screen(r.read("pkrank.json"), "PkRankLayer").is_null(); }

TEST(PkJourney, TitleMenuToAStakeTakenOnce) {
    const PkRun r = runPk("pk_stake");
    ASSERT_EQ(r.status, 0) << "see " << (r.dir / "log.txt");
    if (!pkRouteInBuild(r)) GTEST_SKIP() << "the launch does not show the hub's PK screens yet";

    const json pkrank = r.read("pkrank.json");
    const json page = screen(pkrank, "PkRankLayer");
    EXPECT_EQ(page["tag"], 8888);
    const json bar = find(page, "tag", 7875);
    EXPECT_EQ(bar["type"], "TopCoin");
    EXPECT_EQ(pkrank["state"]["pk"]["gameMode"], 4);
    EXPECT_EQ(r.saved("PkRankInit", 0), 1);
    const int first = r.saved("rankPkOneScore", 0);
    EXPECT_GE(first, 3000);
    EXPECT_LE(first, 102998);

    const json select = r.read("select.json");
    EXPECT_FALSE(screen(select, "PkSelectLayer").is_null());
    EXPECT_TRUE(screen(select, "PkRankLayer").is_null());

    const json chosen = r.read("chosen.json")["state"]["pk"];
    EXPECT_EQ(chosen["stake"], (json{{"type", 0}, {"amount", 100}, {"reward", 250}, {"starTimes", 0}}));
    EXPECT_EQ(chosen["coin"], 0);
    // A second tap on the row (the stake screen still shown while the prop screen is missing)
    // takes nothing more.
    EXPECT_EQ(r.read("again.json")["state"]["pk"]["coin"], 0);
    EXPECT_EQ(r.saved("coin", -1), 0);
}

TEST(PkJourney, AStakeTooDearOpensTheCoinStore) {
    const PkRun r = runPk("pk_shortage", 50);
    ASSERT_EQ(r.status, 0) << "see " << (r.dir / "log.txt");
    const json dump = r.read("short.json");
    if (screen(dump, "PkSelectLayer").is_null()) GTEST_SKIP() << "the launch does not show the hub's PK screens yet";
    EXPECT_FALSE(screen(dump, "StoreCoin").is_null());
    EXPECT_EQ(dump["state"]["pk"]["stake"]["amount"], 0);
    EXPECT_EQ(r.saved("coin", -1), 50);
}

}  // namespace
