/*
 * Checks that a game written to the local store comes back the same, under fixed keys in a fixed
 * order, and that absurd stored values do no harm. The tests drive the fixture's store(), data()
 * and mom(): guestData starts a new game, saveGame and then commit write it, and guestLoad reads
 * it back and works out the values that depend on others.
 */
#include "core/local_save.h"

#include "support/core_test.h"
#include "support/temp_folder.h"
#include "support/whole_game.h"

using LocalSave = CoreTest;

TEST_F(LocalSave, AWholeGameSurvivesARestart) {
    const TempFolder folder;
    store().open(folder / "save.db");
    EXPECT_EQ(data().checkGuestId(), 0);
    data().guestData();
    playWholeGame(data());
    mom().m_intRankNumber = 77;
    // Taken before saveGame and compared after the restart, so it has to hold copies of the values
    // and not refer to the game that is about to go.
    const auto played = snapshot(data());
    data().saveGame();
    ASSERT_TRUE(store().commit());

    restart();
    // After the restart the same file has to be opened again before anything is read. checkGuestId
    // then answers 1 where it answered 0 on the empty store, which shows that the save was found.
    store().open(folder / "save.db");
    ASSERT_EQ(data().checkGuestId(), 1);
    data().guestLoad();
    EXPECT_EQ(snapshot(data()), played);
    EXPECT_EQ(mom().m_intRankNumber, 77);
    EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(LocalSave, ANewGuestIsSavedUnderTheKeysThatOlderSavesUse) {
    data().guestData();
    const auto entries = localSaveEntries(data());
    EXPECT_EQ(data().m_intDailyNum, 0) << "looking must not change the game";
    // An assertion that ends the test, because the loop below indexes up to position 142 and would
    // read past a shorter list.
    ASSERT_EQ(entries.size(), 142);
    // Positions count from 1, hence the position - 1 below. The table is a sample of the entries,
    // with the shared prefix GDATA_ left out and added again in the comparison.
    for (const auto& [position, entry] : std::map<int, std::string>{{1, "LOGIN=1"},
                                                                    {2, "SNAME=Ri Vazi"},
                                                                    {4, "MONEY=10000"},
                                                                    {20, "INSTALL_SET0=0"},
                                                                    {24, "ITEMCARD_COUNT=1"},
                                                                    {33, "INSTALL_SATISFACTION_2=0"},
                                                                    {35, "ITEMMENTAL=5"},
                                                                    {79, "ITEMCARDHOLD_CARDKIND_9=10"},
                                                                    {101, "KEEPNUM=2"},
                                                                    {102, "KEEPMAXNUM=10"},
                                                                    {111, "MMISSION_8=10"},
                                                                    {112, "MMISSION_9=11111110"},
                                                                    {113, "MMISSION_10=10"},
                                                                    {127, "CHLEVEL_2=0"},
                                                                    {138, "SAVEMAIN_9=0"},
                                                                    {139, "ITEMCLOTHHOLD_SET_4=0"},
                                                                    {142, "PACKAGE_3=0"}})
        EXPECT_EQ(entries[position - 1].first + "=" + toText(entries[position - 1].second), "GDATA_" + entry);
}

TEST_F(LocalSave, LoadingRecomputesWhatFollowsFromTheSave) {
    // Three stored values are all this test provides. The stamina of 308, the grade, the open
    // skills and the placeholder name in the ranking are not in the store, so guestLoad has to
    // supply them.
    store().setInt("GDATA_LEVEL", 30);
    store().setInt("GDATA_POP", 101);
    store().setInt("GDATA_INSTALL_CLOTH0", CLOTH_STAMINA_SET);
    data().guestLoad();
    EXPECT_EQ(mom().m_int_stamina, 158 + 150);
    EXPECT_EQ(mom().m_intGameRating, RATING_HELL_D);
    EXPECT_THAT(mom().m_intSkillOpen, testing::ElementsAre(1, 1, 0));
    EXPECT_EQ(mom().m_stuRankTop.back().name, "No Data");
}

// Most of this test's force comes from the sanitizers.
TEST_F(LocalSave, AbsurdValuesNeitherOverflowNorReachOutsideAnArray) {
    // 1e30 exceeds even a 64-bit integer, whose limit is about 9.2e18. A plain cast of such a
    // double is undefined behaviour, so the loading code has to clamp.
    for (const double absurd : {1e30, -1e30}) {
        for (const auto& [key, value] : localSaveEntries(data()))
            store().setDouble(key, absurd);
        data().guestLoad();
        InfoVisitorN& visitors = *data().m_infoVisitorN;
        // These numbers end up as indices. As kinds count from 1, 0 would become index -1, and
        // INT_MIN - 1 would overflow before any range check that comes after the subtraction.
        for (const int n : {INT_MIN, -1, 0, 1, 7, 11, 35, INT_MAX}) {
            visitors.plusItemCardHold(n, n);
            visitors.plusSatisfaction(n, 10);
            EXPECT_EQ(visitors.returnSkill(n) + mom().resultMission(n), 0);
            visitors.returnItemCardRoom(n);
            visitors.occurrenceProbabilityTime(n, n);
            mom().returnItemSet(n);
            mom().saveItem(n, 1);
            mom().deleteItem(n);
            mom().rankSave(n);
            mom().rankMMision(n);
        }
        // From here on the game calculates with the extreme values it has just loaded, which is
        // where a sum could pass the limits of its type.
        mom().priceMiss();
        mom().moneyAdd(mom().getSellPrice(PRICE_FRIED, 9));
        mom().moneyMinus(1);
        mom().plusPop(5);
        mom().rankPointStart();
        data().checkTime();
        data().guestSave();
        // A sum that wraps round changes its sign, so the sign of the loaded value has to survive
        // the additions and subtractions above.
        EXPECT_EQ(mom().m_long_Money > 0, absurd > 0);
        EXPECT_EQ(mom().m_intRankPoint > 0, absurd > 0);
    }
}
