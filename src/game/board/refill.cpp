#include "game/board/refill.h"

#include "engine/core/random48.h"

namespace board {

void refill(Grid& grid, std::vector<Cell>* created) {
    for (int col = 0; col < kSize; ++col) {
        for (int row = kSize - 1; row >= 0; --row) {
            if (!grid.isEmpty(row, col)) {
                continue;
            }
            grid.set(row, col, static_cast<int>(sf::Random48::below(kColourCount)));
            if (created != nullptr) {
                created->push_back(Cell{row, col});
            }
        }
    }
}

}  // namespace board
