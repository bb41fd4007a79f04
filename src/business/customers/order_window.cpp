/*
 * Builds the card of one order as a single sprite with everything else hung on it, so that close
 * can take it all down at once. open comes first, then startPatience if the customer is to lose
 * patience, which adds the bar and the clock to the open card. The end of the bar's run calls back
 * to the owner; the card itself decides nothing.
 */
#include "business/customers/order_window.h"

#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {
constexpr Point WindowAt[RoomCount] = {{0, 291}, {0, 484}, {0, 677}};
constexpr DigitStrip SatisfactionDigits{"res/New/rg_1.png", {15, 20}};
constexpr int ContentZ = 3;
} // namespace

OrderWindow::OrderWindow(ViewBusinessGame& scene) : m_scene(scene) {}

// Close the last card before opening another: the pointer is simply replaced, and the old sprite
// would stay in the scene.
void OrderWindow::open(int kind, int room, const StuCharFood& order) {
    m_sprOrderWin = m_scene.addSprite({.frame = "orderWindowUnder.png", .at = WindowAt[room], .z = 16 + room});
    m_sprOrderWin->addSprite({.frame = fmt::format("orderText{}.png", room + 1), .at = {0, 192}, .anchor = TopLeft});
    const InfoVisitorN& regulars = *m_scene.m_infoVisitorN;
    if (regulars.checkRegularNumber(kind) != -1)
        m_sprOrderWin->addSprite({.frame = "ui_vipMark.png", .at = {160, 192}, .anchor = TopLeft});
    addOrder(order);
    addName(kind);
    // Written once, so a change in satisfaction does not show on a card already open.
    m_sprOrderWin->addDigits(
        {.text = std::to_string(regulars.returnSatisfaction(kind)), .strip = SatisfactionDigits, .at = {194, 34}, .z = ContentZ});
}

void OrderWindow::addOrder(const StuCharFood& order) {
    m_sprOrderWin->addSprite(
        {.frame = order.boxWish == BOX_EAT_IN ? "orderWish.png" : "orderPacking.png", .at = {231, 9}, .z = ContentZ});
    // A food's place is fixed by its index, 66 apart: the third stands at 12 + 66 x 2 = 144. Foods
    // not ordered leave their place blank.
    for (int i = 0; i < TrayFoodCount; ++i)
        if (order.foodNum[i] > 0)
            m_sprOrderWin->addSprite(
                {.frame = fmt::format("orderNumImg{}.png", order.foodNum[i]), .at = {12 + 66 * i, 91}, .z = ContentZ});
    m_sprOrderWin->addSprite({.frame = "orderUnderFood.png", .at = {10, 123}, .z = ContentZ});
}

void OrderWindow::addName(int kind) {
    if (isKorean())
        m_sprOrderWin->addSprite({.frame = fmt::format("orderName{}.png", kind), .at = {19, 47}, .z = ContentZ});
    else
        m_sprOrderWin->addLabel(nameLabel(kind));
}

// One line between the food row and the patience bar, clear of the heart: a long name shrinks rather than wraps.
LabelSpec OrderWindow::nameLabel(int kind) {
    return {.text = lala::getString(fmt::format("F_BUSS_NAME_CHAR{}", kind)),
            .size = 24,
            .box = {156, 30},
            .align = Align::Left,
            .color = {249, 223, 5},
            .at = {14, 48},
            .z = ContentZ};
}

void OrderWindow::startPatience(std::function<void()> onTimeOver) {
    const ProgressPtr bar = m_sprOrderWin->addProgress({.frame = "orderBar2.png", .percent = 100, .at = {28, 16}, .z = 18});
    // The time comes from m_intStartRating, so a rating that changes during the day does not alter
    // it.
    bar->run(sequence(progressTo(patienceSeconds(m_scene.m_intStartRating), 0), call(std::move(onTimeOver))));
    const SpritePtr clock = m_sprOrderWin->addSprite({.frame = "orderTime0.png", .at = {1, 3}, .z = 18});
    // The clock begins to change pictures after 13 seconds, which is 5 to 8 seconds before the bar
    // ends, as patience lasts 18 to 21.
    clock->run(sequence(delay(13), animate(numbered("orderTime{}.png", 1, 0), 0.2, 18)));
    m_scene.pauseWithBusiness({bar, clock});
}

// May be called without an open card, or twice.
void OrderWindow::close() {
    if (m_sprOrderWin)
        m_sprOrderWin->removeFromParent();
    m_sprOrderWin = nullptr;
}

} // namespace business
