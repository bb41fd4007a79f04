#pragma once

#include "hub/feature.h"

#include <span>

namespace hub {

// The parrot flaps and dozes on the stall's roof, and now and then flies a round.
struct Parrot : Feature<Parrot> {
    void initParrot();
    void checkParrot();

private:
    // Plays the move, and then the decision that follows it.
    void perform(const Action& move, std::function<void()> decide);
    void decideOnPerch();
    void decideInFlight();
    void takeOff(std::span<const Point> targets, bool mirrored);
    void fly(Point target, const Action& wings, std::function<void()> decide);

    SpritePtr m_sprParrot;
    Action m_actParrotFlap, m_actParrotTakeOff, m_actParrotFlight, m_actParrotHome;
};

} // namespace hub
