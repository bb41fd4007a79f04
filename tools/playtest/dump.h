#pragma once

#include "playtest/driver.h"

namespace playtest {

// The screen, the record, the store and the journal as one line of JSON. Empties the journal.
std::string dump(Driver& driver);

} // namespace playtest
