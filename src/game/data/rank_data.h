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

// The four leaderboards. Their numbering is not the game mode's (time comes first here).
enum class RankBoard : int {
    Time = 1,
    Classic = 2,
    Level = 3,
    Pk = 4,
};
