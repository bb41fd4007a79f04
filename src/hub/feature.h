#pragma once

#include "engine/engine.h"
#include "ui/scene_feature.h"

namespace hub {

class ViewMenuReady;

template <typename Self>
using Feature = SceneFeature<ViewMenuReady, Self>;

// What has the screen, and so gets the touches.
enum HubState {
    M_V_READY = 1, // the entry cut-scene
    M_V_MENU = 2,
    M_V_BUSINESS_INFO = 23,
    M_V_POINT_SHOP = 24,
    M_V_POST_BOX = 25,
    M_V_INTRO = 30,
    M_V_CHALLENGES = 31,
    M_V_SETTINGS = 32,
    M_V_TUTO = 33,
    M_V_BRIEF = 35,
    M_V_DAILY = 39,
};

// The drawing order of the hub's children.
namespace layer {
inline constexpr int Sky = 1, Clouds = 2, Street = 3, Trees = 4, Road = 5, Tint = 7, Stars = 8;
inline constexpr int CartBack = 9, Mother = 10, CartLoad = 11, CartFront = 12, Smoke = 13;
inline constexpr int Stands = 18, Decorations = 19, Passers = 20;
inline constexpr int Bars = 21, Popup = 30, Briefing = 31, Tutorial = 33, News = 100, Topmost = 1000;
} // namespace layer

inline constexpr Point ScreenTopLeft{0, ScreenSize.height};

} // namespace hub
