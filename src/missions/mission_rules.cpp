/*
 * Reads and changes the saved mission states for the board and the collection. completeMission
 * applies everything that solving a mission brings, and the other functions turn saved states into
 * what the views show. Lookups by mission or window go mostly through at(), which throws on a bad
 * index.
 */
#include "missions/mission_rules.h"

#include <algorithm>
#include <span>

namespace missions {
namespace {

constexpr int RankedFromLevel = 50;
constexpr int MissionsPerGroup = 3;

void noteFinishedGroup(InfoMom& mom, int group) {
    if (group >= std::ssize(mom.m_intMMEventNotice))
        return;
    // The check above must come first: missions 9 and 10 form an incomplete group 3, and a span of
    // three from 9 would run past the last mission.
    const auto states = std::span(mom.m_intMMission).subspan(group * MissionsPerGroup, MissionsPerGroup);
    if (std::ranges::count(states, MM_SUCC) == MissionsPerGroup)
        mom.m_intMMEventNotice[group] = MM_SUCC;
}

} // namespace

int listSlot(int mission, int window) {
    const auto& shown = MMWindow.at(window);
    const auto found = std::ranges::find(shown, mission);
    return found == shown.end() ? 0 : static_cast<int>(found - shown.begin()) + 1;
}

int missionState(const InfoMom& mom, int mission) {
    const int state = mom.m_intMMission.at(mission);
    // A saved number outside the known states counts as locked.
    return state >= MM_OPENED && state <= MM_SUCC ? state : MM_LOCKED;
}

void completeMission(DataCommon& data, int mission) {
    InfoMom& mom = *data.m_infoMom;
    const MissionReward& reward = MissionRewards.at(mission);
    mom.moneyMinus(InfoMom::m_intMMissionCost[mission]);
    mom.m_intMMission[mission] = mom.m_intMMissionNotice[mission] = MM_SUCC;
    if (mom.m_int_level >= RankedFromLevel)
        mom.rankMMision(mission);
    // Counts the states, so the mission must already be marked as MM_SUCC above.
    noteFinishedGroup(mom, mission / MissionsPerGroup);
    mom.plusHappy(m_intMMHappy[reward.happyStep]);
    if (reward.cardKind != 0)
        data.m_infoVisitorN->plusItemCardHold(reward.cardKind, 1);
    if (reward.event)
        data.sendEventAppsFlyer(reward.event, mission);
}

bool entryUnlocked(const InfoMom& mom, int entry) {
    if (entry == IntroEntry)
        return true;
    // Entry 4 reads mission 3, and entry 12 reads event 0.
    return (entry < FirstEventEntry ? mom.m_intMMission.at(entry - 1) : mom.m_intMMEvent.at(entry - FirstEventEntry)) == MM_SUCC;
}

} // namespace missions
