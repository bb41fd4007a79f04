// The guest's game in the key-value store.
#include "core/local_save.h"

#include "core/data_common.h"
#include "core/store_keys.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace {

// The member points into the live game, so a list of fields is valid only while that game exists.
// The pointer type in the variant selects the matching stored and load overloads.
struct Field {
    std::string key;
    std::variant<int*, std::int64_t*, std::string*> member;
};

/// The whole save, for the writer and the reader alike. New fields go at the end and read 0 from older saves.
std::vector<Field> saveFields(DataCommon& data) {
    InfoMom& mom = *data.m_infoMom;
    InfoVisitorN& visitors = *data.m_infoVisitorN;

    std::vector<Field> fields;
    // Adds the common key prefix and keeps the member's address, not its value. The argument must
    // therefore be a real member and not a temporary.
    const auto one = [&](std::string_view name, auto& member) { fields.push_back({fmt::format("GDATA_{}", name), &member}); };
    const auto run = [&](std::string_view name, std::span<int> members, int number = 0) {
        // Numbers the keys upward from the given start: REWARD_ gives GDATA_REWARD_0,
        // GDATA_REWARD_1 and so on.
        for (int& member : members)
            one(fmt::format("{}{}", name, number++), member);
    };

    one("SNAME", mom.m_strSName);
    one("WEEK", mom.m_intWeek);
    one("MONEY", mom.m_long_Money);
    one("BRAVE", mom.m_intBrave);
    one("HAPPY", mom.m_intHappy);
    one("LEVEL", mom.m_int_level);
    one("REMOVEAD", mom.m_intRemoveAd);
    one("POP", mom.m_intPop);
    one("RANKPOINT", mom.m_intRankPoint);
    one("RANKNUMBER", mom.m_intRankNumber);
    one("RANKBESTHIT", mom.m_intRankBestHit);
    one("RANKBESTGOLD", mom.m_intRankBestGold);
    run("REWARD_", mom.m_intRankReward);
    one("RANK_MARK", mom.m_intRankMark);
    run("INSTALL_SET", mom.m_intItemInstallSet);
    run("INSTALL_CLOTH", mom.m_intCloth);
    one("ITEMCARD_COUNT", visitors.m_intItemCardCount);
    // The number rises only in the last of the three calls, so one slot's keys share it. A field
    // added after that call would get the next slot's number.
    for (int n = 0; RegularSlot & slot : visitors.m_stuRegular) {
        one(fmt::format("ITEMCARD_CHKIND_{}", n), slot.m_intChKind);
        one(fmt::format("ITEMCARD_RATINGKIND_{}", n), slot.m_intRatingKind);
        one(fmt::format("INSTALL_SATISFACTION_{}", n++), slot.m_intSatisfactionCount);
    }
    one("ITEMSTAMINA", mom.m_int_itemStamina);
    one("ITEMMENTAL", mom.m_int_itemMental);
    run("ITEMRING_", mom.m_intRing);
    for (int n = 0; CardRecord & card : visitors.m_stuItemCardHold) {
        one(fmt::format("ITEMCARDHOLD_CARDKIND_{}", n), card.m_intCardKind);
        one(fmt::format("ITEMCARDHOLD_RATING1_{}", n), card.m_intRating1);
        one(fmt::format("ITEMCARDHOLD_RATING2_{}", n), card.m_intRating2);
        one(fmt::format("ITEMCARDHOLD_RATING3_{}", n++), card.m_intRating3);
    }
    run("ITEMCLOTHHOLD_UP_", mom.m_intClothUp);
    run("ITEMCLOTHHOLD_DOWN_", mom.m_intClothDown);
    // Only the first four sets stand here. The others follow near the end under the same name,
    // numbered from 4, so the keys run on without a clash.
    run("ITEMCLOTHHOLD_SET_", std::span(mom.m_intClothSet).first(4));
    one("ITEMCLOTHHOLD_FAT", mom.m_intFat);
    one("ITEMCLOTHHOLD_PROFILE", mom.m_intProfile);
    run("ITEMCLOTHHOLD_BALLOON_", mom.m_intBalloon);
    one("KEEPNUM", mom.m_intKeepNum);
    one("KEEPMAXNUM", mom.m_intKeepMaxNum);
    run("MMISSION_", std::span(mom.m_intMMission).first(8));
    // Keys 8 to 10 hold the daily values and not missions 8 to 10, and their order is MM3, MM,
    // MM2. Changing it would read existing saves into the wrong members.
    one("MMISSION_8", data.m_intDailyMM3);
    one("MMISSION_9", data.m_intDailyMM);
    one("MMISSION_10", data.m_intDailyMM2);
    run("CMISSION_", mom.m_intCMission);
    run("PACKAGE_", mom.m_intPackage);
    run("CHLEVEL_", mom.m_intCardPackLv, 2);
    run("SAVEMAIN_", mom.m_intSaveMain);
    run("ITEMCLOTHHOLD_SET_", std::span(mom.m_intClothSet).subspan(4), 4);
    one("ITEMCLOTHHOLD_DOG", mom.m_intDog);
    one("PACKAGE_3", mom.m_intPackage0);
    return fields;
}

