// simulate: plays seeded boards headless on the shared board rules and proposes level targets.
//
//   simulate [--boards N] [--runs R] [--levels L] [--seed S] [--up U] [--add A]
//            [--first-rate F] [--last-rate F] [--step K] [--threads T]
//            [--players greedy,twoply,beam] [--width W] [--targets FILE]
//
// Prints, for each player, the score distribution of single boards and the leftover counts;
// then targets proposed from the two-ply player's level runs (score carried over), or the
// targets read from a checkpoint table, and the pass rate of every level on a second, held-out
// set of runs, with how many levels the runs pass.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "level_runs.h"
#include "players.h"

namespace {

// The defaults hold for any flag not given; parseOptions overwrites the rest.
struct Options {
    int boards = 2000;
    int runs = 400;
    int levels = 50;
    long seed = 1;
    int threads = 8;
    int step = 10;
    double firstRate = 0.95;
    double lastRate = 0.05;
    int width = simulate::kBeamWidth;
    std::vector<simulate::Player> players{simulate::Player::Greedy, simulate::Player::TwoPly, simulate::Player::Beam};
    // Null means that the targets are proposed from training runs. Otherwise it points into argv
    // and is not owned.
    const char* targetsFile = nullptr;
    simulate::Scoring scoring;
};

// The given list replaces the defaults, so out is cleared first. Its order is kept and matters,
// because main compares each player with the one before it. An unknown name or an empty list
// returns false.
bool parsePlayers(std::string_view list, std::vector<simulate::Player>& out) {
    out.clear();
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        simulate::Player p = simulate::Player::Greedy;
        // Without a comma, substr(0, npos) takes the whole rest of the list, which is then the
        // last name.
        if (!simulate::parsePlayer(list.substr(0, comma), p)) {
            return false;
        }
        out.push_back(p);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return !out.empty();
}

// The "lv score" rows of a checkpoint table source, in level order.
bool readTargets(const char* path, std::vector<int>& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "simulate: cannot read %s\n", path);
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // The rfind call tests position 0 only, so it skips a header line that starts with "lv"
        // and nothing else.
        if (line.empty() || line[0] == '#' || line.rfind("lv", 0) == 0) {
            continue;
        }
        std::istringstream row(line);
        int lv = 0;
        int score = 0;
        // Targets are found by position later, so the level numbers must run 1, 2, 3 without a
        // gap: after two rows out.size() is 2 and the next row must say 3.
        if (!(row >> lv >> score) || lv != static_cast<int>(out.size()) + 1) {
            std::fprintf(stderr, "simulate: %s: bad row \"%s\"\n", path, line.c_str());
            return false;
        }
        out.push_back(score);
    }
    if (out.empty()) {
        std::fprintf(stderr, "simulate: %s holds no targets\n", path);
        return false;
    }
    return true;
}

