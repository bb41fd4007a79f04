#pragma once

#include "business/day/day_plan.h"
#include "business/feature.h"
#include "business/modes.h"

namespace business {

// The day's tick: the periods, peak time and the closing.
struct DayClock : Feature<DayClock> {
    int m_intStartRating = 0; // dayPlan, eventPlan and missLimits of this grade hold for the whole day
    DayTime m_intDayTime = TIME_MORNING;
    int m_intDayTick = 0; // counts only while the business runs
    bool m_intPeakTime = false;

    ProgressPtr m_ptTimerBar;

    void buildClock();
    void gameSystem();

private:
    void runBusiness();
    void advancePeriod();
    void turnClock(const char* frames, int lastFrame, const char* icon);
    void startPeakTime();

    SpritePtr m_sprTimer;
};

} // namespace business
