/*
 * Holds the number of each cooked food and shows it through one sprite per food, whose frame name
 * contains the count. changeFood therefore alters count and picture together. The highlight and
 * flash sprites start at opacity 0 and appear only when their methods run a flash on them.
 * buildStock creates all of these sprites and must come before the other methods.
 */
#include "business/kitchen/stock.h"

#include "business/day/stall_layout.h"
#include "business/held_frames.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

struct Spot {
    Point at;
    Point anchor;
    int z;
};

constexpr Spot HighlightSpots[FoodClassCount] = {{{764, 627}, TopLeft, 8}, {{891, 578}, TopLeft, 9}, {{1105, 437}, TopLeft, 10}};
constexpr Spot FoodSpots[FoodCount] = {{{937, 533}, BottomRight, 7},  {{990, 602}, TopRight, 8},
                                       {{904, 556}, TopLeft, 9},      {{1128, 282}, BottomLeft, 10},
                                       {{1200, 237}, BottomLeft, 10}, {{1259, 215}, BottomLeft, 10}};
constexpr Spot FlashSpots[StationCount] = {
    {{950, 520}, BottomRight, 8}, {{1008, 621}, TopRight, 9}, {{867, 593}, TopLeft, 10}, {{1103, 190}, BottomLeft, 11}};

SpritePtr addAt(Node& parent, const Spot& spot, std::string frame, int opacity) {
    return parent.addSprite({.frame = std::move(frame), .at = spot.at, .anchor = spot.anchor, .z = spot.z, .opacity = opacity});
}

std::string stockFrame(int food, int stock) {
    return fmt::format("mom_wish{}_{}.png", food, stock);
}

} // namespace

void Stock::buildStock() {
    // Filled first, because the food frames below are named after these counts.
    m_intFood.fill(OpeningStock);
    // Class 0 is the filefish, food 1, hence i + 1 in the frame name.
    for (int i = 0; i < FoodClassCount; ++i)
        m_sprWishTou[i] = addAt(scene(), HighlightSpots[i], fmt::format("mom_wish{}Tou.png", i + 1), 0);
    for (int food = 0; food < FoodCount; ++food)
        m_sprFood[food] = addAt(scene(), FoodSpots[food], stockFrame(food, m_intFood[food]), Opaque);
    for (int station = 0; station < StationCount; ++station)
        m_sprWishEx[station] = addAt(scene(), FlashSpots[station], fmt::format("mom_wishEx{}_0.png", station), 0);
}

void Stock::changeFood(int food, int n) {
    // The surplus is dropped: 9 + 3 gives 10, and 0 - 1 gives 0.
    m_intFood[food] = std::clamp(m_intFood[food] + n, 0, FullStock);
    m_sprFood[food]->setFrame(stockFrame(food, m_intFood[food]));
}

// The tteokbokki pan's box reaches over its neighbours, so it comes last.
std::optional<int> Stock::trayFoodAt(Point point) const {
    // The first match wins. The fish cake is not tested, as it never goes on the tray.
    if (m_sprFood[FOOD_FILEFISH]->hit(point))
        return FOOD_FILEFISH;
    if (inArea(DumplingArea, point))
        return FOOD_DUMPLING;
    if (inArea(GimmariArea, point))
        return FOOD_GIMMARI;
    if (inArea(ShrimpArea, point))
        return FOOD_SHRIMP;
    if (m_sprFood[FOOD_TTEOKBOKKI]->hit(point))
        return FOOD_TTEOKBOKKI;
    return std::nullopt;
}

void Stock::highlightFood(int trayFood) {
    // `trayFood` must be 1 to 5: shrimp, 5, gives class 2 like the other fried foods, while the
    // fish cake would give index -1.
    m_sprWishTou[classOf(trayFood)]->restart(flash(delay(1.2)));
}

void Stock::flashFullStation(int station) {
    // The doubled braces survive the first format as a single pair, which is left for the frame
    // number.
    m_sprWishEx[station]->restart(flash(animate(numbered(fmt::format("mom_wishEx{}_{{}}.png", station), 0, 3), 0.2)));
}

} // namespace business
