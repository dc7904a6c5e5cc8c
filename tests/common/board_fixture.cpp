/*
 * Converts between boards written as text and board::Grid, using one letter per cell. gridFromRows
 * reads letters through codeOf and throws on bad input, so a mistyped board stops the test; toRows
 * goes the other way through letterOf, which never throws and can therefore print any grid in a
 * failure message.
 */
#include "common/board_fixture.h"

#include <stdexcept>

namespace board_fixture {

int codeOf(char letter) {
    switch (letter) {
        case 'B': return 0;
        case 'G': return 1;
        case 'Y': return 2;
        case 'R': return 3;
        case 'P': return 4;
        case 'S': return 6;
        case 'X': return 7;
        case 'H': return 8;
        case '.': return board::kEmpty;
        default: throw std::invalid_argument(std::string("unknown board letter ") + letter);
    }
}

char letterOf(int code) {
    // A letter's position is its code, so the '?' holds the place of code 5, which has no letter,
    // and keeps S at 6.
    static constexpr std::string_view kLetters = "BGYRP?SXH";
    if (code == board::kEmpty) {
        return '.';
    }
    return code >= 0 && code < static_cast<int>(kLetters.size()) ? kLetters[static_cast<std::size_t>(code)] : '?';
}

board::Grid gridFromRows(std::initializer_list<std::string_view> rows) {
    // Building the vector selects the other overload; passing rows straight on would call this one
    // again.
    return gridFromRows(std::vector<std::string_view>(rows));
}

board::Grid gridFromRows(const std::vector<std::string_view>& rows) {
    if (rows.size() > board::kSize) {
        throw std::invalid_argument("a board has at most nine rows");
    }
    board::Grid grid;
    // Text rows fill the bottom of the board: two rows start at row 7 and end at row 8.
    int row = board::kSize - static_cast<int>(rows.size());
    for (std::string_view text : rows) {
        if (text.size() > board::kSize) {
            throw std::invalid_argument("a row has at most nine cells: " + std::string(text));
        }
        for (std::size_t col = 0; col < text.size(); ++col) {
            grid.set(row, static_cast<int>(col), codeOf(text[col]));
        }
        ++row;
    }
    return grid;
}

std::string describe(const std::vector<board::Cell>& cells) {
    std::string out;
    for (const board::Cell c : cells) {
        out += "(" + std::to_string(c.row) + "," + std::to_string(c.col) + ")";
    }
    return out;
}

std::string toRows(const board::Grid& grid) {
    std::string out;
    for (int row = 0; row < board::kSize; ++row) {
        for (int col = 0; col < board::kSize; ++col) {
            out += letterOf(grid.at(row, col));
        }
        out += '\n';
    }
    return out;
}

}  // namespace board_fixture
