/*
 * Pins down which kinds stand on which page and which refusal wins when several apply, with later
 * calls in a test building on the state the earlier ones left.
 */
#include "regulars/rules.h"

#include <gtest/gtest.h>

namespace regulars {
namespace {

TEST(Regulars, TheLastTwoPagesShareTwoKinds) {
    // Page 2 starts at kind 7 and page 3 at kind 8, so 8 is in row 1 of the one and row 0 of the
    // other.
    EXPECT_EQ(rowOf(8, 2), 1);
    EXPECT_EQ(rowOf(8, 3), 0);
    EXPECT_EQ(rowOf(7, 3), std::nullopt);
    EXPECT_EQ(rowOf(4, 0), std::nullopt);
    EXPECT_EQ(kindAt(3, 2), 10);
}

TEST(Regulars, EachRefusalToRegisterHasItsMessage) {
    InfoVisitorN regulars;
    regulars.m_intItemCardCount = 1;
    EXPECT_EQ(registerRegular(regulars, 8, 1), Message::NeverRegular);
    EXPECT_EQ(registerRegular(regulars, 2, 0), Message::NoCardChosen);
    EXPECT_EQ(registerRegular(regulars, 2, 3), std::nullopt);
    // Kind 2 is already registered, but with the only slot taken, the lack of a slot is reported
    // first.
    EXPECT_EQ(registerRegular(regulars, 2, 1), Message::NoFreeSlot);
    regulars.m_intItemCardCount = 3;
    EXPECT_EQ(registerRegular(regulars, 2, 1), Message::AlreadyRegular);
    EXPECT_EQ(registerRegular(regulars, 1, 1), std::nullopt);
    EXPECT_EQ(registerRegular(regulars, 7, 1), std::nullopt);
    EXPECT_EQ(registerRegular(regulars, 3, 1), Message::ThreeRegulars);
}

TEST(Regulars, ATreatNeedsARegularWithRoomAndOneCourage) {
    InfoMom mom;
    mom.m_infoVisitorN->m_intItemCardCount = 1;
    mom.m_infoVisitorN->m_stuRegular[0] = {4, 1, 95};
    EXPECT_EQ(offerTreat(mom, 9), Message::NeverRegular);
    EXPECT_EQ(offerTreat(mom, 3), Message::NotRegular);
    EXPECT_EQ(offerTreat(mom, 4), Message::NoCourage);
    mom.m_intBrave = 1;
    EXPECT_EQ(offerTreat(mom, 4), Message::AskTreat);
    giveTreat(mom, 4);
    EXPECT_EQ(mom.m_intBrave, 0);
    // Her courage is 0 again, yet full satisfaction is what gets reported: it is tested before the
    // courage.
    EXPECT_EQ(offerTreat(mom, 4), Message::FullySatisfied);
}

} // namespace
} // namespace regulars
