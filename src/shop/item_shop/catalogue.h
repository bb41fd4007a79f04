#pragma once

#include "core/items.h"

#include <array>
#include <span>
#include <string>

namespace shop {

enum class ShopTab { Money = 1, Tools, Rings, Clothes, Pets, Packages };

enum class Currency { Money, Courage };

struct Price {
    int amount;
    Currency currency;
    const char* shortText = nullptr; // For amounts too long for a price tag.
};

constexpr Price won(int amount, const char* shortText = nullptr) {
    return {amount, Currency::Money, shortText};
}
constexpr Price courage(int amount) {
    return {amount, Currency::Courage};
}

// Sold beside the item kinds; n is the number of the regular's slot.
inline constexpr int REGULAR_SLOT_KIND = -1;

struct Product {
    Price price;
    int kind; // With n, what InfoMom::saveItem takes; or AWARD_MONEY, or REGULAR_SLOT_KIND.
    int n = 1;
};

inline constexpr Product MoneyProducts[] = {
    {courage(5), AWARD_MONEY, 50'000},      {courage(10), AWARD_MONEY, 100'000},    {courage(50), AWARD_MONEY, 750'000},
    {courage(100), AWARD_MONEY, 1'600'000}, {courage(300), AWARD_MONEY, 5'000'000},
};

inline constexpr Product ToolProducts[] = {
    {won(30'000), IM_STAMINA, 30},
    {won(30'000), IM_MENTAL, 30},
    {won(2'500'000, "2.5M"), REGULAR_SLOT_KIND, 2},
    {won(7'200'000, "7.2M"), REGULAR_SLOT_KIND, 3},
    {courage(280), IM_REMOVEAD},
    {courage(15), IM_CATTICKET},
};

inline constexpr Product RingProducts[] = {
    {won(1'000'000, "1M"), IM_RING, 1}, {courage(25), IM_RING, 2}, {courage(25), IM_RING, 3}, {courage(25), IM_RING, 4},
    {courage(30), IM_RING, 5},          {courage(35), IM_RING, 6}, {courage(40), IM_RING, 7},
};

// The everyday clothes, number 15, are not for sale.
inline constexpr Product ClothesProducts[] = {
    {won(1'000'000, "1M"), IM_CLOTH_UP, 1},
    {won(2'000'000, "2M"), IM_CLOTH_UP, 2},
    {courage(25), IM_CLOTH_UP, 3},
    {courage(30), IM_CLOTH_UP, 4},
    {courage(35), IM_CLOTH_UP, 5},
    {won(1'100'000, "1.1M"), IM_CLOTH_DOWN, 6},
    {won(2'100'000, "2.1M"), IM_CLOTH_DOWN, 7},
    {courage(30), IM_CLOTH_DOWN, 8},
    {courage(35), IM_CLOTH_DOWN, 9},
    {courage(40), IM_CLOTH_DOWN, 10},
    {courage(45), IM_CLOTH_SET, 11},
    {courage(55), IM_CLOTH_SET, 12},
    {courage(65), IM_CLOTH_SET, 13},
    {courage(200), IM_CLOTH_SET, 14},
    {courage(340), IM_CLOTH_SET, 16},
    {courage(340), IM_CLOTH_SET, 17},
};

inline constexpr Product PetProducts[] = {{courage(30), IM_KIFAT1}, {courage(30), IM_KIDOG_W}};

inline constexpr Product PackageProducts[] = {
    {courage(690), IM_KIPACKAGE_0}, {courage(150), IM_KIPACKAGE_1}, {courage(200), IM_KIPACKAGE_2},
    {courage(400), IM_KIPACKAGE_3}, {courage(25), IM_KICARD_LV2},   {courage(45), IM_KICARD_LV3},
};

constexpr std::span<const Product> productsOf(ShopTab tab) {
    switch (tab) {
    case ShopTab::Money: return MoneyProducts;
    case ShopTab::Tools: return ToolProducts;
    case ShopTab::Rings: return RingProducts;
    case ShopTab::Clothes: return ClothesProducts;
    case ShopTab::Pets: return PetProducts;
    case ShopTab::Packages: return PackageProducts;
    }
    return {};
}

// How a product is shown. The frames are the Korean ones.
struct ProductLook {
    std::string frame{};     // Its card or item button.
    std::string highlight{}; // Laid over that while it is selected.
    std::string picture{};   // For the detail panel, on the tabs that have one.
    std::string question{};  // The confirmation's text.
    std::string nameKey{};
    std::string captionKey = nameKey; // Written on the card and the picture.
    std::array<std::string, 2> texts{};
};

ProductLook lookOf(ShopTab tab, int row);
std::string priceText(const Price& price);

} // namespace shop
