/*
 * Runs the runner's event as a chain of timed callbacks on one reused sprite. dadGame counts down
 * to a check, and reDad then starts the first run. Each run ends in bookCatch after a tap or in
 * bookEscape after a miss, and both go through finishRun, which starts the next run or clears him
 * away. m_intDadTouch marks the time in which a tap counts.
 */
#include "business/held_frames.h"
#include "business/view_business_game.h"

namespace business {
namespace {
constexpr int EscapePop = 1;
constexpr int EscapeMental = 5;
} // namespace

void Runner::buildRunner() {
    m_intDadTime = eventTerms(EVENT_RUNNER).checkTicks + randomInt(30, 60);
    m_sprDad = makeSprite({.frame = "dad_A0.png", .z = 23});
    scene().pauseWithBusiness({m_sprDad});
}

void Runner::dadGame() {
    // The countdown stands still during an event, so the full interval passes between its end and
    // the next check.
    if (m_intDadRun || --m_intDadTime > 0)
        return;
    m_intDadTime = eventTerms(EVENT_RUNNER).checkTicks;
    if (scene().eventComes(EVENT_RUNNER, eventPlan(scene().m_intStartRating).runner.odds, m_intDadSucc))
        reDad();
}

void Runner::reDad() {
    m_intDadRun = true;
    m_intDadInCount = m_intDadCatchNum = 0;
    scene().addChild(m_sprDad);
    reDadStart();
}

void Runner::reDadStart() {
    m_intDadTouch = true;
    m_sprDad->setScale(1 + 0.1f * randomInt(1, 5));
    m_sprDad->setPosition({randomInt(100, 1070), randomInt(280, 570)});
    playEffect(sfx::RunnerIn);
    dash();
}

void Runner::dash() {
    m_sprDad->setFrame("dad_A0.png");
    m_sprDad->restart(sequence(delay(eventPlan(scene().m_intStartRating).runner.pauseSeconds),
                               animate(heldEach("dad_A{}.png", 0, 5, 2), 0.1), call([this] { missRun(); })));
}

void Runner::missRun() {
    playEffect(sfx::RunnerEat);
    // In the tutorial a miss costs nothing: he dashes again with m_intDadTouch still set, until he
    // is tapped.
    if (scene().tutorialPending())
        return dash();
    m_intDadTouch = false;
    m_sprDad->restart(after(0.1, [this] { bookEscape(); }));
}

bool Runner::runnerAt(Point point) const {
    return m_intDadTouch && m_sprDad->hit(point);
}

bool Runner::tapRunner(Point point) {
    if (!runnerAt(point))
        return false;
    // Cleared at once, so that a second tap during the 0.3 seconds before bookCatch is not taken
    // as another catch.
    m_intDadTouch = false;
    m_sprDad->setFrame("dad_T.png");
    m_sprDad->restart(after(0.3, [this] { bookCatch(); }));
    return true;
}

void Runner::bookCatch() {
    // The count since reDad picks the sound: the first catch plays RunnerPunch itself, the second
    // the number after it.
    playEffect(sfx::RunnerPunch + m_intDadCatchNum++);
    ++m_intDadSucc;
    finishRun();
}

void Runner::bookEscape() {
    ++m_intDadFail;
    scene().showPop(LOSS, EscapePop);
    const int food = systemRandom() % FoodCount;
    scene().changeFood(food, -randomInt(2, 4));
    scene().payMental(EscapeMental, ACTION_DAD);
    scene().showDesa(Desa::Runner);
    finishRun();
}

void Runner::finishRun() {
    // With three runs planned, the first two calls start another and the third removes him. Caught
    // and escaped runs count alike.
    if (++m_intDadInCount < eventPlan(scene().m_intStartRating).runner.runs)
        reDadStart();
    else
        removeRunner();
}

void Runner::removeRunner() {
    m_sprDad->removeFromParent();
    m_intDadTouch = m_intDadRun = false;
}

} // namespace business
