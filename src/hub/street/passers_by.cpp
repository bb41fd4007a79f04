/*
 * Gives each passer a tick counter that decides when they may cross. comeInMainChar() advances the
 * counters once per call; at 300 a coin toss in offerCrossing() may send the passer across the
 * screen, and at 600 the counter starts over from a random value. initPassers() has to fill the
 * sprites, walks and counters first.
 */
#include "hub/street/passers_by.h"

#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

struct Crossing {
    int row;
    int seconds;
};
constexpr Crossing Crossings[] = {{-2, 19}, {-8, 22}, {-12, 25}, {-16, 26}, {-30, 30}, {-2, 28}};
constexpr int ChanceTick = 300, RewindTick = 600;
// Enough steps for any crossing; a passer walks on where it stops, off the screen.
constexpr int WalkCycles = 100;

} // namespace

void PassersBy::initPassers() {
    for (int i = 0; i < Count; ++i) {
        const auto [row, seconds] = Crossings[i];
        // The doubled braces survive this first formatting, so passer 0 gives msChar1_{}.png for
        // numbered() to fill.
        const FrameNames frames = numbered(fmt::format("msChar{}_{{}}.png", i + 1), {2, 2, 2, 1, 1, 3, 3, 3, 1, 1});
        const Action walk = animate(frames, 0.1, WalkCycles);
        m_sprPasser[i] = scene().addSprite({.frame = frames.back(), .z = layer::Passers, .visible = false});
        m_actPasserLeft[i] = together(walk, moveTo(seconds, {-300, row}));
        m_actPasserRight[i] = together(walk, moveTo(seconds, {2200, row}));
        // Random starts spread the passers out: the first chance comes 100 to 700 ticks in.
        m_intPasserTick[i] = randomInt(-400, 200);
    }
}

void PassersBy::comeInMainChar() {
    for (int i = 0; i < Count; ++i) {
        if (m_intPasserTick[i] == RewindTick)
            m_intPasserTick[i] = randomInt(-500, 1);
        else if (m_intPasserTick[i] == ChanceTick)
            offerCrossing(i);
        ++m_intPasserTick[i];
    }
}

void PassersBy::offerCrossing(int passer) {
    const bool comes = randomInt(1, 2) == 1;
    const bool rightwards = randomInt(1, 2) == 2;
    if (!comes)
        return;
    Sprite& sprite = *m_sprPasser[passer];
    sprite.show();
    sprite.setFlipped(rightwards);
    sprite.setPosition({rightwards ? -200 : 2120, Crossings[passer].row});
    sprite.restart(rightwards ? m_actPasserRight[passer] : m_actPasserLeft[passer]);
}

} // namespace hub
