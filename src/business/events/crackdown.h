#pragma once

#include "business/feature.h"

namespace business {

// The raid around the mini-game: its check, the siren, and how it ends. Losing it ends the day.
struct Crackdown : Feature<Crackdown> {
    int m_intCrackSucc = 0; // passed or called off today
    int m_intCrackFail = 0; // 1 once one was lost

    void crackInit();
    void crackStart();
    void crackOpen();
    void crackSucc();
    void crackFail();

private:
    // Its first one is explained before its mini-game.
    bool briefsCrackdown() const;
    void soundSiren(Node& opening);
    void endOpening();
    void exitSuccCd();
    void exitFailCd();

    bool m_intCrackRun = false;
    int m_intCrackTime = 0; // ticks to the next check
};

} // namespace business
