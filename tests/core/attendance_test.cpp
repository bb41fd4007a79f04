/*
 * Checks how visits on different dates are counted, how attendance milestones are claimed, and how
 * an older save is converted on loading. The tests pin the current date or set the counters
 * directly, then read the results from the shared data, the player's state and the store.
 */
#include "engine/calendar.h"
#include "support/core_test.h"

namespace {

class Attendance : public CoreTest {
protected:
    // Releases the pinned date, which would otherwise carry over into later tests.
    ~Attendance() override { setToday(std::nullopt); }
    static void visitOn(Date date) {
        setToday(date);
        data().checkTime();
    }
};

TEST_F(Attendance, CountsEachCalendarDayOnceUpToTheLimits) {
    int& loginDays = mom().m_intCMission[2];
    loginDays = 58;
    data().m_intDailyNum = 198;
    visitOn({2026, 3, 5});
    visitOn({2027, 3, 5}); // the year is not compared
    EXPECT_EQ(std::tuple(loginDays, data().m_intDailyNum, mom().m_intMainChall[0]), std::tuple(59, 199, NOTICE_NONE));
    // Months are stored counting from zero, so March is 2.
    EXPECT_EQ(store().getInt("D_MON"), 2);
    visitOn({2027, 4, 5});
    EXPECT_EQ(std::tuple(loginDays, mom().m_intChallNew[3], mom().m_intMainChall[0]), std::tuple(60, 1, NOTICE_PENDING));
    visitOn({2027, 4, 6});
    // Both counters have reached their ends: loginDays stays at 61 and m_intDailyNum at 200.
    visitOn({2027, 4, 7});
    EXPECT_EQ(std::pair(loginDays, data().m_intDailyNum), std::pair(61, 200));
}

TEST_F(Attendance, AMilestoneIsClaimedOnceAndCanBeGivenBack) {
    data().m_intDailyNum = 13;
    EXPECT_EQ(data().up5GetDaily(4), DAILY_UNCLAIMED);
    // Milestone 4 stands at 14 days. 13 falls short, while 15 claims it even though 14 itself was
    // skipped. Asking is what claims it, so the next call answers differently.
    data().m_intDailyNum = 15;
    EXPECT_EQ(data().up5GetDaily(4), DAILY_JUST_CLAIMED);
    EXPECT_EQ(host.calls.back(), "APPSF_EVENT_ATTEDDANCE_14=15");
    EXPECT_EQ(data().up5GetDaily(4), DAILY_CLAIMED);
    data().up5SetDaily(4);
    EXPECT_EQ(data().up5GetDaily(4), DAILY_JUST_CLAIMED);
    EXPECT_EQ(data().up5GetDaily(-1), DAILY_UNCLAIMED);
    EXPECT_EQ(data().up5GetDaily(7), DAILY_UNCLAIMED);
}

TEST_F(Attendance, ASaveFromBeforeAttendanceIsConvertedOnce) {
    store().setInt("GDATA_HAPPY", 10);
    store().setInt("GDATA_MMISSION_8", MM_STARTED);
    store().setInt("GDATA_MMISSION_9", MM_SUCC);
    // The second pass loads what the first one saved; 30 and 1 stay as they are, which shows that
    // the conversion does not run again.
    for (const int days : {0, 1}) {
        data().guestLoad();
        EXPECT_EQ(std::tuple(mom().m_intHappy, mom().m_intCatTicket, data().m_intDailyNum), std::tuple(30, 1, days));
        EXPECT_EQ(std::pair(mom().m_intMMission[8], mom().m_intMMission[9]), std::pair(MM_STARTED, MM_SUCC));
        data().guestSave();
        restart();
    }
}

} // namespace
