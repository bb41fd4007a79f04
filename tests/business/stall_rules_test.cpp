/*
 * Checks the rules behind the stall without opening a scene: the timing of customers, the cooking
 * round, order sizes and prices, who comes, their voices and the teacher's sums. Rules that take
 * their roll as an argument are tried with exact values. Those that draw from the shared generator
 * are seeded first and sampled often enough for every outcome to turn up.
 */
#include "business/customers/orders.h"
#include "business/customers/question.h"
#include "business/customers/voices.h"
#include "business/day/day_plan.h"
#include "core/info_mom.h"
#include "engine/random.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <tuple>

namespace business {
namespace {

using testing::ElementsAre;

TEST(DayPlan, PeakTimeAndFameBringCustomersBackSooner) {
    // Peak time cuts the wait to four fifths: 305 becomes 244. The fish cake slot, at 465, waits
    // longer even at peak.
    EXPECT_EQ(respawnTicks(0, RATING_INT_A, 5, false, 0), 305);
    EXPECT_EQ(respawnTicks(0, RATING_INT_A, 5, true, 0), 244);
    EXPECT_EQ(respawnTicks(0, RATING_INT_B, 5, true, 0), 325) << "a stall that has fallen below A has no peak";
    EXPECT_EQ(respawnTicks(FishCakeSlot, RATING_INT_A, 5, true, 0), 465);
    EXPECT_EQ(respawnTicks(3, RATING_INFINITY_S, 2, true, infinityCut(RATING_INFINITY_S, 400)), 96);
    EXPECT_EQ(respawnTicks(3, RATING_INFINITY_S, 2, false, infinityCut(RATING_INFINITY_S, 399)), 122);
}

TEST(DayPlan, EveryGradeIsBusierThanTheLastAndClosesBeforeItsBarEnds) {
    for (int grade = RATING_INT_D; grade <= RATING_INFINITY_S; ++grade) {
        const DayPlan& plan = dayPlan(grade);
        EXPECT_LT(plan.respawn, dayPlan(grade - 1).respawn) << grade;
        EXPECT_TRUE(std::ranges::is_sorted(plan.firstSpawn)) << grade;
        // The marks are in ticks, ten to a second, so the last one lies 250 ticks or 25 seconds
        // before the bar ends.
        EXPECT_EQ(plan.barSeconds * 10 - plan.periodMarks.back(), 250) << grade;
    }
}

TEST(Kitchen, CookAllGoesRoundTheStationsThatHaveRoom) {
    EXPECT_EQ(nextStation({10, 10, 10, 10, 10, 10}), std::nullopt);
    EXPECT_EQ(nextStation({10, 10, 10, 10, 9, 10}), Fryer);
    // The second argument is the station cooked last, and the search begins after it. It wraps
    // round, and the last station itself is tried at the end, as the case that returns 1 shows.
    EXPECT_EQ(nextStation({9, 9, 9, 9, 9, 9}, 1), 2);
    EXPECT_EQ(nextStation({9, 9, 10, 10, 10, 10}, 1), 0);
    EXPECT_EQ(nextStation({10, 9, 10, 10, 10, 10}, 1), 1);
    EXPECT_EQ(nextStation({9, 9, 9, 9, 9, 9}, Fryer), 0);
}

TEST(Orders, SizesFollowTheGrade) {
    const auto percents = [](int grade) {
        std::array<int, 5> counts{};
        // Each roll from 0 to 99 is used once, so the counts are exact percentages; at() throws if
        // a length falls outside 1 to 5.
        for (int roll = 0; roll < 100; ++roll)
            ++counts.at(orderLength(grade, roll) - 1);
        return counts;
    };
    EXPECT_THAT(percents(1), ElementsAre(60, 40, 0, 0, 0));
    EXPECT_THAT(percents(4), ElementsAre(15, 50, 30, 5, 0));
    EXPECT_THAT(percents(7), ElementsAre(10, 30, 50, 10, 0));
    EXPECT_THAT(percents(8), ElementsAre(5, 20, 55, 18, 2));
    EXPECT_THAT(percents(17), ElementsAre(5, 20, 50, 20, 5));
}

TEST(Orders, TheSingerPaysDoubleButCostsNoMore) {
    InfoMom mom;
    mom.m_int_level = 1;
    StuCharFood plain;
    plain.add(FOOD_TTEOKBOKKI);
    plain.add(FOOD_DUMPLING);
    plain.add(FOOD_SHRIMP, 2);
    StuCharFood singer = plain;
    priceOrder(plain, mom, CUSTOMER_ORDINARY);
    priceOrder(singer, mom, CUSTOMER_SINGER);
    // That is 4100, against a cost of 2900; the singer pays 8200 for the same cost.
    EXPECT_EQ(plain.m_moneyP, 2000 + 3 * 700);
    EXPECT_EQ(plain.m_moneyM, 1400 + 3 * 500);
    EXPECT_EQ(singer.m_moneyP, 2 * plain.m_moneyP);
    EXPECT_EQ(singer.m_moneyM, plain.m_moneyM);
}

TEST(Orders, BonusesAreExactAndDoNotOverflow) {
    EXPECT_EQ(landladyPayOut(700, 2, false), 490);
    EXPECT_EQ(landladyPayOut(701, 1, true), 700);
    EXPECT_EQ(landladyPayOut(700, 3, true), 1050);
    EXPECT_EQ(streamerPrice(700, 1), 840);
    // The raised price would pass the largest int, so it has to stop there instead of wrapping.
    EXPECT_EQ(streamerPrice(2'000'000'000, 3), std::numeric_limits<int>::max());
}

TEST(Customers, NobodyComesTwiceAndCelebritiesOnlyWhenEarned) {
    seedRandom(1);
    const auto comers = [](Clientele clientele) {
        std::set<int> kinds;
        // Kinds 0, 3 and 7 are at the stall already, and -1 matches no kind. A thousand draws make
        // it practically certain that each possible kind appears.
        for (int i = 0; i < 1000; ++i)
            kinds.insert(randChar(clientele, {0, 3, -1, 7}));
        return kinds;
    };
    EXPECT_THAT(comers({}), ElementsAre(1, 2, 4, 5, 6));
    EXPECT_THAT(comers({.singer = true}), ElementsAre(1, 2, 4, 5, 6, 9));
    EXPECT_THAT(comers({.columnist = true}), ElementsAre(1, 2, 4, 5, 6, 10));
}

TEST(Customers, PatienceShortensUpToGradeA) {
    // At ten ticks a second, impatience sets in 5 seconds before patience ends: 21 seconds give
    // tick 160, 18 give 130.
    for (const auto& [grade, seconds, tick] : {std::array{1, 21, 160}, {2, 21, 160}, {3, 20, 150}, {4, 19, 140}, {17, 18, 130}}) {
        EXPECT_EQ(patienceSeconds(grade), seconds);
        EXPECT_EQ(impatienceTick(grade), tick);
    }
}

TEST(Customers, EveryVoiceBelongsToOneCustomerAndMood) {
    seedRandom(1);
    std::map<int, std::pair<Voice, int>> owners;
    for (const Voice voice : {Voice::Entering, Voice::Pleased, Voice::Failed})
        for (int kind = 0; kind <= CUSTOMER_COLUMNIST; ++kind)
            for (int i = 0; i < 200; ++i) {
                const std::pair owner{voice, kind};
                // emplace leaves an existing entry alone and returns it, so a sound drawn by a
                // second owner is compared with its first one and fails.
                ASSERT_EQ(owners.emplace(randomCharSound(voice, kind), owner).first->second, owner);
            }
    EXPECT_GE(owners.begin()->first, 1339);
}

TEST(Question, IsTrueWholeAndSuitsTheGrade) {
    seedRandom(1);
    // A set of characters is sorted by code, which is why the expected signs read "+-/x" whatever
    // order they were drawn in.
    for (const auto& [grade, expectedSigns] : {std::pair{2, "+-"}, {4, "+-"}, {5, "+-/x"}}) {
        std::set<char> signs;
        for (int i = 0; i < 2000; ++i) {
            const auto [left, sign, right, answer] = randomQuestion(grade);
            signs.insert(sign);
            ASSERT_GE(answer, 0);
            switch (sign) {
            case '+': ASSERT_EQ(left + right, answer); break;
            case '-': ASSERT_EQ(left - right, answer); break;
            case 'x': ASSERT_EQ(left * right, answer); break;
            default: ASSERT_EQ(answer * right, left);
            }
            // Products at any grade tested, and sums at grade 2, keep the left number to one
            // digit.
            if (sign == 'x' || (sign == '+' && grade == 2)) {
                ASSERT_LE(left, 9);
            }
        }
        EXPECT_EQ(std::string(signs.begin(), signs.end()), expectedSigns);
    }
}

TEST(Question, ADivisionDrawsItsDivisorBeforeItsQuotient) {
    int divisions = 0;
    // Seeds are tried in turn until five of them have produced a division.
    for (std::uint32_t seed = 1; divisions < 5; ++seed) {
        seedRandom(seed);
        const Question question = randomQuestion(5);
        if (question.sign != '/')
            continue;
        ++divisions;
        // The same seed repeats the same numbers, so drawing by hand in the expected order must
        // rebuild the question. With divisor and quotient swapped, the ranges 1 to 9 and 1 to 99
        // would meet other draws.
        seedRandom(seed);
        randomInt(0, 19); // the sign
        const int divisor = randomInt(1, 9);
        const int quotient = randomInt(1, 99);
        EXPECT_EQ(std::tuple(question.left, question.right, question.answer), std::tuple(quotient * divisor, divisor, quotient))
            << "seed " << seed;
    }
}

TEST(Question, ThePadHoldsEightDigits) {
    int typed = 0;
    // The leading 0 and the backspace leave an empty pad at 0, and the 9 comes as a ninth digit
    // and is refused.
    for (const int key : {0, KEY_BACKSPACE, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        typed = typeKey(typed, key);
    EXPECT_EQ(typed, 12'345'678);
    EXPECT_EQ(typeKey(typed, KEY_BACKSPACE), 1'234'567);
}

} // namespace
} // namespace business
