#include "game/board/grid.h"

#include <algorithm>
#include <cassert>

namespace board {

int Grid::count() const {
    return static_cast<int>(std::count_if(m_codes.begin(), m_codes.end(), [](int code) { return code != kEmpty; }));
}

std::size_t Grid::index(Cell c) {
    assert(isInside(c) && "board cell out of range");
    return flatIndex(c);
}

}  // namespace board
