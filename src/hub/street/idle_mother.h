#pragma once

#include "hub/feature.h"

namespace hub {

// The mother behind her counter: now and then she cooks, or steps to the pan on her left or right.
struct IdleMother : Feature<IdleMother> {
    void workMamaCreate();
    void tickMother();

private:
    void workMama();
    void workMamaEnd(bool walked);
    void walkLeft();
    void walkRight();
    void cook();
    void stand();

    SpritePtr m_sprMMama;
    Action m_actMamaLeft, m_actMamaRight, m_actMamaFront;
    int m_intMamaWalk = 0; // 1 from a decision until she stands still again
    int m_intMamaIdleTick = 0;
};

} // namespace hub
