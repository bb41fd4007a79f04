#pragma once

#include "core/info_mom.h"

#include <vector>

namespace shop {

enum class BoxTab { All, Clothes, Rings, Pets };

struct KiItem {
    int itemKind = 0; // Clothes 1-17, rings 21-27, or an item kind; 0 is an empty place.
    int num = 1;

    bool operator==(const KiItem&) const = default;
};

inline constexpr int BoxColumns = 5;
inline constexpr int SlotsPerPage = 20;
inline constexpr int PlacesPerExpansion = 10; // Two rows, which one lock covers.
inline constexpr int MaxCardPacks = 3;        // Of each level.

constexpr bool isClothes(int kind) {
    return kind >= CLOTH_FIRST_TOP && kind <= CLOTH_LAST_SET;
}
constexpr bool isPotion(int kind) {
    return kind == IM_STAMINA || kind == IM_MENTAL;
}
constexpr bool isPet(int kind) {
    return kind == IM_KIFAT1 || kind == IM_KIDOG_W;
}
constexpr bool isPackage(int kind) {
    return kind == IM_KIPACKAGE_0 || (kind >= IM_KIPACKAGE_1 && kind <= IM_KIPACKAGE_3);
}
constexpr bool isCardPack(int kind) {
    return kind == IM_KICARD_LV2 || kind == IM_KICARD_LV3;
}
// The profile and the ranking rewards, which cannot be deleted.
constexpr bool isKeepsake(int kind) {
    return kind >= IM_KIPROFILE && kind <= IM_KIRANK5;
}
// What can be put on show on the hub.
constexpr bool isDecoration(int kind) {
    return kind == IM_KIBALLOON1 || kind == IM_KIBALLOON2 || isPet(kind) || isKeepsake(kind);
}

// What the mother keeps, in the order in which the tab shows it.
std::vector<KiItem> keptItems(const InfoMom& mom, BoxTab tab);

// Whether the upper (0) or the lower (1) half of a page lies beyond the capacity.
bool isLocked(int capacity, int page, int half);
int expansionPrice(int capacity);
// False when the money is short.
bool buyExpansion(InfoMom& mom);

// The page after a touch on the scroll track at that height: one page towards the touch, unless it is on the thumb.
int pageAfterTouch(int page, float y);

} // namespace shop
