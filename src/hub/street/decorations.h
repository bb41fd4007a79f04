#pragma once

#include "hub/feature.h"

#include <vector>

namespace hub {

// What the player has earned for the street: goods from the storage box, and the prizes of missions and attendance.
struct Decorations : Feature<Decorations> {
    void initMainSet();
    // Shows what has been earned, and starts it afresh.
    void checkMainSet();
    void switchStreetLamp(bool on);

private:
    struct Ornament {
        SpritePtr sprite;
        std::function<bool()> earned;
        Action loop{};
    };

    std::vector<Ornament> m_ornaments;
    SpritePtr m_sprStreetLamp;
};

} // namespace hub
