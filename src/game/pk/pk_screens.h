#pragma once
// Puts the PK screens into the game: the PK leaderboard, the stake selection and the opponent
// search into the hub, the PK settlement at the end of a PK game, and the "pk" section of the
// state dump. Called once at launch, before the first hub is built.
// Main thread only.

void installPkScreens();
