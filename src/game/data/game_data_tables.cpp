/*
 * Loads the game's data tables and serves their rows by number. init reads all the files first,
 * builds typed lists in a staging record, and swaps them into this one only when every file has
 * loaded, so a failed load leaves the earlier lists in use. The row getters all go through rowOf,
 * which returns a copy, or a default record for a number outside the list.
 */
#include <cstdio>

#include "game/board/gain.h"
#include "game/data/game_data.h"
#include "game/data/table_loader.h"

namespace {

// Rows count from 1, so r = 1 gives list[0] and r = size gives the last entry. 0, negative numbers
// and size + 1 give a default Record. Returning by value means a caller's row outlives a later
// init, which replaces the lists.
template <typename Record>
Record rowOf(const std::vector<Record>& list, int r) {
    if (r < 1 || r > static_cast<int>(list.size())) {
        return Record();
    }
    return list[static_cast<std::size_t>(r - 1)];
}

// num and text do not check the column; the init functions below must ask for columns the table's
// schema really has.
int num(const TableRow& row, int column) { return row[static_cast<std::size_t>(column)].number; }
const std::string& text(const TableRow& row, int column) { return row[static_cast<std::size_t>(column)].text; }

}  // namespace

// Can be called again to reload. Returns false if any table failed, and m_failedTables then names
// the files that failed in this latest attempt.
bool GAMEDATA::init() {
    std::array<std::vector<TableRow>, kTableSchemas.size()> loaded;
    bool allLoaded = true;
    m_failedTables.clear();
    for (std::size_t t = 0; t < kTableSchemas.size(); ++t) {
        std::string error;
        std::optional<std::vector<TableRow>> rows = loadTable(kTableSchemas[t], error);
        if (!rows) {
            std::fprintf(stderr, "tables: %s: %s\n", std::string(kTableSchemas[t].file).c_str(), error.c_str());
            m_failedTables.emplace_back(kTableSchemas[t].file);
            allLoaded = false;
            // Carry on after a failure so that one run reports every bad file, not just the first.
            continue;
        }
        // Slot t matches kTableSchemas[t], so the kTable constants used below must follow the
        // order of that array.
        loaded[t] = std::move(*rows);
    }
    if (!allLoaded) {
        std::fprintf(stderr, "tables: keeping the tables loaded before\n");
        return false;
    }

    // Build every list aside, then swap them in together.
    GAMEDATA staged(nullptr);
    // The init functions append to their lists. They run on the fresh staging record because
    // running them on this one during a reload would add the new rows behind the old ones.
    staged.initExp(loaded[kTableLevel]);
    staged.initAward(loaded[kTableLevelAward]);
    staged.initStarLevel(loaded[kTableStarLevel]);
    staged.initRandName(loaded[kTableRandName]);
    staged.initPkData(loaded[kTablePkDeplete]);
    staged.initPropData(loaded[kTableProp]);
    staged.initTaskData(loaded[kTableTask]);
    staged.initCheckPoint(loaded[kTableCheckpoint]);
    staged.initDailyLand(loaded[kTableDailyLand]);
    staged.initStoreData(loaded[kTableStore]);
    staged.initPackageData(loaded[kTablePackage]);
    // Swapping vectors copies no rows and cannot fail halfway, so no mix of old and new tables
    // remains. The old lists end up in staged and are freed when it goes out of scope.
    m_expList.swap(staged.m_expList);
    m_awardList.swap(staged.m_awardList);
    m_starLevelList.swap(staged.m_starLevelList);
    m_nameList.swap(staged.m_nameList);
    m_pkList.swap(staged.m_pkList);
    m_propList.swap(staged.m_propList);
    m_taskList.swap(staged.m_taskList);
    m_checkPointList.swap(staged.m_checkPointList);
    m_dailyLandList.swap(staged.m_dailyLandList);
    m_storeList.swap(staged.m_storeList);
    m_packageList.swap(staged.m_packageList);
    return true;
}

// Here and in the functions below, values are matched to fields by position alone. A column moved
// in a table file, or a field moved in the record type, needs the same change in these braces.
void GAMEDATA::initExp(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) m_expList.push_back({num(r, 0), num(r, 1)});
}

void GAMEDATA::initAward(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) m_awardList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3)});
}

void GAMEDATA::initStarLevel(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) {
        m_starLevelList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3), num(r, 4)});
    }
}

// Columns 1 and 2 are read as text; initRankData takes a rival's surname and name through this
// list's helpers.
void GAMEDATA::initRandName(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) m_nameList.push_back({num(r, 0), text(r, 1), text(r, 2)});
}

void GAMEDATA::initPkData(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) m_pkList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3), num(r, 4)});
}

void GAMEDATA::initPropData(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) m_propList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3)});
}

// Column 1 is the one text column here; the other four are numbers.
void GAMEDATA::initTaskData(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) {
        m_taskList.push_back({num(r, 0), text(r, 1), num(r, 2), num(r, 3), num(r, 4)});
    }
}

void GAMEDATA::initCheckPoint(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) m_checkPointList.push_back({num(r, 0), num(r, 1)});
}

void GAMEDATA::initDailyLand(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) m_dailyLandList.push_back({num(r, 0), num(r, 1), num(r, 2)});
}

void GAMEDATA::initStoreData(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) {
        m_storeList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3), num(r, 4)});
    }
}

void GAMEDATA::initPackageData(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) m_packageList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3)});
}

// In this and the getters below, r is the position in the table counted from 1, not the value in
// the row's first column. The two agree only if the file numbers its rows from 1 without gaps.
StdItem GAMEDATA::getLevelRow(int r) const { return rowOf(m_expList, r); }
StdAwardItem GAMEDATA::getAwardRow(int r) const { return rowOf(m_awardList, r); }
StdStarItem GAMEDATA::getStarRow(int r) const { return rowOf(m_starLevelList, r); }
StdNameItem GAMEDATA::getNameRow(int r) const { return rowOf(m_nameList, r); }
StdPkItem GAMEDATA::getPkRow(int r) const { return rowOf(m_pkList, r); }
StdPropItem GAMEDATA::getPropRow(int r) const { return rowOf(m_propList, r); }
stdTaskItem GAMEDATA::getTaskRow(int r) const { return rowOf(m_taskList, r); }
StdCheckItem GAMEDATA::getCheckRow(int r) const { return rowOf(m_checkPointList, r); }
StdDailyItem GAMEDATA::getDailyRow(int r) const { return rowOf(m_dailyLandList, r); }
StdStoreItem GAMEDATA::getStoreRow(int r) const { return rowOf(m_storeList, r); }
StdPackageItem GAMEDATA::getPackageRow(int r) const { return rowOf(m_packageList, r); }

// Computed by the board code without using the lists above, so it does not depend on init.
int GAMEDATA::getJiangli(int n) { return board::leftBonus(n); }
