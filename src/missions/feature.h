#pragma once

#include "engine/engine.h"
#include "ui/scene_feature.h"

namespace missions {

class ViewMamaMission;

template <typename Self>
using Feature = SceneFeature<ViewMamaMission, Self>;

// The drawing order of the scene's children.
inline constexpr int BoardZ = 30, RewardZ = 100, LoadingZ = 1000;

inline constexpr int NoSelection = -1;

} // namespace missions
