#include "game/board/solver.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "game/board/end_test.h"
#include "game/board/gain.h"
#include "game/board/groups.h"
#include "game/board/pop_value.h"
#include "game/board/two_ply.h"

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

// How a beam finishes its best states for the safety net: largest group first, or largest group
// not of the commonest colour (sparing it for one big final pop), which ends better on most boards.
enum class FinishBy { Largest, SpareCommonest };

// The beams rank states by the same estimate with different weights. One weighting misleads on
// some boards and another on others, so three side by side beat one beam three times as wide
// (about 4 050 against 4 010 a board at width 50, and less time). Tuned with tools/simulate.
struct Weights {
    double lonePairs;  // price of a piece with no partner, in pairs of its colour
    double others;     // share counted of the colours other than the biggest
    FinishBy finish;
};
constexpr std::array<Weights, 3> kBeams{{
    {20.0, 0.25, FinishBy::Largest},
    {10.0, 0.5, FinishBy::SpareCommonest},
    {5.0, 0.0, FinishBy::SpareCommonest},
}};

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
    for (std::size_t beam = 0; beam < kBeams.size(); ++beam) {
        m_beam.push_back(State{grid, 0, {}, static_cast<std::uint8_t>(beam)});
    }
}

int Solver::gain(int colour, int count) const {
    assert(isColour(colour) && count >= 0 && count <= kCells);
    return m_gains[static_cast<std::size_t>(colour * (kCells + 1) + count)];
}

// How promising a board is: the points so far, plus what the colours could still make if each
// came together, minus a price on every piece with no partner. The biggest colour is counted
// whole (play tends to keep one colour for a final large group) and the others at a share; lone
// pieces are priced because they become the leftovers that cost the end bonus.
Solver::Outlook Solver::outlook(const Grid& grid) const {
    std::array<int, kCells> codes{};
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            codes[flatIndex(row, col)] = grid.at(row, col);
        }
    }
    std::array<int, kColourCount> counts{};
    std::array<int, kColourCount> lone{};
    for (int i = 0; i < kCells; ++i) {
        const int code = codes[static_cast<std::size_t>(i)];
        if (!isColour(code)) {
            continue;
        }
        ++counts[static_cast<std::size_t>(code)];
        const int col = i % kSize;
        const bool partnered = (i >= kSize && codes[static_cast<std::size_t>(i - kSize)] == code) ||
                               (i + kSize < kCells && codes[static_cast<std::size_t>(i + kSize)] == code) ||
                               (col > 0 && codes[static_cast<std::size_t>(i - 1)] == code) ||
                               (col + 1 < kSize && codes[static_cast<std::size_t>(i + 1)] == code);
        if (!partnered) {
            ++lone[static_cast<std::size_t>(code)];
        }
    }
    long long others = 0;
    long long biggest = 0;
    long long lonePrice = 0;
    for (int colour = 0; colour < kColourCount; ++colour) {
        lonePrice += static_cast<long long>(lone[static_cast<std::size_t>(colour)]) * gain(colour, 2);
        const int n = counts[static_cast<std::size_t>(colour)];
        if (n < 2) {
            continue;
        }
        const long long whole = gain(colour, n);
        others += whole;
        biggest = std::max(biggest, whole);
    }
    return Outlook{biggest, others - biggest, lonePrice};
}

