#include <cstdio>

#include "game/data/game_data.h"
#include "game/data/table_loader.h"

namespace {

template <typename Record>
Record rowOf(const std::vector<Record>& list, int r) {
    if (r < 1 || r > static_cast<int>(list.size())) {
        return Record();
    }
    return list[static_cast<std::size_t>(r - 1)];
}

int num(const TableRow& row, int column) { return row[static_cast<std::size_t>(column)].number; }
const std::string& text(const TableRow& row, int column) { return row[static_cast<std::size_t>(column)].text; }

}  // namespace

bool GAMEDATA::init() {
    std::array<std::vector<TableRow>, kTableSchemas.size()> loaded;
    bool allLoaded = true;
    for (std::size_t t = 0; t < kTableSchemas.size(); ++t) {
        std::string error;
        std::optional<std::vector<TableRow>> rows = loadTable(kTableSchemas[t], error);
        if (!rows) {
            std::fprintf(stderr, "tables: %s: %s\n", std::string(kTableSchemas[t].file).c_str(), error.c_str());
            allLoaded = false;
            continue;
        }
        loaded[t] = std::move(*rows);
    }
    if (!allLoaded) {
        std::fprintf(stderr, "tables: keeping the tables loaded before\n");
        return false;
    }

    std::vector<StdItem> expList;
    for (const TableRow& r : loaded[kTableLevel]) {
        expList.push_back({num(r, 0), num(r, 1)});
    }
    std::vector<StdAwardItem> awardList;
    for (const TableRow& r : loaded[kTableLevelAward]) {
        awardList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3)});
    }
    std::vector<StdStarItem> starList;
    for (const TableRow& r : loaded[kTableStarLevel]) {
        starList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3), num(r, 4)});
    }
    std::vector<StdNameItem> nameList;
    for (const TableRow& r : loaded[kTableRandName]) {
        nameList.push_back({num(r, 0), text(r, 1), text(r, 2)});
    }
    std::vector<StdPkItem> pkList;
    for (const TableRow& r : loaded[kTablePkDeplete]) {
        pkList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3), num(r, 4)});
    }
    std::vector<StdPropItem> propList;
    for (const TableRow& r : loaded[kTableProp]) {
        propList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3)});
    }
    std::vector<stdTaskItem> taskList;
    for (const TableRow& r : loaded[kTableTask]) {
        taskList.push_back({num(r, 0), text(r, 1), num(r, 2), num(r, 3), num(r, 4)});
    }
    std::vector<StdCheckItem> checkList;
    for (const TableRow& r : loaded[kTableCheckpoint]) {
        checkList.push_back({num(r, 0), num(r, 1)});
    }
    std::vector<StdDailyItem> dailyList;
    for (const TableRow& r : loaded[kTableDailyLand]) {
        dailyList.push_back({num(r, 0), num(r, 1), num(r, 2)});
    }
    std::vector<StdStoreItem> storeList;
    for (const TableRow& r : loaded[kTableStore]) {
        storeList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3), num(r, 4)});
    }
    std::vector<StdPackageItem> packageList;
    for (const TableRow& r : loaded[kTablePackage]) {
        packageList.push_back({num(r, 0), num(r, 1), num(r, 2), num(r, 3)});
    }

    m_expList.swap(expList);
    m_awardList.swap(awardList);
    m_starLevelList.swap(starList);
    m_nameList.swap(nameList);
    m_pkList.swap(pkList);
    m_propList.swap(propList);
    m_taskList.swap(taskList);
    m_checkPointList.swap(checkList);
    m_dailyLandList.swap(dailyList);
    m_storeList.swap(storeList);
    m_packageList.swap(packageList);
    return true;
}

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

int GAMEDATA::getJiangli(int n) {
    // Negative counts fall outside like large ones.
    if (n < 0 || n > 9) {
        return 0;
    }
    return 2000 - 20 * n * n;
}
