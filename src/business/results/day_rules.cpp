/*
 * Holds the arithmetic of the day's end, apart from all drawing. settleDay turns the tally into
 * changes of the mother's record and returns the figures for the panel; it only works out the
 * combo bonus, which Results::bookComboBonus pays later. grantOffer and settleGradeChange follow
 * when the player takes the video or closes the results, so they work on a record that is already
 * settled. The tables are read by position, which ties their order to the grade enumerations.
 */
#include "business/results/day_rules.h"

#include "core/data_common.h"
#include "core/saturate.h"

namespace business {
namespace {

struct GradeTerms {
    int dayBonus;      // For starting a day at the grade.
    int happinessLost; // For falling to it.
    GradeReward rise;  // For rising to it.
};

// The row of a grade is at grade - 1, so the order must follow the rating constants. A row left
// out would still compile, and leave zeros at the end. In a rise the numbers are money, courage
// and happiness: D pays 500 and one courage. E and Infinity pay nothing, so reaching them shows no
// popup.
constexpr std::array<GradeTerms, RATING_INFINITY_S> Terms{{
    {0, 0, {}},                    // E
    {0, 1, {500, 1, 0}},           // D
    {1'000, 0, {1'000, 0, 1}},     // C
    {3'000, 2, {1'500, 1, 0}},     // B
    {5'000, 3, {2'000, 0, 2}},     // A
    {10'000, 0, {2'500, 0, 3}},    // S
    {20'000, 4, {3'000, 1, 0}},    // Hell D
    {25'000, 0, {4'000, 0, 4}},    // Hell C
    {30'000, 5, {5'000, 1, 0}},    // Hell B
    {40'000, 5, {7'000, 0, 5}},    // Hell A
    {55'000, 0, {9'000, 0, 5}},    // Hell S
    {100'000, 0, {30'000, 2, 0}},  // Chaos D
    {120'000, 0, {50'000, 2, 0}},  // Chaos C
    {150'000, 0, {100'000, 2, 0}}, // Chaos B
    {200'000, 0, {150'000, 2, 0}}, // Chaos A
    {250'000, 0, {200'000, 2, 0}}, // Chaos S
    {250'000, 0, {}},              // Infinity
}};

struct DayGradeTerms {
    int rankPoints;
    int popStep;
    int famousPopStep; // Once word of mouth has reached FamousPop.
};

// In the order of DayGrade, S to D. A day graded B adds 3 to word of mouth below FamousPop and 1
// from there on; C and D take away the same amount in both cases.
constexpr std::array<DayGradeTerms, 5> DayGrades{{{130, 7, 5}, {80, 5, 3}, {10, 3, 1}, {5, -1, -1}, {1, -2, -2}}};
constexpr int FamousPop = 100;
constexpr int LostCrackdownMisses = 10;
constexpr int RankingLevel = 50;

// A challenge's entry in the record, and that of the hub's popup for it.
struct Challenge {
    int index;
    int popup;
};

constexpr Challenge HundredDays{0, 4}, FiveHundredDays{1, 5}, GoodDayAtA{5, 1}, PerfectDayAtS{6, 2};

// Marks the hub's popup as waiting and counts one more piece of news. The two arrays have
// different numbering, hence the pair in Challenge.
void announce(InfoMom& mom, Challenge challenge) {
    mom.m_intMainChall[challenge.popup] = NOTICE_PENDING;
    mom.m_intChallNew[challenge.index] = saturatedSum(mom.m_intChallNew[challenge.index], 1);
}

void achieveUnlessClaimed(InfoMom& mom, Challenge challenge, int prizeCard) {
    // Holding the prize card means that the challenge is over. Until then, each further day that
    // qualifies announces it again.
    if (mom.m_infoVisitorN->returnCard(prizeCard, 1) != 0)
        return;
    mom.m_intCMission[challenge.index] = 1;
    announce(mom, challenge);
}

