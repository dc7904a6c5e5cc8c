/*
 * Checks the path of the game's tables from text source to accessor: tablegen turns the sources
 * into masked property lists, readTableRows checks one list against its schema and takes the mask
 * off, and GAMEDATA serves the rows. The first tests build lists in memory, the next run the real
 * tablegen program in a temporary directory, and the last read shipped or copied files through
 * GAMEDATA. A table is taken whole or refused with a reason, and a failed reload leaves the loaded
 * tables in place. Row numbers in accessors and messages count from 1, while the vectors here
 * count from 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "common/data_fixture.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist.h"
#include "game/data/table_loader.h"
#include "game/data/table_mask.h"

namespace {

using sftest::GameDataTest;
namespace fs = std::filesystem;

// Inputs: cell texts. Expected: what atoi gives, but wrapping to 32 bits instead of overflowing.
TEST(TableCells, TextConvertsLikeAtoiAndWraps) {
    // Leading white space and one sign are accepted, and reading stops at the first other
    // character, so "  -12x" gives -12 and "- 4" gives 0. Larger values keep their low 32 bits:
    // 4294967297 is 4294967296 + 1 and gives 1, and 2147483648 turns into INT_MIN.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"", 0},           {"abc", 0},          {"42", 42},           {"  -12x", -12},
        {"+7", 7},         {"\t\n 5", 5},        {"3.9", 3},           {"- 4", 0},
        {"2147483647", INT_MAX}, {"2147483648", INT_MIN}, {"-2147483648", INT_MIN},
        {"4294967297", 1}, {"99999999999999999999", 1661992959},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tableTextToInt(c.text), c.expected) << "input \"" << c.text << "\"";
    }
}

// Wraps rows in the shape the loader expects, a dictionary whose "configList" holds the array. The
// rows come in by value, so moving them leaves the caller's vector whole.
sf::Value tableOf(std::vector<sf::Value::Dict> rows) {
    sf::Value::Array list;
    for (auto& r : rows) list.push_back(sf::Value(std::move(r)));
    return sf::Value(sf::Value::Dict{{"configList", sf::Value(std::move(list))}});
}

TEST(TableRows, CellsAreUnmaskedAndTextIsKept) {
    // A copy, because the shared schema asks for 44 task rows and this test needs just one.
    TableSchema schema = kTableSchemas[kTableTask];
    schema.minRows = 1;
    sf::Value root = tableOf({{
        {"taskId", sf::Value(maskTableInt(1))},
        {"taskInfo", sf::Value("Zoë's 1st task: <win> & \"smile\" ★")},
        // A cell written as text converts from its text before the mask comes off.
        {"type", sf::Value(std::to_string(maskTableInt(-5)))},
        {"num", sf::Value(maskTableInt(INT_MIN))},
        {"condition", sf::Value(maskTableInt(INT_MAX))},
    }});
    std::string error;
    auto rows = readTableRows(root, schema, error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 1u);
    // Cells are found by the schema's column order, here taskId, taskInfo, type, num, condition,
    // and not by the order of keys in the dictionary.
    const TableRow& r = (*rows)[0];
    EXPECT_EQ(r[0].number, 1);
    EXPECT_EQ(r[1].text, "Zoë's 1st task: <win> & \"smile\" ★");
    EXPECT_EQ(r[2].number, -5);
    EXPECT_EQ(r[3].number, INT_MIN);
    EXPECT_EQ(r[4].number, INT_MAX);
}

// Inputs: broken tables. Expected: refused with a reason, never a partial list.
TEST(TableRows, BrokenTablesAreRefused) {
    const TableSchema& schema = kTableSchemas[kTableCheckpoint];
    // The numbers are not masked: only the shape of the table matters in this test, not the values
    // read from it.
    sf::Value::Dict goodRow{{"lv", sf::Value(1)}, {"score", sf::Value(2)}};
    std::vector<sf::Value::Dict> enough(static_cast<std::size_t>(schema.minRows), goodRow);
    std::vector<sf::Value::Dict> oneShort(static_cast<std::size_t>(schema.minRows - 1), goodRow);
    std::vector<sf::Value::Dict> missingColumn = enough;
    // Index 7 is the eighth row, which is why the message expected below says row 8.
    missingColumn[7].erase("score");
    sf::Value notRows = tableOf(enough);
    // Changes the list inside notRows only; enough stays good for the last check of the test.
    notRows.dict()["configList"].array()[3] = sf::Value("row");

    struct Case {
        const char* what;
        sf::Value root;
        const char* reason;
    } cases[] = {
        {"no list", sf::Value(sf::Value::Dict{}), "configList"},
        {"list is not an array", sf::Value(sf::Value::Dict{{"configList", sf::Value(1)}}), "configList"},
        {"empty list", tableOf({}), "at least 51"},
        {"one row short", tableOf(oneShort), "at least 51"},
        {"missing column", tableOf(missingColumn), "row 8 has no \"score\""},
        {"row not a dictionary", notRows, "row 4"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readTableRows(c.root, schema, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    // The rows that the broken tables were made from pass, so each refusal above comes from its
    // one defect.
    EXPECT_TRUE(readTableRows(tableOf(enough), schema, error)) << error;
}

// Inputs: each table with one row fewer than the game needs, then with exactly enough.
// Expected: the short table refused, the full one accepted.
TEST(TableRows, EachTableHasItsMinimumRowCount) {
    // These counts are written out here instead of taken from the schemas, so lowering a schema's
    // minRows makes the test fail.
    const std::pair<TableId, int> minimums[] = {
        {kTableLevel, 31},    {kTableLevelAward, 30}, {kTableStarLevel, 30}, {kTableRandName, 21},
        {kTablePkDeplete, 5}, {kTableProp, 10},       {kTableTask, 44},      {kTableCheckpoint, 51},
        {kTableDailyLand, 8}, {kTableStore, 9},       {kTablePackage, 3},
    };
    for (const auto& [table, rows] : minimums) {
        const TableSchema& schema = kTableSchemas[table];
        sf::Value::Dict row;
        for (int c = 0; c < schema.columnCount; ++c) {
            // Fills in each column the schema names, so the row count is the only thing that can
            // get the table refused. Text columns such as taskInfo get a number as well, and that
            // is accepted.
            row[std::string(schema.columns[static_cast<std::size_t>(c)].key)] = sf::Value(1);
        }
        std::string error;
        EXPECT_FALSE(readTableRows(tableOf(std::vector<sf::Value::Dict>(static_cast<std::size_t>(rows - 1), row)), schema, error))
            << schema.name;
        EXPECT_TRUE(readTableRows(tableOf(std::vector<sf::Value::Dict>(static_cast<std::size_t>(rows), row)), schema, error))
            << schema.name << ": " << error;
    }
}

// The writer and the loader share one mask: values written by tablegen come back as written,
// and the file itself holds them masked.
TEST(TableMask, RoundTripThroughTablegenAndTheLoader) {
    sftest::TempDir dir("tablegen_rt");
    fs::path src = dir.path() / "tables";
    fs::path out = dir.path() / "Config";
    fs::create_directories(src);
    // Real sources for every table, then one table with the extreme values.
    for (const TableSchema& s : kTableSchemas) {
        fs::copy_file(fs::path(STARFOLD_SOURCE_DIR) / "assets/tables" / (std::string(s.name) + ".txt"),
                      src / (std::string(s.name) + ".txt"));
    }
    std::string package = "# extremes\nid\tcoin\tdiamond\tphysical\n1\t2147483647\t-2147483648\t0\n"
                          "2\t-1\t1\t-7\n3\t5000\t50\t10\n";
    // Replaces the package source copied by the loop above, so this must come after it. The text
    // starts with a "#" line, which tablegen has to skip before the header.
    sftest::writeAll((src / "package.txt").string(), package);

    std::string tool = std::string(STARFOLD_BINARY_DIR) + "/tools/tablegen/tablegen";
    std::string cmd = tool + " --tables " + src.string() + " --words " + STARFOLD_SOURCE_DIR +
                      "/assets/words/en.txt --out " + out.string();
    // Stops the test here on failure, since the steps below read the file that this run writes.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    auto root = sf::readPlist((out / "package.plist").string());
    ASSERT_TRUE(root);
    const sf::Value& first = (*root)["configList"][0];
    EXPECT_EQ(first["coin"].asInt(), maskTableInt(INT_MAX));
    // Shows that the mask changes the value; without this, a mask that did nothing would pass the
    // check above.
    EXPECT_NE(first["coin"].asInt(), INT_MAX);

    std::string error;
    auto rows = readTableRows(*root, kTableSchemas[kTablePackage], error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 3u);
    // Column 0 is the id, so 1 is coin, 2 diamond and 3 physical.
    EXPECT_EQ((*rows)[0][1].number, INT_MAX);
    EXPECT_EQ((*rows)[0][2].number, INT_MIN);
    EXPECT_EQ((*rows)[0][3].number, 0);
    EXPECT_EQ((*rows)[1][1].number, -1);
    EXPECT_EQ((*rows)[1][3].number, -7);
}

// Inputs: faulty sources. Expected: tablegen fails (the build stops) rather than write them.
TEST(TableMask, TablegenRefusesFaultySources) {
    // Each text breaks one rule of the package table: two rows where three are needed, ids 1, 3,
    // 4, a cell "1x", 2147483648 as one more than an int holds, a header "coins", and a row of
    // three cells. The loader wraps a number that is too large, but tablegen must refuse it.
    struct Case {
        const char* what;
        const char* table;
        std::string text;
    } cases[] = {
        {"short table", "package", "id\tcoin\tdiamond\tphysical\n1\t1\t1\t1\n2\t1\t1\t1\n"},
        {"row gap", "package", "id\tcoin\tdiamond\tphysical\n1\t1\t1\t1\n3\t1\t1\t1\n4\t1\t1\t1\n"},
        {"bad number", "package", "id\tcoin\tdiamond\tphysical\n1\t1\t1\t1\n2\t1x\t1\t1\n3\t1\t1\t1\n"},
        {"too big", "package", "id\tcoin\tdiamond\tphysical\n1\t1\t1\t1\n2\t2147483648\t1\t1\n3\t1\t1\t1\n"},
        {"wrong header", "package", "id\tcoins\tdiamond\tphysical\n1\t1\t1\t1\n2\t1\t1\t1\n3\t1\t1\t1\n"},
        {"missing cell", "package", "id\tcoin\tdiamond\tphysical\n1\t1\t1\n2\t1\t1\t1\n3\t1\t1\t1\n"},
    };
    for (const Case& c : cases) {
        sftest::TempDir dir("tablegen_bad");
        fs::path src = dir.path() / "tables";
        fs::create_directories(src);
        // The other tables keep their real sources, so the package table is the only faulty one.
        for (const TableSchema& s : kTableSchemas) {
            fs::copy_file(fs::path(STARFOLD_SOURCE_DIR) / "assets/tables" / (std::string(s.name) + ".txt"),
                          src / (std::string(s.name) + ".txt"));
        }
        sftest::writeAll((src / (std::string(c.table) + ".txt")).string(), c.text);
        std::string cmd = std::string(STARFOLD_BINARY_DIR) + "/tools/tablegen/tablegen --tables " + src.string() +
                          " --words " + STARFOLD_SOURCE_DIR + "/assets/words/en.txt --out " +
                          (dir.path() / "out").string() + " 2>/dev/null";
        EXPECT_NE(std::system(cmd.c_str()), 0) << c.what;
    }
}

// Inputs: a control character or broken UTF-8 in a table or in the word list. Expected:
// tablegen fails with the file and line, and writes no list from that source for XML readers
// to reject.
TEST(TableMask, TablegenRefusesTextXmlCannotCarry) {
    const struct {
        const char* what;
        bool words;
        // Takes the place of the source line with the same first cell. A hex escape runs on over
        // every hex digit that follows, so the character after one must not be a digit or a letter
        // from a to f; the "r" after \x01 is fine. The byte \xc3 opens a two-byte UTF-8 sequence
        // that the line never finishes.
        std::string line;
    } cases[] = {
        {"bell in a word", true, "coin\tNot enough coins\x07"},
        {"escape in a word", true, "coin\tNot \x1b[1menough coins"},
        {"broken UTF-8 in a word", true, "coin\tNot enough coins \xc3"},
        {"control character in a name row", false, "20\tSto\x01rmy\tMeteor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sftest::TempDir dir("tablegen_ctl");
        fs::path src = dir.path() / "tables";
        fs::create_directories(src);
        for (const TableSchema& s : kTableSchemas) {
            fs::copy_file(fs::path(STARFOLD_SOURCE_DIR) / "assets/tables" / (std::string(s.name) + ".txt"),
                          src / (std::string(s.name) + ".txt"));
        }
        const std::string words = (dir.path() / "en.txt").string();
        std::string wordText = sftest::readAll(std::string(STARFOLD_SOURCE_DIR) + "/assets/words/en.txt");
        std::string namesText = sftest::readAll((src / "randName.txt").string());
        // Only one of the two texts is changed; the other is written back as it was read.
        std::string& target = c.words ? wordText : namesText;
        // The bad line takes the place of the good line with the same first cell, so the source
        // is faulty only in that character.
        const std::string first = c.line.substr(0, c.line.find('\t') + 1);
        // The tab in first keeps "coin" from matching a longer cell such as "coins". If nothing is
        // found, rfind gives npos and adding 1 wraps it to 0, which the next line catches. A match
        // on the very first line is not found, as it has no newline before it.
        const std::size_t at = target.rfind("\n" + first) + 1;
        ASSERT_NE(at, 0u) << first;
        // Replaces up to the newline but not the newline itself, so the line count stays the same.
        // On a last line without one, the length is cut at the end of the text.
        target.replace(at, target.find('\n', at) - at, c.line);
        const int line = static_cast<int>(std::count(target.begin(), target.begin() + static_cast<long>(at), '\n')) + 1;
        sftest::writeAll(words, wordText);
        sftest::writeAll((src / "randName.txt").string(), namesText);
        const fs::path out = dir.path() / "out";
        const std::string err = (dir.path() / "err.txt").string();
        std::string cmd = std::string(STARFOLD_BINARY_DIR) + "/tools/tablegen/tablegen --tables " + src.string() +
                          " --words " + words + " --out " + out.string() + " 2>" + err;
        EXPECT_NE(std::system(cmd.c_str()), 0);
        const std::string where = (c.words ? words : (src / "randName.txt").string()) + ":" + std::to_string(line) + ":";
        EXPECT_NE(sftest::readAll(err).find(where), std::string::npos) << "wanted " << where << " in " << sftest::readAll(err);
        // Only the list made from the faulty source must be absent; nothing is asked of the
        // others.
        EXPECT_FALSE(fs::exists(out / (c.words ? "word.plist" : "randName.plist")));
    }
}

TEST_F(GameDataTest, ShippedTablesLoadWithTheirRowCounts) {
    GAMEDATA& d = data();
    // The task count is exact, while the name and checkpoint tables may grow past their minimum.
    EXPECT_EQ(d.getTaskTotalNum(), 44);
    EXPECT_GE(d.getNameTotal(), 21);
    EXPECT_GE(d.getCheckPointTotal(), 51);
    EXPECT_EQ(d.getExpByLv(1), 0);
    for (int r = 1; r <= 44; ++r) EXPECT_FALSE(d.getTaskInfo(r).empty()) << r;
}

// Inputs: row numbers just outside and far outside each table. Expected: a zeroed row, never a
// read past the list; the last row inside still reads its value.
TEST_F(GameDataTest, RowAccessorsOutsideTheTableReadZero) {
    GAMEDATA& d = data();
    // Brings accessors of different kinds to one shape. rows is the last valid row number, and
    // text is measured by its size, so an empty string reads as 0.
    struct Accessor {
        const char* name;
        int rows;
        std::function<int(int)> read;
    } accessors[] = {
        {"getExpByLv", 31, [&](int r) { return d.getExpByLv(r); }},
        {"getAwardCoin", 30, [&](int r) { return d.getAwardCoin(r); }},
        {"getStarUpScore", 30, [&](int r) { return d.getStarUpScore(r); }},
        {"getRandSurname", d.getNameTotal(), [&](int r) { return static_cast<int>(d.getRandSurname(r).size()); }},
        {"getPkReward", 5, [&](int r) { return d.getPkReward(r); }},
        {"getPropUseUpNum", 10, [&](int r) { return d.getPropUseUpNum(r); }},
        {"getTaskInfo", 44, [&](int r) { return static_cast<int>(d.getTaskInfo(r).size()); }},
        {"getTaskCondition", 44, [&](int r) { return d.getTaskCondition(r); }},
        {"getCheckScore", d.getCheckPointTotal(), [&](int r) { return d.getCheckScore(r); }},
        {"getDailyLandNum", 8, [&](int r) { return d.getDailyLandNum(r); }},
        {"getStoreGoodsNum", 9, [&](int r) { return d.getStoreGoodsNum(r); }},
        {"getPackageCoin", 3, [&](int r) { return d.getPackageCoin(r); }},
    };
    for (const Accessor& a : accessors) {
        // The last row must not hold 0 in these columns, or a value could not be told from the
        // zero of a missing row.
        EXPECT_NE(a.read(a.rows), 0) << a.name << " last row";
        // The extremes guard the step from row number to index: INT_MIN - 1 would overflow if it
        // were computed before the range check.
        for (int r : {0, -1, INT_MIN, a.rows + 1, INT_MAX}) {
            EXPECT_EQ(a.read(r), 0) << a.name << "(" << r << ")";
        }
    }
}

// Writes a checkpoint table whose row i has the score firstScore * i, masked as the loader
// expects. A failed ASSERT returns from this helper only, and the calling test goes on.
void writeCheckpoints(const std::string& root, int firstScore, int rows) {
    sf::Value::Array list;
    for (int i = 1; i <= rows; ++i) {
        list.push_back(sf::Value(sf::Value::Dict{{"lv", sf::Value(maskTableInt(i))},
                                                 {"score", sf::Value(maskTableInt(firstScore * i))}}));
    }
    ASSERT_TRUE(sf::writePlist(sf::Value(sf::Value::Dict{{"configList", sf::Value(list)}}),
                               root + "/Config/checkpoint.plist"));
}

TEST_F(GameDataTest, ReloadSwapsInNewTablesOnlyWhenAllLoad) {
    std::string root = useCopiedResources();
    GAMEDATA& d = data();
    // A copy of the text, since the reload below replaces the tables it came from.
    const std::string shippedTask = d.getTaskInfo(1);

    writeCheckpoints(root, 777, 51);
    EXPECT_TRUE(d.init());
    EXPECT_EQ(d.getCheckScore(1), 777);
    // Row 51 holds 777 * 51 = 39627, so the whole new table is in use and not just its first row.
    EXPECT_EQ(d.getCheckScore(51), 777 * 51);
    EXPECT_EQ(d.getTaskInfo(1), shippedTask);

    // A damaged task table stops the whole reload: the checkpoint change waits with it.
    writeCheckpoints(root, 999, 51);
    sftest::writeAll(root + "/Config/task.plist", "<plist><dict>");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(d.init());
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("task.plist"), std::string::npos) << err;
    // Still 777 and not 999: the new checkpoint file is good, but none of the new tables is taken
    // when one fails.
    EXPECT_EQ(d.getCheckScore(1), 777);
    EXPECT_EQ(d.getTaskInfo(1), shippedTask);
    EXPECT_EQ(d.getTaskTotalNum(), 44);

    // A table one row short is refused the same way, with the count in the message.
    GAMEDATA::destroyInstance();
    // task.plist is still damaged from the step above, so two files are bad in this load; the
    // check looks only for the message about the row count.
    writeCheckpoints(root, 5, 50);
    ::testing::internal::CaptureStderr();
    // Creating the instance runs the load, so the capture of stderr has to start before this call.
    GAMEDATA& fresh = *GAMEDATA::getInstance();
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("at least 51"), std::string::npos) << err;
    // Nothing loaded at all: every accessor reads zero, nothing crashes.
    EXPECT_EQ(fresh.m_targetScore, 0);
    EXPECT_EQ(fresh.getNameTotal(), 0);
    EXPECT_EQ(fresh.getTaskTotalNum(), 0);
}

}  // namespace

namespace {

// The shipped files are plain property lists: a reader that knows nothing of the game (Python's
// plistlib) opens every one. scripts/setup installs Python for it.
TEST(ShippedFiles, OpenInAStandardPropertyListReader) {
    ASSERT_EQ(std::system("command -v python3 >/dev/null 2>&1"), 0) << "python3 not installed";
    // The script gets the resource root as its argument and expects exactly 12 lists, so adding or
    // removing one means changing this number. A failed assert or a file plistlib cannot read ends
    // Python with a non-zero status.
    std::string cmd = std::string("python3 -c \"import plistlib,glob,sys\n"
                                  "files=sorted(glob.glob(sys.argv[1]+'/Config/*.plist'))\n"
                                  "assert len(files)==12, files\n"
                                  "[plistlib.load(open(f,'rb')) for f in files]\" ") +
                      sf::FileUtils::resourceRoot();
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

}  // namespace
