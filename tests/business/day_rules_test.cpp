/*
 * Checks the arithmetic at the end of a business day on a plain InfoMom, without a scene.
 * settleDay takes the day's record, changes the InfoMom and returns a DayResult, so the tests
 * compare the returned figures as well as the state left behind. The combo bonus, the calendar,
 * the offers and the change of grade are called directly.
 */
#include "business/results/day_rules.h"

#include <gmock/gmock.h>

namespace business {
namespace {

InfoMom momAt(int wordOfMouth, int level = 1) {
    InfoMom mom;
    mom.m_intPop = wordOfMouth;
    mom.m_int_level = level;
    return mom;
}

TEST(DayRules, MissesDecideTheGradeAndTheStepInWordOfMouth) {
    // shown is the step reported and popAfter the value kept, and they need not agree: from 1 a
    // step of -2 ends at 0, and the lost crackdown reports -5 but takes just 2 from 50 here.
    const struct {
        int pop, misses;
        bool crackdownLost;
        DayGrade grade;
        int shown, popAfter;
    } cases[] = {
        {99, 0, false, DayGrade::S, 7, 106},  {100, 0, false, DayGrade::S, 5, 105}, {50, 1, false, DayGrade::A, 5, 55},
        {100, 3, false, DayGrade::B, 1, 101}, {50, 4, false, DayGrade::C, -1, 49},  {1, 6, false, DayGrade::D, -2, 0},
        {50, 0, true, DayGrade::D, -5, 48}, // The crackdown's own three were taken when it was lost.
    };
    for (const auto& c : cases) {
        InfoMom mom = momAt(c.pop);
        const DayResult result = settleDay({.misses = c.misses, .crackdownLost = c.crackdownLost}, mom);
        EXPECT_EQ(std::tuple(result.grade, result.m_intPopChange, mom.m_intPop), std::tuple(c.grade, c.shown, c.popAfter))
            << c.misses;
    }
}

TEST(DayRules, ProfitHoldsTheDayBonusAndRanksOnlyFromLevelFifty) {
    for (const auto& [level, takings, points] : {std::tuple{49, 150'000, 0}, {50, 149'999, 247}, {50, 150'000, 248}}) {
        InfoMom mom = momAt(90, level);
        // The 500 held at the start must not count as profit: 500 + 150,000 - 500 + 10,000 gives
        // 160,000.
        mom.m_long_Money = 500 + takings;
        const DayResult result = settleDay({.startGrade = RATING_INT_S, .startMoney = 500}, mom);
        EXPECT_EQ(result.profit, takings + 10'000);
        EXPECT_EQ(mom.m_intRankBestGold, result.profit);
        EXPECT_EQ(mom.m_intRankPoint, points);
    }
}

TEST(DayRules, TheComboBonusGoesByTheGradeBeforeTheDaysStep) {
    for (const auto& [combo, grade, bonus] :
         {std::tuple{0, 1, 200}, {2, 6, 1400}, {3, 7, 4800}, {29, 11, 61'200}, {30, 12, 100'000}})
        EXPECT_EQ(checkComboBonusGold(combo, grade), bonus);
    InfoMom mom = momAt(100);
    EXPECT_EQ(settleDay({}, mom).m_intComboBonus, 200);
}

TEST(DayRules, ThePerfectDayCanBeAchievedAfterTheGoodDayWasClaimed) {
    InfoMom mom = momAt(90);
    mom.m_infoVisitorN->plusItemCardHold(CUSTOMER_NURSE, 1);
    settleDay({}, mom);
    EXPECT_EQ(mom.m_intCMission[5], 0);
    EXPECT_EQ(mom.m_intCMission[6], 1);
    EXPECT_EQ(mom.m_intMainChall[2], NOTICE_PENDING);
}

TEST(DayRules, TheDayCountingChallengesAreAnnouncedOnceAndStop) {
    InfoMom mom;
    // 1100 days run past the limit of 999, so a counter that kept going or a flag that counted up
    // would show.
    for (int day = 0; day < 1100; ++day)
        advanceCalendar(mom);
    EXPECT_EQ(std::pair(mom.m_intCMission[0], mom.m_intCMission[1]), std::pair(999, 999));
    EXPECT_EQ(std::pair(mom.m_intChallNew[0], mom.m_intChallNew[1]), std::pair(1, 1));
}

TEST(DayRules, TheProfitOffersPayTheWholeProfitAgain) {
    // A loss of 400 pays 1000, yet a profit of 15 pays 19, so 1000 is no minimum for profits.
    for (const auto& [offer, profit, paid] :
         {std::tuple{AdOffer::SmallProfit, 10'000, 12'000}, {AdOffer::LargeProfit, 15, 19}, {AdOffer::LargeProfit, -400, 1000}}) {
        InfoMom mom;
        EXPECT_EQ(grantOffer(offer, profit, mom), paid);
        EXPECT_EQ(mom.m_long_Money, paid);
    }
}

TEST(DayRules, AChangeOfGradeGoesByTheGradeReached) {
    // At 60 a start of 5 changes nothing, so 4 is a rise there and 6 a fall; a happiness of 10
    // leaves room for both.
    const struct {
        int start, pop, money, courage, happiness;
    } cases[] = {{6, 60, 0, 0, 7},     {4, 20, 0, 0, 10},     {2, 0, 0, 0, 10},   {5, 60, 0, 0, 10},
                 {4, 60, 2000, 0, 12}, {6, 101, 3000, 1, 10}, {16, 301, 0, 0, 10}};
    for (const auto& c : cases) {
        InfoMom mom = momAt(c.pop);
        mom.m_intHappy = 10;
        EXPECT_EQ(settleGradeChange(c.start, mom).money, c.money);
        EXPECT_EQ(std::tuple(mom.m_long_Money, mom.m_intBrave, mom.m_intHappy), std::tuple(c.money, c.courage, c.happiness))
            << c.start;
    }
}

} // namespace
} // namespace business
