#pragma once

#include "business/feature.h"
#include "business/kitchen/foods.h"

namespace business {

class Diner;

// Handing the tray over, and the day's count of sales, misses and combos.
struct Serving : Feature<Serving> {
    int m_intCombo = 0;
    int m_intMaxCombo = 0; // of the combos that have ended
    int m_intSuccNum = 0;
    int m_intFailStreak = 0;
    int m_intCheckMiss = 0; // customers failed or lost
    FoodTally m_intSellNum{};
    FoodTally m_intFailNum{};

    void buildCombo();
    void serveAt(Point point);
    void sellSucc(int index);
    void sellFail(int index);
    // Ends the combo.
    void sellFailAll();

private:
    Diner& dinerAt(int index);
    void serve(int index);
    void showCombo();

    SpritePtr m_sprCombo;
    DigitsPtr m_lbCombo;
};

} // namespace business
