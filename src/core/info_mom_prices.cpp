// What a sale earns and a failed order costs.
#include "core/info_mom.h"

#include "core/saturate.h"

namespace {

using Prices = InfoMom::Prices;

// Loss reductions of the five tops. The five bottoms repeat them, and match the tops in the same order.
constexpr Prices Separates[] = {{0, 0, 100, 0}, {0, 0, 0, 150}, {100, 100, 0, 0}, {0, 100, 100, 100}, {100, 100, 100, 100}};
constexpr int MatchingPairBonus = 100;

struct SetEffect {
    Prices lossReduction, saleBonus, secondReduction;
};

constexpr Prices each(int amount) {
    return {amount, amount, amount, amount};
}

// Indexed by item number minus CLOTH_FIRST_SET, so the rows must stay in the order of the set
// numbers.
constexpr SetEffect Sets[] = {
    {{100, 100, 0, 0}, {100, 100, 0, 0}, {}},     // 11
    {{0, 100, 100, 100}, {0, 100, 100, 100}, {}}, // 12
    {each(100), each(100), {}},                   // 13
    {each(150), each(150), each(100)},            // 14
    {{}, {}, {}},                                 // 15
    {each(200), each(250), {}},                   // 16
    {each(200), each(300), each(200)},            // 17
};

struct PriceCard {
    int kind;
    int category;
};

constexpr PriceCard PriceCards[] = {
    {CUSTOMER_TEACHER, PRICE_FISH_CAKE}, {CUSTOMER_COLUMNIST, PRICE_TTEOKBOKKI}, {CUSTOMER_SINGER, PRICE_FRIED}};

// The card queries return 1 or 0 and so act as switches. A full set gives 50 + 100 + 200 and
// another 100, 450 in all.
int cardBonus(const InfoVisitorN& cards, int kind) {
    return 50 * cards.returnCard(kind, 1) + 100 * cards.returnCard(kind, 2) + 200 * cards.returnCard(kind, 3) +
           100 * cards.returnCardAll(kind);
}

// The division comes first and drops the remainder: below the maximum, level 37 gives 3 * 20 = 60.
int levelBonus(int level) {
    return level >= MAX_LEVEL ? 200 : std::max(level, 0) / 10 * 20;
}

} // namespace

// Builds the bonuses from zero out of the worn clothes and held cards, then overwrites the stored
// ones, so repeated calls do not add up. getSellPrice and getMissPrice read the stored result, so
// this has to run after clothes or cards change.
void InfoMom::priceMiss() {
    const auto [top, bottom] = m_intCloth;
    SetEffect worn{};
    if (isSet(top))
        worn = Sets[top - CLOTH_FIRST_SET];
    else if (isTop(top))
        worn.lossReduction = Separates[top - CLOTH_FIRST_TOP];

    if (isBottom(bottom)) {
        const int style = bottom - CLOTH_FIRST_BOTTOM;
        for (int category = 0; category < PRICE_CATEGORY_COUNT; ++category) {
            // Adds to what the top gave. Top 1 with bottom 6 reduces the loss in category 2 by 100
            // + 100 = 200, and as a matching pair also raises that category's sale price by 100.
            worn.lossReduction[category] += Separates[style][category];
            if (top == CLOTH_FIRST_TOP + style && Separates[style][category] > 0)
                worn.saleBonus[category] += MatchingPairBonus;
        }
    }

    for (std::size_t i = 0; i < std::size(PriceCards); ++i) {
        m_intCardPricePlus[i] = cardBonus(*m_infoVisitorN, PriceCards[i].kind);
        worn.saleBonus[PriceCards[i].category] += m_intCardPricePlus[i];
    }

    m_intBsnClothPlus = worn.saleBonus;
    m_intBsnClothMinus = worn.lossReduction;
    m_intBsnClothMinus2 = worn.secondReduction;
}

int InfoMom::priceHappy() {
    return m_intBsnPriceHappy = m_intHappy;
}

// Refills the prices from the base each time, so the level bonus is never counted twice. The
// return value is the level bonus alone.
int InfoMom::getPricePlus() {
    const int bonus = levelBonus(m_int_level);
    for (int category = 0; category < PRICE_CATEGORY_COUNT; ++category)
        m_intBsnPricePlus[category] = m_intBsnPriceBase[category] + bonus + m_intCatPricePlus[category];
    return bonus;
}

int InfoMom::getSellPrice(int category, int n) {
    // Selling nothing returns before the stored prices and happiness are refreshed.
    if (n == 0)
        return 0;
    getPricePlus();
    return saturatedProduct(n, saturatedSum(priceHappy(), m_intBsnPricePlus[category] + m_intBsnClothPlus[category]));
}

// The reductions apply to each item, the last term once to the whole order. With a loss of 500,
// reductions of 200 and 0 and a last term of 50, two items cost 2 * 300 - 50 = 550.
int InfoMom::getMissPrice(int category, int n) const {
    const int perItem = m_intBsnPriceMinus[category] - m_intBsnClothMinus[category] - m_intBsnClothMinus2[category];
    return n * perItem - m_intBsnMinusPlus[category];
}
