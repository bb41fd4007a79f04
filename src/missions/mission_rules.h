#pragma once

#include "core/data_common.h"

#include <array>

namespace missions {

inline constexpr int CardSlots = 3;

// The missions that each window of the list shows. Eleven do not divide by three, so the last window repeats one.
inline constexpr std::array<std::array<int, CardSlots>, 4> MMWindow{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {8, 9, 10}}};
inline constexpr int LastWindow = std::ssize(MMWindow) - 1;

// Where a mission's card stands in a window, from 1 to 3; 0 when the window does not show it.
int listSlot(int mission, int window);

// One of the MM_* states, whatever the save held.
int missionState(const InfoMom& mom, int mission);

inline constexpr std::array m_intMMHappy{15, 30, 45, 60, 90, 120, 150};

struct MissionReward {
    int happyStep = 0;           // An index into m_intMMHappy.
    int cardKind = 0;            // The customer whose first card is won, if any.
    const char* event = nullptr; // For analytics.
};

inline constexpr std::array<MissionReward, MISSION_COUNT> MissionRewards{{
    {0},
    {0},
    {0},
    {1},
    {.happyStep = 1, .event = "APPSF_EVENT_MM_5"},
    {1},
    {.happyStep = 2, .event = "APPSF_EVENT_MM_7"},
    {3, CUSTOMER_SINGER},
    {4},
    {5, CUSTOMER_COLUMNIST, "APPSF_EVENT_MM_10"},
    {6, CUSTOMER_SCHOOLGIRL, "APPSF_EVENT_MM_11"},
}};

// Pays the cost, grants the rewards and leaves the news for the hub. The caller has asked InfoMom::resultMission.
void completeMission(DataCommon& data, int mission);

// The collection's entries are the intro, the missions' end stories and then the event stories.
inline constexpr int IntroEntry = 0, FirstEventEntry = 1 + MISSION_COUNT, EntryCount = FirstEventEntry + 3;

bool entryUnlocked(const InfoMom& mom, int entry);

} // namespace missions
