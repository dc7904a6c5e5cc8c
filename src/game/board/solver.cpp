#include "game/board/solver.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <unordered_set>

#include "game/board/end_test.h"
#include "game/board/gain.h"
#include "game/board/groups.h"
#include "game/board/pop_value.h"

namespace board {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::uint64_t hashOf(const Grid& grid) {
    std::uint64_t h = 1469598103934665603ull;
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            h ^= static_cast<std::uint64_t>(grid.at(row, col) + 2);
            h *= 1099511628211ull;
        }
    }
    return h;
}

Cell cellOf(std::uint8_t flat) { return Cell{flat / kSize, flat % kSize}; }

std::uint8_t flatOf(Cell c) { return static_cast<std::uint8_t>(flatIndex(c)); }

// Groups the solver may pop: two or more pieces of one of the five colours.
std::vector<Group> poppable(const Grid& grid) {
    std::vector<Group> groups = listGroups(grid);
    std::erase_if(groups, [](const Group& g) { return !isColour(g.colour); });
    return groups;
}

}  // namespace

Solver::Solver(const Grid& grid, SolverOptions options, const PopScore& score) : m_options(options) {
    m_options.width = std::max(1, m_options.width);
    const PopScore& points = score ? score : PopScore(popValue);
    m_gains.assign(static_cast<std::size_t>(kColourCount * (kCells + 1)), 0);
    for (int colour = 0; colour < kColourCount; ++colour) {
        for (int count = 2; count <= kCells; ++count) {
            m_gains[static_cast<std::size_t>(colour * (kCells + 1) + count)] = points(colour, count);
        }
    }
    m_beam.push_back(State{grid, 0, {}});
}

int Solver::gain(int colour, int count) const {
    assert(isColour(colour) && count >= 0 && count <= kCells);
    return m_gains[static_cast<std::size_t>(colour * (kCells + 1) + count)];
}

// How promising a board is: the points so far, plus what the colours could still make if each
// came together, minus a price on every piece with no partner. The biggest colour is counted
// whole (play tends to keep one colour for a final large group) and the others at a quarter;
// a lone piece is priced at twenty pairs of its colour, because lone pieces become the
// leftovers that cost the end bonus. The weights were tuned with tools/simulate.
long long Solver::estimate(const Grid& grid, int score) const {
    std::array<int, kColourCount> counts{};
    long long lonePrice = 0;
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            const int code = grid.at(row, col);
            if (!isColour(code)) {
                continue;
            }
            ++counts[static_cast<std::size_t>(code)];
            const bool partnered = (row > 0 && grid.at(row - 1, col) == code) ||
                                   (row + 1 < kSize && grid.at(row + 1, col) == code) ||
                                   (col > 0 && grid.at(row, col - 1) == code) ||
                                   (col + 1 < kSize && grid.at(row, col + 1) == code);
            if (!partnered) {
                lonePrice += 20LL * gain(code, 2);
            }
        }
    }
    long long others = 0;
    long long biggest = 0;
    for (int colour = 0; colour < kColourCount; ++colour) {
        const int n = counts[static_cast<std::size_t>(colour)];
        if (n < 2) {
            continue;
        }
        const long long whole = gain(colour, n);
        others += whole;
        biggest = std::max(biggest, whole);
    }
    others -= biggest;
    return score + biggest + others / 4 - lonePrice;
}

void Solver::record(int points, const std::vector<std::uint8_t>& plan, int left) {
    // Strictly better only: the first of equal plans stays, which keeps the answer stable.
    if (m_haveBest && points <= m_bestPar) {
        return;
    }
    m_haveBest = true;
    m_bestPar = points;
    m_bestLeft = left;
    m_bestPlan = plan;
}

void Solver::finish(const State& state) {
    const int left = state.grid.count();
    record(state.score + leftBonus(left), state.plan, left);
}

