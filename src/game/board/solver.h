#pragma once
// The best play we can find on a level or classic board: a beam search over the shared rules
// (listGroups, popAndSettle, isEnded, leftBonus), giving the board's par and a plan to reach it.
//
//   board::SolverResult r = board::solve(grid);             // width 50, the game's pop scoring
//   r.par;  r.plan.front();  r.left;                          // points, first pop, pieces left
//
//   board::Solver s(grid, {.width = 50}, myScore);           // in slices (a frame's budget):
//   while (!s.done() && frameTimeLeft()) s.step();           // one depth per call
//   board::SolverResult r = s.result();
//
// Deterministic: the same board, width and scoring give the same plan (ties keep the earlier
// state, then the earlier group in row-major order); the time budget is only a safety cap, and
// a cut search still returns a complete, legal plan (its best state played out).
// Three beams of the given width run side by side, each ranking states with its own weights;
// the par is the best end any of them reaches. The first step also plays the board out with
// the two-ply player (two_ply.h), whose score is the par's floor, budget or not. The best fifth
// of each beam's states at each depth is played out too (largest group first, or sparing the
// commonest colour), so a board where the kept states all go wrong late still gets a sound
// answer.
// Memory: the beams (3 x width boards with their plans) plus one small record per child of a
// depth, so about 3 x width x groups per board, reused from depth to depth.
// Thread safety: a Solver is used by one thread at a time. The scoring function is called only
// inside the constructor (it is tabled there), so the default scoring, which reads the player's
// upgrade levels, is safe when the constructor runs on the main thread and the steps elsewhere.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/board/grid.h"

namespace board {

// Points of popping count pieces of colour. Defaults to the game's pop scoring (popValue).
using PopScore = std::function<int(int colour, int count)>;

struct SolverOptions {
    int width = 50;               // states kept per depth (at least 1)
    double budgetSeconds = 1.0;   // time spent in step() before the search is cut; <= 0: no cap
};

struct SolverResult {
    int par = 0;              // the plan's points, the leftover bonus included
    std::vector<Cell> plan;   // one cell of each group to pop, in order (empty: no pair left)
    int left = 0;             // pieces left when the plan ends
    bool cut = false;         // the time budget stopped the search early
    int depths = 0;           // depths searched
    std::size_t peakChildren = 0;  // most child records held at one depth (the memory bound)
    std::size_t peakBytes = 0;     // most bytes the search held at once (beams, plans, records)
};

class Solver {
public:
    // Boards hold the five colours; any other code stays where it is and is never popped.
    explicit Solver(const Grid& grid, SolverOptions options = {}, const PopScore& score = {});

    // Searches one more depth. Does nothing once done().
    void step();
    bool done() const { return m_beam.empty(); }
    // The best plan so far; once done() it is the search's answer. Before that it finishes the
    // best state greedily, so it is always a complete plan.
    SolverResult result() const;

private:
    struct State {
        Grid grid;
        int score = 0;
        std::vector<std::uint8_t> plan;  // flat cell indices
        std::uint8_t beam = 0;  // which of the side-by-side beams holds it
    };
    struct Child {
        long long value = 0;
        int score = 0;
        int parent = 0;
        int group = 0;  // index among the parent's groups: the tie-break after the parent
        std::uint8_t first = 0;
        std::uint8_t beam = 0;
        std::uint64_t hash = 0;
    };

    // What a board could still make, before a beam's weights are applied.
    struct Outlook {
        long long biggest = 0;    // the biggest colour popped whole
        long long others = 0;     // the other colours popped whole
        long long lonePrice = 0;  // a pair of its colour for each piece with no partner
    };
    // One pop of a parent board, shared by every beam that holds that board.
    struct Pop {
        Outlook outlook;
        std::uint64_t hash = 0;
        int points = 0;
        int group = 0;
        int left = 0;  // pieces left when the pop ends play
        std::uint8_t first = 0;
        bool ended = false;
    };

    int gain(int colour, int count) const;
    Outlook outlook(const Grid& grid) const;
    static long long estimate(const Outlook& outlook, int score, int beam);
    void finish(const State& state);
    void record(int points, const std::vector<std::uint8_t>& plan, int left);
    SolverResult playOut(const State& state) const;
    void recordPlayOut(const State& state);
    void measure();

    SolverOptions m_options;
    std::vector<int> m_gains;  // kColourCount rows of kCells + 1 counts
    std::vector<State> m_beam;
    std::vector<State> m_next;
    std::vector<Child> m_children;
    std::vector<Pop> m_pops;
    double m_spent = 0.0;
    bool m_cut = false;
    int m_depths = 0;
    std::size_t m_peakChildren = 0;
    std::size_t m_peakBytes = 0;

    bool m_haveBest = false;
    int m_bestPar = 0;
    int m_bestLeft = 0;
    std::vector<std::uint8_t> m_bestPlan;
};

// Runs a Solver to the end.
SolverResult solve(const Grid& grid, SolverOptions options = {}, const PopScore& score = {});

}  // namespace board
