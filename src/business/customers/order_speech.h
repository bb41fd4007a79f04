#pragma once

#include "business/kitchen/foods.h"

#include <string>

namespace business {

// The picture of what a customer of kinds 0 to 7 says on stepping up.
std::string randomSpeechFrame(int kind, Box box);

} // namespace business
