/*
 * Turns a property list into rows of cells laid out in the schema's column order. loadTable reads
 * the file and hands its root to readTableRows, which looks up each column by key and sends
 * integer cells through tableTextToInt and then the unmasking. The first problem ends the work
 * with a reason in error, so the caller gets a complete table or none.
 */
#include "game/data/table_loader.h"

#include <cstdint>

#include "engine/io/plist.h"
#include "game/data/table_mask.h"

int tableTextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Unsigned arithmetic wraps where int would overflow: "4294967297" ends as 1.
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
        ++i;
    }
    if (negative) {
        // Negating while unsigned also covers -2147483648, which has no positive int counterpart.
        value = 0u - value;
    }
    return static_cast<int>(value);
}

std::optional<std::vector<TableRow>> readTableRows(const sf::Value& root, const TableSchema& schema,
                                                   std::string& error) {
    const sf::Value* list = root.find("configList");
    if (list == nullptr || !list->isArray()) {
        error = "no \"configList\" array";
        return std::nullopt;
    }
    std::vector<TableRow> rows;
    rows.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const sf::Value& item = (*list)[i];
        if (!item.isDict()) {
            error = "row " + std::to_string(i + 1) + " is not a dictionary";
            return std::nullopt;
        }
        TableRow row;
        // Columns past columnCount keep a number of 0 and an empty text.
        for (int c = 0; c < schema.columnCount; ++c) {
            const TableColumn& column = schema.columns[static_cast<std::size_t>(c)];
            const sf::Value* cell = item.find(column.key);
            if (cell == nullptr) {
                error = "row " + std::to_string(i + 1) + " has no \"" + std::string(column.key) + "\"";
                return std::nullopt;
            }
            TableCell& out = row[static_cast<std::size_t>(c)];
            if (column.isText) {
                out.text = cell->text();
            } else {
                // The digits spell the masked value, so they must be converted before the mask
                // comes off.
                out.number = maskTableInt(tableTextToInt(cell->text()));
            }
        }
        rows.push_back(std::move(row));
    }
    // Only a shortage is refused; rows beyond the minimum are kept.
    if (static_cast<int>(rows.size()) < schema.minRows) {
        error = std::to_string(rows.size()) + " rows, the game needs at least " +
                std::to_string(schema.minRows);
        return std::nullopt;
    }
    return rows;
}

std::optional<std::vector<TableRow>> loadTable(const TableSchema& schema, std::string& error) {
    std::optional<sf::Value> root = sf::readPlist(schema.file);
    if (!root) {
        error = "cannot be read";
        return std::nullopt;
    }
    return readTableRows(*root, schema, error);
}
