// tablegen: writes the configuration tables and the word list as XML property lists.
//
//   tablegen --tables DIR --words FILE --out DIR
//
// Reads DIR/<name>.txt for each of the eleven tables (a header line of column keys, then one row
// per line; comments start with '#'), checks it against the shared table shapes, masks every
// integer cell and writes OUT/<name>.plist; reads the word list (key TAB text per line) and
// writes OUT/word.plist. Any fault in a source stops the build with the file and line.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/file_utils.h"
#include "engine/io/plist.h"
#include "engine/io/xml_writer.h"
#include "game/data/table_mask.h"
#include "game/data/table_schema.h"
#include "game/data/word_list.h"

namespace {

// A kept line with its number in the source, counted from 1. Skipped lines are counted too, so
// messages point to the right place.
struct SourceLine {
    int number = 0;
    std::string text;
};

// Collects the lines that hold data. Comments and blank lines are checked for bad characters as
// well, because that test comes before they are skipped.
bool readLines(const std::string& path, std::vector<SourceLine>& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "tablegen: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the line feed, so a file with Windows line endings still has a
        // carriage return here.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A control character or broken UTF-8 would make a file XML readers reject.
        std::string why;
        // XML allows a carriage return as a character, so it needs its own test; why is still
        // empty in that case and gets its text below.
        if (!sf::isXmlText(line, &why) || line.find('\r') != std::string::npos) {
            if (why.empty()) why = "holds a carriage return inside the line";
            std::fprintf(stderr, "tablegen: %s:%d: the line %s\n", path.c_str(), number, why.c_str());
            return false;
        }
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        // Stored with its leading blanks, since a tab at the start marks an empty first cell.
        out.push_back({number, line});
    }
    return true;
}

// Keeps empty cells, so a gap does not shift the columns after it: two tabs in a row yield an
// empty cell between them, and a tab at the end yields an empty last cell. The result has at least
// one cell.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            break;
        }
        start = tab + 1;
    }
    return cells;
}

// Any run of blanks is one separator, so columns can be lined up freely, but a cell can never be
// empty.
std::vector<std::string> splitBlanks(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    std::string cell;
    while (in >> cell) {
        cells.push_back(cell);
    }
    return cells;
}

// Takes an optional minus sign and decimal digits, nothing else; a plus sign or a blank is
// refused. out is written only on success.
bool parseInt(const std::string& text, int& out) {
    if (text.empty()) {
        return false;
    }
    std::size_t i = text[0] == '-' ? 1 : 0;
    // Refuses a lone minus sign and more than ten digits. Ten are enough for 2147483647, and they
    // keep v below 10000000000, so the sum cannot overflow. Leading zeros count as digits.
    if (i == text.size() || text.size() - i > 10) {
        return false;
    }
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-') {
        v = -v;
    }
    // Tested after the sign is applied, so -2147483648 passes and 2147483648 does not.
    if (v < INT32_MIN || v > INT32_MAX) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool fault(const std::string& path, int line, const std::string& what) {
    std::fprintf(stderr, "tablegen: %s:%d: %s\n", path.c_str(), line, what.c_str());
    return false;
}

