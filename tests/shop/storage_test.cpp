/*
 * Checks the storage box and the opening of what is kept in it, working on a plain InfoMom. The
 * listing is rebuilt from the mother's fields, while a separate count, m_intKeepNum, is weighed
 * against m_intKeepMaxNum for room. The opening tests save an item first, then open it, and
 * compare fields, listing and count afterwards.
 */
#include "shop/storage/box_rules.h"
#include "shop/storage/opening_rules.h"

#include <gmock/gmock.h>

#include <climits>

namespace shop {
namespace {

using testing::ElementsAre;

std::vector<int> kindsIn(const InfoMom& mom, BoxTab tab = BoxTab::All) {
    std::vector<int> kinds;
    for (const KiItem& item : keptItems(mom, tab))
        kinds.push_back(item.itemKind);
    return kinds;
}

TEST(StorageBox, ListsItsEntriesInOrderAndSkipsNonsense) {
    InfoMom mom;
    // Out-of-range values must vanish without shifting the rest: of these four rings only 7 and 2
    // are listed, as 27 and 22.
    mom.m_intRing = {7, INT_MAX, -1, 2};
    mom.m_intClothUp = {3, 9};
    mom.m_intClothSet = {0, 17};
    mom.m_int_itemMental = 12;
    // A count is bounded at both ends: -4 lists nothing, and INT_MAX lists just three entries of
    // 36.
    mom.m_intCardPackLv = {-4, INT_MAX};
    mom.m_intDog = mom.m_intProfile = mom.m_intPackage0 = mom.m_intPackage[2] = mom.m_intRankReward[1] = 1;

    EXPECT_THAT(kindsIn(mom), ElementsAre(34, 61, 43, 36, 36, 36, 60, 45, 31, 3, 17, 27, 22));
    EXPECT_THAT(keptItems(mom, BoxTab::All), testing::Contains(KiItem{IM_MENTAL, 12}));
    EXPECT_THAT(kindsIn(mom, BoxTab::Clothes), ElementsAre(3, 17));
    EXPECT_THAT(kindsIn(mom, BoxTab::Rings), ElementsAre(27, 22));
    EXPECT_THAT(kindsIn(mom, BoxTab::Pets), ElementsAre(60));
}

TEST(StorageBox, EachExpansionCostsMoreAndLiftsOneLock) {
    InfoMom mom;
    // Locks are numbered two to a row, so lock 3 is row 1, column 1. Counting starts at 1 because
    // place 0, 0 is open even at a capacity of 0.
    for (int lock = 1; const int price : {250'000, 1'000'000, 3'000'000, 5'000'000, 8'500'000}) {
        // One coin short must refuse the purchase and leave the lock shut; the exact price must
        // then leave nothing over.
        mom.m_long_Money = price - 1;
        EXPECT_FALSE(buyExpansion(mom));
        EXPECT_TRUE(isLocked(mom.m_intKeepMaxNum, lock / 2, lock % 2));
        mom.m_long_Money = price;
        EXPECT_TRUE(buyExpansion(mom));
        EXPECT_EQ(mom.m_long_Money, 0);
        EXPECT_FALSE(isLocked(mom.m_intKeepMaxNum, lock / 2, lock % 2));
        ++lock;
    }
    EXPECT_EQ(mom.m_intKeepMaxNum, 60);
    EXPECT_EQ(expansionPrice(INT_MIN), 250'000);
    EXPECT_FALSE(isLocked(0, 0, 0));
}

TEST(Opening, APackageGrantsItsContentsAndLeavesTheBox) {
    const std::tuple<int, int, std::vector<int>> packages[] = {
        {32, 1'500'000, {37}}, {33, 2'000'000, {38}}, {34, 4'000'000, {43, 14}}, {61, 0, {35, 16}}};
    for (const auto& [kind, money, contents] : packages) {
        SCOPED_TRACE(kind);
        InfoMom mom;
        mom.saveItem(kind, 1);
        // The unopened package still takes up its own place: kind 34 holds two things, so a
        // capacity of 2 is refused and 3 is enough.
        mom.m_intKeepMaxNum = static_cast<int>(contents.size());
        EXPECT_FALSE(hasRoomToOpen(mom, kind));
        ++mom.m_intKeepMaxNum;
        EXPECT_TRUE(hasRoomToOpen(mom, kind));

        EXPECT_FALSE(openItem(mom, kind).duplicate);
        EXPECT_EQ(kindsIn(mom), contents);
        EXPECT_EQ(mom.m_long_Money, money);

        mom.m_intKeepMaxNum = 10;
        mom.saveItem(kind, 1);
        // A second package repeats what is already kept, yet still pays its money. IM_KIPACKAGE_0
        // is the exception, reporting no duplicate the second time.
        EXPECT_EQ(openItem(mom, kind).duplicate, kind != IM_KIPACKAGE_0);
        EXPECT_EQ(mom.m_long_Money, 2 * money);
        // The running count must agree with the rebuilt listing even after duplicates.
        EXPECT_EQ(mom.m_intKeepNum, std::ssize(kindsIn(mom)));
    }
}

TEST(Opening, ThePearlBoxNeverLowersTheLevelNorLosesItsCardPack) {
    for (const auto& [before, after] : {std::pair{37, 50}, {55, 55}}) {
        InfoMom mom;
        mom.m_int_level = before;
        mom.m_int_stamina = 1;
        mom.saveItem(IM_KIPACKAGE_0, 1);
        openItem(mom, IM_KIPACKAGE_0);
        EXPECT_EQ(mom.m_int_level, after);
        // Stamina is refilled only when the level really rises, so at 55 it stays at 1.
        EXPECT_EQ(mom.m_int_stamina, before < after ? mom.m_int_staminaMax : 1);
        EXPECT_EQ(mom.m_intBrave, 100);
    }
    InfoMom mom;
    // Three packs are already the limit, so the box is refused rather than its pack being lost.
    mom.m_intCardPackLv = {3, 0};
    EXPECT_FALSE(hasRoomToOpen(mom, IM_KIPACKAGE_0));
}

TEST(Opening, ACardPackNeedsAFreePlaceThoughItStoresNothing) {
    for (const int pack : {IM_KICARD_LV2, IM_KICARD_LV3}) {
        SCOPED_TRACE(pack);
        InfoMom mom;
        mom.saveItem(pack, 1);
        mom.m_intKeepMaxNum = mom.m_intKeepNum;
        EXPECT_FALSE(hasRoomToOpen(mom, pack));
        ++mom.m_intKeepMaxNum;
        EXPECT_TRUE(hasRoomToOpen(mom, pack));
        openItem(mom, pack);
        EXPECT_EQ(mom.m_intKeepNum, 0);
    }
}

TEST(Opening, CardPacksDrawEveryCardOfTheirLevelAndKnowDuplicates) {
    for (const auto& [pack, level] : {std::pair{IM_KICARD_LV2, 2}, {IM_KICARD_LV3, 3}}) {
        InfoMom mom;
        int newCards = 0;
        for (int draw = 0; draw < 500; ++draw) {
            mom.saveItem(pack, 1);
            const Opening opening = openItem(mom, pack);
            ASSERT_EQ(mom.m_infoVisitorN->returnCard(opening.randCardKind, level), 1);
            // Counts first meetings only; the total matches CARD_KIND_COUNT when each kind turns
            // up and is reported new exactly once.
            newCards += !opening.duplicate;
        }
        EXPECT_EQ(newCards, CARD_KIND_COUNT);
        EXPECT_EQ(mom.m_intKeepNum, 0);
    }
}

} // namespace
} // namespace shop
