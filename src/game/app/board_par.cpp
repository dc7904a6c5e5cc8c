#include "game/app/board_par.h"

#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"
#include "game/app/plan_service.h"
#include "game/board/solver.h"

namespace boardpar {
namespace {

struct DealtBoard {
    board::Grid grid;
    // The player's pop scoring at the deal.
    board::PopScore score;
    std::optional<int> par;  // the full search's result, once known
    std::vector<board::Cell> plan;
    sf::WorkHandle search;   // the background search, while it runs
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

// The search every par comes from: the solver's width and no time cap, so the same board and
// scoring always give the same par, in the background or on the spot.
board::SolverOptions fullSearch() {
    board::SolverOptions options;
    options.budgetSeconds = 0.0;
    return options;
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
        nlohmann::json plans = nlohmann::json::array();
        for (const DealtBoard& d : b.boards) {
            pars.push_back(d.par ? nlohmann::json(*d.par) : nlohmann::json());
            nlohmann::json plan = nlohmann::json::array();
            for (const board::Cell& c : d.plan) plan.push_back({c.row, c.col});
            plans.push_back(std::move(plan));
        }
        out["pars"] = std::move(pars);
        // The cells the par pops, in order, for tools that replay it.
        out["plans"] = std::move(plans);
        return out;
    });
}

void take(DealtBoard& d, const board::SolverResult& r) {
    d.par = r.par;
    d.plan = r.plan;
    d.search.cancel();
}

}  // namespace

void startGame(GameMode mode, int carriedScore) {
    registerDump();
    Book& b = book();
    b.started = true;
    b.mode = mode;
    b.carried = carriedScore;
    ++b.generation;
    // Dropping the boards drops their searches' handles: a late answer is never delivered.
    b.boards.clear();
}

void boardDealt(const board::Grid& grid) {
    Book& b = book();
    if (!b.started) return;
    b.boards.push_back({grid, PlanService::playerScoring(), std::nullopt, {}, {}});
    const std::size_t index = b.boards.size() - 1;
    const int generation = b.generation;
    b.boards[index].search = PlanService::request(
        grid,
        [index, generation](const board::SolverResult& r) {
            Book& now = book();
            if (now.generation != generation || index >= now.boards.size() || now.boards[index].par) return;
            take(now.boards[index], r);
        },
        fullSearch());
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
        if (!d.par) take(d, board::solve(d.grid, fullSearch(), d.score));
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
