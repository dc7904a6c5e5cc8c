#pragma once
// The render module's public face: every drawing node, the caches and the drawing interface.
// Game code includes this one header; the other files of the folder are its parts.

#include "engine/render/animation.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/missing_assets.h"
#include "engine/render/particle_system.h"
#include "engine/render/progress_timer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
