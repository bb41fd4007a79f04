/*
 * Applies the rules of wearing to InfoMom and turns item numbers into picture names. Rings and
 * clothes each keep two worn entries, and a slot is mapped to one of them. A set occupies both
 * clothes entries at once, so changing either slot has to treat the pair as a whole. What is read
 * back is checked against the slot, and anything that does not fit counts as nothing.
 */
#include "mother/info/wardrobe.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace mother {
namespace {

// Which of the two entries of the worn rings, or of the worn clothes, a slot is.
constexpr int side(Slot slot) {
    // Ring1 and Top give 0, Ring2 and Bottom give 1, so 1 - side(slot) is the other entry of the
    // pair.
    return slot == Slot::Ring2 || slot == Slot::Bottom;
}

// A set fits both clothes slots. Ring numbers start at 1, so an empty ring entry of 0 does not
// fit.
constexpr bool fits(Slot slot, int item) {
    if (holdsRings(slot))
        return item >= 1 && item <= RING_COUNT;
    return isSet(item) || (slot == Slot::Top ? isTop(item) : isBottom(item));
}

// The pictures are numbered from 0 within each group, and the basic clothes are not counted among the sets.
std::string clothStem(int cloth) {
    if (isTop(cloth))
        return fmt::format("Up{}", cloth - CLOTH_FIRST_TOP);
    if (isBottom(cloth))
        return fmt::format("Down{}", cloth - CLOTH_FIRST_BOTTOM);
    if (cloth == CLOTH_BASIC)
        return "Nor1";
    // The subtraction closes the gap left by the basic clothes. If CLOTH_BASIC were
    // CLOTH_FIRST_SET + 2, the cloth before it would be Set1 and the one after it 3 - 1, Set2.
    return fmt::format("Set{}", cloth - CLOTH_FIRST_SET - (cloth > CLOTH_BASIC));
}

// With a set in the slot both entries are cleared, so no half of it is left behind. A single piece
// leaves the other slot as it was.
void undress(InfoMom& mom, Slot slot) {
    if (isSet(mom.m_intCloth[side(slot)]))
        mom.m_intCloth = {};
    mom.m_intCloth[side(slot)] = 0;
}

} // namespace

std::vector<int> choicesFor(const InfoMom& mom, Slot slot) {
    std::vector<int> choices;
    const auto offer = [&](std::span<const int> held) {
        std::ranges::copy_if(held, std::back_inserter(choices), [slot](int item) { return fits(slot, item); });
    };
    if (holdsRings(slot)) {
        offer(mom.m_intRing);
    } else {
        // The basic clothes are offered first without looking at what she owns; the other entries
        // come from the held lists, filtered by fits.
        choices.push_back(CLOTH_BASIC);
        offer(slot == Slot::Top ? mom.m_intClothUp : mom.m_intClothDown);
        offer(mom.m_intClothSet);
    }
    return choices;
}

int wornIn(const InfoMom& mom, Slot slot) {
    const int item = (holdsRings(slot) ? mom.m_intItemInstallSet : mom.m_intCloth)[side(slot)];
    return fits(slot, item) ? item : 0;
}

// For a ring already on the other hand the call changes nothing: with ring 3 in Ring1, putting 3
// in Ring2 leaves Ring2 as it was.
void putOn(InfoMom& mom, Slot slot, int item) {
    if (holdsRings(slot)) {
        if (mom.m_intItemInstallSet[1 - side(slot)] != item)
            mom.m_intItemInstallSet[side(slot)] = item;
        return;
    }
    // Comes before the new piece is written. Putting a top T over a set S goes from {S, S} to {0,
    // 0} to {T, 0}; without it the bottom entry would still hold S.
    undress(mom, slot);
    if (isSet(item))
        mom.m_intCloth = {item, item};
    else
        mom.m_intCloth[side(slot)] = item;
    // Runs once both clothes entries have their final values. Rings return earlier and do not
    // reach it.
    mom.checkStamina();
}

void takeOff(InfoMom& mom, Slot slot) {
    if (holdsRings(slot)) {
        mom.m_intItemInstallSet[side(slot)] = 0;
        return;
    }
    undress(mom, slot);
    mom.checkStamina();
}

std::string iconFrame(Slot slot, int item) {
    return holdsRings(slot) ? fmt::format("miPopSkill{}.png", item) : fmt::format("miPopCloth{}.png", clothStem(item));
}

std::string koreanDescriptionFrame(Slot slot, int item) {
    if (holdsRings(slot))
        return fmt::format("miItemSkillText{}.png", item);
    // The basic clothes come last among the descriptions.
    return fmt::format("miMaText{}.png", item == CLOTH_BASIC ? CLOTH_LAST_SET : item - (item > CLOTH_BASIC));
}

// A set is one picture, and so is the figure with neither slot filled. Otherwise there are two
// layers, the bottom first so that the top lies over it, with DownNor or UpNor for the slot that
// is empty.
std::vector<FigureLayer> figureLayers(const InfoMom& mom) {
    constexpr Point Feet{689, 521}, HanbokFeet{683, 508}, Waist{689, 573};
    const auto frame = [](const std::string& stem) { return fmt::format("miCloth{}.png", stem); };
    const int top = wornIn(mom, Slot::Top), bottom = wornIn(mom, Slot::Bottom);
    // Looking at the top slot is enough, because putOn writes a set into both entries.
    if (isSet(top))
        return {{frame(clothStem(top)), top > CLOTH_BASIC ? HanbokFeet : Feet}};
    if (!isTop(top) && !isBottom(bottom))
        return {{frame(clothStem(CLOTH_BASIC)), Feet}};
    return {{frame(isBottom(bottom) ? clothStem(bottom) : "DownNor"), Feet},
            {frame(isTop(top) ? clothStem(top) : "UpNor"), Waist}};
}

} // namespace mother
