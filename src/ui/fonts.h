#pragma once

// The fonts of Korean labels, for LabelSpec::koreanFont. assets/fonts.json maps them onto installed fonts.
inline constexpr const char* Font1 = "fonts/1.ttf";
inline constexpr const char* Font2 = "fonts/2.ttf";
inline constexpr const char* Font3 = "fonts/3.ttf";
inline constexpr const char* Font4 = "fonts/4.ttf";
inline constexpr const char* Font37T = "fonts/37T.ttf";
inline constexpr const char* FontDaum = "fonts/Daum_SemiBold.ttf";
inline constexpr const char* FontBatang = "fonts/IropkeBatangM.ttf";
