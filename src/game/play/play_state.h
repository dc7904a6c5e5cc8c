#pragma once
// The "play" entry of the state dump: the game in progress as journeys check it (mode, scores,
// level, touch state, the board's colours and phase, the prop bar's tools and buttons).
// Main thread only.

#include <nlohmann/json_fwd.hpp>

// Registers the entry (again is harmless).
void registerPlayState();
nlohmann::json describePlayState();
