#pragma once

#include "engine/geometry.h"

#include <array>
#include <functional>

namespace business {

inline constexpr int BoxColorCount = 4;
inline constexpr int ProductCount = 2 * BoxColorCount;
inline constexpr Size ProductSize{215, 215};

constexpr int productColor(int product) {
    return product / 2;
}

// Lower-left corners; nothing touches anything else.
struct CrackdownDeal {
    Point box;
    std::array<Point, ProductCount> products;
};

// `draw` gives a number in a closed range.
CrackdownDeal positionCdPlay(Size boxSize, const std::function<int(int, int)>& draw);
// A fixed deal in the upper part of the board, clear of the tutorial's dialog.
CrackdownDeal dealInRows();

enum class BoxResult { None, Perfect, Nice, Miss };

// For a product of the box's colour, dropped `openTicks` after the deal. A blind throw scores None, which counts as a miss.
BoxResult judgeDrop(int openTicks, int perfectTicks, int niceTicks);

constexpr int progressFor(BoxResult result) {
    return result == BoxResult::Perfect ? 2 : result == BoxResult::Nice ? 1 : -1;
}

} // namespace business
