/*
 * Counts the current game in one shared tally and keeps just enough of the last pop to undo it
 * once.
 */
#include "game/data/game_tally.h"

namespace tally {
namespace {

GameTally g_tally;
// What the last pop changed, so an undo takes back exactly that.
int g_lastPieces = 0;
int g_biggestBefore = 0;

}  // namespace

void begin() {
    g_tally = GameTally();
    g_lastPieces = 0;
    g_biggestBefore = 0;
}

// With 20 pieces and a biggest group of 5, a group of 8 gives 28 and 8; takeBackPop returns to 20
// and 5.
void notePop(int count, bool group) {
    if (count <= 0) return;
    g_lastPieces = count;
    g_biggestBefore = g_tally.biggestGroup;
    g_tally.pieces += count;
    if (group && count > g_tally.biggestGroup) g_tally.biggestGroup = count;
}

void takeBackPop() {
    // Zero means no pop is left to undo, so a second undo in a row changes nothing.
    if (g_lastPieces == 0) return;
    g_tally.pieces -= g_lastPieces;
    g_tally.biggestGroup = g_biggestBefore;
    g_lastPieces = 0;
}

void noteBoardCleared() { ++g_tally.boardsCleared; }

void addTime(float seconds) {
    if (seconds > 0.0f) g_tally.seconds += seconds;
}

const GameTally& current() { return g_tally; }

}  // namespace tally
