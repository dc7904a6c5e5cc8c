/*
 * Counts occupied cells by scanning all 81 codes on each call.
 */
#include "game/board/grid.h"

#include <algorithm>

namespace board {

int Grid::count() const {
    return static_cast<int>(std::count_if(m_codes.begin(), m_codes.end(), [](int code) { return code != kEmpty; }));
}

}  // namespace board
