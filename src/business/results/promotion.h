#pragma once

#include "business/feature.h"
#include "business/results/day_rules.h"

namespace business {

// What may follow the close of a good day: the grade-up popup, and the opening of the hell gate.
struct Promotion : Feature<Promotion> {
    void showGradeUp(const GradeReward& reward);
    // To the hub; by way of the hell gate on the day it opens.
    void goHome();

private:
    void startGOverView();
    void showHellGate();
};

} // namespace business
