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

void seedForNewBoard() {
    const long now = static_cast<long>(sf::Clock::now().seconds);
    sf::Random48::seedPoint(now + sf::Random48::next());
}

}  // namespace board
