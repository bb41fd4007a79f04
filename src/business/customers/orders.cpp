/*
 * Decides who comes, what they order, what it is worth and how long they wait. randomCook draws
 * the number of foods by grade, fills the order and has priceOrder set both prices. Amounts are
 * held at the limits of int rather than overflowing.
 */
#include "business/customers/orders.h"

#include "core/info_mom.h"
#include "core/saturate.h"
#include "engine/random.h"

namespace business {
namespace {

// Up to that grade: the chance in percent of one to five foods.
struct OrderSizes {
    int topGrade;
    std::array<int, 5> percent;
};

// Rows must rise by grade, as the first that fits is taken, and the last must cover the highest
// grade. Each row adds up to 100, or a high roll would run off its end.
constexpr OrderSizes Sizes[] = {
    {RATING_INT_E, {60, 40}},
    {RATING_INT_D, {40, 50, 10}},
    {RATING_INT_C, {35, 50, 15}},
    {RATING_INT_A, {15, 50, 30, 5}},
    {RATING_HELL_D, {10, 30, 50, 10}},
    {RATING_HELL_B, {5, 20, 55, 18, 2}},
    {RATING_INFINITY_S, {5, 20, 50, 20, 5}},
};

int drawKind(Clientele clientele) {
    const int roll = randomInt(0, 99);
    const auto anyLocal = [] { return randomInt(CUSTOMER_ORDINARY, CUSTOMER_STREAMER); };
    // Rolls of 90 and up and the tens from 10 to 80 make 18 percent for the columnist, 81 to 89
    // make 9 for the singer. The rest give their tens digit: 47 is kind 4.
    if (roll >= 90 || (roll > 0 && roll % 10 == 0))
        return clientele.columnist ? CUSTOMER_COLUMNIST : anyLocal();
    if (roll > 80)
        return clientele.singer ? CUSTOMER_SINGER : anyLocal();
    return roll / 10;
}

} // namespace

// Draws again until the kind is new. Four present cannot use up the eight local kinds, so the loop
// ends.
int randChar(Clientele clientele, const std::array<int, 4>& present) {
    int kind;
    do
        kind = drawKind(clientele);
    while (std::ranges::find(present, kind) != present.end());
    return kind;
}

int orderLength(int grade, int roll) {
    const auto sizes = std::ranges::find_if(Sizes, [grade](const OrderSizes& row) { return grade <= row.topGrade; });
    int length = 0;
    // With {35, 50, 15}, a roll of 84 goes to 49 and then -1, two foods; 85 takes a third step.
    while (roll >= 0)
        roll -= sizes->percent[length++];
    return length;
}

StuCharFood randomCook(InfoMom& mom, int kind) {
    StuCharFood order;
    order.boxWish = randomInt(0, 1) == 0 ? BOX_EAT_IN : BOX_TAKE_OUT;
    for (int left = orderLength(mom.returnRaiting(), randomInt(0, 99)); left > 0; --left)
        order.add(randomInt(FOOD_FILEFISH, FOOD_SHRIMP));
    priceOrder(order, mom, kind);
    return order;
}

void priceOrder(StuCharFood& order, InfoMom& mom, int kind) {
    order.m_moneyP = order.m_moneyM = 0;
    for (int food = FOOD_FILEFISH; food < FoodCount; ++food) {
        order.m_moneyP = saturatedSum(order.m_moneyP, mom.getSellPrice(stationOf(food), order.count(food)));
        order.m_moneyM = saturatedSum(order.m_moneyM, mom.getMissPrice(stationOf(food), order.count(food)));
    }
    // Only the sale is doubled; a failed one costs the usual amount.
    if (kind == CUSTOMER_SINGER)
        order.m_moneyP = saturatedProduct(order.m_moneyP, 2);
}

int patienceSeconds(int grade) {
    return std::clamp(23 - grade, 18, 21);
}

// Five seconds before the bar runs out.
int impatienceTick(int grade) {
    return (patienceSeconds(grade) - 5) * 10;
}

int percentOf(int amount, int percent) {
    // Multiplied in 64 bits, then rounded towards zero: 50 percent of 15 is 7.
    return saturate(std::int64_t{amount} * percent / 100);
}

int landladyPayOut(int price, int star, bool allCards) {
    const int share = percentOf(price, star == 1 ? 50 : star == 2 ? 70 : 100);
    return saturatedSum(share, allCards ? percentOf(price, 50) : 0);
}

int streamerPrice(int price, int star) {
    // Any star but 1 and 2 gets 180, even 0, so callers check for a running buff first.
    return percentOf(price, star == 1 ? 120 : star == 2 ? 150 : 180);
}

} // namespace business
