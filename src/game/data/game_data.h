#pragma once
// GAMEDATA: the process-wide player record. It holds the state of the game in progress (memory
// only), the configuration tables, and typed accessors over the persisted keys of the save file.
//
// Every setter writes its key and flushes the save at once. A change that touches several keys
// that belong together (a price and the goods, a reward and its claimed marker) goes inside one
// batch() so the file never holds one without the other.
// Getters read the store each time, with the key's default when it was never written.
// Table accessors take 1-based row numbers and return copies; a row outside the table reads as
// a zeroed row.
//
// Thread safety: main thread only. The host's music callbacks go through music_callbacks.h.

#include <set>
#include <string>
#include <vector>

#include "engine/io/key_value_store.h"
#include "game/data/config_records.h"
#include "game/data/rank_data.h"
#include "game/data/table_loader.h"
#include "game/data/currency.h"
#include "game/data/game_mode.h"
#include "game/data/touch_state.h"

class GAMEDATA {
public:
    static GAMEDATA* getInstance();
    // Drops the instance and closes the save (tests, and a data folder change before start-up).
    static void destroyInstance();

    // Reloads all eleven tables from their files; they replace the current lists only when every
    // one loads. False (with one stderr line per failing table) keeps the lists as they were.
    bool init();
    // The table files the last init() could not load (empty when all loaded).
    const std::vector<std::string>& failedTables() const { return m_failedTables; }
    void initData();
    void setCurLevel(int index);

    // One atomic flush for every write made while the returned object lives.
    sf::KeyValueStore::Batch batch();
    sf::KeyValueStore& store() { return *m_store; }

    // Generic store helpers. A stored value outside the key's usable range (key_ranges.h), or
    // text where a number belongs, reads as fallback, with one stderr line per key.
    int getIntFromXML(const char* key, int fallback);
    int getInt(const char* key, int fallback) { return getIntFromXML(key, fallback); }
    void setIntToXML(const char* key, int value);
    void setInt(const char* key, int value) { setIntToXML(key, value); }
    std::string getStringFromXML(const char* key);
    std::string getString(const char* key) { return getStringFromXML(key); }
    void setStringToXML(const char* key, const char* value);
    void setString(const char* key, const char* value) { setStringToXML(key, value); }

    // ---- General keys.
    int getCoin();
    void setCoin(int v);
    int getDiamond();
    void setDiamond(int v);
    int getPhysical();
    void setPhysical(int v);
    // Coins, diamonds and stamina change only through grant and spend. A grant saturates at the
    // largest int and refuses a negative amount (a bad table value; one stderr line); a spend
    // takes the price only when the balance holds it. Neither can wrap or leave a balance
    // below zero. Both return what the record holds afterwards (spend: whether it paid).
    using Purse = Currency;
    int balance(Purse purse);
    int grant(Purse purse, int amount);
    bool spend(Purse purse, int price);
    int getRoleTiLiCountDownHi();
    void setRoleTiLiCountDownHi(int v);
    int getRoleTiLiCountDownLo();
    void setRoleTiLiCountDownLo(int v);
    std::string getPlayerName();
    void setPlayerName(const char* name);
    int getHead();
    void setHead(int v);
    int getPersonLv();
    void setPersonLv(int v);
    int getExp();
    void setExp(int v);
    int getFirstExp();
    void setFirstExp(int v);
    int getHistoryLevel();
    void setHistoryLevel(int v);
    int getHistoryScore();
    void setHistoryScore(int v);
    int getClassicHighest();
    void setClassicHighest(int v);
    int getTimeHighest();
    void setTimeHighest(int v);
    int getPkHighest();
    void setPkHighest(int v);
    int getPkHighestStar();
    void setPkHighestStar(int v);
    std::string getPkMatchName();
    void setPkMatchName(const char* name);
    int getPkMatchHead();
    void setPkMatchHead(int v);
    int getSaveLevel();
    void setSaveLevel(int v);
    int getSaveLevelScore();
    void setSaveLevelScore(int v);

    int getBlueLv();
    void setBlueLv(int v);
    int getGreenLv();
    void setGreenLv(int v);
    int getYellowLv();
    void setYellowLv(int v);
    int getRedLv();
    void setRedLv(int v);
    int getPurpleLv();
    void setPurpleLv(int v);
    // Colour 0..4; a colour outside reads level 1. setStarLevel(5, v) sets all five colours;
    // any other colour outside 0..4 writes nothing.
    int getStarLevel(int colour);
    void setStarLevel(int colour, int level);
    // Colour 0..4; a colour outside reads skin 5 and writes nothing.
    int getStarDressNum(int colour);
    void setStarDressNum(int colour, int skin);

    int getBombNum();
    void setBombNum(int v);
    int getMagicNum();
    void setMagicNum(int v);
    int getBackTimeNum();
    void setBackTimeNum(int v);
    int getBlackHoleNum();
    void setBlackHoleNum(int v);
    int getScoreAddNum();
    void setScoreAddNum(int v);
    bool getPropIsAllClear();
    void setPropIsAllClear(bool v);
    // 0 sound on, 1 sound off. The getter first applies a setting the host reported from its
    // own thread (music_callbacks.h).
    int getAudioSwitch();
    void setAudioSwitch(int v);
    int getClientStartTime();
    void setClientStartTime(int v);
    int getPkOrRankLayer();
    void setPkOrRankLayer(int v);

