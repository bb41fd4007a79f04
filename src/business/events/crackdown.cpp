/*
 * Runs a raid from its countdown to its outcome, leaving the mini-game itself to CrackdownGame.
 * crackStart counts down and opens the raid, which pauses the business, plays the siren and then
 * leads to the brief or to crackOpen2. The mini-game reports back through crackSucc or crackFail;
 * each plays its scene on the emptied board and then calls its exit step. A win resumes the day, a
 * loss ends it.
 */
#include "business/held_frames.h"
#include "business/view_business_game.h"

namespace business {
namespace {
constexpr int RetryTicks = 30;
} // namespace

void Crackdown::crackInit() {
    // Set before the early return, since crackStart counts this down even on days whose sheets are
    // not loaded.
    m_intCrackTime = eventTerms(EVENT_CRACKDOWN).checkTicks;
    if (eventPlan(scene().m_intStartRating).crackdown.odds == 0 && !scene().tutorialPending())
        return;
    for (const char* sheet : {"crackDGAll", "crackDGBg0", "crackDGBg1", "crackDGBg2", "crackDStart0", "crackDStart1", "cdOver0",
                              "cdOver1", "cdOver2", "cdProduct"})
        scene().loadSheets({std::string("res/New/gStart/") + sheet + ".plist"});
    // The crackdown opens over this at once; the rest of its opening is decoded before its check, and what follows meanwhile.
    sheets().keepFrames("crackDFadeBg");
    sheets().keepFile("res/New/crackDGTime1.png");
}

void Crackdown::crackStart() {
    // The countdown stands still during a raid, as this returns before it is lowered.
    if (m_intCrackRun)
        return;
    // The test for equality makes the decoding start once as the countdown passes this value, not
    // on each tick below it.
    if (--m_intCrackTime == EventAheadTicks)
        sheets().hurryFrames("crackDStart");
    if (m_intCrackTime > 0)
        return;
    // Another view is open, so the check is put off by 30 ticks without asking eventComes.
    if (scene().m_intView != VIEW_START) {
        m_intCrackTime = RetryTicks;
        return;
    }
    // The full interval is restored before the draw, so a draw that fails waits all of it again.
    m_intCrackTime = eventTerms(EVENT_CRACKDOWN).checkTicks;
    if (!scene().eventComes(EVENT_CRACKDOWN, eventPlan(scene().m_intStartRating).crackdown.odds, m_intCrackSucc))
        return;
    // A raid that comes up during a pause isn't remembered: after 30 ticks eventComes is asked
    // afresh.
    if (scene().m_intPauseKind == PAUSE_NONE)
        crackOpen();
    else
        m_intCrackTime = RetryTicks;
}

void Crackdown::crackOpen() {
    scene().pauseBussiness(PAUSE_CRACKDOWN);
    scene().stopMenuKey();
    playEffect(sfx::CrackdownIn);
    m_intCrackRun = true;
    for (const char* game : {"crackDG", "cdProduct"})
        sheets().hurryFrames(game);
    if (briefsCrackdown())
        scene().prepareBrief(VIEW_BRIEF2);
    // The tutorial keeps its own view, because Touches sends the end of a touch to touchTuto by
    // it.
    if (scene().m_intView != VIEW_TUTO)
        scene().m_intView = VIEW_CRACK;

    Sprite* const opening = scene().addSprite({.frame = "crackDFadeBg.png", .z = 27, .opacity = 0}).get();
    opening->addSprite({.frame = "crackDStartIcon0.png", .at = {474, 1080}, .anchor = TopLeft})
        ->run(animate(numbered("crackDStartIcon{}.png", 0, 1), 0.2));
    opening->run(sequence(delay(0.2), fadeIn(0.4), call([this, opening] { soundSiren(*opening); })));
}

// The icon and the text are children of the opening, so removing it when the sweep ends takes both
// away before endOpening moves on.
void Crackdown::soundSiren(Node& opening) {
    scene().playMusic(bgm::Crackdown);
    const FrameNames sweep = numbered("crackDStartIconex{}.png", {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0});
    opening.addSprite({.frame = sweep.front(), .at = {474, 1080}, .anchor = TopLeft})
        ->run(sequence(animate(sweep, 0.1), call([this, &opening] {
                           opening.removeFromParent();
                           endOpening();
                       })));
    opening.addSprite({.frame = "crackDStartText0.png", .at = {309, 290}, .anchor = TopLeft})
        ->run(sequence(delay(0.3), animate(numbered("crackDStartText{}.png", 0, 3), 0.1), blink(1.2, 3)));
}

// Asked twice in one raid, by crackOpen to prepare the brief and by endOpening to show it. The
// answers agree because the flag is set only after the second. A raid in the tutorial leaves the
// flag alone, so the first one outside it is still explained.
bool Crackdown::briefsCrackdown() const {
    return !scene().tutorialPending() && scene().m_DataCommon->m_intBriefCrack == 0;
}

void Crackdown::endOpening() {
    DataCommon& data = *scene().m_DataCommon;
    if (!briefsCrackdown())
        return scene().crackOpen2();
    data.m_intBriefCrack = 1;
    data.setBriefData();
    scene().initBrief(VIEW_BRIEF2);
}

void Crackdown::crackSucc() {
    scene().m_DataCommon->stopBgm2();
    playEffect(sfx::CrackdownWon);
    playEffect(sfx::CrackdownWonVoice + randomInt(0, 2));

    // The day comes back as the board fades.
    scene().hurryStreet();
    // clearBoard empties the board but keeps it in place as the backdrop for this scene.
    Sprite& board = scene().clearBoard();
    board.addSprite({.frame = "cdSuccPol0.png", .at = {347, 418}})
        ->run(sequence(animate(held("cdSuccPol{}.png", {{0, 5}, {1, 3}, {2, 3}}), 0.1, 2), fadeOut(1)));
    board.addSprite({.frame = "cdSuccText2.png", .at = {788, 503}})->run(fadeOut(3.2));
    board.addSprite({.frame = "cdSuccText1.png", .at = {730, 632}})
        ->run(sequence(animate(numbered("cdSuccText{}.png", 0, 1), 0.5), fadeOut(2.2)));
    if (const LabelPtr caption = addCaption(
            board, {.text = lala::getString("F_OVER_CRACK"), .size = 50, .box = {893, 110}, .outline = {6}, .at = {730, 354}}))
        caption->run(fadeOut(3.2));
    // 2.2 + 1.2 = 3.4 seconds, just longer than the 3.2 second fades of the captions, so they are
    // gone before the board is removed.
    board.run(sequence(delay(2.2), fadeOut(1.2), call([this] { exitSuccCd(); })));
}

// backToWork sets the view and lifts the pause. Clearing m_intCrackRun lets crackStart count
// again, and the raised m_intCrackSucc is passed to eventComes at the next check.
void Crackdown::exitSuccCd() {
    scene().removeBoard();
    scene().backToWork();
    scene().startMenuKey();
    scene().playMusic(bgm::Business);
    m_intCrackRun = false;
    ++m_intCrackSucc;
}

void Crackdown::crackFail() {
    // A lost crackdown ends the day.
    scene().hurryResults();
    // The loss of popularity is booked at once, not when the scene ends, so it is in place before
    // endBusiness runs.
    mom().minusPop(LostCrackdownPop);
    scene().playMusic(bgm::CrackdownLost);
    scene().playEffectAfter(3, sfx::DayEndJingle);
    scene().playEffectAfter(3, sfx::DayEndEffect);

    Sprite& board = scene().clearBoard();
    // Added first so that the mother and the texts are drawn over it.
    board.addSprite({.frame = "crackDFadeBg.png"});
    board.addSprite({.frame = "cdFailMamaL0.png", .at = {399, 186}, .opacity = 0})
        ->run(
            sequence(delay(1.1), fadeIn(0.2), animate(held("cdFailMamaL{}.png", {{0, 2}, {1, 2}, {2, 4}, {3}, {4}, {5}}), 0.1)));

    constexpr const char* Mother = "cdFailMama{}.png";
    board.addSprite({.frame = "cdFailMama0.png", .at = {571, 233}, .opacity = 0})
        ->run(sequence(fadeIn(0.7), animate(held(Mother, {{0}, {1}, {2}, {3}, {4, 3}, {5, 2}, {6, 4}}), 0.1),
                       animate(numbered(Mother, {5, 4, 5, 6}), 0.2, 5), animate(numbered(Mother, 5, 5), 0.2)));

    // A beat is 0.4 seconds. The texts take 0.2 + 2 + 0.4 + 2 + 6 = 10.6 seconds, and the last
    // step then ends the day, so changing a beat count moves the end of the day too.
    const auto line = [](const char* frame, int beats) { return animate({frame}, 0.4 * beats); };
    board.addSprite({.frame = "cdFailText0.png", .at = {605, 74}, .opacity = 0})
        ->run(sequence(fadeIn(0.2), line("cdFailText0.png", 5), line("noImg.png", 1), line("cdFailText1.png", 5), place({323, 0}),
                       line("cdFailText2.png", 15), call([this] { exitFailCd(); })));
}

// m_intCrackRun stays set and the business stays paused, so no further raid starts while the day
// closes.
void Crackdown::exitFailCd() {
    scene().removeBoard();
    m_intCrackFail = 1;
    scene().m_intView = VIEW_END;
    scene().endBusiness();
}

} // namespace business
