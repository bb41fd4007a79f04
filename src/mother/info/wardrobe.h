#pragma once

#include "core/info_mom.h"
#include "engine/geometry.h"

#include <string>
#include <vector>

// What the mother can wear, and how it is pictured. An item is a ring number or a cloth number, by its slot; 0 is nothing.
namespace mother {

enum class Slot { Ring1, Ring2, Top, Bottom };

constexpr bool holdsRings(Slot slot) {
    return slot == Slot::Ring1 || slot == Slot::Ring2;
}

// What she owns that fits the slot, in the order in which it is offered.
std::vector<int> choicesFor(const InfoMom& mom, Slot slot);
int wornIn(const InfoMom& mom, Slot slot);

// A ring that is on her other hand stays there. A set fills both clothes slots, and leaves both.
void putOn(InfoMom& mom, Slot slot, int item);
void takeOff(InfoMom& mom, Slot slot);

std::string iconFrame(Slot slot, int item);
std::string koreanDescriptionFrame(Slot slot, int item);

struct FigureLayer {
    std::string frame;
    Point at;
};

// What is drawn over the figure, lowest first. Her everyday clothes stand in for an empty slot.
std::vector<FigureLayer> figureLayers(const InfoMom& mom);

} // namespace mother
