#pragma once
// The shell pieces every front-end screen uses, in one include: sound, the back-key base layer,
// the currency bar, the floating tip and outlined labels.

#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/app/visual_effects.h"
#include "game/frontend/base_layer.h"
#include "game/frontend/top_coin.h"
