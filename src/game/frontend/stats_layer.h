#pragma once
// StatsLayer: the player's statistics, opened over the profile by its statistics button. A
// table of the modes (games played, best and average score), the PK wins, losses and draws, and
// the records: biggest group, boards cleared to zero, longest daily streak, pieces popped and
// time played. It reads the record afresh each time it opens and writes nothing; its close
// button removes it, and it swallows every touch while open.
// Main thread only.

#include <string>

#include "engine/core/node.h"
#include "game/data/play_stats.h"

class StatsLayer : public sf::Node {
public:
    static StatsLayer* create();
    bool init() override;
    void onEnter() override;
    void describe(nlohmann::json& out) const override;

    // "3 h 12 min", "12 min", "40 s" with the word list's units.
    static std::string timeText(int seconds);

protected:
    StatsLayer() = default;

private:
    void buildGames(sf::Node* panel, float top);
    void buildPk(sf::Node* panel, float top);
    void buildRecords(sf::Node* panel, float top);
    void close();

    // What the screen shows, read when it opened.
    playstats::PlayStats m_stats;
};
