/*
 * Runs the mother's idle routine as a chain of random draws. tickMother() counts ticks and, once
 * she has stood long enough, starts a move through workMama(). Each move ends in workMamaEnd(),
 * which draws the next one or lets her stand. workMamaCreate() has to build the sprite and its
 * actions before the first tick.
 */
#include "hub/street/idle_mother.h"

#include "hub/view_menu_ready.h"

namespace hub {
namespace {
constexpr Point Home{1098, 432};
constexpr int Stride = 165;
constexpr int IdleTicks = 30;
} // namespace

void IdleMother::workMamaCreate() {
    m_sprMMama = scene().addSprite({.frame = "mMFront1.png", .at = Home, .anchor = TopLeft, .z = layer::Mother});
    const auto walk = [this](int distance) {
        return sequence(together(animate(numbered("mMSide{}.png", {2, 1, 3, 1}), 0.21, 2), moveBy(1.6, {distance, 0})),
                        call([this] { workMamaEnd(true); }));
    };
    m_actMamaLeft = walk(-Stride);
    m_actMamaRight = walk(Stride);
    m_actMamaFront = sequence(animate(numbered("mMFront{}.png", 2, 3), 0.2, 7), call([this] { workMamaEnd(false); }));
}

void IdleMother::tickMother() {
    if (m_intMamaWalk == 0 && m_intMamaIdleTick == IdleTicks) {
        // Set before the draw, because workMama() may end in stand() at once, which clears it. Set
        // afterwards, it would stay 1 and she would never move again.
        m_intMamaWalk = 1;
        workMama();
    }
    ++m_intMamaIdleTick;
}

void IdleMother::workMama() {
    if (const int draw = randomInt(0, 9); draw <= 1)
        walkLeft();
    else if (draw <= 3)
        walkRight();
    else if (draw <= 5)
        cook();
    else
        stand();
}

void IdleMother::workMamaEnd(bool walked) {
    if (const int draw = randomInt(0, 9); draw >= 6)
        stand();
    else if (walked)
        cook();
    else if (draw <= 2)
        walkRight();
    else
        walkLeft();
}

void IdleMother::walkLeft() {
    // She has three places, x 933, 1098 and 1263. At 933 a further step to the left is refused and
    // she stands instead.
    if (m_sprMMama->position().x < Home.x)
        return stand();
    m_sprMMama->setFlipped(false);
    m_sprMMama->restart(m_actMamaLeft);
}

void IdleMother::walkRight() {
    if (m_sprMMama->position().x > Home.x)
        return stand();
    m_sprMMama->setFlipped(true);
    m_sprMMama->restart(m_actMamaRight);
}

void IdleMother::cook() {
    m_sprMMama->restart(m_actMamaFront);
    scene().playEffect(sfx::HubCooking);
}

void IdleMother::stand() {
    m_sprMMama->setFrame("mMFront1.png");
    m_intMamaWalk = 0;
    m_intMamaIdleTick = 0;
}

} // namespace hub
