#pragma once
// Every action and easing in one include.

#include "engine/core/action.h"
#include "engine/core/action_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/actions_spline.h"
