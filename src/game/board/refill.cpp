/*
 * Tops up a grid by listing its empty cells first and then drawing one colour for each.
 */
#include "game/board/refill.h"

#include "engine/core/random48.h"

namespace board {

std::vector<Cell> vacancies(const Grid& grid) {
    std::vector<Cell> cells;
    for (int col = 0; col < kSize; ++col) {
        for (int row = kSize - 1; row >= 0; --row) {
            if (grid.isEmpty(row, col)) {
                cells.push_back(Cell{row, col});
            }
        }
    }
    return cells;
}

int newPieceColour() { return static_cast<int>(sf::Random48::below(kColourCount)); }

void refill(Grid& grid, std::vector<Cell>* created) {
    for (const Cell c : vacancies(grid)) {
        // One draw per cell in list order, so from the same generator state another order would
        // give the cells different colours.
        grid.set(c, newPieceColour());
        if (created != nullptr) {
            created->push_back(c);
        }
    }
}

}  // namespace board
