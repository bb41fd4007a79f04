#pragma once

#include <array>

namespace business {

inline constexpr double TickSeconds = 0.1;

// Slots 0 to 3 send the ordering customers, the last one the fish-cake customer.
inline constexpr int SlotCount = 5;
inline constexpr int FishCakeSlot = 4;

// The length and pace of a day. Times are in ticks.
struct DayPlan {
    int barSeconds;
    std::array<int, 3> periodMarks; // afternoon, evening, closing
    std::array<int, SlotCount> firstSpawn;
    int respawn;
    int fishCakeRespawn;
};

// The odds, in percent for each check, and the strength of a day's troubles.
struct EventPlan {
    struct {
        int odds, crossings, moneyBase, moneyRange;
    } thief;
    struct {
        int odds, runs;
        double pauseSeconds;
    } runner;
    struct {
        int odds, goal, startProgress, playTicks, perfectTicks, niceTicks;
    } crackdown;
};

// Grades are 1 to 17.
const DayPlan& dayPlan(int grade);
const EventPlan& eventPlan(int grade);
// The most misses that still earn the day's result S, A, B and C.
std::array<int, 4> missLimits(int grade);
// Ticks by which a famous stall's customers come back sooner.
int infinityCut(int grade, int wordOfMouth);
// The countdown of a slot whose customer has left; `draw` is 1 to 11.
int respawnTicks(int slot, int grade, int draw, bool peakTime, int cut);

} // namespace business
