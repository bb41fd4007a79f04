#pragma once

#include "business/feature.h"

#include <array>

namespace business {

// The regulars' timed buffs. Each shows at the top of the screen as an icon in a ring, and ends when the ring is full.
struct Buffs : Feature<Buffs> {
    static constexpr int BuffCount = 5;

    // Builds all that the regulars' cards show: rings, cut-ins and effects.
    void initILLBuff();
    // Starts the buff of customer kind 2, 3, 5, 6 or 7, unless it runs already.
    void drawKeepBuff(int seconds, int kind, int star);
    // The star of that kind's running buff, or 0.
    int buffStar(int kind) const;
    // A ring goes on filling during its own character's cut-in.
    void resumeBuffRing(int kind);
    // The nurse's gift of stamina and mental.
    void startBuff4(int star);

private:
    std::array<int, BuffCount> m_intKeepBuffStar{};
    std::array<SpritePtr, BuffCount> m_sprBuffIcon;
    std::array<ProgressPtr, BuffCount> m_ptBuffTimer;
};

} // namespace business
