/*
 * Ends the day and leads through its figures. endBusiness moves the calendar on, settles the day
 * into m_dayResult, builds the panel and its buttons, and then starts a timed chain: the summary
 * of bonuses, the combo popup, and at last the enabled close button. m_intProfit starts as the
 * settled profit and grows with the combo bonus and the video, while m_dayResult keeps the
 * original figures. The player can overtake the chain, so the combo bonus is guarded by a flag.
 */
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

constexpr int Z = 27;
constexpr DigitStrip BonusDigits{"res/New/up3GOverNum1.png", {65, 97}, '+'};
constexpr DigitStrip ComboDigits{"res/New/up3GOverComboNum.png", {77, 109}};

std::string withSign(std::int64_t number) {
    // A negative number brings its own minus, and zero gets no sign.
    return fmt::format("{}{}", number > 0 ? "+" : "", number);
}

} // namespace

Action popFigure(double blinkSeconds, double growSeconds) {
    // Blinks while growing to 1.2 times its size, then shrinks back, so the figure ends at scale
    // 1.
    return sequence(together(blink(blinkSeconds, 2), scaleTo(growSeconds, 1.2)), scaleTo(growSeconds, 1));
}

Action revealFigure(double waitSeconds) {
    // Expects a figure with opacity 0; one that is already visible would stand there during the
    // wait.
    return sequence(delay(waitSeconds), fadeIn(0.1), popFigure());
}

std::vector<std::string> Results::resultSheets() {
    // Loading and hurrying both use this list, so a sheet added here is covered by both.
    return {"res/New/gStart/gOver.plist", byLanguage("res/New/gStart/gOver2.plist", "res/New/gStart/gOver2_f.plist"),
            "res/New/up3/up3Gover1.plist"};
}

void Results::loadResults() {
    scene().loadSheets(resultSheets());
}

void Results::hurryResults() {
    for (const std::string& sheet : resultSheets())
        sheets().hurry(sheet);
    sheets().hurryFrames("gFadeBg");
}

void Results::endBusiness() {
    ViewBusinessGame& day = scene();
    // The counters move on before the settlement. The milestones are reported after it, because
    // they read the word of mouth and rank points that it changes.
    advanceCalendar(mom());
    advanceHubCounters(*day.m_DataCommon);
    // The running combo is compared as well, so one that is unbroken at the end of the day counts
    // even if the maximum has not taken it in.
    m_dayResult = settleDay({.startGrade = day.m_intStartRating,
                             .startMoney = day.m_startMoney,
                             .misses = day.m_intCheckMiss + day.m_intThiefFail + day.m_intDadFail,
                             .crackdownLost = day.m_intCrackFail > 0,
                             .bestCombo = std::max(day.m_intMaxCombo, day.m_intCombo),
                             .missLimits = missLimits(day.m_intStartRating)},
                            mom());
    m_intProfit = m_dayResult.profit;
    reportMilestones(*day.m_DataCommon);

    // Has to exist before the next two calls, which hang the panel and the buttons on it.
    m_sprFadeBg = day.addSprite({.frame = "gFadeBg.png", .z = Z});
    buildPanel();
    day.buildClosingButtons();
    showBonusSummary();
    playEffect(sfx::DayEndGrade);
    day.playEffectAfter(1, sfx::Payment2);
}

void Results::showBonusSummary() {
    m_sprOverBonus = scene().addSprite({.frame = "up3GOverBonusBg.png", .z = Z, .opacity = 0});
    // The background and captions share this action and so appear together; the figures follow
    // with their own wait.
    const Action appear = sequence(delay(0.5), fadeIn(0.1));
    const auto addColumn = [&](int x, const char* key, std::int64_t figure) {
        m_sprOverBonus
            ->addLabel({.text = lala::getString(key),
                        .koreanFont = Font37T,
                        .size = 42,
                        .box = {340, 64},
                        .outline = {3},
                        .at = {x, 489},
                        .anchor = Centre,
                        .opacity = 0})
            ->run(appear);
        m_sprOverBonus
            ->addDigits({.text = withSign(figure), .strip = BonusDigits, .at = {x, 369}, .anchor = Centre, .opacity = 0})
            ->run(revealFigure(1));
    };
    addColumn(317, "F_OVER_MOUTH", m_dayResult.m_intPopChange);
    // The settled profit without the combo bonus, which has its own popup next.
    addColumn(960, "F_OVER_PROFIT", m_dayResult.profit);
    addColumn(1589, "OVER_RANK_POINTS", m_dayResult.rankPoints);
    // The combo popup follows after 0.5 + 0.1 + 2.5 = 3.1 seconds.
    m_sprOverBonus->run(sequence(appear, after(2.5, [this] { showComboBonus(); })));
}

void Results::showComboBonus() {
    m_sprOverBonus->removeFromParent();
    playEffect(sfx::ComboView);
    // Does nothing if the video's reward has already booked it. The popup shows the amount in
    // either case.
    bookComboBonus();

    // Kept in the member as well, so that removeBonusPopups can take it away if the day is closed
    // early.
    Sprite& popup = *(m_sprOverCombo = scene().addSprite({.frame = "gFadeBg.png", .z = Z}));
    popup.addSprite({.frame = "up3GOverComboBg.png", .at = {525, 243}});
    if (!isKorean())
        popup.addSprite({.frame = "f_up3GOverComboText2.png", .at = {820, 386}});
    popup.addSprite({.frame = "up3GOverComboText1.png", .at = {960, 526}, .anchor = BottomCentre, .scale = 0.1})
        ->run(scaleTo(0.4, 1));
    popup.addDigits({.text = std::to_string(m_dayResult.bestCombo), .strip = ComboDigits, .at = {960, 552}, .anchor = Centre})
        ->run(sequence(delay(0.4), scaleTo(0.2, 1.2), scaleTo(0.2, 1)));
    popup
        .addDigits({.text = withSign(m_dayResult.m_intComboBonus),
                    .strip = BonusDigits,
                    .at = {969, 295},
                    .anchor = Centre,
                    .opacity = 0})
        ->run(revealFigure(0.5));
    // The normal end of the chain: the player may close the results from here on.
    popup.run(after(3.1, [this] {
        removeBonusPopups();
        scene().m_menuOverClose->setEnabled(true);
    }));
}

void Results::removeBonusPopups() {
    m_sprOverBonus->removeFromParent();
    // Still null if the day is closed before the combo popup has started.
    if (m_sprOverCombo)
        m_sprOverCombo->removeFromParent();
}

void Results::bookComboBonus() {
    // Sets the flag and tests its former value in one step, so only the first call pays. With a
    // combo of 6 below the hell grades, (300 * 6 + 1500) * 2 = 6,600 is added, and a profit of
    // 50,000 becomes 56,600.
    if (std::exchange(m_comboBooked, true))
        return;
    mom().moneyAdd(m_dayResult.m_intComboBonus);
    m_intProfit += m_dayResult.m_intComboBonus;
    drawProfit();
}

void Results::drawProfit() {
    m_lbOverProfit->setText(std::to_string(m_intProfit));
}

void Results::flashProfit() {
    // Restarted rather than simply run, because the label is flashed again after a profit offer.
    m_lbOverProfit->restart(sequence(after(0.7, [this] { playEffect(sfx::Payment2); }), popFigure()));
}

} // namespace business