long long Solver::estimate(const Outlook& o, int score, int beam) {
    const Weights& w = kBeams[static_cast<std::size_t>(beam)];
    return score + o.biggest + static_cast<long long>(static_cast<double>(o.others) * w.others) -
           static_cast<long long>(w.lonePairs * static_cast<double>(o.lonePrice));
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

    if (m_depths == 0) {
        // The careful player's game is the floor: par never sits below what two-ply play scores.
        // It runs whatever the budget, so a cut search keeps that promise too.
        const PlayOut twoPly =
            playTwoPly(m_beam.front().grid, [this](int colour, int count) { return gain(colour, count); });
        std::vector<std::uint8_t> plan;
        plan.reserve(twoPly.plan.size());
        for (const Cell c : twoPly.plan) {
            plan.push_back(flatOf(c));
        }
        record(twoPly.points, plan, twoPly.left);
    }
    m_children.clear();
    m_pops.clear();
    // The beams often hold the same board: its pops are worked out once a depth and shared.
    std::unordered_map<std::uint64_t, std::size_t> firstWithBoard;
    firstWithBoard.reserve(m_beam.size());
    std::vector<std::pair<std::size_t, std::size_t>> popsOf(m_beam.size());
    for (std::size_t p = 0; p < m_beam.size(); ++p) {
        const State& parent = m_beam[p];
        const auto [seen, fresh] = firstWithBoard.try_emplace(hashOf(parent.grid), p);
        if (!fresh && m_beam[seen->second].grid == parent.grid) {
            popsOf[p] = popsOf[seen->second];
        } else {
            popsOf[p].first = m_pops.size();
            const std::vector<Group> groups = colourGroups(parent.grid);
            for (std::size_t g = 0; g < groups.size(); ++g) {
                Grid after = parent.grid;
                popAndSettle(after, groups[g].first);
                Pop pop;
                pop.points = gain(groups[g].colour, groups[g].size);
                pop.group = static_cast<int>(g);
                pop.first = flatOf(groups[g].first);
                pop.ended = isEnded(after);
                if (pop.ended) {
                    pop.left = after.count();
                } else {
                    pop.outlook = outlook(after);
                    pop.hash = hashOf(after);
                }
                m_pops.push_back(pop);
            }
            popsOf[p].second = m_pops.size();
        }
        if (popsOf[p].first == popsOf[p].second) {
            finish(parent);
            continue;
        }
        for (std::size_t i = popsOf[p].first; i < popsOf[p].second; ++i) {
            const Pop& pop = m_pops[i];
            const int score = parent.score + pop.points;
            if (pop.ended) {
                // A finished board is exact and has no children: it never takes a beam slot.
                std::vector<std::uint8_t> plan = parent.plan;
                plan.push_back(pop.first);
                record(score + leftBonus(pop.left), plan, pop.left);
                continue;
            }
            Child child;
            child.score = score;
            child.parent = static_cast<int>(p);
            child.group = pop.group;
            child.first = pop.first;
            child.value = estimate(pop.outlook, score, parent.beam);
            child.beam = parent.beam;
            child.hash = pop.hash;
            m_children.push_back(child);
        }
        m_peakChildren = std::max(m_peakChildren, m_children.size());
        if (m_options.budgetSeconds > 0.0 && m_spent + elapsed() > m_options.budgetSeconds) {
            // Cut: the depth in progress is dropped; the best state so far is played out.
            m_cut = true;
            recordPlayOut(m_beam.front());
            m_beam.clear();
            m_spent += elapsed();
            ++m_depths;
            return;
        }
    }

    std::sort(m_children.begin(), m_children.end(), [](const Child& a, const Child& b) {
        if (a.beam != b.beam) {
            return a.beam < b.beam;
        }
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
    const int playOuts = (m_options.width + 4) / 5;
    int beam = -1;
    int keptInBeam = 0;
    for (const Child& child : m_children) {
        if (child.beam != beam) {
            beam = child.beam;
            keptInBeam = 0;
            kept.clear();
        }
        if (keptInBeam >= m_options.width) {
            continue;
        }
        // One board reached by two orders is searched once in a beam, from its better score.
        if (!kept.insert(child.hash).second) {
            continue;
        }
        const State& parent = m_beam[static_cast<std::size_t>(child.parent)];
        State state{parent.grid, child.score, parent.plan, parent.beam};
        popAndSettle(state.grid, cellOf(child.first));
        state.plan.push_back(child.first);
        m_next.push_back(std::move(state));
        // The best fifth of each beam is also played out: a cheap safety net for boards where
        // every state a beam keeps later loses the end bonus.
        if (++keptInBeam <= playOuts) {
            recordPlayOut(m_next.back());
        }
    }
    measure();
    m_beam.swap(m_next);
    ++m_depths;
    m_spent += elapsed();
}

void Solver::measure() {
    std::size_t bytes = m_children.capacity() * sizeof(Child) + m_pops.capacity() * sizeof(Pop) + m_bestPlan.capacity();
    for (const std::vector<State>* beam : {&m_beam, &m_next}) {
        bytes += beam->capacity() * sizeof(State);
        for (const State& s : *beam) {
            bytes += s.plan.capacity();
        }
    }
    m_peakBytes = std::max(m_peakBytes, bytes);
}

void Solver::recordPlayOut(const State& state) {
    const SolverResult out = playOut(state);
    std::vector<std::uint8_t> plan;
    plan.reserve(out.plan.size());
    for (const Cell c : out.plan) {
        plan.push_back(flatOf(c));
    }
    record(out.par, plan, out.left);
}

SolverResult Solver::playOut(const State& state) const {
    const bool spare = kBeams[state.beam].finish == FinishBy::SpareCommonest;
    Grid grid = state.grid;
    SolverResult r;
    r.par = state.score;
    for (const std::uint8_t flat : state.plan) {
        r.plan.push_back(cellOf(flat));
    }
    for (;;) {
        const std::vector<Group> groups = colourGroups(grid);
        if (groups.empty()) {
            break;
        }
        int spared = kEmpty;
        if (spare) {
            std::array<int, kColourCount> counts{};
            for (int row = 0; row < kSize; ++row) {
                for (int col = 0; col < kSize; ++col) {
                    const int code = grid.at(row, col);
                    if (isColour(code)) {
                        ++counts[static_cast<std::size_t>(code)];
                    }
                }
            }
            spared = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
        }
        // The largest group, not of the spared colour while another is left; ties keep the first.
        const Group* pick = nullptr;
        for (const Group& g : groups) {
            const bool better = pick == nullptr || (pick->colour == spared && g.colour != spared) ||
                                ((g.colour == spared) == (pick->colour == spared) &&
                                 gain(g.colour, g.size) > gain(pick->colour, pick->size));
            if (better) {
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
        r = playOut(m_beam.front());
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
