#pragma once
// DailyBoardLayer: the result screen of a game on the daily board, in place of the settlement
// (same z 100 and tag 9565 on the new front-end scene). It records the game (the day's result
// or practice, the day's best, the streak, the code's best, and the classic bookkeeping every
// classic-rules game gets) and shows the score, pieces left, the day's best, the streak and the
// share line, which "Copy result" puts on the clipboard. "Retry this board" plays the same board
// again; OK returns to the title menu.
// Main thread only.

#include "game/data/board_in_play.h"
#include "game/data/daily_record.h"
#include "game/frontend/game_start.h"
#include "game/frontend/shell_bridge.h"

namespace sf {
class Label;
}

class DailyBoardLayer : public TBaseLayer {
public:
    SF_CREATE_FUNC(DailyBoardLayer)
    bool init() override;
    void onEnter() override;
    void describe(nlohmann::json& out) const override;

    void copyShareLine();
    void retryBoard();
    void enterMainLayer();

    const daily::Outcome& getOutcome() const { return m_outcome; }
    const std::string& getShareLine() const { return m_shareLine; }

protected:
    DailyBoardLayer() = default;

private:
    void buildStats(sf::Node* panel);

    BoardInPlay m_board;
    daily::Outcome m_outcome;
    std::string m_shareLine;
    GameStartLatch m_start;
    sf::Label* m_copyCaption = nullptr;
    bool m_leaving = false;
};
