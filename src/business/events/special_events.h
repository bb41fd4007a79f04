#pragma once

#include "business/events/event_rules.h"
#include "business/feature.h"

#include <array>

namespace business {

// What the thief, the runner and the crackdown have in common: the check, and the guards and rings that stop them.
struct SpecialEvents : Feature<SpecialEvents> {
    void initSpecial();
    // A tick of running business before the closing.
    void tickEvents();
    // The day cannot end before an event has had its consequences.
    bool eventUnderWay() const;

    // Makes the draw. False also when a guard or a ring steps in, which is counted in `stopped`.
    bool eventComes(SpecialEvent event, int odds, int& stopped);

private:
    std::array<EventHistory, SpecialEventCount> m_eventHistory{};
};

} // namespace business
