#pragma once

#include "core/info_mom.h"

namespace hub {

// The values of InfoMom::m_intDay.
enum Phase { Morning, Afternoon, Evening, Night };

inline constexpr int PhaseTicks = 600;

struct DayEvent {
    bool newPhase = false;
    int music = 0; // 0 is none
    int effect = 0;
};

// One tick of the hub's day.
DayEvent advanceDay(InfoMom& mom);

// The music with which a visit to the hub begins. It looks like day when the hub is entered at night, and sounds so too.
int entryMusic(int phase);

} // namespace hub
