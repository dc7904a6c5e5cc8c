#pragma once
// The hint of the classic and daily screens. Pressed, it takes its price (row 10 of the prop
// table; nothing in a daily practice game), waits until the pieces rest and no tool effect is
// running, asks the solver for the pop it would make next on the board as it stands, and pulses
// that group's pieces until the board changes. The pulse is only a marker: the group is tapped
// and popped like any other. While a hint is on its way or shown the button is off, so one
// press pays once; a hint paid for that could not be shown (play ended first, or the game was
// left) is given back.
// Main thread only.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/background_work.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/board/grid.h"
#include "game/board/solver.h"

namespace sf {
class MenuItemImage;
}
class TwoTapBoard;

// What the hint asks of the screen it sits on.
class HintHost {
public:
    virtual ~HintHost() = default;
    // The board the hint reads and marks; null while there is none.
    virtual TwoTapBoard* hintBoard() const = 0;
    // An undo or re-roll effect is about to change the board.
    virtual bool isToolEffectRunning() const = 0;
    // The coins changed (a price paid or given back).
    virtual void coinsChanged() = 0;
};

class HintButton : public sf::Node {
public:
    // Row of the prop table with the hint's price.
    static constexpr int kHintProp = 10;
    // Tag of the pulsing marker on each piece of the hinted group.
    static constexpr int kMarkerTag = 1570;

    enum class State {
        Idle,     // ready
        Waiting,  // paid; waiting for the pieces to rest or for the solver
        Showing,  // the group pulses until the board changes
    };

    // free: the hint costs nothing (a daily practice game).
    static HintButton* create(HintHost* host, bool free);

    void press();
    void update(float dt) override;

    State getState() const { return m_state; }
    bool isFree() const { return m_free; }
    // The cells of the group shown (empty unless Showing).
    const std::vector<board::Cell>& getShownCells() const { return m_cells; }
    sf::MenuItemImage* getItem() const { return m_item; }
    // "state" ("idle", "waiting", "showing"), "free", "price", "cells", "enabled".
    nlohmann::json describeHint() const;

protected:
    HintButton() = default;
    ~HintButton() override;
    bool init(HintHost* host, bool free);

private:
    // The solver's answer for the board asked about.
    void onPlan(const board::SolverResult& result);
    void show(const board::Grid& grid, std::vector<board::Cell> cells);
    void clearMarkers();
    // A paid hint that will not be shown: its price comes back.
    void giveBack();
    void refreshItem();

    HintHost* m_host = nullptr;
    bool m_free = false;
    bool m_paid = false;
    State m_state = State::Idle;
    sf::MenuItemImage* m_item = nullptr;
    sf::Node* m_coinBar = nullptr;
    // The solver's search for the board as it was when asked, while it runs.
    sf::WorkHandle m_search;
    bool m_asking = false;
    board::Grid m_askedGrid;
    board::Grid m_shownGrid;
    std::vector<board::Cell> m_cells;
    std::vector<sf::RefPtr<sf::Node>> m_markers;
};
