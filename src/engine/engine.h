#pragma once

// All that a screen needs of the engine.

#include "engine/action.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scroll_list.h"
#include "engine/sheets.h"
#include "engine/sprite.h"
