/*
 * Builds the table that ties each saved value's form key to its place in the login reply, and a
 * starting record with a value for every key in that table. The table is made once, on the first
 * call, and handed out by reference. newRecord walks it, so a column added to the layout gets a
 * starting value without another edit.
 */
#include "server/record_layout.h"

#include <fmt/core.h>

namespace server {
namespace {

// Both ends count: "chLevel", "Lv", 3, 2 gives chLevel2 as Lv2 and chLevel3 as Lv3.
std::vector<Column> numbered(std::string_view formKey, std::string_view replyKey, int last, int first = 1) {
    std::vector<Column> columns;
    for (int n = first; n <= last; ++n)
        columns.push_back({fmt::format("{}{}", formKey, n), fmt::format("{}{}", replyKey, n)});
    return columns;
}

std::vector<ReplyObject> makeLayout() {
    std::vector<Column> top = numbered("rankReward", "rankReward", 5);
    for (const char* key : {"MWeek", "MMoney", "MBrave", "MHappy", "MLevel", "MPop", "MBag", "MItem1", "MItem2", "MCloth1",
                            "MCloth2", "TStamina", "TMental", "rankMark", "rankPoint", "rankBestHit", "rankBestGold"})
        top.push_back({key, key});

    std::vector<ReplyObject> layout{
        {"", top},
        {"Tring", numbered("Tring", "item", 7)},
        {"TCloth", numbered("TClothUp", "kind", 5)},
        {"TCloth", numbered("TClothDown", "kind", 5)},
        {"TCloth", numbered("TClothSet", "kind", 4)},
        {"TPackage", numbered("pack", "pack", 3)},
        {"TCardLv", numbered("chLevel", "Lv", 3, 2)},
        {"TMain", numbered("Main", "Main", 9)},
        {"SMain", numbered("SMain", "SMain", 9)},
        {"KeepItem", {{"KeepNum", "KNum"}, {"KeepMaxNum", "KMaxNum"}}},
        {"Mmission", numbered("mMiss", "mMiss", 11)},
        {"Cmission", numbered("cMiss", "cMiss", 10)},
    };
    for (const std::string slot : {"1", "2", "3"})
        layout.push_back(
            {"MCard", {{"MCardKind" + slot, "kind"}, {"MCardRating" + slot, "rating"}, {"MCardSatis" + slot, "satisfaction"}}});
    // Each pass makes one object of the TCust1 array: kind 10 returns TCustRating101 to
    // TCustRating103 as rating1 to rating3, and TCustKind10 as kind.
    for (int kind = 1; kind <= 10; ++kind) {
        layout.push_back({"TCust1", numbered(fmt::format("TCustRating{}", kind), "rating", 3)});
        layout.back().columns.push_back({fmt::format("TCustKind{}", kind), "kind"});
    }
    return layout;
}

} // namespace

const std::vector<ReplyObject>& recordLayout() {
    static const std::vector<ReplyObject> layout = makeLayout();
    return layout;
}

Record newRecord() {
    Record record{
        {"MWeek", "1"},    {"MMoney", "10000"}, {"MLevel", "1"},  {"MBag", "1"},
        {"TStamina", "5"}, {"TMental", "5"},    {"KeepNum", "2"}, {"KeepMaxNum", "10"},
    };
    record["mMiss9"] = "10";        // one cat ticket
    record["mMiss10"] = "11111110"; // no attendance reward claimed
    for (int kind = 1; kind <= 10; ++kind)
        record[fmt::format("TCustKind{}", kind)] = std::to_string(kind);
    // try_emplace leaves a key alone that is already there, so the values set above survive and
    // only the remaining keys become "0".
    for (const ReplyObject& object : recordLayout())
        for (const Column& column : object.columns)
            record.try_emplace(column.formKey, "0");
    return record;
}

} // namespace server
