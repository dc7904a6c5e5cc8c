#include "game/data/board_in_play.h"

namespace boardplay {
namespace {

struct State {
    std::optional<BoardInPlay> requested;
    std::optional<BoardInPlay> current;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void request(const BoardInPlay& board) { state().requested = board; }

const BoardInPlay& deal(std::uint32_t freshSeed) {
    State& s = state();
    if (s.requested) {
        s.current = *s.requested;
        s.requested.reset();
    } else {
        BoardInPlay fresh;
        fresh.seed = freshSeed;
        s.current = fresh;
    }
    return *s.current;
}

void finish(int left) {
    if (state().current) state().current->leftAtEnd = left;
}

const std::optional<BoardInPlay>& current() { return state().current; }

void reset() { state() = State{}; }

}  // namespace boardplay
