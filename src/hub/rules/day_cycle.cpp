/*
 * Moves the hub through its four phases and returns the ids of the sounds that go with each tick,
 * leaving the playing to the caller.
 */
#include "hub/rules/day_cycle.h"

#include "services/sound_ids.h"

namespace hub {
namespace {

// Indexed by Phase, so the order must match the enum.
constexpr int PhaseMusic[] = {bgm::HubMorning, bgm::HubAfternoon, bgm::HubEvening, bgm::HubNight};

int ambientEffect(int phase, int tick) {
    switch (tick) {
    case 100: return phase == Night ? sfx::Ambience1 : 0;
    case 200: return sfx::Wind1;
    case 400: return sfx::Wind2;
    case 500: return phase == Night ? sfx::Ambience2 : 0;
    default: return 0;
    }
}

} // namespace

DayEvent advanceDay(InfoMom& mom) {
    DayEvent event{.effect = ambientEffect(mom.m_intDay, mom.m_intDayTick)};
    // The call that finds tick 600 starts the next phase and leaves the tick at 1.
    if (mom.m_intDayTick >= PhaseTicks) {
        mom.m_intDay = mom.m_intDay == Night ? Morning : mom.m_intDay + 1;
        mom.m_intDayTick = 0;
        event = {.newPhase = true, .music = PhaseMusic[mom.m_intDay]};
    }
    ++mom.m_intDayTick;
    return event;
}

int entryMusic(int phase) {
    return PhaseMusic[phase == Night ? Morning : phase];
}

} // namespace hub
