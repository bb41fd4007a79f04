/*
 * Checks the bookkeeping of regulars, their satisfaction and their cards on bare InfoVisitorN
 * objects, with no game around them. The tests set public fields such as m_intItemCardCount by
 * hand, call the methods that depend on them and compare the answers. That field decides how many
 * regular slots take part, so one test raises and lowers it between calls.
 */
#include "core/info_visitor.h"

#include "engine/random.h"

#include <gtest/gtest.h>

TEST(InfoVisitor, RegularsNeedABoughtSlot) {
    InfoVisitorN visitors;
    visitors.m_intItemCardCount = 1;
    EXPECT_EQ(visitors.addLike(4, 2), 0);
    EXPECT_EQ(visitors.addLike(5, 1), LIKE_NO_SLOT);
    EXPECT_EQ(visitors.returnItemCardRoom(2), -1);
    visitors.m_intItemCardCount = 3;
    EXPECT_EQ(visitors.addLike(4, 1), LIKE_ALREADY_REGULAR);
    EXPECT_EQ(visitors.addLike(5, 1), 1);
    EXPECT_EQ(visitors.addLike(6, 3), 2);
    EXPECT_EQ(visitors.addLike(7, 1), LIKE_ALL_TAKEN);
    EXPECT_EQ(visitors.deleteLike(5), 0);
    EXPECT_EQ(visitors.deleteLike(0), -1); // an empty slot is nobody
    EXPECT_EQ(visitors.checkRegularNumber(6), 3);
    visitors.m_intItemCardCount = 2;
    EXPECT_EQ(visitors.checkRegularNumber(6), -1);

    // The value stays between 0 and 100: 100 less 101 stops at 0, and one step up gives 1. Without
    // the lower bound the result would be 0.
    visitors.plusSatisfaction(4, 105);
    EXPECT_EQ(visitors.returnSatisfaction(4), 100);
    visitors.minusSatisfaction(4, 101);
    visitors.plusSatisfactionNum(4);
    EXPECT_EQ(visitors.returnSatisfaction(4), 1);
}

TEST(InfoVisitor, CardsFireFromEnoughSatisfactionAtTheirChance) {
    seedRandom(1);
    for (const auto& [kind, card, satisfaction, percent] :
         {std::tuple{1, 2, 69, 0}, {1, 2, 70, 100}, {2, 1, 80, 20}, {4, 3, 75, 70}, {6, 2, 89, 0}, {7, 2, 90, 30}}) {
        InfoVisitorN visitors;
        visitors.m_intItemCardCount = 1;
        visitors.m_stuRegular[0] = {kind, card, satisfaction};
        int fired = 0;
        // Of 10,000 draws, the count divided by 100 is a percentage. At a chance of 30 its
        // standard deviation is about 0.46, so 1.5 leaves room for luck.
        for (int i = 0; i < 10'000; ++i)
            fired += visitors.returnSkill(kind) == card;
        EXPECT_NEAR(fired / 100.0, percent, 1.5) << kind;
    }
}

TEST(InfoVisitor, AFullSetIsAnnouncedOnceAndLengthensTheBuff) {
    InfoVisitorN visitors;
    visitors.plusItemCardHold(6, 1);
    visitors.plusItemCardHold(6, 3);
    // Kinds count from 1 and this array from 0, so index 5 belongs to kind 6. Cards 1 and 3 are no
    // full set yet; card 2 completes it.
    EXPECT_EQ(visitors.m_intCardSetNew[5], NOTICE_NONE);
    EXPECT_EQ(visitors.occurrenceProbabilityTime(6, 2), 20);
    visitors.plusItemCardHold(6, 2);
    EXPECT_EQ(visitors.m_intCardSetNew[5], NOTICE_PENDING);
    EXPECT_EQ(visitors.occurrenceProbabilityTime(6, 2), 25);
    EXPECT_EQ(visitors.occurrenceProbabilityTime(4, 2), 0);
    visitors.m_intCardSetNew[5] = NOTICE_SHOWN;
    visitors.plusItemCardHold(6, 2);
    EXPECT_EQ(visitors.m_intCardSetNew[5], NOTICE_SHOWN);
}