    // ---- Leaderboards. Rows: time 1..5, classic 1..6, level 1..5, PK 1..6. A row outside the
    // board reads (0, 0, 0, "") and writes nothing.
    RankData getTimeRankData(int row);
    void setTimeRankData(int row, const RankData& data);
    RankData getClassicRankData(int row);
    void setClassicRankData(int row, const RankData& data);
    RankData getLevelRankData(int row);
    void setLevelRankData(int row, const RankData& data);
    RankData getPkRankData(int row);
    void setPkRankData(int row, const RankData& data);
    // Board 1 time, 2 classic, 3 level, 4 PK.
    RankData getRankData(RankBoard board, int row);
    void setRankData(RankBoard board, int row, const RankData& data);

    int getRankInit();
    void setRankInit(int v);
    int getPkRankInit();
    void setPkRankInit(int v);
    int getSevenRankInit();
    void setSevenRankInit(int v);
    int getWeekTimeHi();
    void setWeekTimeHi(int v);
    int getWeekTimeLo();
    void setWeekTimeLo(int v);
    int getClassicWeekHighest();
    void setClassicWeekHighest(int v);
    int getTimeWeekHighest();
    void setTimeWeekHighest(int v);
    int getLevelWeekHighest();
    void setLevelWeekHighest(int v);
    int getClassicUpdateRank();
    void setClassicUpdateRank(int v);
    int getTimeUpdateRank();
    void setTimeUpdateRank(int v);
    int getLevelUpdateRank();
    void setLevelUpdateRank(int v);
    int getPkRankUpdate();
    void setPkRankUpdate(int v);
    int getClassicCurRank();
    void setClassicCurRank(int v);
    int getTimeCurRank();
    void setTimeCurRank(int v);
    int getLevelCurRank();
    void setLevelCurRank(int v);
    int getPkCurRanking();
    void setPkCurRanking(int v);
    int getCurRank(RankBoard board);
    void setCurRank(RankBoard board, int v);

    // Rows 1..5 of a board filled with rivals just above the player's best; the board's current
    // rank goes back to 0 so the next sort cannot put the player over a rival's row.
    void initTimeRankData();
    void initClassicRankData();
    void initLevelRankData();
    void initPkRankData();
    void initRankData(RankBoard board);
    // Sorts the player's entry into a board and stores the rows and the player's new rank.
    void sortRank(RankBoard board);
    // The title menu's weekly check: a week after the recorded start the boards are due again and
    // the weekly bests go back to 0. True when it reset.
    bool decideIsUpdate();

    // ---- Tasks, daily and time counters.
    // Today's local date as "YYYYMMDD".
    std::string get_date_now();
    int getDateNumber();
    // Task ids 1..44 share counters by kind; an id outside reads 0 and writes nothing.
    int getEveryTaskPro(int id);
    void setEveryTaskPro(int id, int value);
    int getDaliyTime();
    void setDaliyTime(int v);
    int getDaliyNum();
    void setDaliyNum(int v);
    int getCurTask();
    void setCurTask(int v);
    // n 1..5; other n read 0 and write nothing.
    int getTodayTaskNum(int n);
    void setTodayTaskNum(int n, int id);
    int getDailyRewardNum();
    void setDailyRewardNum(int v);
    int getDailyLandTime();
    void setDailyLandTime(int v);
    int getFirstGame();
    void setFirstGame(int v);
    int getPackageTime();
    void setPackageTime(int v);
    int getTimeReducePhysical();
    void setTimeReducePhysical(int v);
    // i 1..5; other i read false and write nothing.
    bool getTimePropLock(int i);
    void setTimePropLock(int i, bool v);

    // The task screen's daily reset: on a later day than the last reset, zero the progress
    // counters and today's slots, then record the day. True when it reset.
    bool resetDailyTask();
    // The title menu's login check: true when the login reward is due today (restarting the
    // seven-day cycle after a gap of more than one day).
    bool checkDailyLogin();

    // ---- Configuration tables (1-based rows; a row outside reads as zero).
    StdItem getLevelRow(int r) const;
    StdAwardItem getAwardRow(int r) const;
    StdStarItem getStarRow(int r) const;
    StdNameItem getNameRow(int r) const;
    StdPkItem getPkRow(int r) const;
    StdPropItem getPropRow(int r) const;
    stdTaskItem getTaskRow(int r) const;
    StdCheckItem getCheckRow(int r) const;
    StdDailyItem getDailyRow(int r) const;
    StdStoreItem getStoreRow(int r) const;
    StdPackageItem getPackageRow(int r) const;

