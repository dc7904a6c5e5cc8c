#pragma once
// The board as plain data: a 9 x 9 grid of piece codes with no engine behind it. The rules that
// all three boards share (fill, fall, close, end test, gain) work on this grid; the boards keep
// their sprites in a parallel grid and replay the moves the rules report.
// Thread safety: plain value type; no shared state.

#include <array>
#include <cassert>
#include <cstddef>

namespace board {

inline constexpr int kSize = 9;
inline constexpr int kCells = kSize * kSize;
// Code of an empty cell. Piece codes are 0..4 for the colours and 6..8 for the time board's
// special pieces.
inline constexpr int kEmpty = -1;
inline constexpr int kColourCount = 5;

struct Cell {
    int row = 0;  // 0 = top row
    int col = 0;  // 0 = left column
    friend bool operator==(Cell, Cell) = default;
};

// A piece that changed cells; moves are reported in the order they must be replayed, and each
// one's destination is empty at the moment it is replayed.
struct Move {
    Cell from;
    Cell to;
    friend bool operator==(const Move&, const Move&) = default;
};

// The cell accessors are inlined even in unoptimised and sanitizer builds: the board search reads
// cells millions of times for one par, and a call per read was most of its time there.
[[gnu::always_inline]] constexpr bool isInside(int row, int col) {
    return row >= 0 && row < kSize && col >= 0 && col < kSize;
}
[[gnu::always_inline]] constexpr bool isInside(Cell c) { return isInside(c.row, c.col); }
// Where a cell inside the grid sits in a row-major array of kCells.
[[gnu::always_inline]] constexpr std::size_t flatIndex(int row, int col) {
    return static_cast<std::size_t>(row * kSize + col);
}
[[gnu::always_inline]] constexpr std::size_t flatIndex(Cell c) { return flatIndex(c.row, c.col); }
constexpr bool isColour(int code) { return code >= 0 && code < kColourCount; }

class Grid {
public:
    Grid() { m_codes.fill(kEmpty); }

    // Asserted in development builds: callers pass cells inside the grid.
    [[gnu::always_inline]] int at(Cell c) const { return m_codes[index(c)]; }
    [[gnu::always_inline]] int at(int row, int col) const { return at(Cell{row, col}); }
    [[gnu::always_inline]] void set(Cell c, int code) { m_codes[index(c)] = code; }
    [[gnu::always_inline]] void set(int row, int col, int code) { set(Cell{row, col}, code); }
    [[gnu::always_inline]] bool isEmpty(Cell c) const { return at(c) == kEmpty; }
    [[gnu::always_inline]] bool isEmpty(int row, int col) const { return at(row, col) == kEmpty; }

    // Number of occupied cells.
    int count() const;

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    [[gnu::always_inline]] static std::size_t index(Cell c) {
        assert(isInside(c) && "board cell out of range");
        return flatIndex(c);
    }

    std::array<int, kCells> m_codes{};
};

}  // namespace board
