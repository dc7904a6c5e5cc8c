#include "game/board/flood_fill.h"

#include <array>

namespace board {

std::vector<Cell> floodFill(const Grid& grid, Cell start) {
    std::vector<Cell> group;
    if (!isInside(start) || grid.isEmpty(start)) {
        return group;
    }
    const int colour = grid.at(start);
    std::array<bool, kCells> seen{};
    group.reserve(kCells);
    group.push_back(start);
    seen[flatIndex(start)] = true;
    // The group doubles as the queue: a piece is marked when first found, so it is queued once,
    // which yields the same order as marking it when it leaves the queue.
    for (std::size_t head = 0; head < group.size(); ++head) {
        const Cell s = group[head];
        const std::array<Cell, 4> around{{{s.row - 1, s.col}, {s.row + 1, s.col}, {s.row, s.col - 1}, {s.row, s.col + 1}}};
        for (const Cell n : around) {
            if (!isInside(n) || grid.at(n) != colour) {
                continue;
            }
            bool& mark = seen[flatIndex(n)];
            if (!mark) {
                mark = true;
                group.push_back(n);
            }
        }
    }
    return group;
}

}  // namespace board
