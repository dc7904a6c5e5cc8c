#pragma once
// RankLayer: the leaderboard popup of the hub with three tabs (time, classic, level), each
// showing its weekly board: the top five rows and, when the player is outside them, the
// player's own row below. The tab shown sets the game mode the hub's start button plays.
// Boards are generated for the week when first shown and re-sorted when the player's weekly
// best changed since the last visit.
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game/data/rank_data.h"

namespace sf {
class MenuItemImage;
class Sprite;
}  // namespace sf

class RankLayer : public sf::Layer {
public:
    SF_CREATE_FUNC(RankLayer)
    bool init() override;

    void initButton();
    void initTimeList();
    void initClassicList();
    void initLevelList();
    // Sorts the player's weekly best into a board (time, classic or level).
    void sortRank(RankBoard board);
    // Adds the row of `place` (1-based) to list; rowCount 6 when the player's row is the sixth.
    void createRankCell(sf::Node* list, const RankData& row, int place, int rowCount);

    // Shows a tab's board as if the tab had been released (time, classic or level).
    void selectTab(RankBoard board);
    // The home button: back to the title menu.
    void goHome();

    // Places of the sixth row at or above this read "999+".
    static constexpr int kPlaceShownMax = 1000;

    sf::Sprite* getPopupBg() const { return m_popupBg; }
    sf::Sprite* getTab(RankBoard board) const;
    sf::Node* getList(RankBoard board) const;
    sf::MenuItemImage* getHomeItem() const { return m_homeItem; }
    int getInitCount() const { return m_initCount; }
    // The board whose tab is selected.
    RankBoard getShownBoard() const { return m_shownBoard; }

protected:
    RankLayer() = default;

private:
    void initList(RankBoard board);
    // Counts a board generated during this visit; the week's boards are done once all three were.
    void countGenerated();

    sf::Sprite* m_popupBg = nullptr;
    sf::Sprite* m_timeTab = nullptr;
    sf::Sprite* m_levelTab = nullptr;
    sf::Sprite* m_classicTab = nullptr;
    sf::Node* m_timeList = nullptr;
    sf::Node* m_levelList = nullptr;
    sf::Node* m_classicList = nullptr;
    sf::MenuItemImage* m_homeItem = nullptr;
    int m_initCount = 0;
    RankBoard m_shownBoard = RankBoard::Time;
    bool m_leaving = false;
};