void Solver::step() {
    if (done()) {
        return;
    }
    const SteadyClock::time_point start = SteadyClock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(SteadyClock::now() - start).count(); };

    m_children.clear();
    for (std::size_t p = 0; p < m_beam.size(); ++p) {
        const State& parent = m_beam[p];
        const std::vector<Group> groups = poppable(parent.grid);
        if (groups.empty()) {
            finish(parent);
            continue;
        }
        for (std::size_t g = 0; g < groups.size(); ++g) {
            Grid after = parent.grid;
            popAndSettle(after, groups[g].first);
            const int score = parent.score + gain(groups[g].colour, groups[g].size);
            Child child;
            child.score = score;
            child.parent = static_cast<int>(p);
            child.group = static_cast<int>(g);
            child.first = flatOf(groups[g].first);
            if (isEnded(after)) {
                // A finished board is exact and has no children: it never takes a beam slot.
                std::vector<std::uint8_t> plan = parent.plan;
                plan.push_back(child.first);
                const int left = after.count();
                record(score + leftBonus(left), plan, left);
                continue;
            }
            child.value = estimate(after, score);
            child.hash = hashOf(after);
            m_children.push_back(child);
        }
        m_peakChildren = std::max(m_peakChildren, m_children.size());
        if (m_options.budgetSeconds > 0.0 && m_spent + elapsed() > m_options.budgetSeconds) {
            // Cut: the depth in progress is dropped; the best state so far is finished greedily.
            m_cut = true;
            recordGreedyEnd(m_beam.front());
            m_beam.clear();
            m_spent += elapsed();
            ++m_depths;
            return;
        }
    }

    std::sort(m_children.begin(), m_children.end(), [](const Child& a, const Child& b) {
        if (a.value != b.value) {
            return a.value > b.value;
        }
        if (a.parent != b.parent) {
            return a.parent < b.parent;
        }
        return a.group < b.group;
    });
    m_next.clear();
    std::unordered_set<std::uint64_t> kept;
    kept.reserve(static_cast<std::size_t>(m_options.width) * 2);
    for (const Child& child : m_children) {
        if (static_cast<int>(m_next.size()) >= m_options.width) {
            break;
        }
        // One board reached by two orders is searched once, from its better score.
        if (!kept.insert(child.hash).second) {
            continue;
        }
        const State& parent = m_beam[static_cast<std::size_t>(child.parent)];
        State state{parent.grid, child.score, parent.plan};
        popAndSettle(state.grid, cellOf(child.first));
        state.plan.push_back(child.first);
        m_next.push_back(std::move(state));
    }
    measure();
    // The best fifth of the beam is also played out greedily: a cheap safety net for boards
    // where every state the beam keeps later loses the end bonus.
    const std::size_t playouts = std::min(m_next.size(), static_cast<std::size_t>((m_options.width + 4) / 5));
    for (std::size_t i = 0; i < playouts; ++i) {
        recordGreedyEnd(m_next[i]);
    }
    m_beam.swap(m_next);
    ++m_depths;
    m_spent += elapsed();
}

void Solver::measure() {
    std::size_t bytes = m_children.capacity() * sizeof(Child) + m_bestPlan.capacity();
    for (const std::vector<State>* beam : {&m_beam, &m_next}) {
        bytes += beam->capacity() * sizeof(State);
        for (const State& s : *beam) {
            bytes += s.plan.capacity();
        }
    }
    m_peakBytes = std::max(m_peakBytes, bytes);
}

void Solver::recordGreedyEnd(const State& state) {
    const SolverResult greedy = completeGreedily(state);
    std::vector<std::uint8_t> plan;
    plan.reserve(greedy.plan.size());
    for (const Cell c : greedy.plan) {
        plan.push_back(flatOf(c));
    }
    record(greedy.par, plan, greedy.left);
}

SolverResult Solver::completeGreedily(const State& state) const {
    Grid grid = state.grid;
    SolverResult r;
    r.par = state.score;
    for (const std::uint8_t flat : state.plan) {
        r.plan.push_back(cellOf(flat));
    }
    for (;;) {
        const std::vector<Group> groups = poppable(grid);
        if (groups.empty()) {
            break;
        }
        const Group* pick = &groups.front();
        for (const Group& g : groups) {
            if (gain(g.colour, g.size) > gain(pick->colour, pick->size)) {
                pick = &g;
            }
        }
        r.par += gain(pick->colour, pick->size);
        r.plan.push_back(pick->first);
        popAndSettle(grid, pick->first);
    }
    r.left = grid.count();
    r.par += leftBonus(r.left);
    return r;
}

SolverResult Solver::result() const {
    SolverResult r;
    if (!done()) {
        r = completeGreedily(m_beam.front());
    }
    if (m_haveBest && (done() || m_bestPar > r.par)) {
        r.par = m_bestPar;
        r.left = m_bestLeft;
        r.plan.clear();
        for (const std::uint8_t flat : m_bestPlan) {
            r.plan.push_back(cellOf(flat));
        }
    }
    r.cut = m_cut;
    r.depths = m_depths;
    r.peakChildren = m_peakChildren;
    r.peakBytes = m_peakBytes;
    return r;
}

SolverResult solve(const Grid& grid, SolverOptions options, const PopScore& score) {
    Solver solver(grid, options, score);
    while (!solver.done()) {
        solver.step();
    }
    return solver.result();
}

}  // namespace board
