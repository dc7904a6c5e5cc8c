#pragma once
// Boards as text for tests: one string per row, one letter per cell.
//   B blue  G green  Y yellow  R red  P purple  . empty
//   S super bomb  X bomb  H black hole
// Fewer than nine rows are the bottom rows (the rows above are empty); a short row is padded
// with empty cells on the right. So {"RR"} is a board with two red pieces in the bottom-left.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/grid.h"

namespace board_fixture {

board::Grid gridFromRows(std::initializer_list<std::string_view> rows);
board::Grid gridFromRows(const std::vector<std::string_view>& rows);
// Nine lines of nine letters, for failure messages and golden comparisons.
std::string toRows(const board::Grid& grid);
// Cells as "(row,col)" one after another, for failure messages.
std::string describe(const std::vector<board::Cell>& cells);
int codeOf(char letter);
char letterOf(int code);

}  // namespace board_fixture
