/*
 * Checks promotion, emblems, titles and the reading of ranking replies on bare records, without
 * the game's singleton or a host. promote() changes the record it is given, while emblemTier() is
 * asked beforehand and looks at the points, so the two can disagree for a while.
 */
#include "mother/ranking/tiers.h"

#include <gtest/gtest.h>

namespace mother {
namespace {

InfoMom ranked(int level, int tier, int points) {
    InfoMom mom;
    mom.m_int_level = level;
    mom.m_intRankMark = tier;
    mom.m_intRankPoint = points;
    return mom;
}

TEST(Tiers, APromotionIsOneTierAndTheEmblemFollowsThePoints) {
    const struct {
        int level, tier, points, tierAfter, emblem;
    } cases[] = {
        {49, 0, 0, 0, 0},         {50, 0, 0, 1, 1},         {50, 1, 49'999, 1, 1},    {50, 1, 50'000, 2, 2},
        {50, 2, 299'999, 2, 2},   {50, 2, 300'000, 3, 3},   {50, 3, 5'000'000, 4, 5}, {50, 4, 4'999'999, 4, 4},
        {50, 4, 5'000'000, 5, 5}, {50, 5, 9'000'000, 5, 5},
    };
    for (const auto& [level, tier, points, tierAfter, emblem] : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << tier << ", " << points << " points");
        InfoMom mom = ranked(level, tier, points);
        EXPECT_EQ(emblemTier(mom), emblem);
        EXPECT_EQ(promote(mom), tierAfter > tier ? Promotion::Promoted : Promotion::NotDue);
        EXPECT_EQ(mom.m_intRankMark, tierAfter);
        // Each promotion puts one thing into the box, which is why a full box matters below.
        EXPECT_EQ(mom.m_intKeepNum, tierAfter - tier);
        // Entering tier 1 also brings 10 points; later promotions leave the points alone.
        EXPECT_EQ(mom.m_intRankPoint, points + (tier == 0 && tierAfter == 1 ? 10 : 0));
    }
}

TEST(Tiers, AFullBoxPutsThePromotionOff) {
    InfoMom mom = ranked(50, 0, 0);
    mom.m_intKeepNum = mom.m_intKeepMaxNum;
    EXPECT_EQ(promote(mom), Promotion::BoxFull);
    // A promotion put off pays nothing, so it is paid in full once a place is free.
    EXPECT_EQ(mom.m_intRankPoint, 0);
    --mom.m_intKeepNum;
    EXPECT_EQ(promote(mom), Promotion::Promoted);
    EXPECT_EQ(mom.m_intRankReward, (std::array{1, 0, 0, 0, 0}));
}

TEST(Tiers, TitlesChangeExactlyAtTheirSteps) {
    for (const auto& [wordOfMouth, title] : {std::pair{0, 1}, {49, 1}, {50, 2}, {80, 3}, {120, 4}, {179, 4}, {180, 5}})
        EXPECT_EQ(titleFor(wordOfMouth), title) << wordOfMouth;
}

TEST(Tiers, OnlyAnObjectIsAReplyAndOnlyAnIntegerIsAPlace) {
    for (const Reply& unreadable : {Reply{}, Reply{""}, Reply{"<html>"}, Reply{"[1]"}})
        EXPECT_FALSE(readOwnRanking(unreadable));
    // These replies can be read but give no place: the result says there is no data, the number is
    // missing, or it is a string. value() would throw if one of them counted as unreadable.
    for (const char* placeless : {R"({"result":"NoData","rankNumber":3})", R"({"result":"OK"})", R"({"rankNumber":"3"})"})
        EXPECT_FALSE(readOwnRanking(placeless).value().place) << placeless;
    EXPECT_EQ(readOwnRanking(R"({"rankNumber":3})").value().place, 3);
}

} // namespace
} // namespace mother
