/*
 * Reads a challenge's progress and claim live from the player's data, and pays its card unless a
 * mission does.
 */
#include "hub/rules/challenges.h"

namespace hub {

int progress(const Challenge& challenge, const InfoMom& mom) {
    switch (challenge.measure) {
    case Challenge::Level: return mom.m_int_level;
    case Challenge::Mission: return mom.resultMission(challenge.index);
    default: return mom.m_intCMission[challenge.index];
    }
}

bool reached(const Challenge& challenge, const InfoMom& mom) {
    return progress(challenge, mom) >= challenge.goal;
}

bool claimed(const Challenge& challenge, const InfoMom& mom) {
    return mom.m_infoVisitorN->returnCard(challenge.customer, 1) == 1;
}

bool claim(const Challenge& challenge, InfoMom& mom) {
    if (!reached(challenge, mom))
        return false;
    // claim does not ask claimed() itself: a second call would add a second card, so the caller
    // has to check first.
    if (challenge.measure != Challenge::Mission)
        mom.m_infoVisitorN->plusItemCardHold(challenge.customer, 1);
    return true;
}

} // namespace hub
