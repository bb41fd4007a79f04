#pragma once

#include "business/feature.h"

namespace business {

enum Change { LOSS, GAIN };

inline constexpr DigitStrip GainDigits{"res/New/moneyPlus.png", {28, 43}, '+'};
inline constexpr DigitStrip LossDigits{"res/New/moneyMinus.png", {28, 43}, '+'};

// "+500" or "-500".
std::string signedText(Change change, int amount);

// The counters of money and word of mouth. During the day both move only through here.
struct Takings : Feature<Takings> {
    std::int64_t m_intDayMoney = 0; // may go below zero, unlike the mother's money; as wide as her money

    LabelPtr m_lbPop;

    void buildTakings();
    // Each books the amount and shows it: as a floating figure, as the burst of a bonus, and under the word of mouth.
    void showMoney1(Change change, int amount);
    void showMoney2(Change change, int amount);
    void showPop(Change change, int amount);

private:
    void drawMoney(Change change, int amount);

    LabelPtr m_lbBussMoney;
    DigitsPtr m_lbMoneyPlus;
    DigitsPtr m_lbMoneyMinus;
    NodePtr m_moneyBurst;
    DigitsPtr m_lbMoneyEff;
    SpritePtr m_sprMoneyEff;
    SpritePtr m_sprMoneyEff2;
    LabelPtr m_lbPopChange;
};

} // namespace business
