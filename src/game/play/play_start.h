#pragma once
// The developer start: straight from launch into a new game of a mode (1 classic, 2 level),
// with the frame sheets the boot scene would have loaded. False for any other mode.
// Main thread only.

bool startGameDirectly(int mode);
