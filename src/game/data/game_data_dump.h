#pragma once
// The player record as the state dump shows it: every persisted key with its value, and the
// in-memory state of the game in progress. Scripted journeys read it back.

#include <nlohmann/json_fwd.hpp>

class GAMEDATA;

nlohmann::json describePlayerRecord(GAMEDATA& data);

// Registers describePlayerRecord of the process-wide record under "player" in the dump.
void registerPlayerRecordDump();
