/*
 * Gives the stored settings their names as string constants, so that readers and writers spell a
 * key alike. The strings identify what is already saved: renaming a constant changes nothing
 * there, but changing its text leaves the old value unread.
 */
#pragma once

// The settings in the key-value store. The guest's save adds the keys that begin "GDATA_" (local_save.cpp).
namespace store_key {
inline constexpr const char* Language = "KEY_LANG";
inline constexpr const char* Tutorial = "TUTO";
inline constexpr const char* MusicOff = "SD_BGM1";
inline constexpr const char* EffectsOff = "SD_BGM2";
inline constexpr const char* VibrationOff = "SD_BGM3";
inline constexpr const char* BriefWeek = "BRIEF_WEEK";
inline constexpr const char* BriefInfo = "BRIEF_INFO";
inline constexpr const char* BriefMission = "BRIEF_MM";
inline constexpr const char* BriefRegulars = "BRIEF_REG";
inline constexpr const char* BriefCrackdown = "BRIEF_CRACK";
inline constexpr const char* ItemWeek = "ITEM_WEEK";
inline constexpr const char* CatBrief = "CAT_BRIEF";
inline constexpr const char* LoginUid = "LOGIN_UID";
inline constexpr const char* LoginEmail = "LOGIN_EMAIL";
inline constexpr const char* LastMonth = "D_MON";
inline constexpr const char* LastDay = "D_DAY";
// Shares the "GDATA_" prefix, so a search by that prefix finds it too.
inline constexpr const char* Guest = "GDATA_LOGIN";
} // namespace store_key
