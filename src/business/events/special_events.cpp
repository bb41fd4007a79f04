/*
 * Sets up the thief and the runner, ticks the events and decides whether a due one really happens.
 * The histories kept here feed the daily caps in checkEvent, and a true result from eventComes
 * leaves the start to the caller.
 */
#include "business/view_business_game.h"

namespace business {

void SpecialEvents::initSpecial() {
    scene().loadSheets({"res/New/gStart/thief.plist"});
    scene().buildThief();
    scene().buildRunner();
}

void SpecialEvents::tickEvents() {
    scene().thiefgame();
    if (scene().m_intView == VIEW_START) // The thief's guard may just have begun a cut-in.
        scene().dadGame();
    scene().crackStart();
}

bool SpecialEvents::eventUnderWay() const {
    return scene().thiefPresent() || scene().m_intDadRun || scene().guardEffectPlaying();
}

// The ring is asked only when the check says Comes, which needs a star of 0, so a running guard
// goes before it.
bool SpecialEvents::eventComes(SpecialEvent event, int odds, int& stopped) {
    const int kind = eventTerms(event).guardKind;
    const int star = scene().buffStar(kind);
    const EventCheck check = checkEvent(event, m_eventHistory[event], odds, star, randomInt);
    if (check == EventCheck::Quiet)
        return false;

    if (check == EventCheck::Guarded) {
        scene().playCutIn(kind, star, [this, event] { scene().playGuardEffect(event); });
        scene().startBuffSound(kind, SOUND_EFFECT, star);
    } else if (mom().returnItemSet(kind) == 1) {
        scene().startItemSkill(kind);
    } else {
        return true;
    }
    // Guard and ring both end up here. The thief and the runner pass the same counter that the
    // player's own catches raise.
    ++stopped;
    return false;
}

} // namespace business
