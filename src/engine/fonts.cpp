/*
 * Picks the font description for a font file by walking the rows of res/fonts.json until one fits
 * both the file and the current display language. Results are cached per file and language, so the
 * table is read and parsed only on a miss. A change of language leaves the cached entries in
 * place, since the language is part of their key.
 */
#include "engine/fonts.h"

#include "engine/files.h"
#include "engine/text.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <map>

namespace {

std::string currentLanguage = "en";

// A row without the column matches everything.
bool matches(const rapidjson::Value& row, const char* column, const std::string& wanted) {
    const auto list = row.FindMember(column);
    if (list == row.MemberEnd() || !list->value.IsArray())
        return true;
    return std::any_of(list->value.Begin(), list->value.End(),
                       [&](const rapidjson::Value& entry) { return entry.IsString() && wanted == entry.GetString(); });
}

std::string lookUp(const std::string& fontFile) {
    rapidjson::Document table;
    // A missing table parses as empty text and yields no array, which leads to the fallback at the
    // end.
    table.Parse(files::read("res/fonts.json").value_or("").c_str());
    // The first fitting row wins, so a row without languages hides the rows below it for the same
    // files.
    if (table.IsArray())
        for (const rapidjson::Value& row : table.GetArray())
            if (row.IsObject() && row.HasMember("font") && row["font"].IsString() && matches(row, "files", fontFile) &&
                matches(row, "languages", currentLanguage))
                return row["font"].GetString();
    return "Sans Bold";
}

} // namespace

void setDisplayLanguage(std::string code) {
    currentLanguage = std::move(code);
}

const std::string& displayLanguage() {
    return currentLanguage;
}

const std::string& fontDescription(const std::string& fontFile) {
    static std::map<std::pair<std::string, std::string>, std::string> known;
    // Map entries keep their address, so the returned reference stays good when later calls insert
    // more.
    const auto [entry, isNew] = known.try_emplace({fontFile, currentLanguage});
    if (isNew)
        entry->second = lookUp(fontFile);
    return entry->second;
}

std::string languageTag() {
    if (currentLanguage == "cn")
        return "zh-cn";
    return currentLanguage == "tw" ? "zh-tw" : currentLanguage;
}

// Fontconfig keeps its pointers as offsets, which the leak checker takes for lost memory.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
