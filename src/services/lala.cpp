/*
 * Looks up texts in a JSON table that is loaded at the first lookup and then kept. The language
 * code has to be set before that lookup, because a later change leaves the loaded table as it is
 * until reset.
 */
#include "services/lala.h"

#include "engine/files.h"
#include "engine/missing.h"
#include "services/json.h"

#include <algorithm>

namespace {

std::string languageCode;
std::optional<Json> table;

// The code comes from the store or the host, and must not lead out of the folder.
bool isPlainCode(std::string_view code) {
    return !code.empty() && std::ranges::all_of(code, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

Json readTable() {
    auto text = isPlainCode(languageCode) ? files::read("res/lang/" + languageCode + ".lang") : std::nullopt;
    if (!text)
        text = files::read("res/lang/en.lang");
    // Without a readable file this is a missing value, so lookups fall through to the key and the
    // read is not repeated.
    return Json::parse(text.value_or(""));
}

} // namespace

std::string lala::getString(std::string_view key) {
    if (!table)
        table = readTable();
    if (const Json value = (*table)[key]; value.isText())
        return value.text();
    reportMissing(Missing::Text, std::string(key));
    return std::string(key);
}

void lala::setCurrentLanguage(std::string_view code) {
    languageCode = code;
}

void lala::reset() {
    languageCode.clear();
    table.reset();
}
