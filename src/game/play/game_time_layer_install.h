#pragma once
// Wires time mode into the rest of the game: game scenes of modes 3 and 4 get a GameTimeLayer,
// and the hub gets the time-prop panel. Called once at launch, before any scene is built.
// Main thread only.

void installTimeMode();
