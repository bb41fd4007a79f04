#pragma once

#include <array>
#include <functional>

namespace business {

enum SpecialEvent { EVENT_THIEF, EVENT_RUNNER, EVENT_CRACKDOWN };
inline constexpr int SpecialEventCount = 3;

struct EventTerms {
    int checkTicks; // From one check, or one event's end, to the next check.
    int dailyCap;
    int guardKind;      // The customer whose buff stops it, and the number of the ring that may.
    int silverShowOdds; // In four: how readily a silver guard shows off without a cause.
};

const EventTerms& eventTerms(SpecialEvent event);
// How long before its check an event has its opening decoded, in ticks.
inline constexpr int EventAheadTicks = 20;

// What one kind of trouble has done today.
struct EventHistory {
    int m_intAppearSpecial = 0; // Those that were stopped count too.
    // Whether its silver and its gold guard have been seen at work.
    std::array<bool, 2> m_intCardCheck{};
};

enum class EventCheck { Quiet, Comes, Guarded };

// One check at `odds` percent. `guardStar` is 0 without a running guard; `draw` gives a number in a closed range.
EventCheck checkEvent(SpecialEvent event, EventHistory& history, int odds, int guardStar,
                      const std::function<int(int, int)>& draw);

} // namespace business
