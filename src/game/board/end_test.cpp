/*
 * Scans the grid row by row and answers false at the first touching pair of equal codes.
 */
#include "game/board/end_test.h"

namespace board {

bool isEnded(const Grid& grid) {
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            const int code = grid.at(row, col);
            // Two adjacent empty cells hold equal codes and would otherwise count as a pair.
            if (code == kEmpty) {
                continue;
            }
            // Looking right and down covers every pair once.
            if (col + 1 < kSize && grid.at(row, col + 1) == code) {
                return false;
            }
            if (row + 1 < kSize && grid.at(row + 1, col) == code) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace board
