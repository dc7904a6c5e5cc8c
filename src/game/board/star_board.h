#pragma once
// What the three boards share as engine nodes: the 9 x 9 grid of pieces (each also a child of
// the board), the cell geometry, the mapping of a tap to a cell, piece creation, and replaying
// the moves of the shared rules on the pieces.
// Main thread only.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/node.h"
#include "game/board/grid.h"
#include "game/board/level_flow.h"
#include "game/board/star.h"

class StarBoard : public sf::Node {
public:
    // The grid's lower-left corner on the play screens, and the side of one cell.
    static constexpr float kGridLeft = 14.0f;
    static constexpr float kGridBottom = 165.0f;
    static constexpr float kCellSize = 50.0f;
    // Time between two leftover pieces cleared at the end of play, shared by every board.
    static constexpr float ONE_CLEAR_TIME = board::kOneClearTime;
    // A screen point (a tap) as a board-relative point.
    static sf::Vec2 toBoardPoint(const sf::Vec2& screen) {
        return sf::Vec2(screen.x - kGridLeft, screen.y - kGridBottom);
    }

    // Row of a board-relative point: 8 − trunc(y / 50); out of 0..8 when off the board (also
    // for points too far off to convert).
    static int getStar_i(const sf::Vec2& p);
    // Column: trunc(x / 50).
    static int getStar_j(const sf::Vec2& p);
    // Centre of cell (i, j): (39 + 50·j, 590 − 50·i).
    static sf::Vec2 getPositionByIndex(int i, int j);

    // The piece under a board-relative point, or null off the board or on an empty cell.
    Star* getStarByTouch(const sf::Vec2& p) const;
    // The piece in a cell, or null (also for a cell off the board).
    Star* getStarAt(int i, int j) const;
    int getLeftStarNum() const;
    // Every piece rests at its cell at its full size: nothing falls, slides, grows or shrinks.
    bool isSettled() const;
    // The colour codes of the pieces, for the shared rules.
    board::Grid colourGrid() const;
    // Adds "board": nine rows of piece codes (digits, '.' for an empty cell) for the state dump.
    void describe(nlohmann::json& out) const override;

    // Replaces every piece by the given layout, full size and resting at its cell (a scripted
    // or restored board).
    void layOut(const board::Grid& grid);

protected:
    // How far the board's pieces glide per frame.
    virtual int pieceSpeed() const { return 4; }
    // A new piece of colour in (i, j): scale startScale growing to 1.0 in 0.2 s, destination
    // the cell centre, added to the board. Any piece already there must have been taken out.
    Star* putNewStar(int i, int j, int colour, float startScale, int speed);
    // Takes the piece out of its cell and off the board at once.
    void removeStarAt(int i, int j);
    // Takes the piece out of its cell; it shrinks to 0 in duration seconds and then leaves.
    void shrinkAwayStarAt(int i, int j, float duration);
    // Moves the pieces as the rules moved their colours; moved pieces take the given speed.
    void replayMoves(const std::vector<board::Move>& moves, int speed);
    // One movement step of every piece, row by row.
    void moveStars();
    // The first piece in row-major order, or null.
    Star* firstStar(int* row, int* col) const;

    Star* m_stars[board::kSize][board::kSize] = {};
};
