#pragma once

#include "engine/geometry.h"
#include "shop/item_shop/catalogue.h"

namespace shop {

struct TabLayout {
    ShopTab tab;
    float centreX;
    float imageX;                       // Of the selected tab's picture.
    std::array<Point, 3> cardCentres{}; // Tools and rings have item buttons instead.

    // The medal and the whole of its caption's plate.
    constexpr Rect touchArea() const { return {centreX - 72, 762, 144, 140}; }
};

inline constexpr float TabImageY = 778;

inline constexpr TabLayout TabLayouts[] = {
    {ShopTab::Money, 750, 654, {{{809, 489}, {1160, 489}, {1512, 489}}}},
    {ShopTab::Tools, 922, 828},
    {ShopTab::Rings, 1095, 1001},
    {ShopTab::Clothes, 1264, 1171, {{{830, 492}, {1163, 492}, {1497, 492}}}},
    {ShopTab::Pets, 1425, 1335, {{{830, 492}, {1163, 492}}}},
    {ShopTab::Packages, 1587, 1489, {{{817, 493}, {1160, 493}, {1508, 493}}}},
};

constexpr int numberOf(ShopTab tab) {
    return static_cast<int>(tab);
}

constexpr const TabLayout& layoutOf(ShopTab tab) {
    return TabLayouts[numberOf(tab) - 1];
}

} // namespace shop
