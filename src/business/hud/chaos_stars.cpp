/*
 * Lets each star run its own endless loop: roll for a place, twinkle there or wait unseen, then
 * roll again. randomChaosStar books its own next call, so one call per star from buildChaosStars
 * is enough.
 */
#include "business/hud/chaos_stars.h"

#include "business/view_business_game.h"

namespace business {
namespace {

struct Star {
    const char* frames;
    int lastFrame;
    double waitSeconds;
};

constexpr Star Stars[] = {{"gBg3Star1_{}.png", 3, 5}, {"gBg3Star2_{}.png", 2, 8}, {"gBg3Star3_{}.png", 2, 10}};

// Four rolls in ten pick an edge.
std::optional<Point> rollEdgePoint() {
    constexpr int Right = 1720, Top = 880;
    switch (randomInt(1, 10)) {
    case 1: return Point{0, randomInt(0, Top)};
    case 2: return Point{randomInt(0, Right), Top};
    case 3: return Point{Right, randomInt(0, Top)};
    case 4: return Point{randomInt(0, Right), 0};
    default: return std::nullopt;
    }
}

} // namespace

void ChaosStars::buildChaosStars() {
    // The table sets the number of rounds, so it must not have more entries than m_sprChaosStar.
    for (int star = 0; star < std::ssize(Stars); ++star) {
        m_sprChaosStar[star] =
            scene().addSprite({.frame = numbered(Stars[star].frames, 0, 0).front(), .z = 22, .visible = false});
        randomChaosStar(star);
    }
}

void ChaosStars::randomChaosStar(int star) {
    Sprite& sprite = *m_sprChaosStar[star];
    // Returning without booking another call ends this star's loop.
    if (mom().returnRaiting() < RATING_CHAOS_D)
        return sprite.hide();
    const std::optional<Point> at = rollEdgePoint();
    sprite.setVisible(at.has_value());
    sprite.setPosition(at.value_or(Point{}));
    const Star& plan = Stars[star];
    // The wait of 5, 8 or 10 seconds follows only a roll without a place. After a twinkle the star
    // rolls again at once.
    sprite.restart(sequence(at ? animate(numbered(plan.frames, 0, plan.lastFrame), 0.3, 3) : delay(plan.waitSeconds),
                            call([this, star] { randomChaosStar(star); })));
}

} // namespace business
