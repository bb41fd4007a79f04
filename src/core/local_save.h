#pragma once

#include "engine/store.h"

#include <vector>

class DataCommon;

/// The "GDATA_" entries that DataCommon::guestSave would write now, in its order. Leaves the game as it is.
std::vector<Store::Entry> localSaveEntries(DataCommon& data);
