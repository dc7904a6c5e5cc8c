#pragma once
// One record per row of each configuration table, fields in column order. Records are plain
// values: the player record hands out copies, so a reload can never leave a screen holding a row
// of a list that was replaced.

#include <string>

struct StdItem {
    int m_lv = 0;
    int m_exp = 0;
};

struct StdAwardItem {
    int m_lv = 0;
    int m_physical = 0;
    int m_coin = 0;
    int m_diamond = 0;
};

struct StdStarItem {
    int m_lv = 0;
    int m_type = 0;
    int m_nummber = 0;
    int m_score = 0;
    int m_scoreAdd = 0;
};

struct StdNameItem {
    int m_num = 0;
    std::string m_startName;
    std::string m_endName;
};

struct StdPkItem {
    int m_pkId = 0;
    int m_type = 0;
    int m_num = 0;
    int m_reward = 0;
    int m_times = 0;
};

struct StdPropItem {
    int m_propId = 0;
    int m_type = 0;
    int m_num = 0;
    int m_level = 0;
};

struct stdTaskItem {
    int m_taskId = 0;
    std::string m_taskInfo;
    int m_type = 0;
    int m_num = 0;
    int m_condition = 0;
};

struct StdCheckItem {
    int m_lv = 0;
    int m_score = 0;
};

struct StdDailyItem {
    int m_daily = 0;
    int m_type = 0;
    int m_num = 0;
};

struct StdStoreItem {
    int m_id = 0;
    int m_goodsNum = 0;
    int m_coinType = 0;
    int m_coinNum = 0;
    int m_send = 0;
};

struct StdPackageItem {
    int m_id = 0;
    int m_coin = 0;
    int m_diamond = 0;
    int m_physical = 0;
};
