#include "hub/street/parrot.h"

#include "hub/rules/awards.h"
#include "hub/view_menu_ready.h"

namespace hub {
namespace {
constexpr Point Perch{1091, 603};
constexpr Point LeftTargets[] = {{700, 1170}, {800, 1108}, {430, 279},  {500, 593},
                                 {-100, 900}, {-400, 724}, {-300, 501}, {-250, 393}};
constexpr Point RightTargets[] = {{2200, 1000}, {1483, 968}, {1744, 279}, {1990, 593}, {1600, 393}, {2200, 703}};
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
    if (draw >= 8)
        return draw == 8 ? takeOff(LeftTargets, false) : takeOff(RightTargets, true);
    if (draw <= 3)
        m_sprParrot->setFlipped(draw <= 1);
    perform(draw <= 3 ? m_actParrotFlap : delay(2), [this] { decideOnPerch(); });
}

void Parrot::takeOff(std::span<const Point> targets, bool mirrored) {
    m_sprParrot->setFlipped(mirrored);
    perform(m_actParrotTakeOff, [this, targets] { flyToOneOf(targets); });
}

void Parrot::decideInFlight() {
    if (const int draw = randomInt(0, 9); draw <= 1)
        flyToOneOf(LeftTargets);
    else if (draw <= 3)
        flyToOneOf(RightTargets);
    else
        fly(Perch, m_actParrotHome, [this] { decideOnPerch(); });
}

void Parrot::flyToOneOf(std::span<const Point> targets) {
    fly(targets[randomInt(0, static_cast<int>(targets.size()) - 1)], m_actParrotFlight, [this] { decideInFlight(); });
}

void Parrot::fly(Point target, const Action& wings, std::function<void()> decide) {
    m_sprParrot->setFlipped(m_sprParrot->position().x < target.x);
    perform(together(wings, moveTo(1.6, target)), std::move(decide));
}

} // namespace hub
