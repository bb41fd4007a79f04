#pragma once

#include "core/info_mom.h"

#include <array>
#include <cstdint>

class DataCommon;

namespace business {

// How well one day went; not the stall's difficulty grade, which follows word of mouth.
enum class DayGrade { S, A, B, C, D };

inline constexpr int LostCrackdownPop = 3;

struct DayTally {
    int startGrade = RATING_INT_E;
    std::int64_t startMoney = 0;
    int misses = 0; // Customers, thieves and runners together.
    bool crackdownLost = false;
    int bestCombo = 0;
    std::array<int, 4> missLimits{0, 1, 3, 5}; // The most misses that still earn S, A, B and C.
};

struct DayResult {
    DayGrade grade = DayGrade::D;
    int dayBonus = 0;
    std::int64_t profit = 0; // With the day bonus, without the combo bonus.
    int bestCombo = 0;
    int m_intComboBonus = 0; // Not yet paid.
    int m_intPopChange = 0;
    int rankPoints = 0; // 0 below the ranking's level.
};

// Books the day into the mother's record: bonus, records, challenges, word of mouth and rank points.
DayResult settleDay(const DayTally& tally, InfoMom& mom);
int checkComboBonusGold(int bestCombo, int grade);

// Moves the calendar, the day-counting challenges and the hub's counters on to the next day.
void advanceCalendar(InfoMom& mom);
void advanceHubCounters(DataCommon& data);
void reportMilestones(DataCommon& data);

enum class AdOffer { Buzz = 1, Courage, SmallProfit, LargeProfit };

// Grants the video's reward. The profit offers pay the whole multiplied profit again, and return it.
std::int64_t grantOffer(AdOffer offer, std::int64_t profit, InfoMom& mom);

// Money, and either courage pieces or happiness.
struct GradeReward {
    int money = 0;
    int courage = 0;
    int happiness = 0;
};

// Settles the move from the day's first grade to the present one. No money means that there is nothing to celebrate.
GradeReward settleGradeChange(int startGrade, InfoMom& mom);

} // namespace business
