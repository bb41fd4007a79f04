#pragma once

#include "business/feature.h"

namespace business {

constexpr bool hasCutIn(int star) {
    return star == 2 || star == 3;
}

// The full-screen entrances of the silver and gold cards.
struct CutIns : Feature<CutIns> {
    // Only those of today's regulars, for each is a screenful of pictures.
    void loadCutIns();
    // Holds the day for the cut-in of customer kind 1 to 7, then calls. A bronze card has none, and calls at once.
    void playCutIn(int kind, int star, const std::function<void()>& then);
};

} // namespace business