// The whole text must be a number: "12x" fails because ptr stops before end, and a value too large
// for long fails through ec.
bool parseNumber(const char* text, long& out) {
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

// Accepts shares above 0 and up to 1, so 0.95 passes and 95 does not. strtod stops at the first
// character it cannot use, hence the test that it moved at all and reached the end of the text.
bool parseRate(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out > 0.0 && out <= 1.0;
}

// Reads the arguments as pairs of flag and value. The first fault is printed and ends the parsing;
// when a flag is repeated, the last value wins.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "simulate: %s needs a value\n", argv[i]);
            return false;
        }
        const char* value = argv[++i];
        long n = 0;
        bool ok = true;
        if (flag == "--players") {
            ok = parsePlayers(value, o.players);
        } else if (flag == "--targets") {
            o.targetsFile = value;
        } else if (flag == "--first-rate") {
            ok = parseRate(value, o.firstRate);
        } else if (flag == "--last-rate") {
            // The flags with text or fractional values have to be tested before the next
            // condition, which parses the value as an integer and leaves it in n for all branches
            // after it.
            ok = parseRate(value, o.lastRate);
        } else if (!parseNumber(value, n)) {
            ok = false;
        } else if (flag == "--boards" && n > 0) {
            o.boards = static_cast<int>(n);
        } else if (flag == "--runs" && n > 0) {
            o.runs = static_cast<int>(n);
        } else if (flag == "--levels" && n > 1) {
            // At least two levels, because main spreads the wanted rates over levels - 1 steps.
            o.levels = static_cast<int>(n);
        } else if (flag == "--seed") {
            o.seed = n;
        } else if (flag == "--up" && n > 0) {
            o.scoring.up = static_cast<int>(n);
        } else if (flag == "--add" && n >= 0) {
            o.scoring.add = static_cast<int>(n);
        } else if (flag == "--threads" && n > 0) {
            // Larger values are lowered and not refused: 200 becomes 64.
            o.threads = static_cast<int>(std::min<long>(n, 64));
        } else if (flag == "--width" && n > 0) {
            o.width = static_cast<int>(std::min<long>(n, 10000));
        } else if (flag == "--step" && n > 0) {
            o.step = static_cast<int>(n);
        } else {
            // Reached by an unknown flag and also by a known one whose number is out of range;
            // both get the same message.
            ok = false;
        }
        if (!ok) {
            // flag views a whole argv string, so data() ends in a null character as %s needs.
            std::fprintf(stderr, "simulate: bad option %s %s\n", flag.data(), value);
            return false;
        }
    }
    return true;
}

double seconds() {
    const sf::WallTime t = sf::Clock::now();
    return static_cast<double>(t.seconds) + t.microseconds / 1e6;
}

