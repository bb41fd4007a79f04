/*
 * Shows the day's money and the mother's popularity, and books each change with her as it is
 * shown. showMoney1 and showMoney2 differ only in their effect, and both hand the amount to
 * drawMoney. The floating figures are built once, invisible, and reused, so each showing first
 * restores what the last one left behind.
 */
#include "business/hud/takings.h"

#include "business/view_business_game.h"

namespace business {
namespace {
constexpr Point FloatingMoneyAt{1150, 996};
constexpr Point PopChangeAt{1409, 936};
} // namespace

// The sign comes from the change alone, so amounts are passed as positive numbers: LOSS with 5
// gives -5.
std::string signedText(Change change, int amount) {
    return (change == GAIN ? "+" : "-") + std::to_string(amount);
}

void Takings::buildTakings() {
    Node& root = scene();
    root.addSprite({.frame = "ui_money.png", .at = {1084, 1069}, .anchor = TopLeft, .z = 5});
    m_lbBussMoney = root.addLabel({.text = "0",
                                   .koreanFont = Font37T,
                                   .size = 28,
                                   .box = {190, 48},
                                   .align = Align::Right,
                                   .color = Black,
                                   .at = {1166, 999},
                                   .z = 5});
    root.addSprite({.frame = "ui_wordOfMouth.png", .at = {1384, 987}, .z = 5});
    // The smaller size from 10000 on is chosen here once; showPop later changes the text but not
    // the size.
    m_lbPop = root.addLabel({.text = std::to_string(mom().m_intPop),
                             .koreanFont = Font37T,
                             .size = mom().m_intPop < 10000 ? 28.f : 23.f,
                             .box = {70, 48},
                             .color = Black,
                             .at = {1486, 999},
                             .z = 5});

    m_lbMoneyPlus = root.addDigits({.strip = GainDigits, .anchor = TopLeft, .z = 5, .opacity = 0});
    m_lbMoneyMinus = root.addDigits({.strip = LossDigits, .anchor = TopLeft, .z = 5, .opacity = 0});
    // The burst's parts share a group, so one show or hide serves them all.
    m_moneyBurst = root.addGroup({.z = 5, .visible = false});
    m_lbMoneyEff = m_moneyBurst->addDigits({.strip = GainDigits, .at = {1183, 947}});
    m_sprMoneyEff = m_moneyBurst->addSprite({.frame = "busCardEff1_7.png", .at = {1120, 976}});
    m_sprMoneyEff2 = m_moneyBurst->addSprite({.frame = "busCardEff1_1.png", .at = {1145, 955}});
    m_lbPopChange = root.addLabel(
        {.koreanFont = Font37T, .size = 36, .box = {164, 40}, .color = {226, 255, 12}, .outline = {2}, .z = 5, .opacity = 0});
    scene().pauseWithBusiness({m_lbPopChange});
}

void Takings::drawMoney(Change change, int amount) {
    if (change == GAIN) {
        // What her purse took, which is all of it unless it is full.
        const std::int64_t before = mom().m_long_Money;
        // The purse has to be read before this call. If it has room for only 30 of 100, the day's
        // figure grows by 30.
        mom().moneyAdd(amount);
        m_intDayMoney += mom().m_long_Money - before;
    } else {
        mom().moneyMinus(amount);
        // A loss counts in full, and nothing here stops the day's figure from falling below zero.
        m_intDayMoney -= amount;
    }
    m_lbBussMoney->setText(groupThousands(m_intDayMoney));
}

void Takings::showMoney1(Change change, int amount) {
    Digits& figure = change == GAIN ? *m_lbMoneyPlus : *m_lbMoneyMinus;
    figure.setText(signedText(change, amount));
    // The previous showing left the figure faded and 30 higher. Without the reset it would start
    // from there.
    figure.setOpacity(Opaque);
    figure.setPosition(FloatingMoneyAt);
    // The rise lasts one second and the fade 3.5, so the figure hangs still for the last 2.5.
    figure.restart(together(moveBy(1, {0, 30}), fadeOut(3.5)));
    // This books the money as well as drawing it; a caller that also used drawMoney would count
    // the amount twice.
    drawMoney(change, amount);
}

void Takings::showMoney2(Change change, int amount) {
    m_lbMoneyEff->setText(signedText(change, amount));
    m_moneyBurst->show();
    // Hiding the whole burst hangs on this sprite's sequence. The second sprite has six frames at
    // the same pace, so neither is cut short.
    m_sprMoneyEff->restart(
        sequence(animate(numbered("busCardEff1_{}.png", {7, 6, 5, 5, 6, 7}), 0.2), call([this] { m_moneyBurst->hide(); })));
    m_sprMoneyEff2->restart(animate(numbered("busCardEff1_{}.png", {1, 2, 3, 4, 3, 4}), 0.2));
    drawMoney(change, amount);
}

void Takings::showPop(Change change, int amount) {
    if (change == GAIN)
        mom().plusPop(amount);
    else
        mom().minusPop(amount);
    // Read back after the change, so the total is what she really holds, while the floating label
    // shows the amount asked for.
    m_lbPop->setText(std::to_string(mom().m_intPop));
    m_lbPopChange->setText((isKorean() ? lala::getString("F_BUSS_POP") + " " : "") + signedText(change, amount));
    m_lbPopChange->setPosition(PopChangeAt);
    // Fades in, rises by 20, stays and fades out in 1.1 seconds. The rise is why the position is
    // set anew each time.
    m_lbPopChange->restart(sequence(fadeIn(0.1), moveBy(0.4, {0, 20}), delay(0.5), fadeOut(0.1)));
}

} // namespace business
