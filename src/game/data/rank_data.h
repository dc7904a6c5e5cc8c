#pragma once
// One leaderboard row as the screens show it.

#include <string>

struct RankData {
    int m_level = 0;
    int m_head = 0;
    int m_score = 0;
    std::string m_name;
};

// The working entry of a board sort: a row plus the slot it came from (or, for the player's own
// entry, the player's current rank).
struct StdRankSortItem {
    int m_head = 0;
    int m_level = 0;
    int m_score = 0;
    std::string m_name;
    int m_tag = 0;
};

// The four boards, numbered as the screens pass them.
enum RankBoard {
    kRankBoardTime = 1,
    kRankBoardClassic = 2,
    kRankBoardLevel = 3,
    kRankBoardPk = 4,
};
