/*
 * Runs the visit of the fish-cake customer, who eats up to three sticks, asks a sum and leaves
 * pleased or unhappy. Ticks start the meal and bound the wait for an answer, while animation
 * callbacks lead from stick to stick, on to the question and out of the door. An answer comes in
 * through outCharSucc8 or outCharFail8. Every exit passes through leave, whose R_CHOUT tells
 * Traffic to drop him and restart his slot.
 */
#include "business/customers/teacher.h"

#include "business/held_frames.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

constexpr Point SeatAt{808, 685};
constexpr Point EmotionAt{760, 909};
constexpr Point SweatAt{684, 925};
constexpr double SweatFadeSeconds = 0.6;
constexpr int MostSticks = 3;
// Counted from the question.
constexpr int AngryTick = 130;
// With ticks of 0.1 s he grows angry after 13 seconds and goes after 18.
constexpr int GiveUpTick = 180;

} // namespace

Teacher::Teacher(ViewBusinessGame& scene)
    : Visitor(scene, CUSTOMER_TEACHER),
      m_sprStick(makeSprite({.frame = "foodstick1.png", .at = {819, 760}, .anchor = TopLeft, .z = Z})),
      m_sprCalcWin(makeSprite({.frame = "emoChA3_0.png", .z = Z})) {
    m_sprEmoA->setAnchor(BottomLeft);
}

// Traffic::moveLine looks for this state and moves him to the counter, setting it again and so
// restarting the timer.
void Teacher::arrive() {
    setState(R_COUNTER);
}

void Teacher::runWaitTime() {
    countTick();
    // The timer is compared for equality, so each step fires on one tick only.
    if (m_intState == R_COUNTER && m_intTimer == 2) {
        eatCh8();
    } else if (m_intState == R_EAT2 && m_intTimer == AngryTick) {
        showEmotion(m_sprEmoA, EmotionAt, forever(animate(heldEach("emoCh6_{}.png", 0, 1, 2), 0.1)));
        m_viewGame.playEffect(sfx::Angry);
        m_sprCalcWin->removeFromParent();
    } else if (m_intState == R_EAT2 && m_intTimer == GiveUpTick) {
        giveUp();
    }
}

void Teacher::eatCh8() {
    m_sprChar->stopActions();
    m_sprChar->setFrame("eat_ch8_0.png");
    m_sprChar->setPosition(SeatAt);
    const int stock = m_viewGame.m_intFood[FOOD_FISH_CAKE];
    // Without this exit he would eat from an empty stock, since at least one stick is taken below.
    if (stock == 0) {
        m_viewGame.showDesa(Desa::NoFishCake);
        return leaveUnhappy(animate(heldEach("emoMom4_{}.png", 0, 4, 2), 0.1, 2));
    }
    m_intACount = 0;
    // Capped by the stock: a draw of 3 with 2 sticks left gives 2.
    m_intFoodMaxCount = std::min(randomInt(1, MostSticks), stock);
    setState(R_EAT1);
    eatStick();
    m_viewGame.playEffect(sfx::TeacherEat);
}

// Loops with finishStick through the callback, one round for each stick. The holds add up to 44
// frames, or 4.4 seconds a stick.
void Teacher::eatStick() {
    const FrameNames bites =
        held("eat_ch8_{}.png",
             {{0, 3}, {1, 3}, {2, 4}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {8, 3}, {9, 3}, {8, 3}, {9, 4}});
    m_sprChar->restart(sequence(animate(bites, 0.1), call([this] { finishStick(); })));
}

void Teacher::finishStick() {
    m_sprStick->setFrame(fmt::format("foodstick{}.png", ++m_intACount));
    m_viewGame.addChild(m_sprStick);
    // The stock falls stick by stick as he finishes them, not by the whole number when he sits
    // down.
    m_viewGame.changeFood(FOOD_FISH_CAKE, -1);
    if (m_intACount < m_intFoodMaxCount)
        return eatStick();

    const FrameNames pondering =
        held("emoChA3_{}.png", {{0, 2}, {1, 2}, {2, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 2}, {6, 3}, {7, 3}, {6, 2}, {7, 2}});
    // The window is kept from visit to visit, so the label of the last sum must go before a new
    // one is added.
    m_sprCalcWin->removeAllChildren();
    m_sprCalcWin->setPosition({806, 874});
    m_viewGame.addChild(m_sprCalcWin);
    m_sprCalcWin->restart(sequence(animate(pondering, 0.1), call([this] { ask(); })));
}

void Teacher::ask() {
    // Restarts the timer, from which AngryTick and GiveUpTick are counted.
    setState(R_EAT2);
    m_viewGame.drawFoodArrow();
    const Question question = randomQuestion(m_viewGame.m_infoMom->returnRaiting());
    m_viewGame.m_intTotalNum = question.answer;
    m_sprCalcWin->setFrame("calculatorWindow.png");
    m_sprCalcWin->setPosition({813, 794});
    m_sprCalcWin->addLabel(
        {.text = question.text(), .font = FontBatang, .size = 31, .at = {185 / 2.0, 80}, .anchor = BottomCentre});
}

// The sum's window needs no removal here, as it went at AngryTick, 50 ticks earlier.
void Teacher::giveUp() {
    m_viewGame.m_intCalcShow = false;
    m_viewGame.removeFoodArrow();
    m_sprStick->removeFromParent();
    leaveUnhappy(sadEmotion());
}

void Teacher::outCharSucc8() {
    say(Voice::Pleased);
    setState(R_LEAVING);
    m_sprCalcWin->removeFromParent();
    showEmotion(m_sprEmoA, EmotionAt, sequence(happyEmotion(), call([this] { leave(); })));
}

void Teacher::outCharFail8() {
    say(Voice::Failed);
    m_sprCalcWin->removeFromParent();
    leaveUnhappy(unhappyEmotion());
}

// Whichever of the two pictures ends first ends the visit, and takes the other with it.
void Teacher::leaveUnhappy(Action emotion) {
    setState(R_LEAVING);
    const Action miss = call([this] {
        leave();
        countMiss();
        m_viewGame.removeCalculate();
        say(Voice::Failed);
    });
    // The 3 + 12 frames last 1.5 seconds. The sad face, at 1.4, ends before them; the other
    // unhappy face, at 1.8, would end after, so there the sweat closes the visit.
    const Action sweat =
        together(animate(held("faceMom2_{}.png", {{0, 3}, {1, 12}}), 0.1), moveBy(1.3, {0, -20}), fadeIn(SweatFadeSeconds));
    m_sprEmoB->setOpacity(0); // The mother's sorry face comes up slowly, from nothing.
    showEmotion(m_sprEmoA, EmotionAt, sequence(std::move(emotion), miss));
    showEmotion(m_sprEmoB, SweatAt, sequence(sweat, miss));
}

// Does not touch the sum's window; whoever starts the exit must have removed it.
void Teacher::leave() {
    removeEmotions();
    m_sprChar->removeFromParent();
    m_sprStick->removeFromParent();
    setState(R_CHOUT);
}

} // namespace business
