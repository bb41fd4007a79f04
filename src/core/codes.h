#pragma once

// The codes that the records and the scenes share.

// Grades, from word of mouth (InfoMom::returnRaiting).
inline constexpr int RATING_INT_E = 1;
inline constexpr int RATING_INT_D = 2;
inline constexpr int RATING_INT_C = 3;
inline constexpr int RATING_INT_B = 4;
inline constexpr int RATING_INT_A = 5;
inline constexpr int RATING_INT_S = 6;
inline constexpr int RATING_HELL_D = 7;
inline constexpr int RATING_HELL_C = 8;
inline constexpr int RATING_HELL_B = 9;
inline constexpr int RATING_HELL_A = 10;
inline constexpr int RATING_HELL_S = 11;
inline constexpr int RATING_CHAOS_D = 12;
inline constexpr int RATING_CHAOS_C = 13;
inline constexpr int RATING_CHAOS_B = 14;
inline constexpr int RATING_CHAOS_A = 15;
inline constexpr int RATING_CHAOS_S = 16;
inline constexpr int RATING_INFINITY_S = 17;

/// The text key that names a grade ("F_RANK_E" ... "F_RANK_INFINITY_S"); any other number is infinity.
const char* gradeKey(int grade);

// InfoMom::m_intHellGate.
inline constexpr int HELL_GATE_CLOSED = 0;
inline constexpr int HELL_GATE_PASSED = 1;
inline constexpr int HELL_GATE_JUST_OPENED = 2;

// Story mission states.
inline constexpr int MM_LOCKED = 0;
inline constexpr int MM_OPENED = 1;
inline constexpr int MM_STARTED = 2;
inline constexpr int MM_SUCC = 3;
inline constexpr int MISSION_COUNT = 11;

// Results of InfoMom::mamaLevelUpCheck.
inline constexpr int LEVEL_UP_SHORT = 0;
inline constexpr int LEVEL_UP_AT_MAX = 1;
inline constexpr int LEVEL_UP_OK = 2;
inline constexpr int MAX_LEVEL = 60;

// Price categories: the index of every four-entry price array.
inline constexpr int PRICE_FISH_CAKE = 0;
inline constexpr int PRICE_FILEFISH = 1;
inline constexpr int PRICE_TTEOKBOKKI = 2;
inline constexpr int PRICE_FRIED = 3;
inline constexpr int PRICE_CATEGORY_COUNT = 4;

// Customer kinds. 1 to 10 have cards; 1 to 7 can become regulars.
inline constexpr int CUSTOMER_ORDINARY = 0;
inline constexpr int CUSTOMER_LANDLADY = 1;   // pays more on arrival
inline constexpr int CUSTOMER_TAEKWONDO = 2;  // keeps thieves away
inline constexpr int CUSTOMER_COURIER = 3;    // catches runners
inline constexpr int CUSTOMER_NURSE = 4;      // restores stamina and mental
inline constexpr int CUSTOMER_CAPTAIN = 5;    // talks the crackdown away
inline constexpr int CUSTOMER_SCHOOLGIRL = 6; // happily eats a wrong order
inline constexpr int CUSTOMER_STREAMER = 7;   // raises income
inline constexpr int CUSTOMER_TEACHER = 8;    // the fish-cake customer; his cards raise its price
inline constexpr int CUSTOMER_SINGER = 9;     // fried-food price
inline constexpr int CUSTOMER_COLUMNIST = 10; // tteokbokki price
inline constexpr int CARD_KIND_COUNT = 10;
inline constexpr int REGULAR_KIND_COUNT = 7;
inline constexpr int REGULAR_SLOT_COUNT = 3;
inline constexpr int MAX_SATISFACTION = 100;

// Refusals of InfoVisitorN::addLike.
inline constexpr int LIKE_NO_SLOT = -1;
inline constexpr int LIKE_ALL_TAKEN = -2;
inline constexpr int LIKE_ALREADY_REGULAR = -3;

// Announcements: InfoMom::m_intMainChall and InfoVisitorN::m_intCardSetNew.
inline constexpr int NOTICE_NONE = 0;
inline constexpr int NOTICE_PENDING = 1;
inline constexpr int NOTICE_SHOWN = 2;

// Attendance: the states in DataCommon::m_intDailyCheck, and the results of up5GetDaily
// (DAILY_UNCLAIMED when it cannot be claimed, DAILY_JUST_CLAIMED, or DAILY_CLAIMED when it was before).
inline constexpr int DAILY_UNCLAIMED = 1;
inline constexpr int DAILY_JUST_CLAIMED = 2;
inline constexpr int DAILY_CLAIMED = 7;
inline constexpr int DAILY_MILESTONE_COUNT = 7;
inline constexpr int DAILY_MILESTONE_DAYS[DAILY_MILESTONE_COUNT] = {3, 5, 7, 11, 14, 17, 21};
