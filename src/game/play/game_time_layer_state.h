#pragma once
// The "time" entry of the state dump: the time or PK game on screen as journeys check it (clock,
// offer, meter, scores, shown score, the end steps, the chosen props and the lucky bonus).
// Main thread only.

#include <nlohmann/json_fwd.hpp>

class GameTimeLayer;

// The layer the entry describes: the newest one made; a layer that goes forgets only itself.
void watchTimeLayer(GameTimeLayer* layer);
void forgetTimeLayer(GameTimeLayer* layer);
nlohmann::json describeTimeState();
