// The calendar day and the attendance board.
#include "core/data_common.h"

#include "core/saturate.h"
#include "core/store_keys.h"
#include "engine/calendar.h"
#include "engine/store.h"

namespace {

constexpr int MaxAttendanceDays = 200;
constexpr int FirstReportedMilestone = 4;

// The challenge of sixty login days: its place in m_intCMission, m_intChallNew and m_intMainChall.
constexpr int LoginDaysGoal = 60;
constexpr int LoginDaysCounter = 2, LoginDaysBadge = 3, LoginDaysPopup = 0;

// The missions whose states carry the packed values.
constexpr int TicketsMission = 8, MilestonesMission = 9, DaysMission = 10;

bool isMilestone(int index) {
    return index >= 0 && index < DAILY_MILESTONE_COUNT;
}

/// Out-of-range parts are clamped, so that neither can spoil the other.
int appendDigit(int number, int digit) {
    constexpr int Largest = std::numeric_limits<int>::max() / 10 - 1;
    return std::clamp(number, 0, Largest) * 10 + std::clamp(digit, 0, 9);
}

/// Takes the mission's state off a packed value and returns what stood in front of it, or 0.
int splitOffDigit(int packed, int& missionState) {
    missionState = packed > 9 ? packed % 10 : packed;
    return std::max(packed / 10, 0);
}

} // namespace

void DataCommon::checkTime() {
    const Date date = today();
    const int month = date.month - 1; // stored from 0
    if (store().getInt(store_key::LastMonth) == month && store().getInt(store_key::LastDay) == date.day)
        return;

    int& loginDays = m_infoMom->m_intCMission[LoginDaysCounter];
    loginDays = std::min(loginDays, LoginDaysGoal) + 1;
    if (loginDays == LoginDaysGoal) {
        m_infoMom->m_intChallNew[LoginDaysBadge] = 1;
        m_infoMom->m_intMainChall[LoginDaysPopup] = NOTICE_PENDING;
    }
    if (m_intDailyNum < MaxAttendanceDays)
        ++m_intDailyNum;
    store().setInt(store_key::LastMonth, month);
    store().setInt(store_key::LastDay, date.day);
}

int DataCommon::up5GetDaily(int index) {
    if (!isMilestone(index))
        return DAILY_UNCLAIMED;
    int& state = m_intDailyCheck[index];
    if (state == DAILY_CLAIMED)
        return DAILY_CLAIMED;
    if (state != DAILY_UNCLAIMED || m_intDailyNum < DAILY_MILESTONE_DAYS[index])
        return DAILY_UNCLAIMED;
    if (index >= FirstReportedMilestone)
        sendEventAppsFlyer("APPSF_EVENT_ATTEDDANCE_" + std::to_string(DAILY_MILESTONE_DAYS[index]), m_intDailyNum);
    state = DAILY_CLAIMED;
    return DAILY_JUST_CLAIMED;
}

void DataCommon::up5SetDaily(int index) {
    if (isMilestone(index) && m_intDailyNum >= DAILY_MILESTONE_DAYS[index])
        m_intDailyCheck[index] = DAILY_UNCLAIMED;
}

void DataCommon::up5Set() {
    if (m_intDailyCheck[0] == 0)
        m_intDailyCheck.fill(DAILY_UNCLAIMED);
    m_intDailyNum = std::max(m_intDailyNum, 1);

    int milestones = 0;
    for (const int state : m_intDailyCheck)
        milestones = appendDigit(milestones, state);
    const auto& missions = m_infoMom->m_intMMission;
    m_intDailyMM = appendDigit(milestones, missions[MilestonesMission]);
    m_intDailyMM2 = appendDigit(m_intDailyNum, missions[DaysMission]);
    m_intDailyMM3 = appendDigit(m_infoMom->m_intCatTicket, missions[TicketsMission]);
}

void DataCommon::up5LoadData() {
    auto& missions = m_infoMom->m_intMMission;
    if (int milestones = splitOffDigit(m_intDailyMM, missions[MilestonesMission]); milestones > 0) {
        for (int index = DAILY_MILESTONE_COUNT - 1; index > 0; --index, milestones /= 10)
            m_intDailyCheck[index] = milestones % 10;
        m_intDailyCheck[0] = milestones;
    } else {
        // A save from before attendance, when happiness was counted in larger steps.
        m_infoMom->m_intHappy = saturatedProduct(m_infoMom->m_intHappy, 3);
        m_intDailyCheck.fill(DAILY_UNCLAIMED);
    }
    m_intDailyNum = splitOffDigit(m_intDailyMM2, missions[DaysMission]);
    // No tickets cannot be told from a save before the cat game, which gets one to try it.
    m_infoMom->m_intCatTicket = std::max(splitOffDigit(m_intDailyMM3, missions[TicketsMission]), 1);
}
