#pragma once

#include "hub/feature.h"

#include <array>

namespace hub {

// Six neighbours who stroll along the foot of the screen, each on a timer of their own.
struct PassersBy : Feature<PassersBy> {
    void initPassers();
    void comeInMainChar();

private:
    static constexpr int Count = 6;

    void offerCrossing(int passer);

    std::array<SpritePtr, Count> m_sprPasser;
    std::array<Action, Count> m_actPasserLeft, m_actPasserRight;
    std::array<int, Count> m_intPasserTick{};
};

} // namespace hub
