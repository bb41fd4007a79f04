/*
 * Checks the rules of the cat round without a screen: how rolls become items and prices, how waves
 * rise and sink, and what strikes do to bonuses, hearts and play state. The round writes its
 * winnings into the bonuses array it was built with, so tests read the results there. A typical
 * test fixes the rooms with raise, strikes some of them and then ticks to the next event.
 */
#include "catgame/rules.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace catgame {
namespace {

class CatRound : public testing::Test {
protected:
    void SetUp() override { seedRandom(1); }

    // Fills all rooms alike, so a strike has a known result whichever room it hits and whatever
    // was drawn before.
    void raise(Item item, int category = PRICE_FILEFISH, int price = 10) {
        round.m_rooms.fill({.kind = {item, category}, .price = price});
        round.raiseWave();
    }

    // The count includes the tick that brought the event, so an event on the first tick gives 1. A
    // count of 0 means that 100 ticks passed without one.
    std::pair<int, TickEvent> tickToNextEvent() {
        for (int ticks = 1; ticks <= 100; ++ticks)
            if (const TickEvent event = round.tick(); event != TickEvent::None)
                return {ticks, event};
        return {0, TickEvent::None};
    }

    // Must stay declared before round, which is built from it. The nines show that building a
    // round clears the array: the stage test ends at exactly 660 with zeros beside it.
    InfoMom::Prices bonuses{9, 9, 9, 9};
    Round round{bonuses, 0, 2};
};

TEST(CatRules, RollsPickKindsAndPricesUpToTheirEdges) {
    // The samples fit bands of ten rolls per category for food and burnt food, and of five for
    // bombs: 79 is still burnt category 3, 80 is bomb category 0 and 85 bomb category 1.
    const std::pair<int, RoomKind> kinds[] = {{9, {Item::Food, 0}},   {39, {Item::Food, 3}}, {40, {Item::Burnt, 0}},
                                              {79, {Item::Burnt, 3}}, {80, {Item::Bomb, 0}}, {85, {Item::Bomb, 1}},
                                              {99, {Item::Bomb, 3}}};
    for (const auto& [roll, kind] : kinds)
        EXPECT_EQ(kindOfRoll(roll), kind) << roll;
    for (const auto& [roll, highest] : {std::pair{0, 5}, {59, 5}, {60, 9}, {80, 15}, {94, 25}, {95, 29}, {98, 50}, {99, 50}})
        EXPECT_EQ(priceRangeOfRoll(roll).high, highest) << roll;
}

TEST(CatRules, WordOfMouthRaisesEveryPrice) {
    for (const auto& [wordOfMouth, lowest] : {std::pair{99, 1}, {100, 3}, {199, 3}, {200, 6}}) {
        // The same seed for each level gives the same rolls, so the lowest price differs only
        // through word of mouth.
        seedRandom(1);
        InfoMom::Prices bonuses{};
        std::set<int> prices;
        for (int wave = 0; wave < 30; ++wave)
            for (const Round round(bonuses, wordOfMouth, 2); const Room& room : round.m_rooms)
                if (room.kind.item != Item::Bomb)
                    prices.insert(room.price);
        EXPECT_EQ(*prices.begin(), lowest) << wordOfMouth;
    }
}

TEST(CatRules, ATieHasNoBestFood) {
    EXPECT_EQ(bestFood({5, 5, 3, 0}), std::nullopt);
    EXPECT_EQ(bestFood({}), std::nullopt);
    // A tie matters only at the top: 6 stands alone here although the two fives match.
    EXPECT_EQ(bestFood({5, 5, 6, 0}), PRICE_TTEOKBOKKI);
}

TEST_F(CatRound, StagesAdvanceAtTheirTargetsAndQuicken) {
    struct Expected {
        int catches, upTicks, downTicks;
    };
    // Stage 1 gets a catch too many, which stage 2 then needs less.
    for (int stage = 1; const Expected expected : {Expected{9, 26, 31}, {7, 16, 19}, {10, 10, 16}, {10, 8, 13}, {30, 7, 11}}) {
        ASSERT_EQ(round.stage(), stage);
        for (int left = expected.catches; left > 0;) {
            raise(Item::Food);
            // A touched wave ends in WaveSank; with food left untouched it would end in WaveMissed
            // and cost a heart.
            round.noteTouch();
            // Stage 1 takes its 9 catches as 7 and then 2, so the second wave can overshoot the
            // target. Later stages take one catch a wave.
            const int now = stage == 1 ? std::min(left, 7) : 1;
            for (int room = 0; room < now; ++room)
                round.strike(room);
            left -= now;
            EXPECT_EQ(tickToNextEvent(), std::pair(expected.upTicks, TickEvent::WaveSank));
            // At StageCount there is no further stage to reach, so a new wave is drawn even when
            // left is 0.
            const TickEvent next = left == 0 && stage < StageCount ? TickEvent::StageReached : TickEvent::WaveDrawn;
            ASSERT_EQ(tickToNextEvent(), std::pair(expected.downTicks, next));
        }
        ++stage;
    }
    // The stages take 9 + 7 + 10 + 10 + 30 = 66 catches, each worth 10.
    EXPECT_EQ(bonuses, (InfoMom::Prices{0, 660, 0, 0}));
}

TEST_F(CatRound, OnlyAnUntouchedWaveWithFoodInPlayCostsAHeart) {
    raise(Item::Burnt);
    round.m_rooms[7].kind.item = Item::Food; // Beyond the first stage's rooms.
    EXPECT_FALSE(round.canStrike(7));
    EXPECT_EQ(tickToNextEvent().second, TickEvent::WaveSank);

    round.noteTouch(); // While the cats are down.
    EXPECT_FALSE(round.canStrike(0));
    // Raising starts a new wave, so the touch noted just before does not count for it.
    raise(Item::Food);
    EXPECT_EQ(tickToNextEvent().second, TickEvent::WaveMissed);
    EXPECT_EQ(round.hearts(), 1);
}

TEST_F(CatRound, BurntFoodStopsAtZeroAndABombWipesOneFood) {
    bonuses = {20, 4, 20, 20};
    raise(Item::Burnt);
    // The price of 10 is taken from a bonus of 4, which stops at 0 instead of going to -6. The
    // room cannot be struck twice in one wave.
    round.strike(0);
    EXPECT_EQ(bonuses, (InfoMom::Prices{20, 0, 20, 20}));
    EXPECT_FALSE(round.canStrike(0));

    bonuses.fill(99);
    raise(Item::Bomb);
    // For a bomb, strike returns the index of the food it wiped, which is picked by the round and
    // not by the test.
    EXPECT_EQ(bonuses[round.strike(0)], 0);
    EXPECT_EQ(std::ranges::count(bonuses, 99), 3);
    EXPECT_EQ(round.state(), PlayState::ReviveOffer);
    EXPECT_FALSE(round.canStrike(1));

    // The same wave goes on after a revive, so the second bomb is struck in room 1, room 0 being
    // used up. A second bomb ends the round without another offer.
    round.revive();
    ASSERT_TRUE(round.canStrike(1));
    round.strike(1);
    EXPECT_EQ(round.state(), PlayState::Over);
}

TEST_F(CatRound, AReviveAfterAMissedWaveDoesNotMissItAgain) {
    for (int wave = 0; wave < 2; ++wave) {
        raise(Item::Food);
        tickToNextEvent();
    }
    // Both hearts are gone, so the round stands still and 100 ticks bring no event until revive is
    // called.
    EXPECT_EQ(tickToNextEvent().second, TickEvent::None);
    round.revive();
    EXPECT_EQ(tickToNextEvent().second, TickEvent::WaveDrawn);
    EXPECT_EQ(round.hearts(), 1);
}

} // namespace
} // namespace catgame
