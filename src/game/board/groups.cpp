#include "game/board/groups.h"

#include <array>

#include "game/board/flood_fill.h"
#include "game/board/settle.h"

namespace board {

std::vector<Group> listGroups(const Grid& grid) {
    std::vector<Group> groups;
    std::array<bool, kCells> seen{};
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            if (seen[row * kSize + col] || grid.isEmpty(row, col)) {
                continue;
            }
            const std::vector<Cell> members = floodFill(grid, Cell{row, col});
            for (const Cell c : members) {
                seen[c.row * kSize + c.col] = true;
            }
            if (members.size() >= 2) {
                groups.push_back(Group{Cell{row, col}, static_cast<int>(members.size()), grid.at(row, col)});
            }
        }
    }
    return groups;
}

int popAndSettle(Grid& grid, Cell start) {
    const std::vector<Cell> members = floodFill(grid, start);
    for (const Cell c : members) {
        grid.set(c, kEmpty);
    }
    settle(grid);
    return static_cast<int>(members.size());
}

}  // namespace board
