/*
 * Checks the rules for thief, runner and crackdown without a scene. Random numbers come in as a
 * function, so a test can fix them with draws and hit the limits exactly. An EventHistory carries
 * the day's count and the shows already given from one checkEvent call to the next, which makes
 * the order of the calls matter.
 */
#include "business/events/crackdown_rules.h"
#include "business/events/event_rules.h"
#include "engine/random.h"

#include <gmock/gmock.h>

namespace business {
namespace {

// The check's own draw, and that of a guard who would like to show off.
auto draws(int percent, int ofFour = 0) {
    // The upper bound tells the draws apart: 99 belongs to the percentage, anything else gets
    // ofFour.
    return [=](int, int high) { return high == 99 ? percent : ofFour; };
}

TEST(EventRules, TroubleComesBelowItsOddsUntilTheDaysCap) {
    for (const auto& [event, cap] : {std::pair{EVENT_THIEF, 3}, {EVENT_RUNNER, 3}, {EVENT_CRACKDOWN, 2}}) {
        EventHistory history;
        EXPECT_EQ(checkEvent(event, history, 15, 0, draws(15)), EventCheck::Quiet);
        EXPECT_EQ(checkEvent(event, history, 15, 1, draws(14)), EventCheck::Guarded);
        // The guarded event has already been counted, so a cap of 3 leaves two more.
        for (int seen = 1; seen < cap; ++seen)
            EXPECT_EQ(checkEvent(event, history, 15, 0, draws(14)), EventCheck::Comes);
        EXPECT_EQ(checkEvent(event, history, 15, 0, draws(0)), EventCheck::Quiet);
    }
}

TEST(EventRules, AGuardWithACutInShowsOffOnceADay) {
    const struct {
        SpecialEvent event;
        int star, draw;
        bool shows;
    } cases[] = {{EVENT_THIEF, 1, 0, false}, {EVENT_THIEF, 2, 1, true},     {EVENT_THIEF, 2, 2, false},
                 {EVENT_RUNNER, 2, 2, true}, {EVENT_CRACKDOWN, 3, 2, true}, {EVENT_CRACKDOWN, 3, 3, false}};
    for (const auto& c : cases) {
        EventHistory history;
        // Odds of 0 rule out real trouble, so Guarded here can only mean a show.
        EXPECT_EQ(checkEvent(c.event, history, 0, c.star, draws(50, c.draw)) == EventCheck::Guarded, c.shows);
        EXPECT_EQ(checkEvent(c.event, history, 0, c.star, draws(50, c.draw)), EventCheck::Quiet);
    }

    // Each card shows off by itself: neither a bronze guard at work nor the silver's show takes the gold's.
    EventHistory history;
    EXPECT_EQ(checkEvent(EVENT_THIEF, history, 15, 1, draws(0)), EventCheck::Guarded);
    EXPECT_EQ(checkEvent(EVENT_THIEF, history, 0, 2, draws(50, 0)), EventCheck::Guarded);
    EXPECT_EQ(checkEvent(EVENT_THIEF, history, 0, 2, draws(50, 0)), EventCheck::Quiet);
    EXPECT_EQ(checkEvent(EVENT_THIEF, history, 0, 3, draws(50, 0)), EventCheck::Guarded);
}

TEST(CrackdownRules, NothingDealtOverlapsEvenWhenTheDrawsAreHopeless) {
    constexpr Size Box{244, 270};
    seedRandom(1);
    for (int round = 0; round < 500; ++round) {
        // Round 0 gets the lowest number at each draw, so simply drawing again would never find a
        // free place.
        const CrackdownDeal deal =
            round > 0 ? positionCdPlay(Box, randomInt) : positionCdPlay(Box, [](int low, int) { return low; });
        std::vector<Rect> placed{{deal.box, Box}};
        for (const Point product : deal.products) {
            for (const Rect& other : placed)
                ASSERT_FALSE(other.overlaps({product, ProductSize}));
            placed.emplace_back(product, ProductSize);
        }
    }
}

TEST(CrackdownRules, ADropScoresByItsTick) {
    // With limits 22 and 42, ticks 3 to 22 earn 2 and 23 to 42 earn 1; earlier or later costs 1.
    for (const auto& [tick, progress] : {std::pair{2, -1}, {3, 2}, {22, 2}, {23, 1}, {42, 1}, {43, -1}})
        EXPECT_EQ(progressFor(judgeDrop(tick, 22, 42)), progress) << tick;
}

} // namespace
} // namespace business
