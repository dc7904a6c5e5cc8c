#include "game/board/settle.h"

#include <cassert>

namespace board {
namespace {

void moveCell(Grid& grid, Cell from, Cell to, std::vector<Move>* moves) {
    assert(grid.isEmpty(to) && "a move would overwrite a piece");
    grid.set(to, grid.at(from));
    grid.set(from, kEmpty);
    if (moves != nullptr) {
        moves->push_back(Move{from, to});
    }
}

}  // namespace

void fall(Grid& grid, std::vector<Move>* moves) {
    for (int col = 0; col < kSize; ++col) {
        // Lowest free row so far; pieces are taken from the bottom up so none overtakes another.
        int free = kSize - 1;
        for (int row = kSize - 1; row >= 0; --row) {
            if (grid.isEmpty(row, col)) {
                continue;
            }
            if (row != free) {
                moveCell(grid, Cell{row, col}, Cell{free, col}, moves);
            }
            --free;
        }
    }
}

void closeColumns(Grid& grid, std::vector<Move>* moves) {
    int target = 0;
    for (int col = 0; col < kSize; ++col) {
        if (grid.isEmpty(kSize - 1, col)) {
            continue;
        }
        if (col != target) {
            // The target column is empty: it was empty from the start or has been shifted away.
            for (int row = 0; row < kSize; ++row) {
                if (!grid.isEmpty(row, col)) {
                    moveCell(grid, Cell{row, col}, Cell{row, target}, moves);
                }
            }
        }
        ++target;
    }
}

void settle(Grid& grid, std::vector<Move>* moves) {
    fall(grid, moves);
    closeColumns(grid, moves);
}

}  // namespace board
