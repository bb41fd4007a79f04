#pragma once

#include "business/customers/question.h"
#include "business/feature.h"

#include <array>
#include <optional>

namespace business {

// The pad on which the mother answers the fish-cake customer, and the button that opens it.
struct KeyPad : Feature<KeyPad> {
    bool m_intCalcShow = false; // the pad takes keys
    int m_intTotalNum = 0;      // the right answer
    int m_intStickSell = 0;
    int m_intStickMiss = 0;

    MenuPtr m_menuCalculator;

    static Rect keyBox(int key);
    static std::optional<int> keyAt(Point point);

    void buildKeyPad();
    void drawFoodArrow();
    void removeFoodArrow();
    // Whether the pad is up and the touch fell on it; the buttons under it get nothing.
    bool touchPad(Point point);
    void touchKey(int key);
    void removeCalculate();

private:
    void drawCalculate();
    void checkAnswer();

    int m_typed = 0;
    SpritePtr m_sprCalculatorArrow;
    SpritePtr m_sprCalculBg;
    std::array<SpritePtr, KEY_ENTER - KEY_BACKSPACE + 1> m_sprCalculBtn; // [key - KEY_BACKSPACE]
    DigitsPtr m_lbCalculNum;
};

} // namespace business
