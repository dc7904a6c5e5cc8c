#pragma once
// The host's music callbacks live with the sound switch they feed, in the data layer.
#include "game/data/music_callbacks.h"
