/*
 * Turns the game into the form sent to the server and rebuilds it from the login reply. Both
 * directions walk one list of fields that ties a form key and a place in the reply to a member, so
 * they cannot drift apart. Goods without a field of their own pass through a small packed record,
 * filled before the form is written and spread back into the game after the reply is read. The
 * list points into the game and that record, so both must outlive it. Derived values are worked
 * out last, once the loaded ones are in place.
 */
#include "core/server_record.h"

#include "core/data_common.h"
#include "services/json.h"
#include "services/net_http.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <variant>
#include <vector>

namespace {

// Unpacking puts these two sets in fixed slots, whichever slots they held before.
constexpr int Set16Slot = 4, Set17Slot = 5;
constexpr int CatShown = 2, DogShown = 9; // in m_intSaveMain

/// The goods that came after the form was fixed travel as digits of older fields.
struct PackedGoods {
    std::array<int, 4> sets{}; // those other than 16 and 17
    int owned = 0;             // remove-ads, package 61, set 16, set 17, dog, cat
    int petsShown = 0;         // dog, cat
};

PackedGoods pack(const InfoMom& mom) {
    const auto& held = mom.m_intClothSet;
    const auto holds = [&](int set) { return std::ranges::count(held, set) > 0; };

    PackedGoods packed;
    for (std::size_t slot = 0; slot < held.size(); ++slot) {
        // Sets 16 and 17 travel as digits of the owned number and take none of the four places.
        if (held[slot] == CLOTH_STAMINA_SET || held[slot] == CLOTH_LAST_SET)
            continue;
        // The first four slots keep their position, and a set from a later slot moves to the first
        // free place. Held sets 11, 16, 0, 13, 12, 0 become 11, 12, 0, 13.
        const auto place = slot < packed.sets.size() ? packed.sets.begin() + slot : std::ranges::find(packed.sets, 0);
        if (place != packed.sets.end())
            *place = held[slot];
    }
    // Appends one decimal digit per flag, the first ending up highest. Remove-ads and the cat
    // alone give 100001. The order must match the take calls in unpack.
    for (const bool flag : {mom.m_intRemoveAd == 1, mom.m_intPackage0 > 0, holds(CLOTH_STAMINA_SET), holds(CLOTH_LAST_SET),
                            mom.m_intDog > 0, mom.m_intFat > 0})
        packed.owned = packed.owned * 10 + flag;
    // The dog is the tens digit and the cat the ones: 10 is the dog alone, 11 both. Any positive
    // value is reduced to 1.
    packed.petsShown = (mom.m_intSaveMain[DogShown] > 0) * 10 + (mom.m_intSaveMain[CatShown] > 0);
    return packed;
}

void unpack(const PackedGoods& packed, InfoMom& mom) {
    std::ranges::copy(packed.sets, mom.m_intClothSet.begin());

    int rest = std::max(packed.owned, 0);
    // Tests the highest remaining digit and then strips it, so the calls must run from the largest
    // digit value to the smallest. From 100001 the first call returns true and leaves 1, the next
    // four return false, and the last returns true.
    const auto take = [&rest](int digitValue) {
        const bool set = rest >= digitValue;
        rest %= digitValue;
        return set;
    };
    mom.m_intRemoveAd = take(100'000);
    mom.m_intPackage0 = take(10'000);
    mom.m_intClothSet[Set16Slot] = take(1'000) ? CLOTH_STAMINA_SET : 0;
    mom.m_intClothSet[Set17Slot] = take(100) ? CLOTH_LAST_SET : 0;
    mom.m_intDog = take(10);
    mom.m_intFat = take(1);

    // A value of 10 gives the dog 1 and the cat 0; a value of 1 is the cat alone.
    const bool dog = packed.petsShown >= 10;
    mom.m_intSaveMain[DogShown] = dog ? packed.petsShown / 10 : 0;
    mom.m_intSaveMain[CatShown] = dog ? packed.petsShown % 10 : packed.petsShown;
}

/// Where a value stands in the login reply: at the top level, or in one object of a named array.
struct Group {
    std::string_view array{};
    int place = 0;
};

// Holds a pointer and not a copy, so writing through the list changes the game or the packed
// record directly.
struct Field {
    std::string formKey;
    Group group;
    std::string replyKey;
    std::variant<int*, std::int64_t*> member;
    int digits = 1;           // written with leading zeros up to this width
    bool jsonInteger = false; // every other value comes back as a text
};

/// The whole record in the order of the form, for the writer and the reader alike.
std::vector<Field> recordFields(DataCommon& data, PackedGoods& packed) {
    InfoMom& mom = *data.m_infoMom;
    InfoVisitorN& visitors = *data.m_infoVisitorN;

    std::vector<Field> fields;
    // Returns the new entry so that the caller can set its width or number type at once. The
    // reference must not be kept, because the next entry may move the vector's contents.
    const auto one = [&](std::string formKey, Group group, std::string replyKey, auto& member) -> Field& {
        return fields.emplace_back(Field{std::move(formKey), group, std::move(replyKey), &member});
    };
    const auto top = [&](const char* key, auto& member) -> Field& { return one(key, {}, key, member); };
    const auto run = [&](std::string_view formKey, Group group, std::string_view replyKey, std::span<int> members,
                         int number = 1) {
        for (int& member : members) {
            one(fmt::format("{}{}", formKey, number), group, fmt::format("{}{}", replyKey, number), member);
            ++number;
        }
    };

    top("MWeek", mom.m_intWeek);
    top("MMoney", mom.m_long_Money);
    top("MBrave", mom.m_intBrave);
    top("MHappy", mom.m_intHappy);
    top("MLevel", mom.m_int_level);
    top("MPop", mom.m_intPop);
    top("MBag", visitors.m_intItemCardCount);
    // Form keys count from 1 but places in the reply array from 0. The number rises in the last
    // call, so all three fields belong to the same slot.
    for (int n = 1; RegularSlot & slot : visitors.m_stuRegular) {
        const Group group{"MCard", n - 1};
        one(fmt::format("MCardKind{}", n), group, "kind", slot.m_intChKind);
        one(fmt::format("MCardRating{}", n), group, "rating", slot.m_intRatingKind);
        one(fmt::format("MCardSatis{}", n++), group, "satisfaction", slot.m_intSatisfactionCount);
    }
    run("MItem", {}, "MItem", mom.m_intItemInstallSet);
    run("MCloth", {}, "MCloth", mom.m_intCloth);
    top("TStamina", mom.m_int_itemStamina);
    top("TMental", mom.m_int_itemMental);
    run("Tring", {"Tring"}, "item", mom.m_intRing);
    for (int n = 1; CardRecord & card : visitors.m_stuItemCardHold) {
        const Group group{"TCust1", n - 1};
        one(fmt::format("TCustKind{}", n), group, "kind", card.m_intCardKind);
        one(fmt::format("TCustRating{}1", n), group, "rating1", card.m_intRating1);
        one(fmt::format("TCustRating{}2", n), group, "rating2", card.m_intRating2);
        one(fmt::format("TCustRating{}3", n++), group, "rating3", card.m_intRating3);
    }
    run("TClothUp", {"TCloth", 0}, "kind", mom.m_intClothUp);
    run("TClothDown", {"TCloth", 1}, "kind", mom.m_intClothDown);
    // Uses the four packed places and not m_intClothSet, whose remaining content travels in Main3.
    run("TClothSet", {"TCloth", 2}, "kind", packed.sets);
    run("pack", {"TPackage"}, "pack", mom.m_intPackage);
    run("chLevel", {"TCardLv"}, "Lv", mom.m_intCardPackLv, 2);
    run("Main", {"TMain"}, "Main", mom.m_intBalloon);
    // Six digits wide, so the leading zeros of absent goods survive: the cat alone is sent as
    // 000001.
    one("Main3", {"TMain"}, "Main3", packed.owned).digits = 6;
    one("Main4", {"TMain"}, "Main4", mom.m_intProfile);
    run("Main", {"TMain"}, "Main", mom.m_intRankReward, 5);
    // SMain1 and SMain2 are elements 0 and 1, and SMain4 to SMain9 are elements 3 to 8. The packed
    // pets stand between them as SMain3 and carry the cat's element 2 and the dog's element 9.
    run("SMain", {"SMain"}, "SMain", std::span(mom.m_intSaveMain).first(2));
    one("SMain3", {"SMain"}, "SMain3", packed.petsShown).digits = 2;
    run("SMain", {"SMain"}, "SMain", std::span(mom.m_intSaveMain).subspan(3, 6), 4);
    one("KeepNum", {"KeepItem"}, "KNum", mom.m_intKeepNum);
    one("KeepMaxNum", {"KeepItem"}, "KMaxNum", mom.m_intKeepMaxNum);
    run("mMiss", {"Mmission"}, "mMiss", std::span(mom.m_intMMission).first(8));
    // These three carry the daily values, in the same order as in the guest's save.
    one("mMiss9", {"Mmission"}, "mMiss9", data.m_intDailyMM3);
    one("mMiss10", {"Mmission"}, "mMiss10", data.m_intDailyMM);
    one("mMiss11", {"Mmission"}, "mMiss11", data.m_intDailyMM2);
    run("cMiss", {"Cmission"}, "cMiss", mom.m_intCMission);
    top("rankMark", mom.m_intRankMark);
    top("rankPoint", mom.m_intRankPoint).jsonInteger = true;
    run("rankReward", {}, "rankReward", mom.m_intRankReward); // a second time; read last, so these count
    top("rankBestHit", mom.m_intRankBestHit);
    top("rankBestGold", mom.m_intRankBestGold);
    return fields;
}

/// The wire format puts a space behind each value but the last, and two behind these.
constexpr std::string_view DoubleSpaced[] = {"TCustRating93", "TClothUp3", "TClothUp4", "TClothDown3", "TClothDown4", "pack1"};

// The overload follows the member's type. The flag matters only for int members, since money is
// read as 64-bit text either way.
void read(const Json& value, bool jsonInteger, int& member) {
    member = jsonInteger ? value.integer() : value.decimal();
}
void read(const Json& value, bool, std::int64_t& member) {
    member = value.decimal64();
}

} // namespace

std::string serverSaveForm(DataCommon& data) {
    // Must come before the fields are read, because it packs the daily values that the list sends.
    data.up5Set();
    PackedGoods packed = pack(*data.m_infoMom);

    std::string form = "uid=" + formEncode(data.m_strUid);
    std::string_view spaces;
    for (const Field& field : recordFields(data, packed)) {
        const auto value = std::visit([](const auto* member) -> std::int64_t { return *member; }, field.member);
        // The spaces belong to the previous value and are written just before the next separator.
        // That is why the last value gets none, and why the uid, with no spaces set yet, is
        // followed directly by the first field.
        form += fmt::format("{}&{}={:0{}}", spaces, field.formKey, value, field.digits);
        spaces = std::ranges::count(DoubleSpaced, field.formKey) > 0 ? "  " : " ";
    }
    return form;
}

bool restoreFromLoginReply(DataCommon& data, std::optional<std::string_view> reply) {
    // A missing reply is parsed as empty text. The check below returns before anything is
    // assigned, so a refused reply leaves the current game untouched.
    const Json root = Json::parse(reply.value_or(""));
    // Missing values read as 0, so an error object would restore an empty game and the next save would keep it.
    if (const Json level = root["MLevel"]; !level.isText() && !level.isNumber())
        return false;

    InfoMom& mom = *data.m_infoMom;
    mom.m_strSName = root["SName"].text();
    PackedGoods packed;
    for (const Field& field : recordFields(data, packed)) {
        // Fields without an array name are looked up in the root, the others in the object at
        // their place in the named array.
        const Json object = field.group.array.empty() ? root : root[field.group.array][field.group.place];
        std::visit([&](auto* member) { read(object[field.replyKey], field.jsonInteger, *member); }, field.member);
    }
    // Has to wait for the loop, which fills the packed record. The rating and the mission check
    // come last because they work on the restored values: checkMMission opens locked missions by
    // the loaded money and mission states.
    unpack(packed, mom);
    data.up5LoadData();
    mom.m_intGameRating = mom.returnRaiting();
    mom.initRe();
    mom.checkMMission();
    return true;
}
