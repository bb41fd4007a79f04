/*
 * Checks the rules kept in InfoMom: grades, levels, stamina, prices, storage, rings, missions and
 * ranking points. Tests mostly set the public fields, call one rule and read the fields back, with
 * no screen or host involved. Some fields are derived, such as the price bonuses filled by
 * priceMiss and the text made by mainMoney, so these calls must follow a change to what they are
 * worked out from.
 */
#include "core/info_mom.h"

#include "engine/random.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(InfoMom, GradesFollowWordOfMouth) {
    InfoMom mom;
    // The rows sit on the edges of the bands: 100 and 300 still belong to the lower grade, 101 and
    // 301 to the next. A negative value matches no lower band and lands in grade 17.
    for (const auto& [pop, grade, base] : {std::tuple{0, 1, 0},
                                           {9, 1, 0},
                                           {10, 2, 1},
                                           {100, 6, 20},
                                           {101, 7, 30},
                                           {160, 10, 120},
                                           {300, 16, 500},
                                           {301, 17, 600},
                                           {-1, 17, 600}}) {
        mom.m_intPop = pop;
        EXPECT_EQ(std::pair(mom.returnRaiting(), mom.returnRaiting2()), std::pair(grade, base)) << pop;
    }
}

TEST(InfoMom, TheHellGateOpensOnceAndMilestonesAreReportedOnce) {
    InfoMom mom;
    mom.plusPop(100);
    EXPECT_EQ(mom.m_intHellGate, HELL_GATE_CLOSED);
    mom.plusPop(1);
    // The total goes from 101 to 102, and the mission count and notice stay as the first crossing
    // left them.
    mom.plusPop(1);
    EXPECT_EQ(mom.m_intHellGate, HELL_GATE_JUST_OPENED);
    EXPECT_THAT((std::array{mom.m_intCMission[4], mom.m_intChallNew[4], mom.m_intMainChall[3]}),
                ElementsAre(1, 1, NOTICE_PENDING));

    mom.m_intHellGate = HELL_GATE_CLOSED;
    mom.m_intMainChall[3] = NOTICE_SHOWN;
    // With the gate put back to closed at 102, a gain to 299 marks it as passed instead of just
    // opened, and the notice stays shown.
    mom.plusPop(197);
    EXPECT_EQ(mom.m_intHellGate, HELL_GATE_PASSED);
    EXPECT_EQ(mom.m_intMainChall[3], NOTICE_SHOWN);
    EXPECT_EQ(mom.getCheckAppsFlyerPop(), 0);
    // 299 + 201 = 500 is reported as 2 on the first call and as 0 on the next, so a caller has to
    // use the answer it gets.
    mom.plusPop(201);
    EXPECT_EQ(mom.getCheckAppsFlyerPop(), 2);
    EXPECT_EQ(mom.getCheckAppsFlyerPop(), 0);
}

TEST(InfoMom, LevellingUpCostsCourageAndRaisesTheMaxima) {
    // The costs fit 1 + level / 5 in whole numbers: 1 at level 4, 2 at level 5 and 12 at level 59.
    // Without special clothes the maxima grow by 2 a level at first and by 5 later, from 205 on
    // reaching level 51 to 250 on reaching 60. The row for level 49 is higher because of the
    // clothes worn.
    for (const auto& [level, worn, cost, maximum] : {std::tuple{1, 0, 1, 102},
                                                     {4, 0, 1, 108},
                                                     {5, 0, 2, 110},
                                                     {48, 0, 10, 196},
                                                     {49, 16, 10, 350},
                                                     {50, 0, 11, 205},
                                                     {59, 0, 12, 250}}) {
        SCOPED_TRACE(level);
        InfoMom mom;
        mom.m_int_level = level;
        mom.m_intCloth = {worn, worn};
        // One courage short must be refused and the exact cost accepted, which then leaves nothing
        // over.
        mom.bravePlus(cost - 1);
        EXPECT_EQ(mom.mamaLevelUpCheck(), LEVEL_UP_SHORT);
        mom.bravePlus(1);
        ASSERT_EQ(mom.mamaLevelUpCheck(), LEVEL_UP_OK);
        mom.mamaLevelUp();
        EXPECT_EQ(mom.m_intBrave, 0);
        EXPECT_EQ(std::pair(mom.m_int_stamina, mom.m_int_mentalMax), std::pair(maximum, maximum));
        // Courage is 0 here, so at level 60 the limit is reported ahead of the shortage.
        EXPECT_EQ(mom.mamaLevelUpCheck(), level == 59 ? LEVEL_UP_AT_MAX : LEVEL_UP_SHORT);
    }
}

