/*
 * Deals with at most one interruption of the business day per call, by a tap or a drag, and tells
 * the caller whether there was one. The checks run in order of precedence: an open brief first,
 * then a crackdown, then the thief's knife, then a runner.
 */
#include "playtest/players.h"

#include "business/view_business_game.h"

namespace playtest {
namespace {

using namespace business;

void sawLine(Driver& driver, const Sprite& knife) {
    constexpr int LeftOfLine = 1250, RightOfLine = 1400;
    const Rect box = knife.screenBox();
    // The far end is chosen, so repeated calls saw back and forth: a left edge at 1300 is below
    // the middle, 1325, and moves 100 to the right; one at 1390 moves 140 to the left.
    const float target = box.x > (LeftOfLine + RightOfLine) / 2.0F ? LeftOfLine : RightOfLine;
    driver.drag(box.centre(), box.centre() + Point{target - box.x, 0}, 0.2);
}

// Reads the colour off the picture, whose name ends in its letter and a digit.
char colorLetter(const Sprite& sprite) {
    // In "boxR2.png" the dot is at 5, so the letter is at 3: R.
    return sprite.frameName()[sprite.frameName().find('.') - 2];
}

void hideProduct(Driver& driver, const ViewBusinessGame& day) {
    const SpritePtr box = day.m_sprCDBox;
    // Without this ending nothing is dragged, but handleTrouble still returns true.
    if (!box->frameName().ends_with("2.png"))
        return;
    const auto match =
        std::ranges::find(day.m_sprCDProduct, colorLetter(*box), [](const SpritePtr& p) { return colorLetter(*p); });
    driver.drag((*match)->screenBox().centre(), box->screenBox().centre(), 0.4);
}

} // namespace

bool handleTrouble(Driver& driver, ViewBusinessGame& day) {
    if (day.m_intView == VIEW_BRIEF1 || day.m_intView == VIEW_BRIEF2)
        driver.tap(localFrame("bussSetCloseTou.png"));
    else if (day.crackdownPlaying())
        hideProduct(driver, day);
    else if (day.running() && day.m_intThiefFight && !day.lineCut())
        sawLine(driver, *day.m_sprThiefKnife);
    else if (day.running() && day.runnerAt(day.m_sprDad->screenBox().centre()))
        driver.tap(day.m_sprDad->screenBox().centre());
    else
        return false;
    return true;
}

} // namespace playtest
