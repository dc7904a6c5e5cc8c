// The shared rules against small reference models, over many seeded boards: the fill against a
// literal queue-with-repeats search, fall and close against rebuilding the board from its
// non-empty columns.

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "common/board_fixture.h"
#include "engine/core/random48.h"
#include "game/board/deal.h"
#include "game/board/end_test.h"
#include "game/board/flood_fill.h"
#include "game/board/groups.h"
#include "game/board/settle.h"

namespace {

using board::Cell;
using board::Grid;
using board::kEmpty;
using board::kSize;

// Queue every same-coloured neighbour that is not yet taken (repeats allowed) and take a piece
// when it leaves the queue.
std::vector<Cell> referenceFill(const Grid& grid, Cell start) {
    std::vector<Cell> taken;
    if (grid.isEmpty(start)) {
        return taken;
    }
    std::vector<bool> selected(board::kCells, false);
    std::deque<Cell> queue{start};
    while (!queue.empty()) {
        const Cell s = queue.front();
        const int colour = grid.at(s);
        const Cell around[4] = {{s.row - 1, s.col}, {s.row + 1, s.col}, {s.row, s.col - 1}, {s.row, s.col + 1}};
        for (const Cell n : around) {
            if (board::isInside(n) && !selected[board::flatIndex(n)] && grid.at(n) == colour) {
                queue.push_back(n);
            }
        }
        if (!selected[board::flatIndex(s)]) {
            selected[board::flatIndex(s)] = true;
            taken.push_back(s);
        }
        queue.pop_front();
    }
    return taken;
}

Grid referenceSettle(const Grid& grid) {
    std::vector<std::vector<int>> columns;
    for (int col = 0; col < kSize; ++col) {
        std::vector<int> bottomUp;
        for (int row = kSize - 1; row >= 0; --row) {
            if (!grid.isEmpty(row, col)) {
                bottomUp.push_back(grid.at(row, col));
            }
        }
        if (!bottomUp.empty()) {
            columns.push_back(bottomUp);
        }
    }
    Grid out;
    for (std::size_t col = 0; col < columns.size(); ++col) {
        for (std::size_t k = 0; k < columns[col].size(); ++k) {
            out.set(kSize - 1 - static_cast<int>(k), static_cast<int>(col), columns[col][k]);
        }
    }
    return out;
}

bool referenceEnded(const Grid& grid) {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (!grid.isEmpty(r, c) && referenceFill(grid, {r, c}).size() >= 2) {
                return false;
            }
        }
    }
    return true;
}

// Settles grid and checks it against the reference, and that the reported moves carry each
// piece (tracked by a unique id) to the cell that now holds its colour.
void checkSettle(Grid grid, long seed, int step) {
    Grid ids;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (!grid.isEmpty(r, c)) {
                ids.set(r, c, r * kSize + c);
            }
        }
    }
    const Grid before = grid;
    std::vector<board::Move> moves;
    board::settle(grid, &moves);
    ASSERT_EQ(board_fixture::toRows(grid), board_fixture::toRows(referenceSettle(before)))
        << "seed " << seed << " step " << step << "\n" << board_fixture::toRows(before);
    for (const board::Move& m : moves) {
        ASSERT_TRUE(ids.isEmpty(m.to)) << "seed " << seed << " step " << step;
        ids.set(m.to, ids.at(m.from));
        ids.set(m.from, kEmpty);
    }
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const int id = ids.at(r, c);
            const int expected = id == kEmpty ? kEmpty : before.at(id / kSize, id % kSize);
            ASSERT_EQ(grid.at(r, c), expected) << "seed " << seed << " step " << step << " cell " << r << "," << c;
        }
    }
}

TEST(ReferenceModel, RandomHolesSettleLikeTheModel) {
    for (long seed = 1; seed <= 1500; ++seed) {
        sf::Random48::seed(seed);
        Grid grid;
        board::dealColours(grid);
        // Up to all cells emptied at random, so columns float, split and vanish.
        const long odds = 1 + seed % 4;
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                if (sf::Random48::below(4) < odds) {
                    grid.set(r, c, kEmpty);
                }
            }
        }
        checkSettle(grid, seed, 0);
    }
}

TEST(ReferenceModel, RandomGamesMatchTheModelAtEveryPop) {
    for (long seed = 1; seed <= 400; ++seed) {
        sf::Random48::seed(seed);
        Grid grid;
        board::dealColours(grid);
        for (int step = 0;; ++step) {
            const std::vector<board::Group> groups = board::listGroups(grid);
            ASSERT_EQ(board::isEnded(grid), groups.empty()) << "seed " << seed << " step " << step;
            ASSERT_EQ(board::isEnded(grid), referenceEnded(grid)) << "seed " << seed << " step " << step;
            if (groups.empty()) {
                break;
            }
            const board::Group& pick = groups[static_cast<std::size_t>(sf::Random48::below(static_cast<long>(groups.size())))];
            // Start the fill from a random member, not always from the group's first cell.
            const std::vector<Cell> members = board::floodFill(grid, pick.first);
            const Cell start = members[static_cast<std::size_t>(sf::Random48::below(static_cast<long>(members.size())))];
            const std::vector<Cell> group = board::floodFill(grid, start);
            ASSERT_EQ(group, referenceFill(grid, start)) << "seed " << seed << " step " << step;
            for (const Cell c : group) {
                grid.set(c, kEmpty);
            }
            checkSettle(grid, seed, step);
            board::settle(grid);
        }
    }
}

}  // namespace
