#pragma once

#include "playtest/driver.h"

#include <string_view>

namespace playtest {

// Carries out one script line. Throws Failure or GameEnded.
void execute(Driver& driver, std::string_view line);

} // namespace playtest
