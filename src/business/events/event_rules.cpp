#include "business/events/event_rules.h"

#include "core/codes.h"

namespace business {

const EventTerms& eventTerms(SpecialEvent event) {
    static constexpr EventTerms Terms[SpecialEventCount] = {
        {300, 3, CUSTOMER_TAEKWONDO, 2},
        {380, 3, CUSTOMER_COURIER, 3},
        {400, 2, CUSTOMER_CAPTAIN, 2},
    };
    return Terms[event];
}

EventCheck checkEvent(SpecialEvent event, EventHistory& history, int odds, int guardStar,
                      const std::function<int(int, int)>& draw) {
    constexpr int GoldShowOdds = 3;
    const EventTerms& terms = eventTerms(event);
    if (history.m_intAppearSpecial >= terms.dailyCap)
        return EventCheck::Quiet;

    // Trouble is rare, so a guard with a cut-in may stop an imagined one: once a day and card, that the player gets to see it.
    bool* const seen = guardStar >= 2 ? &history.m_intCardCheck[guardStar - 2] : nullptr;
    const auto showsOff = [&] { return seen && !*seen && draw(0, 3) < (guardStar == 2 ? terms.silverShowOdds : GoldShowOdds); };
    if (draw(0, 99) >= odds && !showsOff())
        return EventCheck::Quiet;

    ++history.m_intAppearSpecial;
    if (guardStar == 0)
        return EventCheck::Comes;
    if (seen)
        *seen = true;
    return EventCheck::Guarded;
}

} // namespace business
