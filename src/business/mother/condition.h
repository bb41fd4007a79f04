#pragma once

#include "business/feature.h"
#include "business/kitchen/action_button.h"

namespace business {

// Stamina and mental: their bars, the two potions and the rest.
struct Condition : Feature<Condition> {
    // The nodes of one of the two.
    struct Gauge {
        std::string name;
        ProgressPtr bar;
        SpritePtr icon;
        SpritePtr glitter;
        SpritePtr potion;
        DigitsPtr potionCount;
    };

    bool m_intRestMode = false;
    ActionButton m_sprBtnRest;
    Gauge m_staminaGauge;
    Gauge m_mentalGauge;

    void buildCondition();
    void staminaBarAdd(int n);
    void staminaBarMinus(int n);
    void mentalBarAdd(int n);
    void mentalBarMinus(int n);

    // Whether the touch fell on a potion, held or not.
    bool touchPotions(Point point);
    void showPotions(bool shown);

    void pressRest();
    void leaveRest(); // harmless when she is not resting
    void restTick();

private:
    void drawBars();
    bool usePotion(const Gauge& gauge, int& potions);

    int m_intRestTick = 0;
};

} // namespace business
