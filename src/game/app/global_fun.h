#pragma once
// The save's time helpers live in the data layer, which keeps the times.
#include "game/data/global_fun.h"
