#pragma once

#include "business/customers/visitor.h"

namespace business {

// The fish-cake customer: he eats a few sticks at the counter, then has the mother work out a sum.
class Teacher : public Visitor {
public:
    explicit Teacher(ViewBusinessGame& scene);

    int m_intFoodMaxCount = 0; // the sticks of this visit

    void runWaitTime() override;
    void eatCh8();
    void outCharSucc8();
    void outCharFail8();

private:
    void arrive() override;
    void eatStick();
    void finishStick();
    void ask();
    void giveUp();
    void leaveUnhappy(Action emotion);
    void leave();

    int m_intACount = 0; // sticks eaten
    SpritePtr m_sprStick;
    SpritePtr m_sprCalcWin;
};

} // namespace business
