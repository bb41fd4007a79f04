// A guest's store with any values in it, one KEY=VALUE a line, and then a visit to every scene.
#include "core/data_common.h"
#include "core/local_save.h"
#include "core/store_keys.h"
#include "fuzz/fuzz.h"
#include "fuzz/visit.h"
#include "playtest/players.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace {

// True only when the whole text is one number that fits: "12" does, "12a" and the empty text do
// not. The value is overwritten even on failure, so it counts only after true.
template <typename Number>
bool readsAs(const std::string& text, Store::Value& value) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    value = number;
    return error == std::errc() && end == text.data() + text.size();
}

Store::Value valueOf(const std::string& text) {
    Store::Value value;
    // Integers are tried first, so "7" stays an integer and "0.5" becomes a double.
    // "9223372036854775808" is one too large for 64 bits and also becomes a double; "x1" stays
    // text.
    return readsAs<std::int64_t>(text, value) || readsAs<double>(text, value) ? value : text;
}

} // namespace

std::string fuzz::sample(unsigned) {
    using namespace store_key;
    DataCommon data;
    data.guestData();
    std::string text;
    for (const auto& [key, value] : localSaveEntries(data))
        if (key != Guest)
            text += fmt::format("{}={}\n", key, toText(value));
    for (const char* key : {Language, Tutorial, MusicOff, EffectsOff, VibrationOff, BriefWeek, BriefInfo, BriefMission,
                            BriefRegulars, BriefCrackdown, ItemWeek, CatBrief, LastMonth, LastDay})
        text += fmt::format("{}={}\n", key, 1);
    return text;
}

void fuzz::test(std::string_view input) {
    Visit visit(input);
    std::vector<Store::Entry> entries;
    std::istringstream lines{std::string(input)};
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            entries.emplace_back(line.substr(0, equals), valueOf(line.substr(equals + 1)));
    playtest::storeGuest(entries);
    if (visit.signIn())
        visit.lookAtEveryScene();
}