TEST(InfoMom, StaminaCostsScaleWithTheGradeAndStopAtTheEnds) {
    InfoMom mom;
    // A cost of 5 becomes 2 at grade 1, stays 5 at grades 2 and 6, and becomes 7 at grade 7, which
    // fits a half and one and a half times with the fraction dropped. Each row holds exactly
    // enough, so taking 1 leaves it short.
    for (const auto& [grade, needed] : {std::pair{1, 2}, {2, 5}, {6, 5}, {7, 7}}) {
        mom.m_intGameRating = grade;
        mom.m_int_stamina = needed;
        EXPECT_EQ(mom.staminaCheck(5), 1) << grade;
        EXPECT_EQ(mom.staminaMinus(1), 1);
        EXPECT_EQ(mom.staminaCheck(5), -1) << grade;
    }
    EXPECT_EQ(mom.staminaMinus(6), 0);
    // A charge larger than what is left returns -1 and leaves stamina at 0, not below it.
    EXPECT_EQ(mom.staminaMinus(30), -1);
    EXPECT_EQ(mom.m_int_stamina, 0);
    mom.staminaPlus(130);
    EXPECT_EQ(mom.m_int_stamina, 100);
}

TEST(InfoMom, ShortensMoneyWithoutRoundingUp) {
    InfoMom mom;
    // The text is cut after one decimal. Rounding would turn 999,999,999 into 1000.0 M and
    // 2,395,678,901 into 2.4 B.
    for (const auto& [money, text] :
         {std::pair{999'999LL, "999999"}, {1'000'000, "1.0 M"}, {999'999'999, "999.9 M"}, {2'395'678'901, "2.3 B"}}) {
        mom.m_long_Money = money;
        mom.mainMoney();
        EXPECT_EQ(mom.m_strMainMoney, text);
    }
}

TEST(InfoMom, ClothesAndCardsChangeThePrices) {
    struct Case {
        std::array<int, 2> worn;
        InfoMom::Prices bonus, loss;
    };
    InfoMom mom;
    // The bonus depends on the pair worn: 3 with 8 adds 100 to the first two categories, 3 with 9
    // adds nothing. Clothes 15 and the out-of-range 99 and -4 leave the plain losses of 500, 600,
    // 1400 and 500.
    for (const Case& c : {Case{{3, 8}, {100, 100, 0, 0}, {300, 400, 1400, 500}},
                          {{3, 9}, {}, {400, 400, 1300, 400}},
                          {{17, 17}, {300, 300, 300, 300}, {100, 200, 1000, 100}},
                          {{15, 15}, {}, {500, 600, 1400, 500}},
                          {{99, -4}, {}, {500, 600, 1400, 500}}}) {
        mom.m_intCloth = c.worn;
        mom.priceMiss();
        EXPECT_EQ(mom.m_intBsnClothPlus, c.bonus) << c.worn[0];
        for (int category = 0; category < PRICE_CATEGORY_COUNT; ++category)
            EXPECT_EQ(mom.getMissPrice(category, 2), 2 * c.loss[category]) << c.worn[0];
    }

    for (const auto& [kind, level] : {std::pair{8, 1}, {8, 2}, {8, 3}, {9, 1}, {9, 3}})
        mom.m_infoVisitorN->plusItemCardHold(kind, level);
    // The clothes from the last row give no bonus, so 450 and 250 come from the cards alone. The
    // cards count only once priceMiss has run again.
    mom.priceMiss();
    EXPECT_THAT(mom.m_intBsnClothPlus, ElementsAre(450, 0, 0, 250));
    mom.m_intHappy = 7;
    mom.m_intCatPricePlus[PRICE_FRIED] = 30;
    for (const auto& [level, bonus] : {std::pair{9, 0}, {10, 20}, {59, 100}, {60, 200}}) {
        mom.m_int_level = level;
        // The additions apply to each piece: at level 10 one costs 700 + 20 + 30 + 7 + 250 = 1007,
        // so three cost 3021.
        EXPECT_EQ(mom.getSellPrice(PRICE_FRIED, 3), 3 * (700 + bonus + 30 + 7 + 250));
    }
}

