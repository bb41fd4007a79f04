#pragma once

#include "core/info_mom.h"

namespace hub {

struct Challenge {
    enum Measure { Counter, Level, Mission };

    int customer; // whose first card is the prize
    Measure measure;
    int index; // into m_intCMission, or the story mission
    int goal;
};

inline constexpr int ChallengeCount = 10;
inline constexpr std::array<Challenge, ChallengeCount> Challenges{{
    {CUSTOMER_TAEKWONDO, Challenge::Counter, 0, 100}, // business days
    {CUSTOMER_COURIER, Challenge::Counter, 1, 500},   // business days
    {CUSTOMER_STREAMER, Challenge::Counter, 2, 60},   // calendar days
    {CUSTOMER_TEACHER, Challenge::Level, 0, 50},
    {CUSTOMER_LANDLADY, Challenge::Counter, 4, 1}, // word of mouth was once above 100
    {CUSTOMER_NURSE, Challenge::Counter, 5, 1},    // a fine day at grade A
    {CUSTOMER_CAPTAIN, Challenge::Counter, 6, 1},  // a perfect day at grade S
    {CUSTOMER_SINGER, Challenge::Mission, 7, 1},
    {CUSTOMER_COLUMNIST, Challenge::Mission, 9, 1},
    {CUSTOMER_SCHOOLGIRL, Challenge::Mission, 10, 1},
}};

int progress(const Challenge& challenge, const InfoMom& mom);
bool reached(const Challenge& challenge, const InfoMom& mom);
// Nothing else records a claim, so a card from a pack settles its challenge too.
bool claimed(const Challenge& challenge, const InfoMom& mom);
// False when the goal is not reached. A mission's card is paid by the mission, so its claim is only a cheer.
bool claim(const Challenge& challenge, InfoMom& mom);

} // namespace hub
