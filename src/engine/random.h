#pragma once

#include <cstdint>

// A uniform draw from the shared generator, both ends included.
int randomInt(int low, int high);
// A non-negative draw from the second source, which the rules take a remainder of.
int systemRandom();
// Both sources start unpredictably; a seed makes a run repeat exactly.
void seedRandom(std::uint32_t seed);