TEST(InfoMom, TheStorageBoxTakesOrRefusesEachKind) {
    struct Step {
        int kind, n, result, places;
    };
    InfoMom mom;
    // Stamina shares one place however much is kept, while each card pack takes its own, up to
    // three of a level. With all ten places used, a new kind that needs a place is refused, but
    // more stamina still fits, and the cat ticket and ad removal need no place.
    for (const Step& step : {Step{IM_CLOTH_UP, 3, KEEP_OK, 1},  {IM_CLOTH_UP, 3, KEEP_OWNED, 1},
                             {IM_STAMINA, 5, KEEP_OK, 2},       {IM_STAMINA, 5, KEEP_OK, 2},
                             {IM_KICARD_LV2, 1, KEEP_OK, 3},    {IM_KICARD_LV2, 1, KEEP_OK, 4},
                             {IM_KICARD_LV2, 1, KEEP_OK, 5},    {IM_KICARD_LV2, 1, KEEP_PACK_MAX, 5},
                             {IM_KIPROFILE, 1, KEEP_OK, 6},     {IM_KIPROFILE, 1, KEEP_OK, 6},
                             {IM_KIBALLOON2, 1, KEEP_OK, 7},    {IM_KIBALLOON2, 1, KEEP_OK, 7},
                             {IM_KIDOG_W, 1, KEEP_OK, 8},       {IM_KIDOG_W, 1, KEEP_OWNED, 8},
                             {IM_KIRANK1, 1, KEEP_NO_SLOT, 8},  {IM_KIPACKAGE_3, 1, KEEP_OK, 9},
                             {IM_RING, 3, KEEP_OK, 10},         {IM_MENTAL, 5, KEEP_FULL, 10},
                             {IM_KICARD_LV2, 1, KEEP_FULL, 10}, {IM_STAMINA, 30, KEEP_OK, 10},
                             {IM_CATTICKET, 1, KEEP_OK, 10},    {IM_REMOVEAD, 1, KEEP_OK, 10},
                             {IM_REMOVEAD, 1, KEEP_OWNED, 10}}) {
        EXPECT_EQ(mom.saveItem(step.kind, step.n), step.result) << step.kind;
        ASSERT_EQ(mom.m_intKeepNum, step.places) << step.kind;
    }
    EXPECT_EQ(mom.m_int_itemStamina, 40);
    EXPECT_EQ(mom.m_intCatTicket, 5);

    mom.m_intCloth = {3, 8};
    mom.m_intItemInstallSet = {1, 3};
    mom.setMain(IM_KIDOG_W);
    EXPECT_EQ(mom.m_intSaveMain[9], 1);
    // The cloth goes by its number, 3, and the ring by 20 plus its number. Each of the six
    // deletions frees one place, so 10 becomes 4: all 40 stamina go at once, but only one of the
    // three card packs. A deleted cloth or ring is also taken off.
    for (const int item : {3, 23, IM_STAMINA, IM_KICARD_LV2, IM_KIDOG_W, IM_KIPACKAGE_3})
        mom.deleteItem(item);
    EXPECT_EQ(mom.m_intKeepNum, 4);
    EXPECT_THAT(mom.m_intCloth, ElementsAre(0, 8));
    EXPECT_THAT(mom.m_intItemInstallSet, ElementsAre(1, 0));
    EXPECT_THAT(mom.m_intCardPackLv, ElementsAre(2, 0));
    EXPECT_THAT((std::array{mom.m_intClothUp[0], mom.m_intRing[0], mom.m_int_itemStamina, mom.m_intDog, mom.m_intPackage[2],
                            mom.checkMain(IM_KIDOG_W)}),
                testing::Each(0));
}

TEST(InfoMom, OnlyWornRingsWorkEachAtItsChance) {
    seedRandom(1);
    InfoMom mom;
    mom.m_intItemInstallSet = {1, 7};
    for (const auto& [ring, percent] : {std::pair{1, 30}, {7, 10}, {2, 0}}) {
        int worked = 0;
        for (int i = 0; i < 10'000; ++i)
            worked += mom.returnItemSet(ring);
        // 10,000 tries divided by 100 gives a percentage. The tolerance is a tenth of the chance,
        // so 30 may be off by 3, while ring 2, which is not worn, must not work even once.
        EXPECT_NEAR(worked / 100.0, percent, percent * 0.1) << ring;
    }
}

TEST(InfoMom, MissionsOpenByMoneyAndTheLastByAllTheOthers) {
    InfoMom mom;
    mom.moneyAdd(499'999);
    mom.checkMMission();
    EXPECT_THAT(mom.m_intMMission, ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(mom.m_intMMissionNotice, mom.m_intMMission);

    mom.m_long_Money = 10'000'000;
    mom.m_intMMission = {3, 3, 3, 3, MM_STARTED, 3, 3, 3, 3, 3, 0};
    mom.m_int_level = 19;
    EXPECT_EQ(mom.resultMission(4), 0);
    mom.m_int_level = 20;
    // resultMission only tells whether the goal is met and leaves the mission at MM_STARTED. The
    // last mission therefore stays locked, even with 10,000,000, until mission 4 is set to
    // MM_SUCC.
    EXPECT_EQ(mom.resultMission(4), 1);
    mom.checkMMission();
    mom.checkMMEvent();
    EXPECT_EQ(mom.m_intMMission[10], MM_LOCKED);
    EXPECT_THAT(mom.m_intMMEvent, ElementsAre(3, 0, 3));
    mom.m_intMMission[4] = MM_SUCC;
    mom.checkMMission();
    EXPECT_EQ(mom.m_intMMission[10], MM_OPENED);
}

TEST(InfoMom, RankingPointsMarkTheNextTier) {
    InfoMom mom;
    mom.m_intMMission = {MM_SUCC, MM_SUCC, MM_STARTED};
    mom.rankPointStart();
    EXPECT_EQ(mom.m_intRankPoint, 1'510);
    mom.m_intRankMark = 1;
    // 1,510 + 48,489 = 49,999, one point short of the next tier; the single point after it makes
    // 50,000 and announces tier 2.
    mom.rankPlus(48'489);
    EXPECT_EQ(mom.m_intPopupRankUP, 0);
    mom.rankPlus(1);
    EXPECT_EQ(mom.m_intPopupRankUP, 2);
    mom.rankSave(1);
    // Saving the same rank again takes no second place in the storage box.
    mom.rankSave(1);
    EXPECT_EQ(mom.m_intKeepNum, 1);
}
