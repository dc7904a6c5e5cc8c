#pragma once
// Puts the time-prop panel into the hub's table of screens: the panel itself, its lucky box and
// unlock-all, its coin label, and the two class-wide values the hub reads before a time game.
// Main thread only; called once while the hub's screens are set up.

struct HubScreens;

void installTimePropScreen(HubScreens& screens);
