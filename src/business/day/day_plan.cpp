/*
 * Holds the tables that set a day's length, pace and troubles by grade, and the small rules that
 * work on them. Grades start at 1 and rows at 0, so each lookup subtracts one. The functions keep
 * no state: the caller passes in the grade, the random draw and the peak-time flag.
 */
#include "business/day/day_plan.h"

#include "core/codes.h"

#include <algorithm>

namespace business {
namespace {

// At grade E the first two marks coincide, so there is no evening, and the day closes before the fish-cake customer is due.
constexpr DayPlan DayPlans[] = {
    {115, {350, 350, 900}, {42, 147, 257, 357, 1500}, 400, 1000}, // E
    {125, {400, 800, 1000}, {40, 143, 243, 343, 560}, 380, 550},
    {135, {400, 800, 1100}, {37, 140, 240, 340, 540}, 360, 520},
    {145, {400, 800, 1200}, {37, 137, 237, 337, 500}, 320, 490},
    {155, {400, 800, 1300}, {37, 137, 237, 337, 460}, 300, 460},
    {165, {400, 800, 1400}, {35, 135, 235, 335, 457}, 270, 430},
    {175, {400, 800, 1500}, {33, 128, 218, 318, 428}, 250, 430}, // hell gate
    {175, {400, 800, 1500}, {31, 126, 216, 316, 426}, 230, 420},
    {185, {400, 800, 1600}, {29, 124, 214, 314, 424}, 205, 410},
    {185, {400, 800, 1600}, {25, 115, 205, 300, 415}, 185, 400},
    {195, {400, 800, 1700}, {20, 110, 200, 290, 410}, 160, 390},
    {215, {450, 900, 1900}, {18, 108, 198, 288, 403}, 155, 385}, // chaos
    {215, {450, 900, 1900}, {16, 106, 195, 285, 400}, 152, 380},
    {215, {450, 900, 1900}, {15, 104, 192, 282, 395}, 148, 375},
    {215, {450, 900, 1900}, {13, 102, 190, 280, 390}, 145, 370},
    {215, {450, 900, 1900}, {11, 100, 185, 275, 380}, 140, 365},
    {215, {450, 900, 1900}, {9, 95, 180, 270, 375}, 120, 365}, // infinity
};

// Shorter than DayPlans: the seventh row serves its own grade and all above it, through the cap in
// eventPlan.
constexpr EventPlan EventPlans[] = {
    {{0, 2, 500, 1000}, {0, 1, 0.5}, {0, 8, 5, 300, 22, 42}}, // E
    {{0, 2, 500, 1000}, {0, 1, 0.5}, {0, 8, 5, 300, 22, 42}},
    {{15, 2, 500, 1000}, {8, 1, 0.5}, {0, 8, 5, 300, 17, 37}},
    {{15, 2, 1000, 2000}, {15, 2, 0.4}, {0, 8, 5, 300, 22, 42}},
    {{15, 2, 2000, 3000}, {15, 2, 0.4}, {10, 8, 3, 280, 22, 42}},
    {{15, 3, 3000, 5000}, {15, 3, 0.3}, {10, 8, 3, 240, 17, 37}},
    {{15, 3, 5000, 10000}, {15, 3, 0.3}, {15, 8, 3, 210, 12, 32}}, // from the hell gate on
};

} // namespace

// The grade is not checked; 0 or 18 would read outside the table.
const DayPlan& dayPlan(int grade) {
    return DayPlans[grade - 1];
}

const EventPlan& eventPlan(int grade) {
    return EventPlans[std::min(grade, RATING_HELL_D) - 1];
}

// The limits must rise from S to C. Only the top grade forgives a miss in an S; C ends at 5 misses
// for all.
std::array<int, 4> missLimits(int grade) {
    return grade == RATING_INFINITY_S ? std::array{1, 2, 3, 5} : std::array{0, 1, 3, 5};
}

// Both conditions are needed: word of mouth of 400 brings nothing below the top grade.
int infinityCut(int grade, int wordOfMouth) {
    return grade == RATING_INFINITY_S && wordOfMouth >= 400 ? 2 : 0;
}

// For a row with a respawn of 120, a draw of 6 and a cut of 2 give 124 ticks; peak time takes off
// a fifth, 124 / 5 = 24, and leaves 100. The fish-cake slot knows neither cut nor peak: 365 + 6 =
// 371.
int respawnTicks(int slot, int grade, int draw, bool peakTime, int cut) {
    if (slot == FishCakeSlot)
        return dayPlan(grade).fishCakeRespawn + draw;
    // The grade is tested again because Traffic fixes the cut at opening but passes the current
    // grade here.
    const int ticks = dayPlan(grade).respawn + draw - (grade == RATING_INFINITY_S ? cut : 0);
    return peakTime && grade >= RATING_INT_A ? ticks - ticks / 5 : ticks;
}

} // namespace business