// Turns one source file into a dictionary with the rows under "configList". The first fault ends
// the work, and out is set only when the whole table has passed.
bool buildTable(const TableSchema& schema, const std::string& path, sf::Value& out) {
    std::vector<SourceLine> lines;
    if (!readLines(path, lines)) {
        return false;
    }
    // A single text column is enough to make the whole table, header included, split by tabs.
    bool hasText = false;
    for (int c = 0; c < schema.columnCount; ++c) {
        hasText = hasText || schema.columns[static_cast<std::size_t>(c)].isText;
    }
    // Text cells may hold spaces, so those tables separate cells by tabs only.
    auto split = [hasText](const std::string& line) { return hasText ? splitTabs(line) : splitBlanks(line); };
    if (lines.empty()) {
        return fault(path, 0, "no header line");
    }
    std::vector<std::string> header = split(lines[0].text);
    // Both headers are joined with single spaces and compared as one string, which checks the
    // names, their order and their number at once.
    std::string expected;
    for (int c = 0; c < schema.columnCount; ++c) {
        expected += (c ? " " : "") + std::string(schema.columns[static_cast<std::size_t>(c)].key);
    }
    std::string found;
    for (std::size_t c = 0; c < header.size(); ++c) {
        found += (c ? " " : "") + header[c];
    }
    if (found != expected) {
        return fault(path, lines[0].number, "header \"" + found + "\", expected \"" + expected + "\"");
    }

    sf::Value::Array rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        std::vector<std::string> cells = split(line.text);
        if (static_cast<int>(cells.size()) != schema.columnCount) {
            return fault(path, line.number,
                         std::to_string(cells.size()) + " cells, expected " + std::to_string(schema.columnCount));
        }
        sf::Value::Dict row;
        for (int c = 0; c < schema.columnCount; ++c) {
            const TableColumn& column = schema.columns[static_cast<std::size_t>(c)];
            const std::string& cell = cells[static_cast<std::size_t>(c)];
            if (column.isText) {
                // Possible because tables with text are split by tabs, and that keeps empty cells.
                if (cell.empty()) {
                    return fault(path, line.number, "empty " + std::string(column.key));
                }
                row[std::string(column.key)] = sf::Value(cell);
                continue;
            }
            int value = 0;
            if (!parseInt(cell, value)) {
                return fault(path, line.number, std::string(column.key) + " \"" + cell + "\" is not a 32-bit integer");
            }
            // Rows are addressed by position, so the first column must count 1, 2, 3, ...
            if (c == 0 && value != static_cast<int>(rows.size()) + 1) {
                return fault(path, line.number, "row number " + cell + ", expected " + std::to_string(rows.size() + 1));
            }
            // Masked only now, since the row number test above needs the plain value. The row
            // number itself is stored masked as well.
            row[std::string(column.key)] = sf::Value(maskTableInt(value));
        }
        rows.push_back(sf::Value(std::move(row)));
    }
    // A file with only a header gets here with 0 rows; lines.back() is then the header line, so it
    // exists in any case.
    if (static_cast<int>(rows.size()) < schema.minRows) {
        return fault(path, lines.back().number,
                     std::to_string(rows.size()) + " rows, the game needs at least " + std::to_string(schema.minRows));
    }
    out = sf::Value(sf::Value::Dict{{"configList", sf::Value(std::move(rows))}});
    return true;
}

bool buildWords(const std::string& path, sf::Value& out) {
    std::vector<SourceLine> lines;
    if (!readLines(path, lines)) {
        return false;
    }
    sf::Value::Dict words;
    for (const SourceLine& line : lines) {
        std::size_t tab = line.text.find('\t');
        // The first tab ends the key and later tabs belong to the text. A line with an empty key
        // or an empty text is refused.
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.text.size()) {
            return fault(path, line.number, "expected KEY<tab>TEXT");
        }
        std::string key = line.text.substr(0, tab);
        // Without this test the later line would silently replace the earlier one.
        if (words.count(key) != 0) {
            return fault(path, line.number, "key \"" + key + "\" given twice");
        }
        words[key] = sf::Value(line.text.substr(tab + 1));
    }
    // Every key in kWordKeys must have a text. Keys beyond that list are not refused and are
    // written too.
    for (std::string_view key : kWordKeys) {
        if (words.find(key) == words.end()) {
            return fault(path, 0, "no text for \"" + std::string(key) + "\"");
        }
    }
    out = sf::Value(std::move(words));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tablesDir;
    std::string wordsFile;
    std::string outDir;
    // Steps through pairs of flag and value. A flag that is not known is passed over with its
    // value, and a path that was not given stays empty and leads to the usage text below.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--tables") tablesDir = argv[i + 1];
        else if (flag == "--words") wordsFile = argv[i + 1];
        else if (flag == "--out") outDir = argv[i + 1];
    }
    if (tablesDir.empty() || wordsFile.empty() || outDir.empty()) {
        std::fprintf(stderr, "usage: tablegen --tables DIR --words FILE --out DIR\n");
        return 2;
    }
    if (!sf::FileUtils::makeDirs(outDir)) {
        std::fprintf(stderr, "tablegen: cannot create %s\n", outDir.c_str());
        return 1;
    }
    // A fault does not end the loop, so one run reports the first fault of every table and still
    // writes the good ones.
    bool ok = true;
    for (const TableSchema& schema : kTableSchemas) {
        sf::Value table;
        std::string name(schema.name);
        // The || skips writePlist when buildTable fails, so nothing is written for a faulty table.
        if (!buildTable(schema, tablesDir + "/" + name + ".txt", table) ||
            !sf::writePlist(table, outDir + "/" + name + ".plist")) {
            ok = false;
        }
    }
    sf::Value words;
    if (!buildWords(wordsFile, words) || !sf::writePlist(words, outDir + "/word.plist")) {
        ok = false;
    }
    // Exit code 1 means a fault in a source or in writing; 2 is kept for wrong arguments.
    return ok ? 0 : 1;
}
