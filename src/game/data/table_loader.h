#pragma once
// Reads one configuration table: the "configList" array of row dictionaries, each integer cell
// converted from its text the way atoi does (wrapping to 32 bits) and unmasked, each text cell
// copied. A missing file, key, column or too few rows is refused with a reason.
// Thread safety: no shared state; any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/table_schema.h"

namespace sf {
class Value;
}

struct TableCell {
    int number = 0;
    std::string text;
};

using TableRow = std::array<TableCell, 5>;

// atoi on the cell's text without its undefined overflow: leading blanks, a sign, digits; the
// value wraps to 32 bits; anything else ends the number and no digits give 0.
int tableTextToInt(std::string_view text);

// The rows of a parsed table file, or nothing with the reason in error.
std::optional<std::vector<TableRow>> readTableRows(const sf::Value& root, const TableSchema& schema,
                                                   std::string& error);
// Loads the table from the resource folder.
std::optional<std::vector<TableRow>> loadTable(const TableSchema& schema, std::string& error);
