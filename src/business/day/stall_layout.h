/*
 * Holds the touch areas of the two box piles and the three foods in screen coordinates, with one
 * test for them all. Each area is a list of rectangles that step down and to the left.
 * Neighbouring areas overlap in places, so the order in which a caller tests them decides who gets
 * the touch.
 */
#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <span>

// The stall is drawn at a slant, so its touch areas are staircases of rectangles.
namespace business {

// Point (1360, 518) lies both in the fourth rectangle here and in the second of TakeOutArea.
inline constexpr Rect EatInArea[] = {{1284, 561, 90, 11},  {1274, 550, 101, 11}, {1265, 539, 110, 11}, {1242, 517, 132, 22},
                                     {1242, 504, 107, 13}, {1242, 491, 90, 13},  {1242, 473, 66, 19}};
inline constexpr Rect TakeOutArea[] = {{1371, 519, 99, 41},  {1344, 498, 111, 21}, {1323, 476, 132, 23}, {1301, 467, 145, 10},
                                       {1301, 456, 127, 11}, {1301, 445, 115, 11}, {1301, 429, 88, 16}};
inline constexpr Rect DumplingArea[] = {{1223, 375, 108, 49}, {1185, 369, 134, 40}, {1168, 358, 134, 40}, {1154, 350, 134, 40},
                                        {1140, 341, 134, 40}, {1124, 329, 134, 40}, {1109, 319, 134, 40}, {1097, 310, 134, 40},
                                        {1083, 296, 134, 40}, {1066, 282, 134, 40}};
inline constexpr Rect GimmariArea[] = {{1324, 343, 80, 37},  {1304, 331, 138, 38}, {1288, 317, 138, 38}, {1270, 309, 138, 38},
                                       {1254, 300, 138, 38}, {1237, 286, 138, 38}, {1225, 279, 138, 38}, {1209, 267, 138, 38},
                                       {1199, 259, 138, 38}, {1179, 240, 138, 38}};
inline constexpr Rect ShrimpArea[] = {{1386, 305, 100, 35}, {1354, 268, 150, 50}, {1337, 258, 165, 50},
                                      {1321, 249, 165, 50}, {1309, 236, 165, 50}, {1290, 225, 165, 50},
                                      {1277, 214, 165, 50}, {1265, 203, 165, 50}, {1259, 187, 165, 50}};

// One rectangle containing the point is enough, so overlaps within an area do no harm, and an
// empty area contains nothing.
constexpr bool inArea(std::span<const Rect> area, Point point) {
    return std::ranges::any_of(area, [point](const Rect& rect) { return rect.contains(point); });
}

} // namespace business
