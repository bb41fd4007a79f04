#pragma once

#include "playtest/driver.h"
#include "playtest/screen.h"

#include <map>
#include <random>

namespace playtest {

// A player without a plan. It never confirms quitting or a language change.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    // One touch, drag, back key or wait.
    void act();
    // False, and no touch, where a tap would end the game.
    bool tapSafely(Point point);

private:
    float between(float low, float high);
    void pressBack();
    void touch(bool dragging);
    Point aim(const Screen& screen);

    Driver& m_driver;
    std::mt19937 m_random;
    std::map<std::string, int> m_tried; // Touches by frame name.
};

} // namespace playtest
