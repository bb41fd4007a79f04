#pragma once

#include "catgame/feature.h"

namespace catgame {

// How to play: a sheet that opens the first few visits.
struct Brief : Feature<Brief> {
    bool briefIsDue();
    void startCatBrief();
};

} // namespace catgame
