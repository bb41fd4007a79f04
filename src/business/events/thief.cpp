/*
 * Runs the theft from its countdown to the loss of money. thiefgame makes the check, reThief plays
 * the break-in and startFight brings out the line and the knife. While beginStruggle's animation
 * runs, dragKnife counts crossings; judgeFight then compares them with the plan, and either the
 * thief falls or rob books the theft. The sprites are built once and reused, so each event has to
 * put back what the last one changed.
 */
#include "business/held_frames.h"
#include "business/view_business_game.h"

namespace business {
namespace {
constexpr int Z = 7;
constexpr Point ThiefAt{1080, 1069};
constexpr Point KnifeAt{1400, 1002};
constexpr int TheftPop = 2;
constexpr int TheftMental = 10;
} // namespace

void Thief::buildThief() {
    m_intThiefTime = eventTerms(EVENT_THIEF).checkTicks + randomInt(0, 60);
    m_sprThiefBreak = makeSprite({.frame = "thief_m0.png", .at = {1073, 1069}, .anchor = TopLeft, .z = Z});
    m_sprThief = makeSprite({.frame = "thief_In0.png", .at = ThiefAt, .anchor = TopLeft, .z = Z});
    m_sprThiefKnife = makeSprite({.frame = "thiefKnife.png", .at = KnifeAt, .anchor = TopLeft, .z = Z});
    m_sprThiefKnifeAct = makeSprite({.frame = "thiefKnifeAct0.png", .at = {1216, 1008}, .anchor = TopLeft, .z = Z});
    scene().pauseWithBusiness({m_sprThiefBreak, m_sprThief});
}

void Thief::thiefgame() {
    // No ticks are counted from the break-in until judgeFight clears this flag.
    if (m_intThiefRun)
        return;
    // Equality makes the request go out once per countdown. From 300 ticks it comes on the 280th
    // call, which leaves 20 ticks for the decoding.
    if (--m_intThiefTime == EventAheadTicks)
        sheets().hurryFrames("thief");
    if (m_intThiefTime > 0)
        return;
    m_intThiefTime = eventTerms(EVENT_THIEF).checkTicks;
    if (scene().eventComes(EVENT_THIEF, eventPlan(scene().m_intStartRating).thief.odds, m_intThiefSucc))
        reThief();
}

bool Thief::thiefPresent() const {
    // Asks the scene and not m_intThiefRun, because judgeFight clears that flag while the thief's
    // last animation is still playing.
    return m_sprThiefBreak->inScene();
}

void Thief::reThief() {
    playEffect(sfx::ThiefIn);
    m_intThiefRun = true;
    m_intThiefTouch = 0;
    const FrameNames smash =
        held("thief_m{}.png", {{1, 2}, {2}, {3, 2}, {4, 2}, {5, 3}, {6, 2}, {7, 3}, {8, 2}, {9, 3}, {10, 2}, {11}});
    scene().addChild(m_sprThiefBreak);
    m_sprThiefBreak->restart(
        sequence(animate(smash, 0.1), call([this] {
                     const FrameNames entry = held("thief_In{}.png", {{0, 3}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
                     scene().addChild(m_sprThief);
                     m_sprThief->restart(sequence(animate(entry, 0.1), call([this] { startFight(); })));
                 })));
}

void Thief::startFight() {
    // The line may still show the cut of an earlier fight.
    m_sprThiefKnifeAct->setFrame("thiefKnifeAct0.png");
    scene().addChild(m_sprThiefKnifeAct);
    m_sprThiefKnife->setOpacity(0);
    m_sprThiefKnife->setPosition(KnifeAt);
    scene().addChild(m_sprThiefKnife);
    m_sprThiefKnife->run(fadeIn(0.3));
    m_intThiefFight = true;
    playEffect(sfx::ThiefFight);

    // A beginner's swipe moves the knife wherever it starts.
    m_intThiefDrag = scene().tutorialPending();
    // Without the struggle no judgeFight is due, so the tutorial's fight stays open until
    // beginStruggle is called from outside.
    if (!scene().tutorialPending())
        beginStruggle();
}

// The animation is the time limit: judgeFight runs at its end, even if the line was cut long
// before.
void Thief::beginStruggle() {
    m_sprThief->restart(sequence(animate(held("thief_In{}.png", {{5, 3}, {6, 2}, {7, 2}}), 0.1),
                                 animate(heldEach("thief_In{}.png", 8, 11, 2), 0.1, 3), call([this] { judgeFight(); })));
}

bool Thief::lineCut() const {
    return m_intThiefTouch >= eventPlan(scene().m_intStartRating).thief.crossings;
}

bool Thief::grabKnife(Point point) {
    if (!m_intThiefFight || !m_sprThiefKnife->hit(point))
        return false;
    m_intThiefDrag = true;
    // Counting restarts with each grab, which also gives the scraping sound a new allowance.
    m_intThiefCheckSound = 1;
    return true;
}

void Thief::dragKnife(Point delta) {
    constexpr int MovesPerScrape = 5, MovesWithSound = 100;
    if (!m_intThiefFight || !m_intThiefDrag || !scene().atWork())
        return;
    m_sprThiefKnife->setPosition(m_sprThiefKnife->position() + delta);
    // After a grab the count starts at 1, so the scrape sounds on moves 5, 10 and so on up to 95,
    // and then no more until the next grab.
    const int move = m_intThiefCheckSound++;
    if (move < MovesWithSound && move % MovesPerScrape == 0)
        playEffect(sfx::ThiefSneak);

    // The knife's tip has to pass the line leftwards, then rightwards, and so on.
    const Rect knife = m_sprThiefKnife->boundingBox();
    const Rect line = m_sprThiefKnifeAct->boundingBox();
    // With an even count the knife's left edge must get left of the line's centre, with an odd
    // count right of it. Shaking the knife on one side therefore adds nothing.
    const bool passed = m_intThiefTouch % 2 == 0 ? knife.x < line.centre().x : knife.x > line.centre().x;
    // A knife wholly above the line does not touch it, so such a pass is not counted.
    if (!passed || knife.y >= line.top())
        return;
    ++m_intThiefTouch;
    // lineCut is asked first, so the last crossing shows the cut line whatever its number. With
    // three needed, the pictures are 1, 2 and 3 in turn.
    m_sprThiefKnifeAct->setFrame(lineCut()              ? "thiefKnifeAct3.png"
                                 : m_intThiefTouch == 1 ? "thiefKnifeAct1.png"
                                                        : "thiefKnifeAct2.png");
}

void Thief::judgeFight() {
    m_sprThiefKnife->removeFromParent();
    m_sprThiefKnifeAct->removeFromParent();
    // Ending the fight stops grabs and drags; ending the run lets the countdown to the next check
    // go on while he leaves.
    m_intThiefFight = m_intThiefRun = false;
    if (lineCut()) {
        ++m_intThiefSucc;
        playEffect(sfx::ThiefCaught);
        // He sinks by 100 and fades out here, which removeThief has to undo.
        m_sprThief->restart(sequence(animate(held("thiefFail{}.png", {{0, 3}, {1, 2}}), 0.1),
                                     together(moveBy(0.7, {0, -100}), fadeOut(0.7)), call([this] { removeThief(); })));
    } else {
        ++m_intThiefFail;
        playEffect(sfx::ThiefRobs);
        playEffect(sfx::ThiefRobs2);
        m_sprThief->restart(
            sequence(animate(held("thiefSucc{}.png", {{0, 3}, {1, 2}, {2, 2}, {3, 2}}), 0.1), call([this] { rob(); })));
    }
}

void Thief::rob() {
    removeThief();
    const auto& plan = eventPlan(scene().m_intStartRating).thief;
    scene().showPop(LOSS, TheftPop);
    // The remainder keeps the loss below moneyBase + moneyRange: 100 and 50 give at most 149. The
    // range must not be zero.
    scene().showMoney1(LOSS, plan.moneyBase + systemRandom() % plan.moneyRange);
    scene().payMental(TheftMental, ACTION_MP0);
    scene().showDesa(Desa::Thief);
}

void Thief::removeThief() {
    m_sprThiefBreak->removeFromParent();
    m_sprThief->removeFromParent();
    // A caught thief is left transparent and 100 too low; without these two resets the next one
    // would enter that way.
    m_sprThief->setOpacity(Opaque);
    m_sprThief->setPosition(ThiefAt);
}

} // namespace business
