/*
 * Keeps the shop's label colours; the popups and the item shop's panels share Yellow and
 * DuskyGold.
 */
#pragma once

#include "engine/geometry.h"

namespace shop {

inline constexpr Color Yellow{255, 243, 92};
inline constexpr Color DuskyGold{255, 213, 154};
inline constexpr Color PaleGold{255, 220, 164};
inline constexpr Color Ivory{255, 250, 196};
inline constexpr Color Mint{38, 255, 166};

} // namespace shop
