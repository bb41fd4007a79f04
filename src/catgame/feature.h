#pragma once

#include "core/codes.h"
#include "engine/engine.h"
#include "ui/scene_feature.h"

#include <array>

namespace catgame {

class CatGame;

template <typename Self>
using Feature = SceneFeature<CatGame, Self>;

// What has the screen, and so gets the touches.
enum class View { Lobby = 3, Play = 4, GameOver = 5, Brief = 7, Interstitial = 8 };

// The drawing order of the scene's children.
namespace layer {
inline constexpr int Lobby = 1, Board = 2, Results = 3, Dialogue = 80, Popup = 100;
} // namespace layer

template <typename T>
using ByCategory = std::array<T, PRICE_CATEGORY_COUNT>;

inline constexpr ByCategory<const char*> FoodNameKeys{"F_BI_T4", "F_BI_T3", "F_BI_T1", "F_BI_T2"};

// Every effect fades in and out this fast.
inline constexpr double EffectFade = 0.08;

// Shows a transparent sprite for the length of an animation.
inline Action appear(const Action& animation) {
    return sequence(fadeIn(EffectFade), animation, fadeOut(EffectFade));
}

} // namespace catgame
