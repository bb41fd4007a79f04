#pragma once

#include "core/data_common.h"

namespace hub {

struct Milestone {
    int money = 0;
    int courage = 0;
    int happiness = 0;
    int cardPack = 0; // an item kind, or 0
};

// What attendance pays on the days of DAILY_MILESTONE_DAYS.
inline constexpr std::array<Milestone, DAILY_MILESTONE_COUNT> Milestones{{
    {.money = 150'000, .courage = 5, .cardPack = IM_KICARD_LV2},
    {.money = 200'000, .courage = 10},
    {.money = 300'000, .courage = 35, .cardPack = IM_KICARD_LV3},
    {.money = 400'000, .courage = 15},
    {.money = 500'000, .courage = 20},
    {.money = 600'000, .courage = 50, .happiness = 100},
    {.money = 800'000, .courage = 25},
}};
inline constexpr int StreetLampMilestone = 1;
inline constexpr int ParrotMilestone = 3;

// Anything but Granted leaves the player's goods as they were.
enum class Award { Granted, AlreadyTaken, TooEarly, NoRoom, TooManyPacks, SameItemKept };

Award claimMilestone(DataCommon& data, int slot);
Award takePost(PostEntry& post, InfoMom& mom);

} // namespace hub
