#pragma once

// Item kinds, shared by the shop, the storage box, the post box and the mother's record.

// Clothes and rings are stored by group: saveItem(group, item number).
inline constexpr int IM_CLOTH_UP = 0;   // tops 1-5
inline constexpr int IM_CLOTH_DOWN = 1; // bottoms 6-10
inline constexpr int IM_CLOTH_SET = 2;  // sets 11-17
inline constexpr int IM_RING = 3;       // rings 1-7

inline constexpr int IM_STAMINA = 30;
inline constexpr int IM_MENTAL = 31;
inline constexpr int IM_KIPACKAGE_1 = 32;
inline constexpr int IM_KIPACKAGE_2 = 33;
inline constexpr int IM_KIPACKAGE_3 = 34;
inline constexpr int IM_KICARD_LV2 = 35;
inline constexpr int IM_KICARD_LV3 = 36;
inline constexpr int IM_KIBALLOON1 = 37;
inline constexpr int IM_KIBALLOON2 = 38;
inline constexpr int IM_KIFAT1 = 39; // the cat
inline constexpr int IM_KIPROFILE = 43;
inline constexpr int IM_KIRANK1 = 44;
inline constexpr int IM_KIRANK2 = 45;
inline constexpr int IM_KIRANK3 = 46;
inline constexpr int IM_KIRANK4 = 47;
inline constexpr int IM_KIRANK5 = 48;
inline constexpr int IM_KIDOG_W = 60;
inline constexpr int IM_KIPACKAGE_0 = 61;
inline constexpr int IM_REMOVEAD = 62;
inline constexpr int IM_CATTICKET = 63; // five tickets

// What a post can award besides the item kinds.
inline constexpr int AWARD_BRAVE = 40;
inline constexpr int AWARD_MONEY = 41;
inline constexpr int AWARD_HAPPY = 42;
inline constexpr int AWARD_CARD_BASE = 110; // + customer kind: that customer's level-1 card

// Item numbers of the clothes.
inline constexpr int CLOTH_FIRST_TOP = 1;
inline constexpr int CLOTH_FIRST_BOTTOM = 6;
inline constexpr int CLOTH_FIRST_SET = 11;
inline constexpr int CLOTH_BASIC = 15;       // the everyday clothes; changes no price
inline constexpr int CLOTH_STAMINA_SET = 16; // also raises stamina and mental
inline constexpr int CLOTH_LAST_SET = 17;

inline constexpr int RING_COUNT = 7;
inline constexpr int RING_ITEM_BASE = 20; // + ring number: its number in the storage box and the post box

constexpr bool isTop(int item) {
    return item >= CLOTH_FIRST_TOP && item < CLOTH_FIRST_BOTTOM;
}
constexpr bool isBottom(int item) {
    return item >= CLOTH_FIRST_BOTTOM && item < CLOTH_FIRST_SET;
}
constexpr bool isSet(int item) {
    return item >= CLOTH_FIRST_SET && item <= CLOTH_LAST_SET;
}
constexpr bool isRingItem(int item) {
    return item > RING_ITEM_BASE && item <= RING_ITEM_BASE + RING_COUNT;
}

// Results of InfoMom::saveItem.
inline constexpr int KEEP_NO_SLOT = 0; // the group is full, or the box does not take the kind
inline constexpr int KEEP_OK = 1;
inline constexpr int KEEP_PACK_MAX = 97; // three card packs of that level are held
inline constexpr int KEEP_FULL = 98;
inline constexpr int KEEP_OWNED = 99;
