#pragma once

#include "business/feature.h"

#include <array>

namespace business {

// From the chaos grades on, three stars twinkle now and then along the edges of the screen.
struct ChaosStars : Feature<ChaosStars> {
    void buildChaosStars();

private:
    void randomChaosStar(int star);

    std::array<SpritePtr, 3> m_sprChaosStar;
};

} // namespace business
