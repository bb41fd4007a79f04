#pragma once

#include "business/feature.h"

namespace business {

// The dine-and-dash runner crosses the play field up to three times; each run has to be tapped before it ends.
struct Runner : Feature<Runner> {
    int m_intDadSucc = 0; // runs caught today
    int m_intDadFail = 0; // runs that got away
    bool m_intDadRun = false;
    int m_intDadTime = 0; // ticks to the next check
    SpritePtr m_sprDad;

    void buildRunner();
    void dadGame();
    void reDad();
    // Whether the touch has caught him.
    bool tapRunner(Point point);
    bool runnerAt(Point point) const;
    void removeRunner();

private:
    void reDadStart();
    void dash();
    void missRun();
    void bookCatch();
    void bookEscape();
    void finishRun();

    bool m_intDadTouch = false; // this run can still be caught
    int m_intDadInCount = 0;    // runs of this event that are over
    int m_intDadCatchNum = 0;   // those that were caught
};

} // namespace business
