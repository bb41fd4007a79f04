#pragma once

#include <array>
#include <string_view>

struct Language {
    std::string_view code;
    std::string_view font;
};

/// In the order of DataCommon::m_intLang and of the settings popup's list.
inline constexpr std::array<Language, 14> LANGUAGES{{
    {"ko", "fonts/russiaFont.ttf"},
    {"en", "fonts/engFont.ttf"},
    {"ja", "fonts/japanFont.otf"},
    {"cn", "fonts/chinaFontTw.otf"},
    {"tw", "fonts/chinaFontTw.otf"},
    {"ru", "fonts/russiaFont.ttf"},
    {"de", "fonts/engFont.ttf"},
    {"fr", "fonts/engFont.ttf"},
    {"pt", "fonts/engFont.ttf"},
    {"gl", "fonts/engFont.ttf"},
    {"th", "fonts/taiFont.ttf"},
    {"id", "fonts/engFont.ttf"},
    {"vi", "fonts/engFont.ttf"},
    {"ar", "fonts/aralFont.ttf"},
}};

/// The index of a code in LANGUAGES, or -1.
constexpr int languageIndex(std::string_view code) {
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].code == code)
            return static_cast<int>(i);
    return -1;
}
