/*
 * Hands a board from whoever asks for it to the next classic deal, through one static that holds
 * two optional boards. request fills the requested slot; deal moves it into the current slot, or
 * fills that from the fresh seed, and finish then writes the pieces left there. The dump provider
 * reads both slots.
 */
#include "game/data/board_in_play.h"

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"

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

nlohmann::json describe(const std::optional<BoardInPlay>& board) {
    if (!board) return nullptr;
    return {{"code", board->codeText()},   {"kind", static_cast<int>(board->kind)}, {"seed", board->seed},
            {"dailyDate", board->dailyDate}, {"countable", board->countable},     {"leftAtEnd", board->leftAtEnd}};
}

// Journeys read which board a game was dealt from.
void registerDump() {
    sf::StateDump::registerProvider("boardInPlay", [] {
        return nlohmann::json{{"current", describe(state().current)}, {"requested", describe(state().requested)}};
    });
}

}  // namespace

void request(const BoardInPlay& board) {
    state().requested = board;
    registerDump();
}

const BoardInPlay& deal(std::uint32_t freshSeed) {
    State& s = state();
    registerDump();
    if (s.requested) {
        s.current = *s.requested;
        s.requested.reset();
    } else {
        BoardInPlay fresh;
        fresh.seed = freshSeed;
        s.current = fresh;
    }
    // The reference points into the static, so the next deal overwrites the board it names and
    // reset destroys it.
    return *s.current;
}

void finish(int left) {
    if (state().current) state().current->leftAtEnd = left;
}

const std::optional<BoardInPlay>& current() { return state().current; }

void reset() { state() = State{}; }

}  // namespace boardplay
