#include "game/app/board_par.h"

#include <array>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"
#include "game/board/gain.h"
#include "game/board/solver.h"
#include "game/data/game_data.h"

namespace boardpar {
namespace {

// The player's pop scoring at one moment: each colour's factor and extra percent.
struct Scoring {
    std::array<int, board::kColourCount> up{};
    std::array<int, board::kColourCount> add{};
};

struct DealtBoard {
    board::Grid grid;
    Scoring scoring;
    std::optional<int> par;  // the full search's result, once known
};

struct Book {
    bool started = false;
    GameMode mode = GameMode::None;
    int carried = 0;
    // Changes with every game, so a search of an earlier game is never taken for this one's.
    int generation = 0;
    std::vector<DealtBoard> boards;
};

Book& book() {
    static Book b;
    return b;
}

Scoring currentScoring() {
    GAMEDATA* data = GAMEDATA::getInstance();
    Scoring s;
    for (int c = 0; c < board::kColourCount; ++c) {
        const int level = data->getStarLevel(c);
        s.up[static_cast<std::size_t>(c)] = data->getStarUpScore(level);
        s.add[static_cast<std::size_t>(c)] = data->getStarScoreAdd(level);
    }
    return s;
}

board::PopScore popScoreOf(const Scoring& s) {
    return [s](int colour, int count) {
        if (!board::isColour(colour)) return 0;
        const auto c = static_cast<std::size_t>(colour);
        return board::popGain(s.up[c], s.add[c], count);
    };
}

// The search every par comes from: the solver's width, and no time cap, so the same board and
// scoring always give the same par.
board::SolverResult fullSearch(const DealtBoard& dealt) {
    board::SolverOptions options;
    options.budgetSeconds = 0.0;
    return board::solve(dealt.grid, options, popScoreOf(dealt.scoring));
}

void registerDump() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    sf::StateDump::registerProvider("par", [] {
        const Book& b = book();
        nlohmann::json out;
        out["mode"] = static_cast<int>(b.mode);
        out["carried"] = b.carried;
        out["boards"] = b.boards.size();
        out["pending"] = pendingBoards();
        nlohmann::json pars = nlohmann::json::array();
        for (const DealtBoard& d : b.boards) pars.push_back(d.par ? nlohmann::json(*d.par) : nlohmann::json());
        out["pars"] = std::move(pars);
        return out;
    });
}

}  // namespace

void startGame(GameMode mode, int carriedScore) {
    registerDump();
    Book& b = book();
    b.started = true;
    b.mode = mode;
    b.carried = carriedScore;
    ++b.generation;
    b.boards.clear();
}

void boardDealt(const board::Grid& grid) {
    Book& b = book();
    if (!b.started) return;
    b.boards.push_back({grid, currentScoring(), std::nullopt});
}

std::optional<GamePar> gamePar() {
    Book& b = book();
    if (!b.started || b.boards.empty()) return std::nullopt;
    GamePar out;
    out.mode = b.mode;
    out.boards = static_cast<int>(b.boards.size());
    long long total = b.carried;
    for (DealtBoard& d : b.boards) {
        // Not in yet: finished here, before the screen shows it.
        if (!d.par) d.par = fullSearch(d).par;
        total += *d.par;
    }
    out.par = total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(total);
    return out;
}

int pendingBoards() {
    int pending = 0;
    for (const DealtBoard& d : book().boards) pending += d.par ? 0 : 1;
    return pending;
}

void reset() { book() = Book{}; }

}  // namespace boardpar
