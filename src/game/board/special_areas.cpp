/*
 * Lists, in order and without changing the grid, the cells that a special piece or a colour splash
 * affects. Each function starts from a given cell or pair of draws and scans outwards or across
 * the board, and those with a limit take it as n. bombArea and splashArea widen through the same
 * three squares but count differently: the bomb takes a cell once, while the splash lets repeats
 * use up its limit.
 */
#include "game/board/special_areas.h"

#include <algorithm>
#include <array>

namespace board {
namespace {

// The bounds test comes first because the square scans run past the edges, and the grid must not
// be read there.
bool takesPart(const Grid& grid, int row, int col) {
    return isInside(row, col) && !grid.isEmpty(row, col) && grid.at(row, col) != kSuperBomb;
}

}  // namespace

int bombReach(int personLevel) {
    if (personLevel <= 9) {
        return 9;
    }
    return std::min(personLevel + 1, 15);
}

std::vector<Cell> superBombCross(const Grid& grid, Cell t) {
    std::vector<Cell> cells;
    auto take = [&](int row, int col) {
        if (takesPart(grid, row, col)) {
            cells.push_back(Cell{row, col});
        }
    };
    for (int row = t.row - 1; row >= 0; --row) {
        take(row, t.col);
    }
    for (int row = t.row + 1; row < kSize; ++row) {
        take(row, t.col);
    }
    for (int col = t.col - 1; col >= 0; --col) {
        take(t.row, col);
    }
    for (int col = t.col + 1; col < kSize; ++col) {
        take(t.row, col);
    }
    // The target skips takesPart, which would refuse it as a super bomb.
    cells.push_back(t);
    return cells;
}

std::vector<Cell> bombArea(const Grid& grid, Cell b, int n) {
    std::vector<Cell> cells;
    // Each wider square scans the inner cells again, so this keeps a cell from being listed twice.
    std::array<bool, kCells> taken{};
    for (int ring = 1; ring <= 3; ++ring) {
        for (int row = b.row - ring; row <= b.row + ring; ++row) {
            for (int col = b.col + ring; col >= b.col - ring; --col) {
                if (!takesPart(grid, row, col) || taken[flatIndex(row, col)]) {
                    continue;
                }
                // The inner square goes whole; the outer ones stop at the reach.
                if (ring > 1 && static_cast<int>(cells.size()) >= n) {
                    return cells;
                }
                taken[flatIndex(row, col)] = true;
                cells.push_back(Cell{row, col});
            }
        }
        // With nine inner cells filled, n = 9 stops here. With n = 11 and a filled board, the next
        // square adds only the two rightmost cells of its top row.
        if (static_cast<int>(cells.size()) >= n) {
            break;
        }
    }
    return cells;
}

std::vector<Cell> blackHoleArea(const Grid& grid, Cell h, int colour, int n) {
    std::vector<Cell> found;
    for (int row = 0; row < kSize && static_cast<int>(found.size()) < n; ++row) {
        for (int col = 0; col < kSize && static_cast<int>(found.size()) < n; ++col) {
            // The hole is left out of the count, so the list can hold n + 1 cells.
            if (Cell{row, col} != h && grid.at(row, col) == colour) {
                found.push_back(Cell{row, col});
            }
        }
    }
    std::reverse(found.begin(), found.end());
    found.push_back(h);
    return found;
}

Splash splashArea(const Grid& grid, int a, int b, int fallbackColour, int n) {
    Splash splash;
    splash.centre = Cell{a + 2, b + 2};
    if (isInside(splash.centre) && grid.at(splash.centre) == kSuperBomb) {
        // With a = 5 this row is 9, off the board, so the centre is tested again before its colour
        // is read.
        splash.centre = Cell{a + 4, b + 3};
    }
    const bool usable = isInside(splash.centre) && isColour(grid.at(splash.centre));
    splash.colour = usable ? grid.at(splash.centre) : fallbackColour;
    const Cell c = splash.centre;
    for (int ring = 1; ring <= 3; ++ring) {
        if (ring > 1 && static_cast<int>(splash.cells.size()) >= n) {
            break;
        }
        for (int row = c.row - ring; row <= c.row + ring; ++row) {
            for (int col = c.col + ring; col >= c.col - ring; --col) {
                if (!takesPart(grid, row, col)) {
                    continue;
                }
                if (ring > 1 && static_cast<int>(splash.cells.size()) >= n) {
                    return splash;
                }
                // Repeats are kept and counted, so inner cells met again bring the limit nearer.
                splash.cells.push_back(Cell{row, col});
            }
        }
    }
    return splash;
}

}  // namespace board
