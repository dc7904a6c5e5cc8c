/*
 * Stores, generates and sorts the four leaderboards kept in the save. A board number picks a
 * BoardInfo, whose prefix joins a row word and a field name to form the key of a saved value.
 * initRankData fills a board with five generated rivals and clears the player's place; sortRank
 * merges the player in and saves the new order and place. decideIsUpdate opens a new week by
 * clearing the init flags and weekly highs, but rebuilds no board itself.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/random48.h"
#include "game/data/game_data.h"
#include "game/data/global_fun.h"

namespace {

// These words are part of the saved keys. Respelling one, the sixth included, would cut the game
// off from rows already saved under it.
constexpr const char* kRowWords[6] = {"One", "Two", "Three", "Four", "Five", "Sex"};
// 7 days of 24 * 60 * 60 = 86400 seconds.
constexpr std::int64_t kWeekSeconds = 604800;
// Far apart, so the boards' seeds never meet whatever the clock's draw.
constexpr long kBoardSeedStep = 104729;

struct BoardInfo {
    const char* prefix;
    // Rows that are saved, 5 or 6. sortRank works on six entries either way and drops the last one
    // on a five-row board.
    int rows;
    // Key of the player's own place on the board; 0 means not placed yet.
    const char* curRankKey;
    // Generation: first row = best + r mod spread + floor; later rows step down by 50 + r mod d.
    const char* bestKey;  // null: the first row does not build on a best
    int spread;
    int floor;
    int step;
};

// The position in kBoards must follow the numbering of RankBoard, which starts at 1: number 1
// gives the first row and number 4 the last. The table is static, so the pointer stays valid for
// the whole run.
const BoardInfo* boardInfo(RankBoard board) {
    static const BoardInfo kBoards[4] = {
        {"rank", 5, "timeCurRank", "timeHighestScore", 9999999, 99999, 5000},
        {"rankClassic", 6, "classicCurRank", "classicHighest", 99999, 9999, 5000},
        {"rankLevel", 5, "levelCurRank", "levelHighestScore", 9999999, 99999, 5000},
        {"rankPk", 6, "pkCurRanking", nullptr, 99999, 3000, 200},
    };
    // A number from outside (a test, a bad caller) may name no board at all.
    const int index = static_cast<int>(board) - 1;
    return index >= 0 && index < 4 ? &kBoards[index] : nullptr;
}

// The classic board's row 1 with "Score" gives "rankClassicOneScore". The row is not checked here
// and must be 1 to 6; getRankData and setRankData check it first.
std::string rowKey(const BoardInfo& info, int row, const char* field) {
    return std::string(info.prefix) + kRowWords[row - 1] + field;
}

// Callers add up in 64 bits and clamp at the end, so a score near the top of int stops there
// instead of overflowing.
int clampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

RankData GAMEDATA::getRankData(RankBoard board, int row) {
    const BoardInfo* info = boardInfo(board);
    if (info == nullptr || row < 1 || row > info->rows) {
        return RankData();
    }
    // Row 6 falls back to 0 rather than 1 because initRankData never writes it; it first gets
    // values from sortRank.
    int fallback = row <= 5 ? 1 : 0;
    RankData data;
    // The temporary string from rowKey lives until the end of the statement, so its c_str() is
    // valid throughout the call.
    data.m_level = getIntFromXML(rowKey(*info, row, "Level").c_str(), fallback);
    data.m_head = getIntFromXML(rowKey(*info, row, "Head").c_str(), fallback);
    data.m_score = getIntFromXML(rowKey(*info, row, "Score").c_str(), fallback);
    data.m_name = getStringFromXML(rowKey(*info, row, "Name").c_str());
    return data;
}

// initRankData and sortRank call this with a batch of their own already open, so batches have to
// nest.
void GAMEDATA::setRankData(RankBoard board, int row, const RankData& data) {
    const BoardInfo* info = boardInfo(board);
    if (info == nullptr || row < 1 || row > info->rows) {
        return;
    }
    // The four keys of a row reach the file together.
    auto rowBatch = batch();
    setIntToXML(rowKey(*info, row, "Level").c_str(), data.m_level);
    setIntToXML(rowKey(*info, row, "Head").c_str(), data.m_head);
    setIntToXML(rowKey(*info, row, "Score").c_str(), data.m_score);
    setStringToXML(rowKey(*info, row, "Name").c_str(), data.m_name.c_str());
}

RankData GAMEDATA::getTimeRankData(int row) { return getRankData(RankBoard::Time, row); }
void GAMEDATA::setTimeRankData(int row, const RankData& d) { setRankData(RankBoard::Time, row, d); }
RankData GAMEDATA::getClassicRankData(int row) { return getRankData(RankBoard::Classic, row); }
void GAMEDATA::setClassicRankData(int row, const RankData& d) { setRankData(RankBoard::Classic, row, d); }
RankData GAMEDATA::getLevelRankData(int row) { return getRankData(RankBoard::Level, row); }
void GAMEDATA::setLevelRankData(int row, const RankData& d) { setRankData(RankBoard::Level, row, d); }
RankData GAMEDATA::getPkRankData(int row) { return getRankData(RankBoard::Pk, row); }
void GAMEDATA::setPkRankData(int row, const RankData& d) { setRankData(RankBoard::Pk, row, d); }

#define SF_INT_KEY(Get, Set, key)                                  \
    int GAMEDATA::Get() { return getIntFromXML(key, 0); }          \
    void GAMEDATA::Set(int v) { setIntToXML(key, v); }

// The four place keys at the end of this list also stand in kBoards as curRankKey. getTimeCurRank
// and getCurRank(RankBoard::Time) read the same value, so a key must be changed in both places.
SF_INT_KEY(getRankInit, setRankInit, "rankInit")
SF_INT_KEY(getPkRankInit, setPkRankInit, "PkRankInit")
SF_INT_KEY(getSevenRankInit, setSevenRankInit, "sevenRankInit")
SF_INT_KEY(getWeekTimeHi, setWeekTimeHi, "weekTimeHi")
SF_INT_KEY(getWeekTimeLo, setWeekTimeLo, "weekTimeLo")
SF_INT_KEY(getClassicWeekHighest, setClassicWeekHighest, "classicWeekHighest")
SF_INT_KEY(getTimeWeekHighest, setTimeWeekHighest, "timeWeekHighest")
SF_INT_KEY(getLevelWeekHighest, setLevelWeekHighest, "levelWeekHighest")
SF_INT_KEY(getClassicUpdateRank, setClassicUpdateRank, "isUpdateClassicRank")
SF_INT_KEY(getTimeUpdateRank, setTimeUpdateRank, "isUpdateTimeRank")
SF_INT_KEY(getLevelUpdateRank, setLevelUpdateRank, "isUpdateLevelRank")
SF_INT_KEY(getPkRankUpdate, setPkRankUpdate, "PkRankUpdate")
SF_INT_KEY(getClassicCurRank, setClassicCurRank, "classicCurRank")
SF_INT_KEY(getTimeCurRank, setTimeCurRank, "timeCurRank")
SF_INT_KEY(getLevelCurRank, setLevelCurRank, "levelCurRank")
SF_INT_KEY(getPkCurRanking, setPkCurRanking, "pkCurRanking")

int GAMEDATA::getCurRank(RankBoard board) {
    const BoardInfo* info = boardInfo(board);
    return info != nullptr ? getIntFromXML(info->curRankKey, 0) : 0;
}

void GAMEDATA::setCurRank(RankBoard board, int v) {
    const BoardInfo* info = boardInfo(board);
    if (info != nullptr) {
        setIntToXML(info->curRankKey, v);
    }
}

void GAMEDATA::initTimeRankData() { initRankData(RankBoard::Time); }
void GAMEDATA::initClassicRankData() { initRankData(RankBoard::Classic); }
void GAMEDATA::initLevelRankData() { initRankData(RankBoard::Level); }
void GAMEDATA::initPkRankData() { initRankData(RankBoard::Pk); }

void GAMEDATA::initRankData(RankBoard board) {
    const BoardInfo* info = boardInfo(board);
    if (info == nullptr) {
        return;
    }
    // Seeded from the clock, then moved to a stream of the board's own: boards made in the same
    // second (the leaderboard page builds three at once) would otherwise list the same rivals.
    sf::Random48::seedFromClock();
    // The offsets are the board number times the step: 104729 for board 1, 209458 for board 2, and
    // so on.
    sf::Random48::seed(sf::Random48::next() + static_cast<long>(static_cast<int>(board)) * kBoardSeedStep);
    const long total = getNameTotal();
    // Rivals take their names from rows 20 and up; a table too short for that still gives names.
    auto pickNameRow = [total]() -> int {
        long r = sf::Random48::next();
        if (total > 20) {
            return static_cast<int>(r % (total - 20) + 20);
        }
        return total > 0 ? static_cast<int>(r % total + 1) : 0;
    };

    // The whole board reaches the file in one flush: a kill leaves the old board or the new one.
    auto boardBatch = batch();
    // Five rivals are made even for a six-row board. Its sixth row may still hold old data, but
    // with the place reset to 0 sortRank does not read that row and overwrites it.
    for (int i = 1; i <= 5; ++i) {
        RankData row;
        row.m_level = clampToInt(static_cast<std::int64_t>(getPersonLv()) + sf::Random48::next() % 99);
        row.m_head = static_cast<int>(sf::Random48::next() % 18 + 2);
        if (i == 1) {
            std::int64_t best = info->bestKey != nullptr ? getIntFromXML(info->bestKey, 0) : 0;
            // With a saved best of 500000 on the time board, the top rival gets from 599999 (draw
            // 0) up to 10599997. The pk board has no best to build on and starts from its floor of
            // 3000.
            row.m_score = clampToInt(best + sf::Random48::next() % info->spread + info->floor);
        } else {
            // Read back from the save, so the row above must already be written; the rows have to
            // be made from the top down.
            std::int64_t above = getRankData(board, i - 1).m_score;
            // The drop from the row above is 50 to 5049 with a step of 5000, and 50 to 249 on the
            // pk board.
            row.m_score = clampToInt(above - 50 - sf::Random48::next() % info->step);
        }
        int a = pickNameRow();
        int b = pickNameRow();
        row.m_name = getRandSurname(a) + getRandName(b);
        setRankData(board, i, row);
    }
    // A rank kept from the old board would put the player over a fresh rival at the next sort.
    setIntToXML(info->curRankKey, 0);
}

namespace {

// The first three boards compare weekly highs, which decideIsUpdate sets back to 0; the pk board
// uses a value that is not reset there.
int playerBoardScore(GAMEDATA& data, RankBoard board) {
    switch (board) {
        case RankBoard::Time: return data.getTimeWeekHighest();
        case RankBoard::Classic: return data.getClassicWeekHighest();
        case RankBoard::Level: return data.getLevelWeekHighest();
        default: return data.getPkHighestStar();
    }
}

// Head comes before level here, while RankData is built with level first. Both are ints, so the
// compiler would not notice a swap.
StdRankSortItem toItem(const RankData& row, int tag) {
    return StdRankSortItem{row.m_head, row.m_level, row.m_score, row.m_name, tag};
}

}  // namespace

// Example: rivals at 900, 800, 700, 600 and 500, and an unplaced player at 750. The player ends
// third, the place is saved as 3, and the rival at 500 lands in slot 6, which a six-row board
// saves and a five-row board drops.
void GAMEDATA::sortRank(RankBoard board) {
    const BoardInfo* info = boardInfo(board);
    if (info == nullptr) {
        return;
    }
    const int c = getIntFromXML(info->curRankKey, 0);
    // Built from the current record, not from the saved row, so a new name, head or level reaches
    // the board at the next sort.
    RankData me;
    me.m_level = getPersonLv();
    me.m_head = getHead();
    me.m_score = playerBoardScore(*this, board);
    me.m_name = getPlayerName();

    std::array<StdRankSortItem, 6> slots;
    // The player already occupies row c, so that entry is replaced rather than added a second
    // time. On a five-row board row 6 reads as a default RankData.
    if (c >= 1 && c <= 5) {
        for (int s = 1; s <= 6; ++s) {
            slots[static_cast<std::size_t>(s - 1)] =
                s == c ? toItem(me, c) : toItem(getRankData(board, s), s);
        }
    } else {
        for (int s = 1; s <= 5; ++s) {
            slots[static_cast<std::size_t>(s - 1)] = toItem(getRankData(board, s), s);
        }
        // The player joins behind the five rivals, and since ties keep their order, an equal score
        // leaves the player below the rival. A place of 6 also comes here, so the player's own old
        // sixth row is not read.
        slots[5] = toItem(me, c);
    }
    // Bubble sort, highest first; equal scores keep their order.
    for (std::size_t pass = 0; pass + 1 < slots.size(); ++pass) {
        // After each pass the lowest remaining score has sunk to the end, so the next pass can
        // stop one pair earlier: 5 comparisons, then 4, down to 1.
        for (std::size_t k = 0; k + 1 < slots.size() - pass; ++k) {
            if (slots[k].m_score < slots[k + 1].m_score) {
                std::swap(slots[k], slots[k + 1]);
            }
        }
    }
    auto sortBatch = batch();
    for (int k = 1; k <= 6; ++k) {
        const StdRankSortItem& item = slots[static_cast<std::size_t>(k - 1)];
        // The tag finds the player again after the sort. Rivals carry their old row number, which
        // never equals c: row c was replaced in the first case, and c lies outside 1 to 5 in the
        // second.
        if (item.m_tag == c) {
            setIntToXML(info->curRankKey, k);
        }
        if (k <= info->rows) {
            setRankData(board, k, RankData{item.m_level, item.m_head, item.m_score, item.m_name});
        }
    }
}

// Returns true once when a week has run out, after clearing the weekly state. The next week counts
// from this call, not from the end of the old one.
bool GAMEDATA::decideIsUpdate() {
    auto weekBatch = batch();
    const std::int64_t now = sf::Clock::now().seconds;
    // On the first run the week starts now, so the elapsed time below is 0 and the result is
    // false.
    if (getSevenRankInit() == 0) {
        setWeekTimeHi(GlobalFun::HiInt(now));
        setWeekTimeLo(GlobalFun::LoInt(now));
        setSevenRankInit(1);
    }
    // The 64-bit time is saved as two ints because the save's number keys hold int. The low half
    // is the first argument.
    const std::int64_t start = GlobalFun::MakeLonglong(getWeekTimeLo(), getWeekTimeHi());
    const std::int64_t elapsed = now - start;
    // Exactly 604800 seconds already ends the week. A clock set back before the start gives a
    // negative time and resets nothing.
    if (elapsed < kWeekSeconds) {
        return false;
    }
    setRankInit(0);
    setPkRankInit(0);
    setClassicWeekHighest(0);
    setTimeWeekHighest(0);
    setLevelWeekHighest(0);
    // The new week start goes last: a reset cut short is simply done again.
    setWeekTimeHi(GlobalFun::HiInt(now));
    setWeekTimeLo(GlobalFun::LoInt(now));
    return true;
}