// Money, the one wide number, is stored as a double.
Store::Value stored(int member) {
    // Widened so that integers go into the store as one type.
    return std::int64_t{member};
}
Store::Value stored(std::int64_t money) {
    // A double holds whole numbers exactly up to 2^53, about 9 * 10^15; larger amounts may be
    // rounded.
    return static_cast<double>(money);
}
Store::Value stored(const std::string& member) {
    return member;
}

void load(const std::string& key, int& member) {
    member = store().getInt(key);
}
void load(const std::string& key, std::int64_t& money) {
    money = store().getInt64(key);
}
void load(const std::string& key, std::string& member) {
    member = store().getString(key);
}

/// What a guest's game holds that is not saved.
void completeGuest(InfoMom& mom) {
    // Numbers the cards from 1 in array order, which replaces whatever kinds were loaded.
    for (int kind = 1; CardRecord & card : mom.m_infoVisitorN->m_stuItemCardHold)
        card.m_intCardKind = kind++;
    mom.m_stuRankTop.fill({.name = NobodyRanked});
    mom.m_intGameRating = mom.returnRaiting();
    mom.initRe();
}

} // namespace

std::vector<Store::Entry> localSaveEntries(DataCommon& data) {
    // Packing also mends an unset attendance, which only a real save may do.
    const int days = data.m_intDailyNum;
    const auto milestones = data.m_intDailyCheck;
    data.up5Set();
    // Puts back the two attendance values taken before packing, so a caller that only wants the
    // entries does not change them.
    data.m_intDailyNum = days;
    data.m_intDailyCheck = milestones;

    // The guest flag is not among the save fields, so it is added by hand, ahead of them.
    std::vector<Store::Entry> entries{{store_key::Guest, stored(data.m_intGuest)}};
    for (const Field& field : saveFields(data))
        entries.emplace_back(field.key, std::visit([](const auto* member) { return stored(*member); }, field.member));
    return entries;
}

int DataCommon::checkGuestId() {
    return m_intGuest = store().getInt(store_key::Guest);
}

void DataCommon::guestData() {
    // Clears through the same list that saving uses, so a newly listed field is reset without
    // further work. Members outside the list keep their old values unless they are set below.
    for (const Field& field : saveFields(*this))
        std::visit([](auto* member) { *member = {}; }, field.member);

    InfoMom& mom = *m_infoMom;
    m_intGuest = 1;
    mom.m_strSName = "Ri Vazi";
    mom.m_intWeek = 1;
    mom.m_long_Money = 10'000;
    mom.m_int_level = 1;
    mom.m_intCatTicket = 1;
    mom.m_int_itemStamina = mom.m_int_itemMental = 5;
    mom.m_intKeepNum = 2; // the two stacks of potions
    mom.m_intKeepMaxNum = 10;
    // The list covers only the first eight missions, so the whole array is filled here.
    mom.m_intMMission.fill(MM_LOCKED);
    m_infoVisitorN->m_intItemCardCount = 1;
    completeGuest(mom);
    emptyPostBox();
}

// Packs once before asking for the entries, so that here the mended attendance stays in the game.
// localSaveEntries then puts back the values as already mended.
void DataCommon::guestSave() {
    up5Set();
    for (auto& [key, value] : localSaveEntries(*this))
        store().set(key, std::move(value));
}

// The order matters: the fields are loaded first, up5LoadData works on the loaded values, and
// completeGuest then derives the rest from the finished game. The guest flag is not read here but
// in checkGuestId.
void DataCommon::guestLoad() {
    for (const Field& field : saveFields(*this))
        std::visit([&](auto* member) { load(field.key, *member); }, field.member);
    up5LoadData();
    completeGuest(*m_infoMom);
    emptyPostBox();
}
