/*
 * Drives the day from one tick. gameSystem hands each tick to the tutorial, the crackdown or the
 * business, and only the last of these moves the day on. runBusiness lets customers and events act
 * before advancePeriod counts the tick and changes the period. After closing, the day ends once
 * the stall is empty and no event is under way.
 */
#include "business/day/day_clock.h"

#include "business/one_shot.h"
#include "business/view_business_game.h"

namespace business {

void DayClock::buildClock() {
    Node& root = scene();
    root.addSprite({.frame = "timerBgBar.png", .at = {75, 1070}, .anchor = TopLeft, .z = 4});
    m_ptTimerBar = root.addProgress({.frame = "timerBar.png", .percent = 100, .at = {75, 1070}, .anchor = TopLeft, .z = 4});
    m_sprTimer = root.addSprite({.frame = "timerM.png", .at = {11, 1073}, .anchor = TopLeft, .z = 5});
    root.addSprite({.frame = "timerBg.png", .at = {11, 1073}, .anchor = TopLeft, .z = 6});

    // The bar is only a picture of the day; the tick decides when it ends.
    m_ptTimerBar->run(progressTo(dayPlan(m_intStartRating).barSeconds, 0));
    // The bar must stop with the business, because m_intDayTick stands still then too.
    scene().pauseWithBusiness({m_ptTimerBar});
}

void DayClock::gameSystem() {
    if (scene().tutorialPending()) {
        scene().initTuto();
        scene().playTuto();
    } else if (scene().m_intView == VIEW_CRACK) {
        scene().tickCrackdown();
    } else if (scene().m_intView == VIEW_START) {
        runBusiness();
    }
}

void DayClock::runBusiness() {
    // Comes before the test for an empty stall, so that a customer dropped on this tick no longer
    // holds up the end.
    scene().playgame();
    if (m_intDayTime != TIME_CLOSING) {
        scene().tickEvents();
    } else if (scene().stallEmpty() && !scene().eventUnderWay()) {
        // Leaving VIEW_START keeps gameSystem from coming back here, so the business is ended
        // once.
        scene().m_intView = VIEW_END;
        scene().endBusiness();
    }
    advancePeriod();
    scene().restTick();
}

// The count is raised first and compared for equality, so a mark of 400 fires on the 400th tick
// and not again. Where two marks coincide, the earlier branch wins: with 350, 350, 900 the evening
// and its peak time are skipped.
void DayClock::advancePeriod() {
    const auto [afternoon, evening, closing] = dayPlan(m_intStartRating).periodMarks;
    ++m_intDayTick;
    if (m_intDayTick == afternoon) {
        m_intDayTime = TIME_AFTERNOON;
        turnClock("timerM{}.png", 7, "timerA.png");
    } else if (m_intDayTick == evening) {
        m_intDayTime = TIME_EVENING;
        turnClock("timerA{}.png", 4, "timerE.png");
        if (mom().returnRaiting() >= RATING_INT_A)
            startPeakTime();
    } else if (m_intDayTick == closing) {
        m_intDayTime = TIME_CLOSING;
        turnClock("timerE{}.png", 7, "timerM.png");
        // The results come in as soon as the last customer has gone.
        scene().hurryResults();
    }
}

// The callback keeps the pointer itself, not a copy of the text, so icon must outlive the
// animation; string literals do.
void DayClock::turnClock(const char* frames, int lastFrame, const char* icon) {
    m_sprTimer->restart(
        sequence(animate(numbered(frames, 0, lastFrame), 0.2), call([this, icon] { m_sprTimer->setFrame(icon); })));
}

void DayClock::startPeakTime() {
    // Stays set for the rest of the day and is handed to respawnTicks whenever a customer leaves.
    m_intPeakTime = true;
    runOnce(scene().addSprite({.frame = "up3Peak1.png", .at = {460, 440}, .z = 30, .opacity = 0}),
            sequence(fadeIn(0.2), animate(numbered("up3Peak{}.png", 1, 4), 0.2), fadeOut(0.2)));
    playEffect(sfx::PeakTime);
}

} // namespace business
