/*
 * Checks what the wardrobe offers and how clothes and rings exclude each other. In the lists of
 * things held and in the worn slots alike, 0 means nothing. Clothes numbered as a set fill the top
 * and bottom slots together, so a change in one can empty the other.
 */
#include "mother/info/wardrobe.h"

#include <gmock/gmock.h>

namespace mother {
namespace {

using testing::ElementsAre;

TEST(Wardrobe, OffersWhatIsHeldWithoutGapsOrDamagedEntries) {
    InfoMom mom;
    // The zeros are gaps and 99 is no known ring; both are dropped and the order is kept.
    mom.m_intRing = {5, 0, 2, 0, 99, 7, 0};
    mom.m_intClothUp = {0, 3, 0, 1, 0};
    mom.m_intClothDown = {9, 0, 0, -4, 0};
    mom.m_intClothSet = {0, 16, 11, 0, 0, 0};
    EXPECT_THAT(choicesFor(mom, Slot::Ring2), ElementsAre(5, 2, 7));
    // 15 is offered first although the record does not hold it. The sets follow the single pieces
    // and appear for both slots.
    EXPECT_THAT(choicesFor(mom, Slot::Top), ElementsAre(15, 3, 1, 16, 11));
    EXPECT_THAT(choicesFor(mom, Slot::Bottom), ElementsAre(15, 9, 16, 11));
}

TEST(Wardrobe, ASetComesAndGoesAsAWhole) {
    constexpr int Off = 0;
    const struct {
        std::array<int, 2> before;
        Slot slot;
        int item;
        std::array<int, 2> after;
        int maximum;
    } cases[] = {
        {{2, 7}, Slot::Bottom, 16, {16, 16}, 350}, {{16, 16}, Slot::Top, 3, {3, 0}, 200},
        {{15, 15}, Slot::Bottom, 9, {0, 9}, 200},  {{2, 7}, Slot::Top, 4, {4, 7}, 200},
        {{2, 7}, Slot::Top, Off, {0, 7}, 200},     {{16, 16}, Slot::Bottom, Off, {0, 0}, 200},
        {{15, 15}, Slot::Top, Off, {0, 0}, 200},
    };
    for (const auto& [before, slot, item, after, maximum] : cases) {
        InfoMom mom;
        // The level is fixed so that the maximum differs by the clothes alone.
        mom.m_int_level = 50;
        mom.m_intCloth = before;
        item == Off ? takeOff(mom, slot) : putOn(mom, slot, item);
        EXPECT_EQ(mom.m_intCloth, after);
        EXPECT_EQ(mom.m_int_staminaMax, maximum) << "after " << after[0] << ", " << after[1];
    }
}

TEST(Wardrobe, ARingIsNeverOnBothHands) {
    InfoMom mom;
    mom.m_intItemInstallSet = {1, 4};
    // Refused, because ring 4 is on the other hand; ring 1 is not lost by the attempt.
    putOn(mom, Slot::Ring1, 4);
    EXPECT_THAT(mom.m_intItemInstallSet, ElementsAre(1, 4));
    takeOff(mom, Slot::Ring2);
    putOn(mom, Slot::Ring1, 4);
    EXPECT_THAT(mom.m_intItemInstallSet, ElementsAre(4, 0));
}

TEST(Wardrobe, PicturesAreNumberedAroundTheBasicClothes) {
    // 15 has no place among the set pictures, so the count closes up behind it: 14 gives 3 and 16
    // gives 4. Among the descriptions 16 likewise moves down to 15, and 15 itself uses 17.
    EXPECT_EQ(iconFrame(Slot::Top, 14), "miPopClothSet3.png");
    EXPECT_EQ(iconFrame(Slot::Top, 16), "miPopClothSet4.png");
    EXPECT_EQ(koreanDescriptionFrame(Slot::Top, 15), "miMaText17.png");
    EXPECT_EQ(koreanDescriptionFrame(Slot::Top, 16), "miMaText15.png");
}

} // namespace
} // namespace mother
