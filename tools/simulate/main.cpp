// simulate: plays seeded boards headless on the shared board rules and proposes level targets.
//
//   simulate [--boards N] [--runs R] [--levels L] [--seed S] [--up U] [--add A]
//            [--first-rate F] [--last-rate F] [--step K] [--threads T]
//
// Prints, for the greedy and the two-ply player, the score distribution of single boards and
// the leftover counts; then targets proposed from the two-ply player's level runs (score
// carried over) and the pass rate of every level on a second, held-out set of runs.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "level_runs.h"
#include "players.h"

namespace {

struct Options {
    int boards = 2000;
    int runs = 400;
    int levels = 50;
    long seed = 1;
    int threads = 8;
    int step = 10;
    double firstRate = 0.95;
    double lastRate = 0.05;
    simulate::Scoring scoring;
};

bool parseNumber(const char* text, long& out) {
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

bool parseRate(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out > 0.0 && out <= 1.0;
}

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
        if (flag == "--first-rate") {
            ok = parseRate(value, o.firstRate);
        } else if (flag == "--last-rate") {
            ok = parseRate(value, o.lastRate);
        } else if (!parseNumber(value, n)) {
            ok = false;
        } else if (flag == "--boards" && n > 0) {
            o.boards = static_cast<int>(n);
        } else if (flag == "--runs" && n > 0) {
            o.runs = static_cast<int>(n);
        } else if (flag == "--levels" && n > 1) {
            o.levels = static_cast<int>(n);
        } else if (flag == "--seed") {
            o.seed = n;
        } else if (flag == "--up" && n > 0) {
            o.scoring.up = static_cast<int>(n);
        } else if (flag == "--add" && n >= 0) {
            o.scoring.add = static_cast<int>(n);
        } else if (flag == "--threads" && n > 0) {
            o.threads = static_cast<int>(std::min<long>(n, 64));
        } else if (flag == "--step" && n > 0) {
            o.step = static_cast<int>(n);
        } else {
            ok = false;
        }
        if (!ok) {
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

void printDistribution(simulate::Player player, const std::vector<std::vector<simulate::GameResult>>& results) {
    std::vector<int> scores;
    std::vector<int> leftovers(11, 0);
    double pops = 0.0;
    for (const auto& run : results) {
        for (const simulate::GameResult& game : run) {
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
    const double sd = std::sqrt(var / static_cast<double>(scores.size()));
    std::printf("%-7s %7.0f %6.0f %6d %6d %6d %6d %6d %6d %6d %5.1f\n", simulate::playerName(player), mean, sd,
                scores.front(), percentile(scores, 0.10), percentile(scores, 0.25), percentile(scores, 0.50),
                percentile(scores, 0.75), percentile(scores, 0.90), scores.back(), pops / static_cast<double>(scores.size()));
    std::printf("        left:");
    for (int k = 0; k <= 10; ++k) {
        std::printf(" %s%d=%.1f%%", k == 10 ? ">=" : "", k, 100.0 * leftovers[static_cast<std::size_t>(k)] / static_cast<double>(scores.size()));
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) {
        return 2;
    }
    const simulate::Player players[] = {simulate::Player::Greedy, simulate::Player::TwoPly};
    const double start = seconds();

    std::printf("Single boards: %d, seeds %ld.., scoring up %d add %d%%\n", o.boards, o.seed, o.scoring.up, o.scoring.add);
    std::printf("player     mean     sd    min    p10    p25    p50    p75    p90    max  pops\n");
    const auto singles = simulate::dealRuns(o.seed, o.boards, 1);
    for (simulate::Player p : players) {
        printDistribution(p, simulate::playRuns(singles, p, o.scoring, o.threads));
    }

    // Targets come from one set of runs and are checked on another, so the rates are honest.
    const long trainSeed = o.seed + 1000000;
    const long testSeed = o.seed + 2000000;
    std::vector<double> wanted;
    for (int k = 0; k < o.levels; ++k) {
        wanted.push_back(o.firstRate + (o.lastRate - o.firstRate) * k / (o.levels - 1));
    }
    const auto train = simulate::playRuns(simulate::dealRuns(trainSeed, o.runs, o.levels), simulate::Player::TwoPly,
                                          o.scoring, o.threads);
    const std::vector<int> targets = simulate::proposeTargets(simulate::carriedScores(train), wanted, o.step);

    const auto testBoards = simulate::dealRuns(testSeed, o.runs, o.levels);
    std::vector<std::vector<double>> rates;
    for (simulate::Player p : players) {
        rates.push_back(simulate::passRates(simulate::carriedScores(simulate::playRuns(testBoards, p, o.scoring, o.threads)), targets));
    }

    std::printf("\nLevel runs: %d runs x %d levels, score carried over; targets from two-ply runs (seeds %ld..),\n"
                "pass rates (share of runs passing every level up to lv) on held-out runs (seeds %ld..)\n",
                o.runs, o.levels, trainSeed, testSeed);
    std::printf("| lv | target | wanted | twoply | greedy |\n|---:|---:|---:|---:|---:|\n");
    for (std::size_t k = 0; k < targets.size(); ++k) {
        std::printf("| %zu | %d | %.1f%% | %.1f%% | %.1f%% |\n", k + 1, targets[k], 100.0 * wanted[k], 100.0 * rates[1][k],
                    100.0 * rates[0][k]);
    }
    std::printf("\nTargets (lv score):\n");
    for (std::size_t k = 0; k < targets.size(); ++k) {
        std::printf("%zu %d\n", k + 1, targets[k]);
    }
    std::printf("\n(%.1f s)\n", seconds() - start);
    return 0;
}
