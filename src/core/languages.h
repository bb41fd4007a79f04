#pragma once

#include <array>
#include <string_view>

/// The language codes, in the order of DataCommon::m_intLang and of the settings popup's list.
inline constexpr std::array<std::string_view, 14> LANGUAGES{"ko", "en", "ja", "cn", "tw", "ru", "de",
                                                            "fr", "pt", "gl", "th", "id", "vi", "ar"};

/// The index of a code in LANGUAGES, or -1.
constexpr int languageIndex(std::string_view code) {
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i] == code)
            return static_cast<int>(i);
    return -1;
}

/// The index in LANGUAGES of the language a code is shown in: English stands in for every other code.
constexpr int shownLanguageIndex(std::string_view code) {
    const int index = languageIndex(code);
    return index >= 0 ? index : languageIndex("en");
}
