#pragma once

#include "business/kitchen/foods.h"
#include "engine/action.h"

#include <functional>

namespace business {

// How fast the mother works: quicker at the highest grade, and much quicker with her second skill.
struct Pace {
    bool infinity = false;
    bool speedy = false;
};

Action restLoop();
Action motherCooking(int station, Pace pace);
Action stationCooking(int station, Pace pace);
// Calls `onPut` when the food reaches the box.
Action motherPutting(Box box, int food, Pace pace, std::function<void()> onPut);
// The tray going from `length` foods to one more.
Action trayFilling(Box box, int food, int length, Pace pace);
std::string trayFrame(Box box, int length);

} // namespace business
