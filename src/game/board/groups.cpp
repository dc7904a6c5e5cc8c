/*
 * Finds the poppable groups of a board and plays one of them. listGroups only reads the grid,
 * while popAndSettle changes it, so cells listed before a pop may hold other pieces afterwards and
 * the list has to be made again.
 */
#include "game/board/groups.h"

#include <array>

#include "game/board/flood_fill.h"
#include "game/board/settle.h"

namespace board {

std::vector<Group> listGroups(const Grid& grid) {
    std::vector<Group> groups;
    // Searchers call this for every candidate move, so it labels the board in one pass over
    // fixed arrays instead of one allocating fill per piece.
    std::array<bool, kCells> seen{};
    // One slot per cell is enough: cells are marked as they are queued, so none enters twice
    // during a fill.
    std::array<Cell, kCells> queue{};
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            if (seen[flatIndex(row, col)] || grid.isEmpty(row, col)) {
                continue;
            }
            const int colour = grid.at(row, col);
            std::size_t head = 0;
            std::size_t tail = 0;
            queue[tail++] = Cell{row, col};
            seen[flatIndex(row, col)] = true;
            while (head < tail) {
                const Cell s = queue[head++];
                const std::array<Cell, 4> around{{{s.row - 1, s.col}, {s.row + 1, s.col}, {s.row, s.col - 1}, {s.row, s.col + 1}}};
                for (const Cell n : around) {
                    if (isInside(n) && !seen[flatIndex(n)] && grid.at(n) == colour) {
                        seen[flatIndex(n)] = true;
                        queue[tail++] = n;
                    }
                }
            }
            // The scan is row-major, so the cell that started the fill is the group's first, and
            // tail is its size.
            if (tail >= 2) {
                groups.push_back(Group{Cell{row, col}, static_cast<int>(tail), colour});
            }
        }
    }
    return groups;
}

int popAndSettle(Grid& grid, Cell start) {
    // Collected in full before any cell is cleared, since the fill compares colours in the grid.
    const std::vector<Cell> members = floodFill(grid, start);
    for (const Cell c : members) {
        grid.set(c, kEmpty);
    }
    settle(grid);
    return static_cast<int>(members.size());
}

}  // namespace board
