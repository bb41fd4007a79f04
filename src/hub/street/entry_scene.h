#pragma once

#include "hub/feature.h"

#include <array>
#include <vector>

namespace hub {

// The first visit of a run: the mother opens her stall while the night turns into morning.
struct EntryScene : Feature<EntryScene> {
    void initDrawReady();
    // Takes the cut-scene down and opens the menu.
    void endReady();

private:
    void addReadySky();
    Action readyTimeline();
    void uncoverCart();
    void lightStove();
    void breakDawn();
    void fadeStars();

    SpritePtr m_sprReadySkyMorning, m_sprReadyDark, m_sprReadyLights, m_sprReadyMoon;
    std::vector<SpritePtr> m_sprReadyStar;
    SpritePtr m_sprReadyCart;
    std::array<SpritePtr, 3> m_sprReadyCartPart; // the counter, the crates and the stacked pans
    SpritePtr m_sprReadyMama, m_sprReadySmoke;
};

} // namespace hub