DayGrade gradeDay(const DayTally& tally) {
    const int misses = tally.crackdownLost ? LostCrackdownMisses : tally.misses;
    // The grade is the number of limits exceeded. With the limits 0, 1, 3 and 5, two misses exceed
    // the first two and give B; a lost crackdown counts as 10 misses, exceeds all four and gives
    // D.
    return static_cast<DayGrade>(std::ranges::count_if(tally.missLimits, [misses](int limit) { return misses > limit; }));
}

int profitRankPoints(std::int64_t profit) {
    // One point for each full 10,000 above 150,000: a profit of 237,000 gives 8. Smaller profits
    // and losses give 0 rather than a deduction.
    return saturate(std::max<std::int64_t>(0, (profit - 150'000) / 10'000));
}

} // namespace

int checkComboBonusGold(int bestCombo, int grade) {
    struct Step {
        int from, perSale, base;
    };
    constexpr Step Steps[] = {{30, 700, 4000}, {20, 600, 3000}, {14, 500, 2500}, {10, 400, 2000},
                              {6, 300, 1500},  {3, 200, 1000},  {1, 100, 500},   {0, 0, 100}};
    // The steps run from high to low, so the first match is the best one. The last starts at 0 and
    // catches the rest, which means that bestCombo must not be negative.
    const Step& step = *std::ranges::find_if(Steps, [bestCombo](const Step& s) { return bestCombo >= s.from; });
    const int factor = grade >= RATING_CHAOS_D ? 4 : grade >= RATING_HELL_D ? 3 : 2;
    // A combo of 12 at Hell D falls into the step from 10: (400 * 12 + 2000) * 3 = 20,400. Even a
    // combo of 0 brings 200 below the hell grades.
    return (step.perSale * bestCombo + step.base) * factor;
}

DayResult settleDay(const DayTally& tally, InfoMom& mom) {
    DayResult result{.grade = gradeDay(tally), .dayBonus = Terms.at(tally.startGrade - 1).dayBonus, .bestCombo = tally.bestCombo};
    // Paid before the profit is taken, which is the difference in money since the start and so
    // includes this bonus. The profit can be negative.
    mom.moneyAdd(result.dayBonus);
    result.profit = mom.m_long_Money - tally.startMoney;
    mom.m_intRankBestGold = std::max(mom.m_intRankBestGold, saturate(result.profit));
    mom.m_intRankBestHit = std::max(mom.m_intRankBestHit, tally.bestCombo);

    // All of these go by the difficulty before the day's own step in word of mouth.
    const int difficulty = mom.returnRaiting();
    const int rankBase = mom.returnRaiting2();
    result.m_intComboBonus = checkComboBonusGold(tally.bestCombo, difficulty);
    // DayGrade counts upwards from S, so this means S or A. The difficulty may be A or anything
    // harder, while the challenge below asks for exactly S.
    if (result.grade <= DayGrade::A && difficulty >= RATING_INT_A)
        achieveUnlessClaimed(mom, GoodDayAtA, CUSTOMER_NURSE);
    if (result.grade == DayGrade::S && difficulty == RATING_INT_S)
        achieveUnlessClaimed(mom, PerfectDayAtS, CUSTOMER_CAPTAIN);

    const DayGradeTerms& terms = DayGrades[static_cast<int>(result.grade)];
    const int step = mom.m_intPop < FamousPop ? terms.popStep : terms.famousPopStep;
    if (step > 0)
        mom.plusPop(step);
    else
        mom.minusPop(-step);
    // The reported change includes the loss for the crackdown, although only the step is applied
    // here: a D with a lost crackdown reports -2 - 3 = -5.
    result.m_intPopChange = step - (tally.crackdownLost ? LostCrackdownPop : 0);

    if (mom.m_int_level >= RankingLevel) {
        // Word of mouth enters with today's step already made. The sum is formed in 64 bits and
        // then cut to the range of int, so it cannot wrap round.
        result.rankPoints = saturate(std::int64_t{rankBase} + terms.rankPoints + profitRankPoints(result.profit) + mom.m_intPop);
        mom.rankPlus(result.rankPoints);
    }
    return result;
}

