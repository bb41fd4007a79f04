#pragma once

#include "hub/feature.h"

#include <array>

namespace hub {

// Where the stall stands, for the menu and for the entry cut-scene alike; all are top-left corners.
inline constexpr Point CartAt{740, 616};
inline constexpr Point SmokeAt{1218, 1047};
inline constexpr Point StarsAt{85, ScreenSize.height};

// The street, the stall and the time of day.
struct Scenery : Feature<Scenery> {
    // The houses, trees and road, which never change.
    void addStreet();
    void initScenery();
    void restoreTimeOfDay();
    void tickTimeOfDay();

private:
    void changeMorning();
    void changeAfternoon();
    void changeEvening();
    void changeNight();

    SpritePtr m_sprSkyMorning, m_sprSkyEvening, m_sprSkyNight;
    SpritePtr m_sprDarkAfternoon, m_sprDarkNight, m_sprWindowLights;
    SpritePtr m_sprMoon, m_sprSmoke;
    std::array<SpritePtr, 8> m_sprStar, m_sprCloud;
};

Action risingSmoke();

} // namespace hub
