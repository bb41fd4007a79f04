#pragma once

#include "engine/geometry.h"
#include "shop/item_shop/catalogue.h"

namespace shop {

struct TabLayout {
    ShopTab tab;
    Rect touchArea;
    float imageX;                       // Of the selected tab's picture.
    std::array<Point, 3> cardCentres{}; // Tools and rings have item buttons instead.
};

inline constexpr float TabImageY = 778;

inline constexpr TabLayout TabLayouts[] = {
    {ShopTab::Money, {705, 762, 90, 134}, 654, {{{809, 489}, {1160, 489}, {1512, 489}}}},
    {ShopTab::Tools, {874, 762, 96, 134}, 828},
    {ShopTab::Rings, {1047, 762, 96, 134}, 1001},
    {ShopTab::Clothes, {1216, 762, 96, 134}, 1171, {{{830, 492}, {1163, 492}, {1497, 492}}}},
    {ShopTab::Pets, {1386, 762, 54, 134}, 1335, {{{830, 492}, {1163, 492}}}},
    {ShopTab::Packages, {1516, 762, 142, 134}, 1489, {{{817, 493}, {1160, 493}, {1508, 493}}}},
};

constexpr int numberOf(ShopTab tab) {
    return static_cast<int>(tab);
}

constexpr const TabLayout& layoutOf(ShopTab tab) {
    return TabLayouts[numberOf(tab) - 1];
}

} // namespace shop