    int getExpByLv(int r) const { return getLevelRow(r).m_exp; }
    int getAwardPhysical(int r) const { return getAwardRow(r).m_physical; }
    int getAwardCoin(int r) const { return getAwardRow(r).m_coin; }
    int getAwardDiamond(int r) const { return getAwardRow(r).m_diamond; }
    int getStarUpType(int r) const { return getStarRow(r).m_type; }
    int getStarUpNum(int r) const { return getStarRow(r).m_nummber; }
    int getStarUpScore(int r) const { return getStarRow(r).m_score; }
    int getStarScoreAdd(int r) const { return getStarRow(r).m_scoreAdd; }
    std::string getRandSurname(int r) const { return getNameRow(r).m_startName; }
    std::string getRandName(int r) const { return getNameRow(r).m_endName; }
    int getNameTotal() const { return static_cast<int>(m_nameList.size()); }
    int getPkDepleteType(int r) const { return getPkRow(r).m_type; }
    int getPkDepleteNum(int r) const { return getPkRow(r).m_num; }
    int getPkReward(int r) const { return getPkRow(r).m_reward; }
    int getPkStarTimes(int r) const { return getPkRow(r).m_times; }
    int getPropUseUpType(int r) const { return getPropRow(r).m_type; }
    int getPropUseUpNum(int r) const { return getPropRow(r).m_num; }
    int getPropCondition(int r) const { return getPropRow(r).m_level; }
    std::string getTaskInfo(int r) const { return getTaskRow(r).m_taskInfo; }
    int getTaskType(int r) const { return getTaskRow(r).m_type; }
    int getTaskNum(int r) const { return getTaskRow(r).m_num; }
    int getTaskCondition(int r) const { return getTaskRow(r).m_condition; }
    int getTaskTotalNum() const { return static_cast<int>(m_taskList.size()); }
    int getCheckScore(int r) const { return getCheckRow(r).m_score; }
    int getCheckPointTotal() const { return static_cast<int>(m_checkPointList.size()); }
    int getDailyLandType(int r) const { return getDailyRow(r).m_type; }
    int getDailyLandNum(int r) const { return getDailyRow(r).m_num; }
    int getStoreGoodsNum(int r) const { return getStoreRow(r).m_goodsNum; }
    int getStoreCoinType(int r) const { return getStoreRow(r).m_coinType; }
    int getStoreCoinNum(int r) const { return getStoreRow(r).m_coinNum; }
    int getStoreSendNum(int r) const { return getStoreRow(r).m_send; }
    int getPackageCoin(int r) const { return getPackageRow(r).m_coin; }
    int getPackageDiamond(int r) const { return getPackageRow(r).m_diamond; }
    int getPackagePhysical(int r) const { return getPackageRow(r).m_physical; }
    // Bonus for ending a round with n pieces left (board::leftBonus).
    static int getJiangli(int n);

    // ---- State of the game in progress (memory only).
    int m_curLevel = 0;
    int m_curLevelNum = 1;
    int m_levelScore = 0;
    int m_targetScore = 0;
    GameMode m_gameMode = GameMode::None;
    int m_classicScore = 0;
    int m_timeScore = 0;
    int m_pkScore = 0;
    TouchState m_touchState = TouchState::Pick;
    int m_timeProp1 = 0;
    int m_timeProp2 = 0;
    int m_timeProp3 = 0;
    int m_timeProp4 = 0;
    int m_scoreAddPercent = 0;
    int m_timePropCount = 0;
    int m_luckyScorePercent = 0;
    int m_luckyCoinPercent = 0;
    int m_luckySuperBomb = 0;
    int m_pkStarTimes = 0;
    int m_pkReward = 0;
    int m_pkStakeType = 0;
    int m_pkStake = 0;

private:
    // The record proper opens the shared save; a staging copy (for a reload) opens none.
    explicit GAMEDATA(sf::KeyValueStore* store);

    void setBalance(Purse purse, int value);

    // One loader per table, filling its list from the loaded rows.
    void initExp(const std::vector<TableRow>& rows);
    void initAward(const std::vector<TableRow>& rows);
    void initStarLevel(const std::vector<TableRow>& rows);
    void initRandName(const std::vector<TableRow>& rows);
    void initPkData(const std::vector<TableRow>& rows);
    void initPropData(const std::vector<TableRow>& rows);
    void initTaskData(const std::vector<TableRow>& rows);
    void initCheckPoint(const std::vector<TableRow>& rows);
    void initDailyLand(const std::vector<TableRow>& rows);
    void initStoreData(const std::vector<TableRow>& rows);
    void initPackageData(const std::vector<TableRow>& rows);

    static GAMEDATA* _instance;

    sf::KeyValueStore* m_store = nullptr;
    std::set<std::string> m_reportedKeys;
    std::vector<std::string> m_failedTables;
    std::vector<StdItem> m_expList;
    std::vector<StdAwardItem> m_awardList;
    std::vector<StdStarItem> m_starLevelList;
    std::vector<StdNameItem> m_nameList;
    std::vector<StdPkItem> m_pkList;
    std::vector<StdPropItem> m_propList;
    std::vector<stdTaskItem> m_taskList;
    std::vector<StdCheckItem> m_checkPointList;
    std::vector<StdDailyItem> m_dailyLandList;
    std::vector<StdStoreItem> m_storeList;
    std::vector<StdPackageItem> m_packageList;
};