void advanceCalendar(InfoMom& mom) {
    constexpr int MostDaysCounted = 999;
    mom.m_intWeek = saturatedSum(mom.m_intWeek, 1);
    mom.changeDay(0);
    mom.m_intCatPricePlus = {};
    mom.m_intCatTicket = saturatedSum(mom.m_intCatTicket, 1);

    // The hundred-day counter stops both: once it stands at 999, neither counts on.
    if (mom.m_intCMission[HundredDays.index] >= MostDaysCounted)
        return;
    for (const auto& [challenge, goal] : {std::pair{HundredDays, 100}, {FiveHundredDays, 500}}) {
        int& days = mom.m_intCMission[challenge.index];
        days = saturatedSum(days, 1);
        // Tests for equality, so a goal is announced on the day the count reaches it, from 99 to
        // 100 for instance, and not on the days after.
        if (days == goal)
            announce(mom, challenge);
    }
}

void advanceHubCounters(DataCommon& data) {
    constexpr int LastBriefedDay = 20;
    data.m_intBgmStarted = 0;
    data.m_intMenuReady = 1;
    // The last step is from 19 to 20; after that the briefing data is no longer renewed. The item
    // data below keeps its own count with the same end.
    if (data.m_intBriefWeek < LastBriefedDay) {
        ++data.m_intBriefWeek;
        data.m_intBriefShow = 0;
        data.setBriefData();
    }
    if (data.m_intItemWeek < LastBriefedDay) {
        ++data.m_intItemWeek;
        data.setItemData();
    }
}

void reportMilestones(DataCommon& data) {
    constexpr const char* PopEvents[] = {"APPSF_EVENT_MOUTH_300", "APPSF_EVENT_MOUTH_500", "APPSF_EVENT_MOUTH_700",
                                         "APPSF_EVENT_MOUTH_1000", "APPSF_EVENT_MOUTH_2000"};
    constexpr const char* RankEvents[] = {"APPSF_EVENT_RANKING_50", "APPSF_EVENT_RANKING_100", "APPSF_EVENT_RANKING_200",
                                          "APPSF_EVENT_RANKING_300"};
    InfoMom& mom = *data.m_infoMom;
    // A band of 0 means nothing to report, and band 1 is the first name. The bands must not go
    // beyond the lists, which have five and four names.
    if (const int band = mom.getCheckAppsFlyerPop())
        data.sendEventAppsFlyer(PopEvents[band - 1], mom.m_intPop);
    if (const int band = mom.getCheckAppsFlyerRankPoint())
        data.sendEventAppsFlyer(RankEvents[band - 1], mom.m_intRankPoint);
}

std::int64_t grantOffer(AdOffer offer, std::int64_t profit, InfoMom& mom) {
    constexpr int BuzzReward = 3, CourageReward = 2, Consolation = 1000;
    switch (offer) {
    case AdOffer::Buzz: mom.plusPop(BuzzReward); break;
    case AdOffer::Courage: mom.bravePlus(CourageReward); break;
    case AdOffer::SmallProfit:
    case AdOffer::LargeProfit:
        // Multiplies before dividing, to keep the fraction: 12,345 becomes 14,814 with the small
        // offer. A day without profit gets the consolation instead, which then also stands as the
        // profit returned.
        profit = profit < 1 ? Consolation : profit * (offer == AdOffer::SmallProfit ? 12 : 13) / 10;
        mom.moneyAdd(saturate(profit));
        break;
    }
    return profit;
}

GradeReward settleGradeChange(int startGrade, InfoMom& mom) {
    const int grade = mom.returnRaiting();
    const GradeTerms& terms = Terms[grade - 1];
    // Only the row of the grade reached counts, however many grades were passed: a fall to B costs
    // 2 happiness from wherever it began. The same holds for a rise.
    if (grade < startGrade)
        mom.minusHappy(terms.happinessLost);
    if (grade <= startGrade)
        return {};
    mom.moneyAdd(terms.rise.money);
    mom.bravePlus(terms.rise.courage);
    mom.plusHappy(terms.rise.happiness);
    return terms.rise;
}

} // namespace business
