/*
 * Lets the player type the answer to the fish-cake customer's sum and settles the result.
 * drawFoodArrow offers the button, the button opens the pad through drawCalculate, and touchPad
 * turns touches into keys. Digits and backspace change m_typed, while enter goes to checkAnswer,
 * which compares it with m_intTotalNum, tells the teacher, closes the pad and books money and
 * stamina. buildKeyPad has to run before all of this.
 */
#include "business/customers/key_pad.h"

#include "business/view_business_game.h"

namespace business {
namespace {

constexpr Size KeySize{119, 83};
// Backspace, 0 to 9, enter.
constexpr Point KeyAt[] = {{1545, 129}, {1666, 119}, {1545, 217}, {1666, 217}, {1787, 217}, {1545, 305},
                           {1666, 305}, {1787, 305}, {1545, 394}, {1666, 394}, {1787, 394}, {1787, 119}};
constexpr Point ArrowAt{887, 805};
constexpr DigitStrip AnswerDigits{"res/New/calculateNum.png", {37, 55}};

std::string highlightFrame(int key) {
    return "calculBtn" + (key == KEY_BACKSPACE ? "Back" : key == KEY_ENTER ? "En" : std::to_string(key)) + ".png";
}

} // namespace

// Keys count from KEY_BACKSPACE, so digit 7 is entry 8, at {1545, 394}. The boxes are in the
// scene's coordinates, not the pad's: moving the pad's picture means moving KeyAt too.
Rect KeyPad::keyBox(int key) {
    return {KeyAt[key - KEY_BACKSPACE], KeySize};
}

// No two boxes overlap, so the order of the search does not matter. A point in the gaps between
// them gives nullopt.
std::optional<int> KeyPad::keyAt(Point point) {
    for (int key = KEY_BACKSPACE; key <= KEY_ENTER; ++key)
        if (keyBox(key).contains(point))
            return key;
    return std::nullopt;
}

void KeyPad::buildKeyPad() {
    Node& root = scene();
    m_menuCalculator = root.addMenu({.normal = "calculatorN.png",
                                     .pressed = "calculatorT.png",
                                     .at = {869, 763},
                                     .anchor = TopLeft,
                                     .z = 8,
                                     .visible = false,
                                     .onPress = [this] { drawCalculate(); }});
    m_sprCalculatorArrow = root.addSprite({.frame = "calculatorArrow.png", .anchor = TopLeft, .z = 16, .visible = false});
    m_sprCalculBg = root.addSprite({.frame = "calculBg.png", .at = {1524, 610}, .anchor = TopLeft, .z = 20, .visible = false});
    for (int key = KEY_BACKSPACE; key <= KEY_ENTER; ++key)
        m_sprCalculBtn[key - KEY_BACKSPACE] = m_sprCalculBg->addSprite({.frame = highlightFrame(key), .opacity = 0});
    // Anchored at the bottom right, so a longer number grows to the left.
    m_lbCalculNum =
        m_sprCalculBg->addDigits({.text = "0", .strip = AnswerDigits, .color = Black, .at = {363, 397}, .anchor = BottomRight});
}

void KeyPad::drawFoodArrow() {
    m_menuCalculator->show();
    m_sprCalculatorArrow->show();
    // The bounce is made of relative moves. Without this reset, one stopped halfway would start
    // the next from the wrong height.
    m_sprCalculatorArrow->setPosition(ArrowAt);
    m_sprCalculatorArrow->restart(forever(sequence(moveBy(0.4, {0, -15}), moveBy(0.4, {0, 15}))));
}

void KeyPad::removeFoodArrow() {
    m_menuCalculator->hide();
    m_sprCalculatorArrow->hide();
    m_sprCalculatorArrow->stopActions();
}

// Checks that the stamina is there but takes none; checkAnswer charges it once an answer is given.
void KeyPad::drawCalculate() {
    if (!scene().atWork() || !scene().canAfford(AnswerCost))
        return;
    removeFoodArrow();
    m_sprCalculBg->show();
    m_intCalcShow = true;
    scene().showPotions(false);
    playEffect(sfx::TeacherAsk);
}

void KeyPad::removeCalculate() {
    // Cleared on closing, so the next question starts from 0.
    m_typed = 0;
    m_lbCalculNum->setNumber(m_typed);
    m_sprCalculBg->hide();
    m_intCalcShow = false;
    scene().showPotions(true);
}

bool KeyPad::touchPad(Point point) {
    if (!m_sprCalculBg->visible() || !m_sprCalculBg->hit(point))
        return false;
    // A touch between the keys, or while m_intCalcShow is off, does nothing but is still
    // swallowed.
    if (const std::optional<int> key = keyAt(point); key && m_intCalcShow)
        touchKey(*key);
    return true;
}

void KeyPad::touchKey(int key) {
    playEffect(sfx::PadKey);
    m_sprCalculBtn[key - KEY_BACKSPACE]->restart(sequence(fadeIn(0.1), fadeOut(0.1)));
    if (key == KEY_ENTER)
        return checkAnswer();
    m_typed = typeKey(m_typed, key);
    m_lbCalculNum->setNumber(m_typed);
}

void KeyPad::checkAnswer() {
    Teacher& teacher = scene().teacher();
    // Must be worked out before removeCalculate sets m_typed back to 0. Enter with nothing typed
    // answers 0, which is right for 5 - 5.
    const bool right = m_typed == m_intTotalNum;
    playEffect(right ? sfx::AnswerRight : sfx::AnswerWrong);
    if (right)
        teacher.outCharSucc8();
    else
        teacher.outCharFail8();
    removeCalculate();
    // In the tutorial the teacher reacts as usual, but sticks, money and stamina stay as they
    // were.
    if (scene().tutorialPending())
        return;

    const int sticks = teacher.m_intFoodMaxCount;
    if (right) {
        m_intStickSell += sticks;
        scene().showMoney1(GAIN, mom().getSellPrice(PRICE_FISH_CAKE, sticks));
    } else {
        m_intStickMiss += sticks;
        scene().showMoney1(LOSS, mom().getMissPrice(PRICE_FISH_CAKE, sticks));
    }
    // Right and wrong answers cost the same stamina.
    scene().staminaBarMinus(AnswerCost);
}

} // namespace business
