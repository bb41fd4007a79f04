#pragma once

#include "business/kitchen/foods.h"

namespace business {

// The one thing the mother is doing.
enum mama {
    ACTION_COOK0 = 0, // + station
    ACTION_COOK3 = 3,
    ACTION_NOR = 4,
    ACTION_REST = 5,
    ACTION_BOX0_INIT = 6, // the eat-in bowl is open; + food while that food is put into it
    ACTION_BOX0_F5 = 11,
    ACTION_BOX1_INIT = 12, // the same for the take-out pack
    ACTION_BOX1_F5 = 17,
    ACTION_MP0 = 26, // shaken
    ACTION_HP0 = 27, // exhausted
    ACTION_DAD = 28, // shouting after a runner
    SELL_SUCC = 33,
    SELL_FAIL = 34,
    ACTION_SKILL3 = 36,
};

constexpr bool isCooking(int action) {
    return action >= ACTION_COOK0 && action <= ACTION_COOK3;
}
constexpr bool holdsBox(int action) {
    return action >= ACTION_BOX0_INIT && action <= ACTION_BOX1_F5;
}
constexpr bool isReacting(int action) {
    return action == SELL_SUCC || action == SELL_FAIL;
}
constexpr bool blocksTouches(int action) {
    return action == ACTION_MP0 || action == ACTION_HP0 || action == ACTION_DAD || action == ACTION_SKILL3;
}

// With no food, the box has just been opened.
constexpr int boxAction(Box box, int food = 0) {
    return (box == BOX_EAT_IN ? ACTION_BOX0_INIT : ACTION_BOX1_INIT) + food;
}
constexpr Box boxOf(int action) {
    return action < ACTION_BOX1_INIT ? BOX_EAT_IN : BOX_TAKE_OUT;
}
// The food being put, or 0.
constexpr int foodOf(int action) {
    return holdsBox(action) ? action - boxAction(boxOf(action)) : 0;
}

// Stamina costs.
inline constexpr int OpenBoxCost = 3;
inline constexpr int PutCost = 5;
inline constexpr int CookCost = 5;
inline constexpr int ServeCost = 4;
inline constexpr int AnswerCost = 6;

// The two lowest grades pay half.
constexpr int bookedStamina(int cost, int grade) {
    return grade == RATING_INT_E || grade == RATING_INT_D ? cost / 2 : cost;
}

// What a rest gives back, of stamina and of mental, every RestStepTicks.
inline constexpr int RestStepTicks = 5;
constexpr int restGain(bool speedy, int grade) {
    return (speedy ? 3 : 1) + (grade == RATING_INFINITY_S ? 1 : 0);
}

} // namespace business
