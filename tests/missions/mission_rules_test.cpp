/*
 * Completes missions directly through the rules, without a board, and checks all that they change:
 * money, happiness, rank points, cards, notices and the events reported to the host. The last test
 * compares the texts on the cards with the reward tables, so a changed number has to be changed in
 * both.
 */
#include "missions/mission_rules.h"
#include "services/lala.h"
#include "support/core_test.h"
#include "ui/localized.h"

#include <fmt/format.h>

namespace missions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MissionRulesTest = CoreTest;

TEST_F(MissionRulesTest, TheElevenMissionsTogetherPayWhatTheyPromise) {
    mom().m_long_Money = 300'000'000;
    mom().m_int_level = 49;
    // Forgets what was reported during the setup, so that the list below holds the missions' own
    // events.
    host.calls.clear();
    // Leaves out 1, 6, 7 and 8, which finishes the middle group alone.
    for (const int mission : {0, 2, 3, 4, 5, 9, 10})
        completeMission(data(), mission);
    EXPECT_THAT(mom().m_intMMEventNotice, ElementsAre(0, MM_SUCC, 0));
    for (const int mission : {1, 6, 7, 8})
        completeMission(data(), mission);

    EXPECT_THAT(mom().m_intMMEventNotice, testing::Each(MM_SUCC));
    EXPECT_THAT(mom().m_intMMissionNotice, testing::Each(MM_SUCC));
    // 300'000'000 - 244'500'000, the same balance that the board test reaches by touch.
    EXPECT_EQ(mom().m_long_Money, 55'500'000);
    EXPECT_EQ(mom().m_intHappy, 600);
    // At level 49 no rank points are given, even for mission 10, which brings 20'000 at level 50.
    EXPECT_EQ(mom().m_intRankPoint, 0);
    for (int kind = 1; kind <= CARD_KIND_COUNT; ++kind)
        EXPECT_EQ(data().m_infoVisitorN->returnCard(kind, 1), kind == 6 || kind == 9 || kind == 10) << kind;
    // Four missions report, in the order of their completion. The name counts from 1 and the value
    // from 0: mission 4 gives MM_5=4.
    EXPECT_THAT(host.calls,
                ElementsAre("APPSF_EVENT_MM_5=4", "APPSF_EVENT_MM_10=9", "APPSF_EVENT_MM_11=10", "APPSF_EVENT_MM_7=6"));
}

TEST_F(MissionRulesTest, RankPointsComeFromLevelFifty) {
    mom().m_int_level = 50;
    completeMission(data(), 10);
    EXPECT_EQ(mom().m_intRankPoint, 20'000);
}

TEST_F(MissionRulesTest, TheCardsStateTheNumbersThatTheRulesUse) {
    data();
    for (int mission = 0; mission < MISSION_COUNT; ++mission) {
        const auto text = [mission](const char* key) { return lala::getString(fmt::format(fmt::runtime(key), mission + 1)); };
        // The space in front keeps a number from matching the end of a longer one: " 500,000 won"
        // is not found in "1,500,000 won".
        const auto won = [](int sum) { return HasSubstr(" " + groupThousands(sum) + " won"); };
        EXPECT_THAT(text("F_MM_T{}_1"), HasSubstr(fmt::format("+{}", m_intMMHappy[MissionRewards[mission].happyStep])));
        EXPECT_THAT(text("F_MM_T{}_3"), won(InfoMom::m_intMMissionGoal[mission]));
        EXPECT_THAT(text("F_MM_T{}_3"), won(InfoMom::m_intMMissionCost[mission]));
        EXPECT_THAT(text("F_MM_ASK8_{}"), won(InfoMom::m_intMMissionCost[mission]));
    }
}

} // namespace
} // namespace missions
