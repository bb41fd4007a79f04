// The story missions and the ranking points.
#include "core/info_mom.h"

#include "core/saturate.h"

#include <span>

namespace {

constexpr int LastMission = MISSION_COUNT - 1;
constexpr int MissionsPerGroup = 3;
constexpr int GoalLevelPerMission = 5;
constexpr int MissionPoints[MISSION_COUNT] = {500, 1'000, 1'500, 2'000, 2'500, 3'000, 4'000, 5'000, 8'000, 10'000, 20'000};

constexpr int EntryPoints = 10;
constexpr int PointsToLeaveTier[] = {50'000, 300'000, 1'500'000, 5'000'000}; // tiers 1 to 4

bool isMission(int n) {
    return n >= 0 && n < MISSION_COUNT;
}

bool allCompleted(std::span<const int> states) {
    return std::ranges::all_of(states, [](int state) { return state == MM_SUCC; });
}

} // namespace

void InfoMom::checkMMission() {
    // The last mission ignores money and waits until all the missions before it have succeeded.
    // Mission 0 has no condition, and the others depend on money alone.
    const auto available = [this](int n) {
        if (n == LastMission)
            return allCompleted(std::span(m_intMMission).first(LastMission));
        return n == 0 || m_long_Money >= m_intMMissionOpen[n];
    };
    // Only locked missions move, so a started or finished one keeps its state when this runs again
    // or the money drops.
    for (int n = 0; n < MISSION_COUNT; ++n)
        if (m_intMMission[n] == MM_LOCKED && available(n))
            m_intMMission[n] = m_intMMissionNotice[n] = MM_OPENED;
}

// The level needed grows with the number: mission 3 needs level 15, mission 0 none.
int InfoMom::resultMission(int n) const {
    return isMission(n) && m_intMMission[n] == MM_STARTED && m_long_Money >= m_intMMissionGoal[n] &&
           (n == 0 || m_int_level >= GoalLevelPerMission * n);
}

void InfoMom::checkMMEvent() {
    // Group 1 covers missions 3 to 5. An event that is no longer 0 is left as it is.
    for (std::size_t group = 0; group < m_intMMEvent.size(); ++group)
        if (m_intMMEvent[group] == 0 &&
            allCompleted(std::span(m_intMMission).subspan(group * MissionsPerGroup, MissionsPerGroup)))
            m_intMMEvent[group] = MM_SUCC;
}

// In tier 2, reaching 300'000 points sets the popup to 3. The mark itself stays, and a mark
// outside 1 to 4 only collects points.
void InfoMom::rankPlus(int n) {
    m_intRankPoint = saturatedSum(m_intRankPoint, n);
    if (m_intRankMark >= 1 && m_intRankMark <= std::ssize(PointsToLeaveTier) &&
        m_intRankPoint >= PointsToLeaveTier[m_intRankMark - 1])
        m_intPopupRankUP = m_intRankMark + 1;
}

void InfoMom::rankMMision(int n) {
    if (isMission(n) && m_intMMission[n] == MM_SUCC)
        rankPlus(MissionPoints[n]);
}

// With only missions 0 and 1 completed this adds 10 + 500 + 1'000 = 1'510 points.
void InfoMom::rankPointStart() {
    rankPlus(EntryPoints);
    for (int n = 0; n < MISSION_COUNT; ++n)
        rankMMision(n);
}

// The reward flag makes a second call for the same reward return early, so the storage count rises
// only once.
void InfoMom::rankSave(int i) {
    if (i < 0 || i >= std::ssize(m_intRankReward) || m_intRankReward[i] != 0)
        return;
    m_intRankReward[i] = 1;
    m_intKeepNum = saturatedSum(m_intKeepNum, 1);
}
