#pragma once
// The shape of the eleven configuration tables: file, column keys in field order, which columns
// hold text, and the fewest rows the game can run with. The table writer checks its sources
// against this and the loader checks the shipped files, so a short or misnamed table is caught at
// build time and again at load.

#include <array>
#include <string_view>

struct TableColumn {
    std::string_view key;
    bool isText = false;
};

struct TableSchema {
    std::string_view name;  // source name in assets/tables and the file stem under Config/
    std::string_view file;  // path under the resource root
    std::array<TableColumn, 5> columns;
    int columnCount = 0;
    int minRows = 0;
};

// In loading order: level table first, package table last.
inline constexpr std::array<TableSchema, 11> kTableSchemas = {{
    {"level", "Config/level.plist", {{{"lv"}, {"exp"}}}, 2, 31},
    {"levelAward", "Config/levelAward.plist", {{{"lv"}, {"physical"}, {"coin"}, {"diamond"}}}, 4, 30},
    {"starLevel", "Config/starLevel.plist",
     {{{"lv"}, {"type"}, {"nummber"}, {"score"}, {"scoreAdd"}}}, 5, 30},
    {"randName", "Config/randName.plist", {{{"num"}, {"startName", true}, {"endName", true}}}, 3, 21},
    {"pkDeplete", "Config/pkDeplete.plist", {{{"pkId"}, {"type"}, {"num"}, {"reward"}, {"times"}}}, 5, 5},
    {"prop", "Config/prop.plist", {{{"propId"}, {"type"}, {"num"}, {"level"}}}, 4, 10},
    {"task", "Config/task.plist",
     {{{"taskId"}, {"taskInfo", true}, {"type"}, {"num"}, {"condition"}}}, 5, 44},
    {"checkpoint", "Config/checkpoint.plist", {{{"lv"}, {"score"}}}, 2, 51},
    {"dailyLand", "Config/dailyLand.plist", {{{"daily"}, {"type"}, {"num"}}}, 3, 8},
    {"store", "Config/store.plist", {{{"id"}, {"goodsNum"}, {"coinType"}, {"coinNum"}, {"send"}}}, 5, 9},
    {"package", "Config/package.plist", {{{"id"}, {"coin"}, {"diamond"}, {"physical"}}}, 4, 3},
}};

enum TableId {
    kTableLevel,
    kTableLevelAward,
    kTableStarLevel,
    kTableRandName,
    kTablePkDeplete,
    kTableProp,
    kTableTask,
    kTableCheckpoint,
    kTableDailyLand,
    kTableStore,
    kTablePackage,
};
