#pragma once
// The "pk" section of the state dump: the stake chosen for the PK game, the opponent, the PK
// totals, and the PK result screen while one is shown.
// Main thread only.

#include <nlohmann/json_fwd.hpp>

nlohmann::json describePkState();
void registerPkState();
