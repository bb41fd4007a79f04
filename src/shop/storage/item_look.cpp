/*
 * Maps an item kind to the names of its pictures and text keys. Clothes, rings and ranking rewards
 * build theirs from a number, while the rest are listed one by one. Fields left empty carry
 * meaning for the item card: without a note, the text is given the note's space as well.
 */
#include "shop/storage/item_look.h"

#include "shop/storage/box_rules.h"

#include <fmt/format.h>

namespace shop {
namespace {

using fmt::format;

constexpr const char* HubOnly = "F_ITEM_MAIN1";

ItemLook clothesLook(int item) {
    // The last three sets' pictures are not numbered like the sets.
    struct Pictures {
        int icon;
        const char* question;
    };
    // Indexed by the distance from CLOTH_BASIC, so that set uses kiCloth20.png and the next one
    // kiCloth15.png. The text keys keep the item's own number.
    constexpr Pictures LastSets[] = {{20, "kiBasicTextDel.png"}, {15, "up3KiHan1TextDel.png"}, {16, "up3KiHan2TextDel.png"}};
    // A null question means that the picture's name is built from the item's number below.
    const auto [icon, question] = item < CLOTH_BASIC ? Pictures{item, nullptr} : LastSets[item - CLOTH_BASIC];
    return {.icon = format("kiCloth{}.png", icon),
            .koreanQuestion = question ? question : format("newTextDel{}.png", item),
            .titleKey = format("F_TITLE_SKIN{}", item),
            .textKey = format("F_BRIEF_SKIN{}_1", item),
            .noteKey = format("F_BRIEF_SKIN{}_2", item)};
}

// Rings count from 1 here. Their questions are numbered 14 higher, so ring 1 uses
// newTextDel15.png.
ItemLook ringLook(int ring) {
    return {.icon = format("kiSkill{}.png", ring),
            .koreanQuestion = format("newTextDel{}.png", ring + 14),
            .titleKey = format("F_TITLE_SKILL{}", ring),
            .textKey = format("F_BRIEF_SKILL{}", ring)};
}

// Tiers count from 1, and tier 1 uses miMainSetText5.png, after the four cards named in
// lookOfItem. No question is set, because these rewards cannot be deleted.
ItemLook rankRewardLook(int tier) {
    return {.icon = format("kRank{}.png", tier),
            .koreanCard = format("miMainSetText{}.png", tier + 4),
            .titleKey = format("F_RANK_REWARD{}_1", tier),
            .textKey = format("F_RANK_REWARD{}_2", tier),
            .noteKey = HubOnly};
}

} // namespace

ItemLook lookOfItem(int kind) {
    if (isClothes(kind))
        return clothesLook(kind);
    if (isRingItem(kind))
        return ringLook(kind - RING_ITEM_BASE);
    if (kind >= IM_KIRANK1 && kind <= IM_KIRANK5)
        return rankRewardLook(kind - IM_KIRANK1 + 1);
    switch (kind) {
    case IM_STAMINA: return {"kiStamia.png", "", "newTextDel27.png", "F_ITEM_TOOL_T1", "F_ITEM_TOOL_B1_2"};
    case IM_MENTAL: return {"kiMental.png", "", "newTextDel26.png", "F_ITEM_TOOL_T2", "F_ITEM_TOOL_B2_2"};
    case IM_KIBALLOON1:
        return {"kiballoon1.png", "miMainSetText2.png", "newTextDel22.png", "F_BALLOON_T1", "F_BALLOON_B1_1", HubOnly};
    case IM_KIBALLOON2:
        return {"kiballoon2.png", "miMainSetText3.png", "newTextDel23.png", "F_BALLOON_T2", "F_BALLOON_B2_1", HubOnly};
    case IM_KIFAT1: return {"kifat1.png", "miMainSetText1.png", "newTextDel25.png", "F_ITEM_CAT_T1", "F_ITEM_CAT_B1_2", HubOnly};
    case IM_KIDOG_W:
        return {"up3KiDog.png", "up3KiDogText.png", "up3KiDogTextDel.png", "F_ITEM_DOG_T1", "F_ITEM_DOG_B1_1", HubOnly};
    case IM_KIPROFILE: return {"kiProfile.png", "miMainSetText4.png", "", "F_BALLOON_T3", "F_BALLOON_B3_1", HubOnly};
    case IM_KICARD_LV2: return {"kiCardLv2.png"};
    case IM_KICARD_LV3: return {"kiCardLv3.png"};
    // Packages end here, but so would kind 0. drawKeepItem skips empty places before asking for a
    // look.
    default: return {"kiPackage.png"};
    }
}

} // namespace shop
