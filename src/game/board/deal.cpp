#include "game/board/deal.h"

#include "engine/core/clock.h"
#include "engine/core/random48.h"

namespace board {

void dealColours(Grid& grid) {
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            grid.set(row, col, static_cast<int>(sf::Random48::below(kColourCount)));
        }
    }
}

std::uint32_t seedForNewBoard() {
    const long now = static_cast<long>(sf::Clock::now().seconds);
    const long value = now + sf::Random48::next();
    sf::Random48::seedPoint(value);
    // The generator keeps the low 32 bits of a seed; they name the board.
    return static_cast<std::uint32_t>(sf::Random48::hasForcedSeed() ? sf::Random48::getForcedSeed() : value);
}

void seedBoard(std::uint32_t seed) { sf::Random48::seed(static_cast<long>(seed)); }

}  // namespace board