int percentile(const std::vector<int>& sorted, double p) {
    const auto index = static_cast<std::size_t>(std::floor(p * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

// Prints one player's row under the header that main has already printed, so the column widths
// here must match that header. It needs at least one game.
void printDistribution(simulate::Player player, const std::vector<std::vector<simulate::GameResult>>& results) {
    std::vector<int> scores;
    // Slots 0 to 9 count exact leftovers and slot 10 gathers the rest: a game with 14 pieces left
    // goes into slot 10, printed as ">=10".
    std::vector<int> leftovers(11, 0);
    double pops = 0.0;
    int cuts = 0;
    for (const auto& run : results) {
        for (const simulate::GameResult& game : run) {
            cuts += game.cut ? 1 : 0;
            scores.push_back(game.score);
            ++leftovers[static_cast<std::size_t>(std::min(game.left, 10))];
            pops += game.pops;
        }
    }
    std::sort(scores.begin(), scores.end());
    double mean = 0.0;
    for (int s : scores) {
        mean += s;
    }
    mean /= static_cast<double>(scores.size());
    double var = 0.0;
    for (int s : scores) {
        var += (s - mean) * (s - mean);
    }
    // Divides by the number of games, not by one less: this is the spread of the boards played,
    // not an estimate for a larger set.
    const double sd = std::sqrt(var / static_cast<double>(scores.size()));
    std::printf("%-7s %7.0f %6.0f %6d %6d %6d %6d %6d %6d %6d %5.1f\n", simulate::playerName(player), mean, sd,
                scores.front(), percentile(scores, 0.10), percentile(scores, 0.25), percentile(scores, 0.50),
                percentile(scores, 0.75), percentile(scores, 0.90), scores.back(), pops / static_cast<double>(scores.size()));
    std::printf("        left:");
    for (int k = 0; k <= 10; ++k) {
        std::printf(" %s%d=%.1f%%", k == 10 ? ">=" : "", k, 100.0 * leftovers[static_cast<std::size_t>(k)] / static_cast<double>(scores.size()));
    }
    std::printf("\n");
    // The other players leave cut false, so the line would say nothing about them.
    if (player == simulate::Player::Beam) {
        std::printf("        searches over the game's time budget: %d of %zu\n", cuts, scores.size());
    }
}

// Levels passed in a row by each run, for the "how far" line.
std::vector<int> levelsPassed(const std::vector<std::vector<int>>& carried, const std::vector<int>& targets) {
    std::vector<int> passed;
    for (const std::vector<int>& run : carried) {
        // Counting stops at the first miss: sums 120, 240, 400 against targets 100, 250, 300 give
        // 1, although the third sum is high enough.
        int k = 0;
        while (k < static_cast<int>(targets.size()) && k < static_cast<int>(run.size()) &&
               run[static_cast<std::size_t>(k)] >= targets[static_cast<std::size_t>(k)]) {
            ++k;
        }
        passed.push_back(k);
    }
    // Sorted for percentile, so an entry no longer tells which run it came from.
    std::sort(passed.begin(), passed.end());
    return passed;
}

}  // namespace

// Plays the single boards first, then settles the targets, then measures them on the held-out
// runs. Bad options or an unreadable targets file end it with 2 before anything is played.
int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) {
        return 2;
    }
    std::vector<int> targets;
    if (o.targetsFile != nullptr) {
        if (!readTargets(o.targetsFile, targets)) {
            return 2;
        }
        // Brings both counts to the smaller one: 50 rows with --levels 20 keep 20 targets, while
        // 30 rows with --levels 50 lower the levels to 30.
        targets.resize(std::min<std::size_t>(targets.size(), static_cast<std::size_t>(o.levels)));
        o.levels = static_cast<int>(targets.size());
    }
    const double start = seconds();

    std::printf("Single boards: %d, seeds %ld.., scoring up %d add %d%%, beam width %d\n", o.boards, o.seed, o.scoring.up,
                o.scoring.add, o.width);
    std::printf("player     mean     sd    min    p10    p25    p50    p75    p90    max  pops\n");
    // One level per run, so singles[b][0] is board b, dealt from seed o.seed + b.
    const auto singles = simulate::dealRuns(o.seed, o.boards, 1);
    std::vector<std::vector<std::vector<simulate::GameResult>>> singleResults;
    for (simulate::Player p : o.players) {
        // Every player gets the same boards, and playRuns keeps their order; the comparison by
        // index below relies on both.
        singleResults.push_back(simulate::playRuns(singles, p, o.scoring, o.threads, o.width));
        printDistribution(p, singleResults.back());
    }
    // Board by board against the player before it in the list: a stronger player should rarely
    // score less.
    for (std::size_t i = 1; i < o.players.size(); ++i) {
        int below = 0;
        int worst = 0;
        for (std::size_t b = 0; b < singles.size(); ++b) {
            const int diff = singleResults[i][b][0].score - singleResults[i - 1][b][0].score;
            below += diff < 0 ? 1 : 0;
            // Stays at zero or below, so the printed figure is negated: a difference of -30 shows
            // as "worst by 30".
            worst = std::min(worst, diff);
        }
        std::printf("%s below %s on %d of %zu boards (worst by %d)\n", simulate::playerName(o.players[i]),
                    simulate::playerName(o.players[i - 1]), below, singles.size(), -worst);
    }

    // Targets come from one set of runs and are checked on another, so the rates are honest.
    const long trainSeed = o.seed + 1000000;
    // The offsets keep the two sets of boards apart as long as runs times levels is at most
    // 1000000; the defaults use 400 x 50 = 20000 seeds.
    const long testSeed = o.seed + 2000000;
    std::vector<double> wanted;
    for (int k = 0; k < o.levels; ++k) {
        // A straight line from the first rate to the last. With the defaults the step is 0.9 / 49,
        // about 0.018, so level 1 wants 95%, level 2 about 93.2% and level 50 wants 5%.
        wanted.push_back(o.firstRate + (o.lastRate - o.firstRate) * k / (o.levels - 1));
    }
    // Must be noted before targets is filled below, because the printing later depends on where
    // the targets came from.
    const bool proposed = targets.empty();
    if (proposed) {
        // The beam width is left out here, as only the beam player reads it.
        const auto train = simulate::playRuns(simulate::dealRuns(trainSeed, o.runs, o.levels), simulate::Player::TwoPly,
                                              o.scoring, o.threads);
        targets = simulate::proposeTargets(simulate::carriedScores(train), wanted, o.step);
    }

    const auto testBoards = simulate::dealRuns(testSeed, o.runs, o.levels);
    std::vector<std::vector<double>> rates;
    std::vector<std::vector<int>> passed;
    // Summed over all players, but only beam games ever set cut, so the total belongs to the beam
    // player.
    int runCuts = 0;
    for (simulate::Player p : o.players) {
        const auto results = simulate::playRuns(testBoards, p, o.scoring, o.threads, o.width);
        for (const auto& run : results) {
            runCuts += static_cast<int>(std::count_if(run.begin(), run.end(), [](const simulate::GameResult& g) { return g.cut; }));
        }
        const auto carried = simulate::carriedScores(results);
        rates.push_back(simulate::passRates(carried, targets));
        passed.push_back(levelsPassed(carried, targets));
    }

    std::printf("\nLevel runs: %d runs x %d levels, score carried over; targets %s,\n"
                "pass rates (share of runs passing every level up to lv) on held-out runs (seeds %ld..)\n",
                o.runs, o.levels, proposed ? "from two-ply runs" : o.targetsFile, testSeed);
    // Targets from a file have no wanted rate, so that column appears only for proposed ones. The
    // header, the rule below it and the rows must all make the same choice.
    std::printf("| lv | target |%s", proposed ? " wanted |" : "");
    for (simulate::Player p : o.players) {
        std::printf(" %s |", simulate::playerName(p));
    }
    std::printf("\n|---:|---:|%s", proposed ? "---:|" : "");
    for (std::size_t i = 0; i < o.players.size(); ++i) {
        std::printf("---:|");
    }
    std::printf("\n");
    // Goes by the targets and not by o.levels, since proposeTargets can stop early when no run is
    // left. wanted and each list of rates are at least this long.
    for (std::size_t k = 0; k < targets.size(); ++k) {
        std::printf("| %zu | %d |", k + 1, targets[k]);
        if (proposed) {
            std::printf(" %.1f%% |", 100.0 * wanted[k]);
        }
        for (const std::vector<double>& r : rates) {
            std::printf(" %.1f%% |", 100.0 * r[k]);
        }
        std::printf("\n");
    }
    std::printf("\nLevels passed per run (of %zu):\n", targets.size());
    for (std::size_t i = 0; i < o.players.size(); ++i) {
        // Already in ascending order, as percentile requires, and stored in the order of
        // o.players.
        const std::vector<int>& lv = passed[i];
        double mean = 0.0;
        for (int k : lv) {
            mean += k;
        }
        mean /= static_cast<double>(lv.size());
        std::printf("%-7s mean %5.1f  p10 %2d  median %2d  p90 %2d  all passed %.1f%%\n", simulate::playerName(o.players[i]),
                    mean, percentile(lv, 0.10), percentile(lv, 0.50), percentile(lv, 0.90),
                    100.0 * static_cast<double>(std::count(lv.begin(), lv.end(), static_cast<int>(targets.size()))) /
                        static_cast<double>(lv.size()));
    }
    if (std::find(o.players.begin(), o.players.end(), simulate::Player::Beam) != o.players.end()) {
        std::printf("beam searches of the level runs over the game's time budget: %d of %d\n", runCuts, o.runs * o.levels);
    }
    if (proposed) {
        // The rows have the form that readTargets accepts, so they can be saved and given back
        // with --targets.
        std::printf("\nTargets (lv score):\n");
        for (std::size_t k = 0; k < targets.size(); ++k) {
            std::printf("%zu %d\n", k + 1, targets[k]);
        }
    }
    std::printf("\n(%.1f s)\n", seconds() - start);
    return 0;
}
