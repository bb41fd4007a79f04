#pragma once

#include "engine/scene.h"

// The scene of a G_* number, or null. Its source is the one file that knows every scene.
ScenePtr createScene(int number);
