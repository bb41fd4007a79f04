/*
 * Keeps the parrot moving by a chain of callbacks: perform() plays a move and then runs the
 * decision handed to it, which picks the next move. From the perch a take-off leads to
 * decideInFlight(), which sends the bird on to another point or home, where decideOnPerch() takes
 * over again. initParrot() has to build the sprite and the actions before checkParrot() starts the
 * chain.
 */
#include "hub/street/parrot.h"

#include "hub/rules/awards.h"
#include "hub/view_menu_ready.h"

namespace hub {
namespace {
constexpr Point Perch{1091, 603};
constexpr Point LeftTargets[] = {{700, 1170}, {800, 1108}, {430, 279},  {500, 593},
                                 {-100, 900}, {-400, 724}, {-300, 501}, {-250, 393}};
constexpr Point RightTargets[] = {{2200, 1000}, {1483, 968}, {1744, 279}, {1990, 593}, {1600, 393}, {2200, 703}};

// The span must not be empty, since randomInt() is given the index of the last entry as its upper
// bound.
Point oneOf(std::span<const Point> targets) {
    return targets[randomInt(0, static_cast<int>(targets.size()) - 1)];
}
} // namespace

void Parrot::initParrot() {
    m_sprParrot = scene().addSprite({.frame = "dailyParrot1.png", .at = Perch, .z = layer::Passers, .flipped = true});
    const auto frames = [](const std::vector<int>& numbers) { return numbered("dailyParrot{}.png", numbers); };
    m_actParrotFlap = animate(frames({1, 2, 3, 2, 1}), 0.2, 3);
    m_actParrotTakeOff = animate(frames({4, 5}), 0.2);
    m_actParrotFlight = animate(frames({6, 7, 8, 9, 10, 9, 8, 7, 8}), 0.1, 2);
    m_actParrotHome = animate(frames({6, 7, 8, 9, 10, 9, 8, 7, 8, 5, 4}), 0.1);
}

void Parrot::checkParrot() {
    m_sprParrot->setVisible(scene().m_DataCommon->m_intDailyCheck[ParrotMilestone] == DAILY_CLAIMED);
    if (m_sprParrot->visible())
        perform(m_actParrotFlap, [this] { decideOnPerch(); });
}

void Parrot::perform(const Action& move, std::function<void()> decide) {
    // An attendance message stops the bird; closing the attendance popup starts it again.
    m_sprParrot->restart(sequence(move, call([this, decide = std::move(decide)] {
                                      if (!scene().attendanceMessageShown())
                                          decide();
                                  })));
}

void Parrot::decideOnPerch() {
    const int draw = randomInt(0, 9);
    // 8 flies off to the left and 9 to the right, 0 to 3 flap on the spot, and 4 to 7 wait two
    // seconds without turning.
    if (draw >= 8)
        return draw == 8 ? takeOff(LeftTargets, false) : takeOff(RightTargets, true);
    if (draw <= 3)
        m_sprParrot->setFlipped(draw <= 1);
    perform(draw <= 3 ? m_actParrotFlap : delay(2), [this] { decideOnPerch(); });
}

// The span is kept until the take-off has played, so it must refer to an array that outlives the
// call, as the two constant tables do.
void Parrot::takeOff(std::span<const Point> targets, bool mirrored) {
    m_sprParrot->setFlipped(mirrored);
    // Out of a take-off it keeps facing the side it took off to, wherever it stands.
    perform(m_actParrotTakeOff, [this, targets] { fly(oneOf(targets), m_actParrotFlight, [this] { decideInFlight(); }); });
}

void Parrot::decideInFlight() {
    const int draw = randomInt(0, 9);
    const bool onward = draw <= 3;
    // Draws 0 and 1 go on to the left, 2 and 3 to the right, and 4 to 9, six in ten, fly home.
    const Point target = draw <= 1 ? oneOf(LeftTargets) : onward ? oneOf(RightTargets) : Perch;
    // Between flights it turns towards where it goes next.
    m_sprParrot->setFlipped(m_sprParrot->position().x < target.x);
    if (onward)
        fly(target, m_actParrotFlight, [this] { decideInFlight(); });
    else
        fly(Perch, m_actParrotHome, [this] { decideOnPerch(); });
}

void Parrot::fly(Point target, const Action& wings, std::function<void()> decide) {
    perform(together(wings, moveTo(1.6, target)), std::move(decide));
}

} // namespace hub
